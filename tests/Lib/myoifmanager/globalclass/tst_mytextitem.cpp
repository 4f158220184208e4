#include <QtTest>

#include "globalclass/mytextitem.h"
#include "logcapture.h"

class TestMyTextItem : public QObject
{
    Q_OBJECT
private slots:
    void offsetsAddedOnce();
    void equalityIsOrderSensitive();
    void streamRoundTrip();
    void hostileCountIsRefused();
    void unknownVersionLeavesItem();
};

void TestMyTextItem::offsetsAddedOnce()
{
    MyTextItem item;
    QCOMPARE(item.getOv2Offset(), -1);
    item.addOv2Offset(5);
    item.addOv2Offset(3);
    item.addOv2Offset(5);
    QCOMPARE(item.getOv2Offsets(), (QList<int>{5, 3}));
    QCOMPARE(item.getOv2Offset(), 5);
    QVERIFY(item.hasOv2Offset(3));
    item.setText(QStringLiteral("Hello"));
    item.setId(4);

    QString text;
    QDebug(&text) << item;
    QCOMPARE(text, QStringLiteral("(ID:4, OV2Offset:(5, 3), Text:\"Hello\") "));
    item.clearOv2Offsets();
    QCOMPARE(item.getOv2Offset(), -1);
    text.clear();
    QDebug(&text) << item;
    QCOMPARE(text, QStringLiteral("(ID:4, OV2Offset:(), Text:\"Hello\") "));
}

void TestMyTextItem::equalityIsOrderSensitive()
{
    MyTextItem a;
    a.setId(1);
    a.setText(QStringLiteral("T"));
    a.setOv2Offsets({1, 2});
    MyTextItem b = a;
    QVERIFY(a == b);
    b.setOv2Offsets({2, 1});
    QVERIFY(a != b);
}

void TestMyTextItem::streamRoundTrip()
{
    MyTextItem item;
    item.setId(9);
    item.setText(QString::fromUtf8("Bonne nuit \u263e"));
    item.setOv2Offsets({4, 8, 15});
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << item;
    }
    MyTextItem back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(back == item);
}

void TestMyTextItem::hostileCountIsRefused()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(1) << qint32(2) << QStringLiteral("x") << qint32(0x7FFFFFFF) << qint32(1);
    }
    MyTextItem item;
    item.setText(QStringLiteral("kept"));
    QDataStream in(bytes);
    in >> item;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(item.getText(), QStringLiteral("kept"));
}

void TestMyTextItem::unknownVersionLeavesItem()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(5);
    }
    MyTextItem item;
    item.setText(QStringLiteral("kept"));
    LogCapture cap;
    QDataStream in(bytes);
    in >> item;
    QVERIFY(cap.contains("!! version of MyTextItem not handled 5"));
    QCOMPARE(item.getText(), QStringLiteral("kept"));
}

QTEST_GUILESS_MAIN(TestMyTextItem)
#include "tst_mytextitem.moc"
