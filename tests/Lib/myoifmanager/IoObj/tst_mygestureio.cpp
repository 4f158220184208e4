/*
 * Exercises MyGestureIo without a parent module: its state and conditions, the gestures a user may
 * pick, and its parameter stream. The stream slot writes a record, reads it into a second object,
 * then changes the version inside the same bytes to reach the refusal path.
 */
#include <QtTest>

#include "IoObj/mygestureio.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "ovbytes.h"
#include "ovstream.h"

class TestMyGestureIo : public QObject
{
    Q_OBJECT
private slots:
    void eventsAndConditions();
    void selectableGestures();
    void streamVersions();
};

void TestMyGestureIo::eventsAndConditions()
{
    LocalIo<MyGestureIo> ioHeld(nullptr, 0);
    MyGestureIo &io = *ioHeld;
    QCOMPARE(int(io.getTypeIo()), 49);
    QVERIFY(io.getStatusText().isEmpty());
    QVERIFY(!io.isStatusOn());
    QCOMPARE(io.isStatusMatches(MyCondition::CondOn, QVariant()), MyCondition::CondUnknown);
    QVERIFY(!io.isConditionAllowed());
    QVERIFY(io.setGesture(MyOvEnum::GestureType(4)));
    // Setting the same gesture again still returns true, so a repeat is reported like a first
    // gesture and is not filtered as unchanged.
    QVERIFY(io.setGesture(MyOvEnum::GestureType(4)));
    io.setStatusReceived(true);
    io.resetStatus();
    // The reset clears the gesture but leaves the received flag set.
    QCOMPARE(int(io.getGesture()), 0);
    QVERIFY(io.isStatusReceived());
}

void TestMyGestureIo::selectableGestures()
{
    const auto list = MyGestureIo::getSelectableGestures();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0), qMakePair(QStringLiteral("Up"), MyOvEnum::GestureType(4)));
    QCOMPARE(list.at(1), qMakePair(QStringLiteral("Down"), MyOvEnum::GestureType(5)));
    // Gesture 0 has a text for display, yet it is absent from the selectable list above.
    QCOMPARE(MyGestureIo::getGestureTexts().key(MyOvEnum::GestureType(0)), QStringLiteral("No gesture"));
}

void TestMyGestureIo::streamVersions()
{
    LocalObjects local;
    MyGestureIo &io = local.make<MyGestureIo>(nullptr, 0);
    io.setExtraValue(12);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        io.serializeParam(s);
    }
    MyGestureIo &back = local.make<MyGestureIo>(nullptr, 1);
    {
        QDataStream s(bytes);
        OvStream::prepare(s);
        back.deSerializeParam(s);
        QCOMPARE(s.status(), QDataStream::Ok);
        QVERIFY(s.atEnd());
    }
    QCOMPARE(back.getExtraValue(), 12);
    // The version is the leading big-endian 32-bit word, so this turns a good record into version
    // 3.
    OvBytes::putBe32(bytes, 0, 3);
    LogCapture log;
    QDataStream s(bytes);
    OvStream::prepare(s);
    back.deSerializeParam(s);
    QVERIFY(log.containsPart("parameters not handled !!"));
}

QTEST_GUILESS_MAIN(TestMyGestureIo)
#include "tst_mygestureio.moc"
