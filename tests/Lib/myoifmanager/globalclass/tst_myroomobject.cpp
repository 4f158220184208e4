/*
 * Exercises the two byte forms of a floor or room: the full object written by operator<< and the
 * shorter parameter form of serializeParam(). sampleRoom() supplies a filled room that serves as
 * the source of round trips and, in the failure cases, as the target that a bad read has to leave
 * as it was. Those cases look at the stream status or at the text LogCapture collects, so the
 * capture is created before the read. The remaining cases cover equality, address texts and the
 * choice of icon.
 */
#include <QtTest>

#include "globalclass/myroomobject.h"
#include "logcapture.h"

namespace {

MyRoomObject sampleRoom()
{
    MyRoomObject room;
    room.setType(MyRoomObject::TypeRoom);
    room.setName(QStringLiteral("Kitchen"));
    room.setPicId(4);
    room.setImgOkvo05(QStringLiteral("kitchen.png"));
    room.setPicDbIdx(12);
    room.setOv2Offset(3);
    room.setFloorNumber(1);
    room.setId(18);
    room.setLayoutPlace(2);
    room.setHidden(true);
    room.setParentId(5);
    return room;
}

} // namespace

class TestMyRoomObject : public QObject
{
    Q_OBJECT
private slots:
    void objectFormRoundTrip();
    void version2CarriesImage();
    void unknownVersionLeavesRoom();
    void truncatedStreamLeavesRoom();
    void parameterFormCutsAtZero();
    void parameterFormCarriesHiddenFlag_data();
    void parameterFormCarriesHiddenFlag();
    void equalityIgnoresFilePosition();
    void addressAndSerial();
    void icons_data();
    void icons();
};

void TestMyRoomObject::objectFormRoundTrip()
{
    const MyRoomObject room = sampleRoom();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << room;
    }
    MyRoomObject target;
    // These three differ from kitchen.png, 3 and 1 in the source, so a reader that touched them
    // would show in the last checks.
    target.setImgOkvo05(QStringLiteral("kept.png"));
    target.setOv2Offset(77);
    target.setFloorNumber(9);
    QDataStream in(bytes);
    in >> target;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(target.getName(), QStringLiteral("Kitchen"));
    QCOMPARE(target.getPicId(), 4);
    QCOMPARE(target.getId(), 18);
    QCOMPARE(target.getLayoutPlace(), 2);
    QCOMPARE(target.getType(), 1);
    QVERIFY(target.isHidden());
    QCOMPARE(target.getPicDbIdx(), 12);
    QCOMPARE(target.getParentId(), 5);
    // the writer's version 1 has no image; file positions are the target's
    QCOMPARE(target.getImgOkvo05(), QStringLiteral("kept.png"));
    QCOMPARE(target.getOv2Offset(), 77);
    QCOMPARE(target.getFloorNumber(), 9);
}

void TestMyRoomObject::version2CarriesImage()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(2) << QStringLiteral("Hall") << qint32(1) << qint32(7) << qint32(0) << qint32(0)
            << false << qint32(-1) << qint32(-1) << QStringLiteral("hall.png");
    }
    MyRoomObject room;
    QDataStream in(bytes);
    in >> room;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(room.getName(), QStringLiteral("Hall"));
    QCOMPARE(room.getType(), 0);
    QCOMPARE(room.getImgOkvo05(), QStringLiteral("hall.png"));
}

void TestMyRoomObject::unknownVersionLeavesRoom()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(3) << QStringLiteral("Other");
    }
    MyRoomObject room = sampleRoom();
    LogCapture cap;
    QDataStream in(bytes);
    in >> room;
    // The message names the room by its present name, Kitchen, not by the Other in the stream.
    QVERIFY(cap.contains("Version 3 of MyRoomObject Kitchen not handled !!"));
    QCOMPARE(room, sampleRoom());
    // the rest of such a record cannot be found: reading stops here
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void TestMyRoomObject::truncatedStreamLeavesRoom()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        MyRoomObject other;
        other.setName(QStringLiteral("Garage"));
        out << other;
    }
    // The version at the front stays intact, so the reader enters version 1 and fails further on;
    // fields it has read by then must not have reached the room.
    bytes.chop(3);
    MyRoomObject room = sampleRoom();
    LogCapture cap;
    QDataStream in(bytes);
    in >> room;
    QVERIFY(cap.contains("Unable to extract MyRoomObject Kitchen in version 1 !!"));
    QCOMPARE(room, sampleRoom());

    MyRoomObject empty = sampleRoom();
    // The length 1 is needed: without it QByteArray would stop at the zero and be empty. One byte
    // is too short for the four of the version, hence a different message from the one above.
    QDataStream none(QByteArray("\x00", 1));
    none >> empty;
    QVERIFY(cap.contains("Unable to extract version of MyRoomObject Kitchen"));
}

void TestMyRoomObject::parameterFormCutsAtZero()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Ten bytes: five of Lobby, the zero and four more. All ten are consumed, so the status
        // stays Ok although the name ends at the zero.
        out << qint32(1) << QByteArray("Lobby\0junk", 10);
    }
    MyRoomObject room;
    QDataStream in(bytes);
    room.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(room.getImgOkvo05(), QStringLiteral("Lobby"));

    // and what the writer gives reads back
    QByteArray again;
    {
        QDataStream out(&again, QIODevice::WriteOnly);
        sampleRoom().serializeParam(out);
    }
    QDataStream in2(again);
    room.deSerializeParam(in2);
    QCOMPARE(room.getImgOkvo05(), QStringLiteral("kitchen.png"));
}

// A shown floor or room writes the first form, the image alone, which
// earlier programs read; a hidden one the second, with the flag after it.
void TestMyRoomObject::parameterFormCarriesHiddenFlag_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QByteArray>("bytes");
    // Big-endian: form number 1, length 3, then 61 31 32 for a12. The hidden row has form number 2
    // and one more byte, 01, for the flag. With the bytes spelled out, a layout change fails here
    // even if writer and reader change together.
    QTest::newRow("shown") << false << QByteArray::fromHex("00000001" "00000003" "613132");
    QTest::newRow("hidden") << true << QByteArray::fromHex("00000002" "00000003" "613132" "01");
}

void TestMyRoomObject::parameterFormCarriesHiddenFlag()
{
    QFETCH(bool, hidden);
    QFETCH(QByteArray, bytes);
    MyRoomObject room;
    room.setImgOkvo05(QStringLiteral("a12"));
    room.setHidden(hidden);
    QByteArray written;
    {
        QDataStream out(&written, QIODevice::WriteOnly);
        room.serializeParam(out);
    }
    QCOMPARE(written, bytes);

    // read onto a floor or room in the other state
    MyRoomObject back;
    // Starting from the opposite state proves that both forms set the flag: the first has no byte
    // for it, so reading that form must itself turn a hidden room into a shown one.
    back.setHidden(!hidden);
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.isHidden(), hidden);
    QCOMPARE(back.getImgOkvo05(), QStringLiteral("a12"));

    // the second form cut before its flag changes nothing
    if (hidden) {
        MyRoomObject cut = sampleRoom();
        cut.setHidden(false);
        LogCapture cap;
        // Eleven of the twelve bytes remain, so a12 is complete and the flag is missing. The image
        // staying kitchen.png shows that nothing is stored until both are read.
        QDataStream short2(bytes.left(bytes.size() - 1));
        cut.deSerializeParam(short2);
        QVERIFY(short2.status() != QDataStream::Ok);
        QVERIFY(cap.contains("Unable to extract MyRoomObject Kitchen parameters in version 2 !!"));
        QVERIFY(!cut.isHidden());
        QCOMPARE(cut.getImgOkvo05(), QStringLiteral("kitchen.png"));
    }
}

void TestMyRoomObject::equalityIgnoresFilePosition()
{
    const MyRoomObject room = sampleRoom();
    MyRoomObject copy = room;
    // 99 against 3 and 4 against 1 still compare equal, while the image name below counts.
    copy.setOv2Offset(99);
    copy.setFloorNumber(4);
    QVERIFY(copy == room);
    copy.setImgOkvo05(QStringLiteral("other.png"));
    QVERIFY(copy != room);
}

void TestMyRoomObject::addressAndSerial()
{
    const MyRoomObject room = sampleRoom();
    // Id 18 is 0x12: six hexadecimal digits with true, plain decimal with false. The serial has
    // the same 0x12 in its low byte under a top byte of 0xF4.
    QCOMPARE(room.getAddressInString(true), QStringLiteral("0x000012"));
    QCOMPARE(room.getAddressInString(false), QStringLiteral("18"));
    QCOMPARE(room.getSerial(), 0xF4000012u);
}

void TestMyRoomObject::icons_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("warns");
    QTest::newRow("floor") << 0 << false << ":/Icons/EtageIco" << false;
    QTest::newRow("floor selected") << 0 << true << ":/Icons/EtageSelectedIco" << false;
    QTest::newRow("room") << 1 << false << ":/Icons/PieceIco" << false;
    QTest::newRow("room selected") << 1 << true << ":/Icons/PieceSelectedIco" << false;
    // A type other than 0 and 1 falls back to the plain room icon, even when selected, and logs a
    // message.
    QTest::newRow("other type selected") << 2 << true << ":/Icons/PieceIco" << true;
}

void TestMyRoomObject::icons()
{
    QFETCH(int, type);
    QFETCH(bool, selected);
    QFETCH(QString, icon);
    QFETCH(bool, warns);
    MyRoomObject room;
    room.setType(type);
    LogCapture cap;
    QCOMPARE(room.getIcon(selected), icon);
    QCOMPARE(cap.contains("case myType not handled"), warns);
}

// A main without GUI is enough, as icons are compared as resource paths.
QTEST_GUILESS_MAIN(TestMyRoomObject)
#include "tst_myroomobject.moc"
