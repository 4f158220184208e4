#ifndef QTEXTOUTPUTIO_H
#define QTEXTOUTPUTIO_H

#include <QByteArray>

#include "IoObj/mytextitemlist.h"
#include "IoObj/qbaseio.h"

// The point to which links and scene acts send texts for the outside
// equipment of a serial interface module.
class QTextOutputIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QTextOutputIo)
public:
    QTextOutputIo(QBaseModule *module, quint8 index);

    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    QList<MyTextItemList::Item> getTextItems() const { return m_texts.items(); }
    QStringList getTexts() const { return m_texts.texts(); }
    void addTextItem(const MyTextItemList::Item &item) { m_texts.add(item); }

    // The bytes sent for a text as the user typed it: <LF>, <CR> and <TAB>
    // always, and with decodeCodes a doubled '<' and two-digit control codes
    // such as <27>.
    static QByteArray encodeText(const QString &text, bool decodeCodes);

private:
    MyTextItemList m_texts;

protected:
    ~QTextOutputIo() override = default;
};

#endif // QTEXTOUTPUTIO_H
