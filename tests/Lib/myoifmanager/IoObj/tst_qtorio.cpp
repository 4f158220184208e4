/*
 * Puts two kinds of output through condition tests, on-state changes and parameter streams. QTorIo
 * keeps a state that can be set, reset and matched, while MyTorBasicTempoIo refuses to be switched
 * on. Records written by one object are read back by another, and hand-built records stand for an
 * older and an unknown version. Refusals are checked by the captured log text and mostly by the
 * status left on the stream.
 */
#include <QtTest>

#include "IoObj/mytorbasictempoio.h"
#include "IoObj/qtorio.h"
#include "ioparamstream.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "ovstream.h"

class TestQTorIo : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void conditions();
    void onState();
    void tempoOutput();
    void streams();
    void olderVoiceRecord();
    void unknownVersion();
};

void TestQTorIo::construction()
{
    LocalObjects local;
    QTorIo &out = local.make<QTorIo>(nullptr, 3);
    QCOMPARE(int(out.getTypeIo()), 1);
    QCOMPARE(out.getOv2Type(), 2);
    QVERIFY(out.canFollow());
    QVERIFY(out.isOnChangeAllowed());
    QCOMPARE(out.getConditionActions().value(QStringLiteral("On")), 1);
    QCOMPARE(out.getConditionActions().value(QStringLiteral("Off")), 2);
    QCOMPARE(out.getStatusText(), QString());

    MyTorBasicTempoIo &tempo = local.make<MyTorBasicTempoIo>(nullptr, 0, 5);
    QCOMPARE(int(tempo.getTypeIo()), 52);
    QCOMPARE(tempo.getTempo(), 5);
    QVERIFY(!tempo.canFollow());
    QVERIFY(!tempo.isOnChangeAllowed());
    QVERIFY(!tempo.isRestoreAllowed());
    QVERIFY(!tempo.isSimulationAllowed());
    QCOMPARE(tempo.getConditionActions().size(), 2);
}

// isStatusMatches answers 1 for a match, 0 for no match and 2 for a condition that is not handled.
// A new output is off, so CondOn gives 0 and CondOff gives 1.
void TestQTorIo::conditions()
{
    LocalIo<QTorIo> outHeld(nullptr, 0);
    QTorIo &out = *outHeld;
    QCOMPARE(int(out.isStatusMatches(MyCondition::CondOn, QVariant())), 0);
    QCOMPARE(int(out.isStatusMatches(MyCondition::CondOff, QVariant())), 1);
    LogCapture cap;
    QCOMPARE(int(out.isStatusMatches(MyCondition::CondLevelHigher, QVariant())), 2);
    QCOMPARE(cap.messages(QtWarningMsg), QStringList{QStringLiteral("Action 5 not handled for QTorIo")});
    out.setOnState(1);
    QCOMPARE(int(out.isStatusMatches(MyCondition::CondOn, QVariant())), 1);
}

void TestQTorIo::onState()
{
    LocalIo<QTorIo> outHeld(nullptr, 0);
    QTorIo &out = *outHeld;
    // The result tells whether something changed. The first 0 counts although the output already
    // reads as off, because no status had been received yet; the second 0 brings nothing new.
    QVERIFY(out.setOnState(0));
    QVERIFY(!out.setOnState(0));
    QVERIFY(out.setOnState(1));
    QVERIFY(out.isStatusOn());
    QVERIFY(out.isStatusReceived());
    out.resetStatus();
    QVERIFY(!out.isStatusOn());
    QVERIFY(!out.isStatusReceived());
    // The reset also cleared the received mark, so 0 is a change again.
    QVERIFY(out.setOnState(0));
}

void TestQTorIo::tempoOutput()
{
    LocalIo<MyTorBasicTempoIo> tempoHeld(nullptr, 0, 1);
    MyTorBasicTempoIo &tempo = *tempoHeld;
    QVERIFY(!tempo.setOnState(1));
    QVERIFY(!tempo.isStatusOn());
    // A 0 for CondOn does not mean off here, as CondOff gives 0 too. CondLevelHigher also gives 0,
    // where QTorIo answers 2.
    QCOMPARE(int(tempo.isStatusMatches(MyCondition::CondOn, QVariant())), 0);
    QCOMPARE(int(tempo.isStatusMatches(MyCondition::CondOff, QVariant())), 0);
    QCOMPARE(int(tempo.isStatusMatches(MyCondition::CondLevelHigher, QVariant())), 0);
    tempo.resetStatus();
    QVERIFY(tempo.isStatusReceived());
    QVERIFY(!tempo.isStatusOn());
}

void TestQTorIo::streams()
{
    LocalObjects local;
    QTorIo &out = local.make<QTorIo>(nullptr, 0);
    out.setExtraValue(3);
    QByteArray bytes = ioParamStream(out);
    // Two big-endian integers open the record: the QTorIo version 2, then the 4 that starts the
    // base record. The explicit length is needed because the literal begins with zero bytes.
    QCOMPARE(bytes.left(8), QByteArray("\0\0\0\2\0\0\0\4", 8));
    QTorIo &back = local.make<QTorIo>(nullptr, 0);
    QDataStream r(bytes);
    OvStream::prepare(r);
    back.deSerializeParam(r);
    QCOMPARE(r.status(), QDataStream::Ok);
    QVERIFY(r.atEnd());
    QCOMPARE(back.getExtraValue(), 3);

    MyTorBasicTempoIo &tempo = local.make<MyTorBasicTempoIo>(nullptr, 0, 1);
    tempo.setExtraValue(8);
    bytes = ioParamStream(tempo);
    // The tempo record puts its own version 1 in front of the QTorIo record, which moves the 2 and
    // the 4 along by four bytes.
    QCOMPARE(bytes.left(12), QByteArray("\0\0\0\1\0\0\0\2\0\0\0\4", 12));
    MyTorBasicTempoIo &tempoBack = local.make<MyTorBasicTempoIo>(nullptr, 0, 1);
    QDataStream r2(bytes);
    OvStream::prepare(r2);
    tempoBack.deSerializeParam(r2);
    QCOMPARE(r2.status(), QDataStream::Ok);
    QCOMPARE(tempoBack.getExtraValue(), 8);
}

void TestQTorIo::olderVoiceRecord()
{
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        // In version 1 a byte and the voice name follow the version. The final 4 stands where a
        // base record would start.
        s << qint32(1) << qint8(5) << QStringLiteral("Kitchen") << qint32(4);
    }
    LocalObjects local;
    QTorIo &out = local.make<QTorIo>(nullptr, 0);
    QDataStream r(bytes);
    OvStream::prepare(r);
    out.deSerializeParam(r);
    QCOMPARE(r.status(), QDataStream::Ok);
    QVERIFY(out.getParamVoiceControl()->isEnabled());
    QCOMPARE(out.getParamVoiceControl()->getName(), QStringLiteral("Kitchen"));
    // no base record was read: the trailing qint32 is still there
    qint32 rest = 0;
    r >> rest;
    QCOMPARE(rest, 4);

    // Seven bytes cover the version (4), the qint8 (1) and half of the string's four-byte length,
    // so the name cannot be read. Voice control must then stay disabled.
    QByteArray cut = bytes.left(7);
    QTorIo &other = local.make<QTorIo>(nullptr, 0);
    QDataStream r2(cut);
    OvStream::prepare(r2);
    LogCapture cap;
    other.deSerializeParam(r2);
    QVERIFY(!other.getParamVoiceControl()->isEnabled());
    QVERIFY(cap.containsPart(QStringLiteral("parameters in version 1 !!")));
}

void TestQTorIo::unknownVersion()
{
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s << qint32(3) << qint32(4);
    }
    LogCapture cap;
    LocalObjects local;
    QTorIo &out = local.make<QTorIo>(nullptr, 0);
    out.setName(QStringLiteral("Relay"));
    QDataStream r(bytes);
    out.deSerializeParam(r);
    QVERIFY(cap.contains(QStringLiteral("Unable to extract QTorIo \"Relay\" parameters in version 3 !!")));
    QCOMPARE(r.status(), QDataStream::ReadCorruptData);
    // Only the version was consumed; the 4 after it stays unread once the version is refused.
    QCOMPARE(r.device()->pos(), qint64(4));

    MyTorBasicTempoIo &tempo = local.make<MyTorBasicTempoIo>(nullptr, 0, 1);
    tempo.setName(QStringLiteral("Door"));
    QDataStream r2(bytes);
    tempo.deSerializeParam(r2);
    QVERIFY(cap.contains(QStringLiteral("Version 3 of MyTorBasicTempoIo \"Door\" parameters not handled !!")));
    QCOMPARE(r2.status(), QDataStream::ReadCorruptData);
}

QTEST_GUILESS_MAIN(TestQTorIo)
#include "tst_qtorio.moc"
