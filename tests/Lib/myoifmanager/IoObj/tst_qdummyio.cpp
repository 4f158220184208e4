/*
 * Checks that a QDummyIo offers no display, memo, simulation, restore, condition or scene use, and
 * that its parameters can be written and read back. Status calls are accepted quietly, and a reset
 * leaves nothing received.
 */
#include <QtTest>

#include "IoObj/qdummyio.h"
#include "logcapture.h"
#include "oiftestaccess.h"

class TestQDummyIo : public QObject
{
    Q_OBJECT
private slots:
    void placeholder();
    void stream();
};

void TestQDummyIo::placeholder()
{
    LocalIo<QDummyIo> ioHeld(nullptr, 4);
    QDummyIo &io = *ioHeld;
    QCOMPARE(int(io.getTypeIo()), 11);
    QCOMPARE(io.getOv2Type(), 0);
    QCOMPARE(int(io.getIoIndex()), 4);
    QVERIFY(!io.isDisplayable());
    QVERIFY(!io.isMemoAllowed() && !io.isSimulationAllowed() && !io.isRestoreAllowed());
    QVERIFY(!io.isConditionAllowed() && !io.isSceneAllowed());
    LogCapture cap;
    // Four different actions must get the same answer, and the capture below shows that asking
    // logs nothing.
    for (int action : {1, 2, 7, 44})
        QCOMPARE(int(io.isStatusMatches(MyCondition::EnumConditionAction(action), QVariant(1))), 2);
    QCOMPARE(cap.count(), 0);
    io.setStatusReceived(true);
    io.resetStatus();
    QVERIFY(!io.isStatusReceived());
    QVERIFY(!io.isStatusOn());
    QVERIFY(io.getStatusText().isEmpty());
}

void TestQDummyIo::stream()
{
    LocalObjects local;
    QDummyIo &io = local.make<QDummyIo>(nullptr, 0);
    io.setHiddenInHouseLayout(true);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        io.serializeParam(out);
    }
    QCOMPARE(bytes.left(4), QByteArray::fromHex("00000001"));
    QDummyIo &back = local.make<QDummyIo>(nullptr, 0);
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Reaching the end proves that the reader takes exactly the bytes the writer produced.
    QVERIFY(in.atEnd());

    LogCapture cap;
    // A leading 2 instead of the 1 checked above is refused, with the stream marked corrupt and
    // one warning logged.
    QDataStream bad(QByteArray::fromHex("00000002"));
    back.deSerializeParam(bad);
    QCOMPARE(bad.status(), QDataStream::ReadCorruptData);
    QCOMPARE(cap.messages(QtWarningMsg).size(), 1);
}

QTEST_GUILESS_MAIN(TestQDummyIo)
#include "tst_qdummyio.moc"
