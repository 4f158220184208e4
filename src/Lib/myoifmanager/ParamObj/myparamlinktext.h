#ifndef MYPARAMLINKTEXT_H
#define MYPARAMLINKTEXT_H

#include <QExplicitlySharedDataPointer>
#include <QString>

#include "ParamObj/qbaseparam.h"
#include "globalclass/mytextitem.h"

// The text a link sends or waits for. It refers to one of the installation's
// shared texts, so that every link and output showing that text sees one item
// and its changes; the item's record indexes tie it to the text table.
class MyParamLinkText : public QBaseParam
{
public:
    // The OV2 table of the installation's texts, where the item's records lie.
    static constexpr int kTextTable = 23;

    MyParamLinkText();
    MyParamLinkText(const MyParamLinkText &other);
    MyParamLinkText &operator=(const MyParamLinkText &other);
    ~MyParamLinkText() override;

    QExplicitlySharedDataPointer<MyTextItem> getTextItem() const { return m_textItem; }
    void setTextItem(const QExplicitlySharedDataPointer<MyTextItem> &item);
    // The text of the item held, empty without one.
    QString getText() const;

    // Blocks are equal when they show the same text, whichever item holds it.
    bool operator==(const MyParamLinkText &other) const { return getText() == other.getText(); }
    bool operator!=(const MyParamLinkText &other) const { return !(*this == other); }

private:
    QExplicitlySharedDataPointer<MyTextItem> m_textItem;
};

#endif // MYPARAMLINKTEXT_H
