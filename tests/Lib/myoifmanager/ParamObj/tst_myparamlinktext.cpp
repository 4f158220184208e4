#include <QtTest>

#include "ParamObj/myparamlinktext.h"

namespace {

QExplicitlySharedDataPointer<MyTextItem> textItem(const QString &text)
{
    QExplicitlySharedDataPointer<MyTextItem> item(new MyTextItem());
    item->setText(text);
    return item;
}

int holders(const QExplicitlySharedDataPointer<MyTextItem> &item)
{
    return item->ref.loadRelaxed();
}

} // namespace

class TestMyParamLinkText : public QObject
{
    Q_OBJECT

private slots:
    void newBlock();
    void holdsSharedItem();
    void comparesTexts();
    void copiesShareTheItem();
};

void TestMyParamLinkText::newBlock()
{
    MyParamLinkText block;
    QCOMPARE(block.getParamType(), 26);
    QCOMPARE(block.getParamTypeOv2(), 23);
    QVERIFY(!block.getTextItem());
    QCOMPARE(block.getText(), QString());
    QVERIFY(block == MyParamLinkText());
}

void TestMyParamLinkText::holdsSharedItem()
{
    auto first = textItem("Welcome");
    auto second = textItem("Goodbye");
    MyParamLinkText block;
    block.setTextItem(first);
    QCOMPARE(holders(first), 2);
    block.setTextItem(first);
    QCOMPARE(holders(first), 2);
    {
        const auto held = block.getTextItem();
        QCOMPARE(holders(first), 3);
        QCOMPARE(held.data(), first.data());
    }
    QCOMPARE(block.getText(), QString("Welcome"));

    block.setTextItem(second);
    QCOMPARE(holders(first), 1);
    QCOMPARE(holders(second), 2);
    QCOMPARE(block.getText(), QString("Goodbye"));

    block.setTextItem(QExplicitlySharedDataPointer<MyTextItem>());
    QCOMPARE(holders(second), 1);
    QCOMPARE(block.getText(), QString());

    {
        MyParamLinkText scoped;
        scoped.setTextItem(second);
        QCOMPARE(holders(second), 2);
    }
    QCOMPARE(holders(second), 1); // a deleted block lets its item go
}

void TestMyParamLinkText::comparesTexts()
{
    MyParamLinkText a;
    MyParamLinkText b;
    a.setTextItem(textItem("Door open"));
    b.setTextItem(textItem("Door open"));
    QVERIFY(a == b); // other items, same text
    b.getTextItem()->setText("Door closed");
    QVERIFY(a != b);

    // no item and an item with an empty text show the same
    MyParamLinkText none;
    MyParamLinkText blank;
    blank.setTextItem(textItem(QString()));
    QVERIFY(none == blank);
}

void TestMyParamLinkText::copiesShareTheItem()
{
    auto item = textItem("Alarm");
    MyParamLinkText source;
    source.setTextItem(item);
    MyParamLinkText target;
    target.setOv2Offset(4);
    target = source;
    QCOMPARE(target.getTextItem().data(), item.data());
    QCOMPARE(target.getOv2Offset(), 4);
    item->setText("Alarm off");
    QCOMPARE(source.getText(), QString("Alarm off"));
    QCOMPARE(target.getText(), QString("Alarm off"));

    target = target;
    QCOMPARE(holders(item), 3);

    const MyParamLinkText copy(source);
    QCOMPARE(copy.getTextItem().data(), item.data());
    QCOMPARE(copy.getParamType(), 26);
    QCOMPARE(copy.getParamTypeOv2(), 23);
}

QTEST_GUILESS_MAIN(TestMyParamLinkText)
#include "tst_myparamlinktext.moc"
