/*
 * Checks MyParamVoiceControl as a value and as a stream record made of version, enabled, type and
 * name. Types 0 and 12 are carried through a round trip, and 13 and -1 must be refused. Whenever a
 * read fails, the object has to keep its defaults. The last test covers registration with the Qt
 * meta type system.
 */
#include <QtTest>

#include "ParamObj/myparamvoicecontrol.h"
#include "logcapture.h"
#include "ovstream.h"

class TestMyParamVoiceControl : public QObject
{
    Q_OBJECT
private slots:
    void valuesAndCompare();
    void roundTrip_data();
    void roundTrip();
    void streamBytes();
    void refusedReads_data();
    void refusedReads();
    void metaType();
};

void TestMyParamVoiceControl::valuesAndCompare()
{
    MyParamVoiceControl v;
    QVERIFY(!v.isEnabled());
    QCOMPARE(v.getType(), 0);
    QVERIFY(v.getName().isEmpty());
    MyParamVoiceControl w;
    w.setEnabled(true);
    w.setType(4);
    w.setName(QStringLiteral("Salon"));
    QVERIFY(v != w);
    v = w;
    QVERIFY(v == w);
    // Names are compared with case, so a change of the first letter alone makes the objects
    // differ.
    v.setName(QStringLiteral("salon"));
    QVERIFY(v != w);
}

void TestMyParamVoiceControl::roundTrip_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("on, empty name") << true << 0 << QString();
    // The accented letter checks that the name is streamed as Unicode text and not narrowed to
    // ASCII.
    QTest::newRow("highest type") << false << 12 << QString::fromUtf8("Lumière cuisine");
}

void TestMyParamVoiceControl::roundTrip()
{
    QFETCH(bool, enabled);
    QFETCH(int, type);
    QFETCH(QString, name);
    MyParamVoiceControl v;
    v.setEnabled(enabled);
    v.setType(type);
    v.setName(name);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << v;
    }
    MyParamVoiceControl back;
    // With an empty name in the stream, a reader that skipped empty names would leave this text
    // behind and fail the comparison.
    back.setName(QStringLiteral("stale"));
    QDataStream r(bytes);
    OvStream::prepare(r);
    r >> back;
    QCOMPARE(r.status(), QDataStream::Ok);
    // Leftover bytes would shift whatever is read after this record in a longer stream.
    QVERIFY(r.atEnd());
    QVERIFY(back == v);
}

void TestMyParamVoiceControl::streamBytes()
{
    MyParamVoiceControl v;
    v.setEnabled(true);
    v.setType(7);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << v;
    }
    // version, enabled, type, then a null QString
    QCOMPARE(bytes, QByteArray("\0\0\0\1\1\7\xFF\xFF\xFF\xFF", 10));
}

void TestMyParamVoiceControl::refusedReads_data()
{
    QTest::addColumn<qint32>("version");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("warning");
    QTest::newRow("type 12") << 1 << 12 << true << int(QDataStream::Ok) << QString();
    QTest::newRow("type 13") << 1 << 13 << false << int(QDataStream::ReadCorruptData) << QString();
    // The type is one signed byte here, so FF arrives as -1, and a check of the upper limit alone
    // would let it pass.
    QTest::newRow("type -1") << 1 << -1 << false << int(QDataStream::ReadCorruptData) << QString();
    // the record stays unread, so what follows cannot be trusted
    QTest::newRow("version 2") << 2 << 3 << false << int(QDataStream::ReadCorruptData)
                               << "!! version of MyParamVoiceControl not handled 2";
}

void TestMyParamVoiceControl::refusedReads()
{
    QFETCH(qint32, version);
    QFETCH(int, type);
    QFETCH(bool, stored);
    QFETCH(QString, warning);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        // Enabled is set and the name filled, both unlike the defaults, so a partly applied record
        // is visible in the two comparisons after the read.
        s << version << qint8(1) << qint8(type) << QStringLiteral("Hall");
    }
    MyParamVoiceControl v;
    LogCapture cap;
    QDataStream r(bytes);
    OvStream::prepare(r);
    r >> v;
    QTEST(int(r.status()), "status");
    QCOMPARE(v.isEnabled(), stored);
    QCOMPARE(v.getName(), stored ? QStringLiteral("Hall") : QString());
    // Only the unknown version is announced in the log. A refused type is reported by the stream
    // status alone.
    if (!warning.isEmpty())
        QVERIFY(cap.contains(warning));
    else
        QVERIFY(cap.messages(QtWarningMsg).isEmpty());

    // Six bytes hold the version, the enabled flag and the type, but no name. In the row with type
    // 12 everything up to the cut is acceptable, so the failure there comes from the missing name.
    QByteArray cut = bytes.left(6);
    QDataStream r2(cut);
    OvStream::prepare(r2);
    MyParamVoiceControl untouched;
    r2 >> untouched;
    QVERIFY(r2.status() != QDataStream::Ok);
    QVERIFY(untouched == MyParamVoiceControl());
}

void TestMyParamVoiceControl::metaType()
{
    MyParamVoiceControl::registerMetaTypes();
    // The second call checks that registering again does no harm. The id found by name must also
    // be the one the template lookup gives, or queued and by-name uses would see two types.
    MyParamVoiceControl::registerMetaTypes();
    const int id = QMetaType::type("MyParamVoiceControl");
    QVERIFY(id != QMetaType::UnknownType);
    QCOMPARE(id, qMetaTypeId<MyParamVoiceControl>());
}

QTEST_GUILESS_MAIN(TestMyParamVoiceControl)
#include "tst_myparamvoicecontrol.moc"
