/*
 * Checks how an account record with user, password, salt and service is written, read, compared
 * and printed. account() supplies one fixed record that serves both as the value to write and as
 * the target that a read must replace or leave alone. Writing uses layout version 2, while reading
 * also accepts version 1, which had no salt. An unknown version must leave both the target and the
 * rest of the stream untouched.
 */
#include <QtTest>

#include "containers/myaceitem.h"
#include "logcapture.h"
#include "ovstream.h"

class TestMyAceItem : public QObject {
    Q_OBJECT
private slots:
    void roundTrip();
    void equality_data();
    void equality();
    void readVersionOne();
    void unknownVersion();
    void debugTextHidesSecrets();
    void metaTypes();
    void selfAssignment();
};

namespace {
MyAceItem account()
{
    MyAceItem item;
    item.setUser(QStringLiteral("installer"));
    // Password and salt are set in one call. They are kept as given: roundTrip() expects the same
    // bytes in the stream.
    item.setPassword("s3cr3tPw", "NaCl42");
    item.setService(10);
    return item;
}
} // namespace

void TestMyAceItem::roundTrip()
{
    const MyAceItem item = account();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(out);
    out << item;

    QByteArray expected;
    QDataStream layout(&expected, QIODevice::WriteOnly);
    OvStream::prepare(layout);
    // The layout is spelled out by hand, so a change made to both the writer and the reader would
    // still fail here. The order is version, user, password, salt, service.
    layout << qint32(2) << QStringLiteral("installer") << QByteArray("s3cr3tPw")
           << QByteArray("NaCl42") << qint32(10);
    QCOMPARE(bytes, expected);

    QDataStream in(bytes);
    OvStream::prepare(in);
    MyAceItem read;
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(read == item);
}

void TestMyAceItem::equality_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("service");
    QTest::addColumn<bool>("equal");
    // The rows after this one change a single field of account(), so a field left out of the
    // comparison makes its own row fail. User and password are compared with regard to case.
    QTest::newRow("same") << "installer" << QByteArray("s3cr3tPw") << QByteArray("NaCl42") << 10 << true;
    QTest::newRow("user case") << "Installer" << QByteArray("s3cr3tPw") << QByteArray("NaCl42") << 10 << false;
    QTest::newRow("password") << "installer" << QByteArray("s3cr3tpw") << QByteArray("NaCl42") << 10 << false;
    QTest::newRow("salt") << "installer" << QByteArray("s3cr3tPw") << QByteArray() << 10 << false;
    QTest::newRow("service") << "installer" << QByteArray("s3cr3tPw") << QByteArray("NaCl42") << 11 << false;
}

void TestMyAceItem::equality()
{
    QFETCH(QString, user);
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, service);
    QFETCH(bool, equal);
    MyAceItem other;
    other.setUser(user);
    other.setPassword(password, salt);
    other.setService(service);
    QCOMPARE(other == account(), equal);
    // Both operators are tested because they could drift apart; != has to give the opposite of ==
    // in every row.
    QCOMPARE(other != account(), !equal);
}

void TestMyAceItem::readVersionOne()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(out);
    // Version 1 stores the password as a QString and has no salt. The string has three characters,
    // the middle one outside ASCII.
    out << qint32(1) << QStringLiteral("old") << QString::fromLatin1("p\xe9w") << qint32(3);

    QDataStream in(bytes);
    OvStream::prepare(in);
    // The target starts with a salt, so the read has to clear it and not merely skip it.
    MyAceItem read = account();
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(read.getUser(), QStringLiteral("old"));
    // One byte per character is expected, that is Latin-1. As UTF-8 the middle character would
    // take two bytes and the password would no longer match.
    QCOMPARE(read.getPassword(), QByteArray("p\xe9w"));
    QVERIFY(read.getSalt().isEmpty());
    QCOMPARE(read.getService(), 3);

    QByteArray again;
    QDataStream rewrite(&again, QIODevice::WriteOnly);
    OvStream::prepare(rewrite);
    rewrite << read;
    // An old record is written back in the current layout: the first four bytes hold version 2.
    QCOMPARE(again.left(4), QByteArray::fromHex("00000002"));
}

void TestMyAceItem::unknownVersion()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(out);
    out << qint32(7) << QStringLiteral("x");
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyAceItem target = account();
    LogCapture cap;
    in >> target;
    QCOMPARE(cap.messages(QtWarningMsg), QStringList{QStringLiteral("!! version of MyAclItem not handled 7")});
    QVERIFY(target == account());
    // Four bytes are the version alone. The reader does not guess at the fields of a layout it
    // does not know, and the status tells the caller that the stream cannot be used further.
    QCOMPARE(in.device()->pos(), qint64(4));
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void TestMyAceItem::debugTextHidesSecrets()
{
    QString text;
    QDebug(&text) << account();
    // The service is printed in hexadecimal, so 10 appears as 0xa, and the trailing space is part
    // of the text. Password and salt must stay out of it, because debug text ends up in logs.
    QCOMPARE(text, QStringLiteral("(User:installer, service:0xa) "));
    QVERIFY(!text.contains(QStringLiteral("s3cr3tPw")));
    QVERIFY(!text.contains(QStringLiteral("NaCl42")));
}

void TestMyAceItem::metaTypes()
{
    const MyAceItem item = account();
    for (const char *name : {"MyAceItem", "MyAceItem*", "const MyAceItem*", "QSharedPointer<MyAceItem>",
                             "QList<MyAceItem>", "QList<MyAceItem*>", "QList<QSharedPointer<MyAceItem>>"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(out);
    // A list inside a variant needs stream operators for the list type as well as for the record.
    out << QVariant::fromValue(QList<MyAceItem>{item});
    QDataStream in(bytes);
    OvStream::prepare(in);
    QVariant read;
    in >> read;
    QCOMPARE(read.value<QList<MyAceItem>>(), QList<MyAceItem>{item});
}

void TestMyAceItem::selfAssignment()
{
    MyAceItem item = account();
    MyAceItem &alias = item;
    // The reference puts the same object on both sides. An assignment that cleared its fields
    // before copying would lose them here.
    item = alias;
    QVERIFY(item == account());
}

QTEST_GUILESS_MAIN(TestMyAceItem)
#include "tst_myaceitem.moc"
