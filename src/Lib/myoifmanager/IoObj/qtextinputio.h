#ifndef QTEXTINPUTIO_H
#define QTEXTINPUTIO_H

#include "IoObj/mytextitemlist.h"
#include "IoObj/qbaseio.h"

// The point at which a serial or Ethernet interface module receives texts;
// text links fire when one of its known texts arrives.
class QTextInputIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QTextInputIo)
public:
    QTextInputIo(QBaseModule *module, quint8 index, const QString &name);

    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    QList<MyTextItemList::Item> getTextItems() const { return m_texts.items(); }
    QStringList getTexts() const { return m_texts.texts(); }
    void addTextItem(const MyTextItemList::Item &item) { m_texts.add(item); }

private:
    MyTextItemList m_texts;

protected:
    ~QTextInputIo() override = default;
};

#endif // QTEXTINPUTIO_H
