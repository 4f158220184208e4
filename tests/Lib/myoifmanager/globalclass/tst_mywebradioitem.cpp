#include <QtTest>

#include "globalclass/mywebradioitem.h"
#include "logcapture.h"
#include "streamed.h"

class TestMyWebradioItem : public QObject
{
    Q_OBJECT
private slots:
    void imageKeptCompressed();
    void alreadyCompressedStoredAsIs();
    void noCoverReadsEmptyWithoutComplaint();
    void coverIsUncompressedWithinItsBound();
    void streamRoundTrip();
    void oddUrlsReadBackEqual();
    void emptySecondUrlIsNullArray();
    void unknownVersionLeavesItem();
    void registeredForms();
};

void TestMyWebradioItem::imageKeptCompressed()
{
    const QByteArray image(300, 'x');
    MyWebradioItem item;
    item.setImage(image, false);
    QCOMPARE(item.getImage(false), image);
    QCOMPARE(item.getImage(true), qCompress(image));
    // qCompress form: uncompressed length big-endian first
    QCOMPARE(item.getImage(true).left(4), QByteArray::fromHex("0000012c"));
}

void TestMyWebradioItem::alreadyCompressedStoredAsIs()
{
    MyWebradioItem item;
    LogCapture quiet;   // qUncompress complains about the bad data
    item.setImage("not zlib", true);
    QCOMPARE(item.getImage(true), QByteArray("not zlib"));
    QVERIFY(item.getImage(false).isEmpty());
}

void TestMyWebradioItem::noCoverReadsEmptyWithoutComplaint()
{
    LogCapture log;
    MyWebradioItem item;
    QVERIFY(item.getImage(false).isEmpty());
    item.setImage(QByteArray(), false);
    QVERIFY(item.getImage(false).isEmpty());
    QCOMPARE(log.messages(), QStringList());
}

// A cover announces its plain length: one past the bound is refused with a
// log line before anything is allocated (a hundred kilobytes of a file
// announce a hundred megabytes here), and the stored bytes stay as they were.
void TestMyWebradioItem::coverIsUncompressedWithinItsBound()
{
    MyWebradioItem item;
    item.setName(QStringLiteral("Jazz"));
    item.setImage(QByteArray(MyWebradioItem::kMaxCoverBytes, 'c'), false);
    QCOMPARE(item.getImage(false), QByteArray(MyWebradioItem::kMaxCoverBytes, 'c'));

    for (const int plain : {MyWebradioItem::kMaxCoverBytes + 1, 100 << 20}) {
        const QByteArray packed = qCompress(QByteArray(plain, '\0'));
        item.setImage(packed, true);
        LogCapture log;
        QVERIFY(item.getImage(false).isEmpty());
        QCOMPARE(log.messages(QtWarningMsg).size(), 1);
        QVERIFY(log.containsPart(QStringLiteral("Cover of the web radio \"Jazz\"")));
        QCOMPARE(item.getImage(true), packed);
    }
}

void TestMyWebradioItem::streamRoundTrip()
{
    MyWebradioItem item;
    item.setName(QStringLiteral("Jazz"));
    item.setUrl(QUrl(QStringLiteral("http://radio.example/jazz")));
    item.setSecondUrl(QUrl(QStringLiteral("http://radio.example/jazz-low")));
    item.setImage(QByteArray(64, 'j'), false);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << item;
    }
    MyWebradioItem back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.getName(), item.getName());
    QCOMPARE(back.getUrl(), item.getUrl());
    QCOMPARE(back.getSecondUrl(), item.getSecondUrl());
    QCOMPARE(back.getImage(true), item.getImage(true));
    QCOMPARE(back.getImage(false), QByteArray(64, 'j'));
}

void TestMyWebradioItem::oddUrlsReadBackEqual()
{
    // hosts Qt rewrites on parse are kept as the URLs' written forms give them
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(1) << QStringLiteral("Jazz") << QByteArray("http://192.\xad.2.1/jazz") << QByteArray()
            << QByteArray("http://radio.\xad.example/low");
    }
    MyWebradioItem item, back;
    QVERIFY(readStreamed(bytes, item));
    QVERIFY(readStreamed(streamed(item), back));
    QCOMPARE(back.getUrl(), item.getUrl());
    QCOMPARE(back.getSecondUrl(), item.getSecondUrl());
}

void TestMyWebradioItem::emptySecondUrlIsNullArray()
{
    MyWebradioItem item;
    item.setName(QStringLiteral("R"));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << item;
    }
    // the last field is the second address: a null byte array
    QCOMPARE(bytes.right(4), QByteArray::fromHex("ffffffff"));
}

void TestMyWebradioItem::unknownVersionLeavesItem()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(2) << QStringLiteral("Other");
    }
    MyWebradioItem item;
    item.setName(QStringLiteral("Mine"));
    LogCapture cap;
    QDataStream in(bytes);
    in >> item;
    QVERIFY(cap.contains("!! version of MyWebradioItem not handled 2"));
    QCOMPARE(item.getName(), QStringLiteral("Mine"));
}

void TestMyWebradioItem::registeredForms()
{
    MyWebradioItem item;
    QCOMPARE(MyWebradioItem::getTypeName(), QStringLiteral("MyWebradioItem"));
    QCOMPARE(QString(MyWebradioItem::staticMetaObject.className()), QStringLiteral("MyWebradioItem"));
    for (const char *name : {"MyWebradioItem", "MyWebradioItem *", "const MyWebradioItem *",
                             "QSharedPointer<MyWebradioItem>", "QExplicitlySharedDataPointer<MyWebradioItem>",
                             "QList<MyWebradioItem>", "QList<MyWebradioItem *>",
                             "QList<QSharedPointer<MyWebradioItem>>",
                             "QList<QExplicitlySharedDataPointer<MyWebradioItem>>"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
}

QTEST_GUILESS_MAIN(TestMyWebradioItem)
#include "tst_mywebradioitem.moc"
