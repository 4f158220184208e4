/*
 * Fills a MyGlobalData store by hand and from fixed-size binary records, then finds the items
 * again by id, list index, file offset, name or frequency. Each test builds its own store, so none
 * depends on what another left behind. stationRecord() and cp1252() supply station records and the
 * codec for their names; the other record kinds are built byte by byte in their tests. Several
 * tests change items through the pointers the store hands out and expect its lookups to follow.
 */
#include <QTextCodec>
#include <QtTest>

#include "logcapture.h"
#include "myglobaldata.h"
#include "ovbytes.h"

namespace {

// Qt owns the codec, so callers must not delete it.
QTextCodec *cp1252()
{
    return QTextCodec::codecForName("Windows-1252");
}

QByteArray stationRecord(quint8 whole, quint16 fraction, const QByteArray &name, bool inUse = true)
{
    QByteArray rec(MyGlobalData::kStationRecordSize, '\0');
    OvBytes::putU8(rec, 0, inUse ? 1 : 0);
    OvBytes::putU8(rec, 1, whole);
    OvBytes::putLe16(rec, 2, fraction);
    const QByteArray field = name.left(64);
    // As many bytes are replaced as are put in, so the record keeps its size. The zeros left
    // behind end a shorter name; one of 64 bytes has no end mark within its field.
    rec.replace(16, field.size(), field);
    return rec;
}

} // namespace

class TestMyGlobalData : public QObject
{
    Q_OBJECT
private slots:
    void idsStartAtTwo();
    void unknownTableFails();
    void stationIndexById();
    void stationFromRecord();
    void stationRecordRoundTrip();
    void stationNameByFrequency();
    void setOv2OffsetByTable();
    void stationGroups();
    void irCodeKeepsEveryValue();
    void irCodeFromRecord();
    void textsByOffset();
    void missingTextIsFreshAndUnlisted();
    void profiles();
    void lookupsFollowChangesMadeThroughPointers();
    void manyItemsFoundByOffset();
    void webradios();
};

void TestMyGlobalData::idsStartAtTwo()
{
    MyGlobalData data;
    QCOMPARE(data.addStation(QStringLiteral("A"), 88.0), 2);
    QCOMPARE(data.addStation(QStringLiteral("B"), 89.0), 3);
    // Groups are numbered apart from stations: two stations are already stored, yet the first
    // group gets 2 as well.
    QCOMPARE(data.addStationGroup(QStringLiteral("G")), 2);
    data.clear();
    QCOMPARE(data.getNumberOfItem(MyGlobalData::TableStation), 0);
    QCOMPARE(data.addStation(QStringLiteral("C"), 90.0), 2);
}

void TestMyGlobalData::unknownTableFails()
{
    MyGlobalData data;
    data.addStation(QStringLiteral("A"), 88.0);
    // Neither 7 nor -1 is a table. Lookups answer -1, the count is 0 and the setter returns false,
    // although a station with id 2 exists.
    QCOMPARE(data.getNextId(7), -1);
    QCOMPARE(data.getNextId(-1), -1);
    QCOMPARE(data.getNumberOfItem(7), 0);
    QCOMPARE(data.getIndexFromId(7, 2), -1);
    QCOMPARE(data.getIdFromOv2Offset(7, 0), -1);
    QCOMPARE(data.getOv2OffsetFromId(7, 2), -1);
    LogCapture quiet;
    QVERIFY(!data.setOv2Offset(7, 2, 1));
}

void TestMyGlobalData::stationIndexById()
{
    MyGlobalData data;
    const int first = data.addStation(QStringLiteral("A"), 88.0);
    const int second = data.addStation(QStringLiteral("B"), 89.0);
    QCOMPARE(data.getStationIndexById(quint16(first)), 0);
    QCOMPARE(data.getStationIndexById(quint16(second)), 1);
    // an unknown id must not be mistaken for the first station
    QCOMPARE(data.getStationIndexById(99), -1);

    MyStationClass station;
    QVERIFY(data.getStationById(station, second));
    QCOMPARE(station.getName(), QStringLiteral("B"));
    QVERIFY(!data.getStationById(station, 99));
    QCOMPARE(data.getStationIdByIndex(1), second);
    QCOMPARE(data.getStationIdByIndex(2), -1);
    QCOMPARE(data.getStationDisplayTextList(), (QStringList{"A [88.00MHz]", "B [89.00MHz]"}));

    // Removing a station moves the later ones up: the second keeps its id 3 while its index goes
    // from 1 to 0. An index held across a removal is therefore stale, an id is not.
    QVERIFY(data.removeStation(first));
    QCOMPARE(data.getStationIndexById(quint16(second)), 0);
    QVERIFY(!data.removeStation(first));
}

void TestMyGlobalData::stationFromRecord()
{
    MyGlobalData data;
    // A record not in use gives 0, which is no valid id, and uses up no number: the next station
    // added still gets 2.
    QCOMPARE(data.addStationFromOv2(stationRecord(104, 5500, "Off air", false), cp1252()), 0);
    QCOMPARE(data.getNumberOfItem(MyGlobalData::TableStation), 0);

    const QByteArray longName(70, 'n');
    const int id = data.addStationFromOv2(stationRecord(104, 5500, longName), cp1252());
    QCOMPARE(id, 2);
    MyStationClass station;
    QVERIFY(data.getStationById(station, id));
    // a name that fills its field is read up to the field's end
    QCOMPARE(station.getName(), QString(64, 'n'));
    QCOMPARE(station.getFrequency(), 104.55);

    // without a codec the name is UTF-8
    const int utf8 = data.addStationFromOv2(stationRecord(95, 0, "Caf\xc3\xa9"), nullptr);
    QVERIFY(data.getStationById(station, utf8));
    QCOMPARE(station.getName(), QString::fromUtf8("Caf\u00e9"));
}

void TestMyGlobalData::stationRecordRoundTrip()
{
    MyStationClass station;
    station.setId(2);
    station.setFrequency(104.55);
    station.setName(QString::fromUtf8("Fr\u00e9quence"));
    // The record starts full of 0x55, so bytes the fill leaves untouched would show in the check
    // that bytes 4 to 15 are zero.
    QByteArray rec(MyGlobalData::kStationRecordSize, '\x55');
    QVERIFY(MyGlobalData::fillStationStruct(&rec, station, cp1252()));
    QCOMPARE(OvBytes::getU8(rec, 0), quint8(1));
    QCOMPARE(OvBytes::getU8(rec, 1), quint8(104));
    // The double nearest to 104.55 lies just below it. Subtracting 104 and cutting the rest would
    // give 5499, so the fraction has to be rounded.
    QCOMPARE(OvBytes::getLe16(rec, 2), quint16(5500));
    // The name starts at byte 16, so its third letter is at 18. One byte 0xE9 shows the codec was
    // used; UTF-8 would put 0xC3 there.
    QCOMPARE(OvBytes::getU8(rec, 18), quint8(0xE9));
    QCOMPARE(rec.mid(4, 12), QByteArray(12, '\0'));
    QVERIFY(!MyGlobalData::fillStationStruct(nullptr, station, cp1252()));

    MyGlobalData data;
    data.addStation(QStringLiteral("Other"), 99.1);
    const int id = data.addStation(station.getName(), 104.55);
    MyStationClass found;
    QVERIFY(data.getStationFromOv2(found, rec));
    // The id comes from the store, where this station is the second and has 3, and not from the
    // station the record was filled from, which carries 2.
    QCOMPARE(found.getId(), id);
    QVERIFY(data.getStationByFrequency(found, 99.1));
    QVERIFY(!data.getStationByFrequency(found, 99.2));
}

void TestMyGlobalData::stationNameByFrequency()
{
    MyGlobalData data;
    QCOMPARE(data.getStationName(104.57f), QStringLiteral("104.57"));
    data.addStation(QStringLiteral("Classic"), 104.5);
    // A station need not match exactly: 104.57 is 0.07 from 104.5 and takes its name, while 104.61
    // is 0.11 away and stays a number with two decimals.
    QCOMPARE(data.getStationName(104.57f), QStringLiteral("Classic"));
    QCOMPARE(data.getStationName(104.61f), QStringLiteral("104.61"));
}

void TestMyGlobalData::setOv2OffsetByTable()
{
    MyGlobalData data;
    const int station = data.addStation(QStringLiteral("A"), 88.0);
    MyCodeIrClass code;
    const int ir = data.addIrCode(code);

    LogCapture cap;
    QVERIFY(data.setOv2Offset(MyGlobalData::TableStation, station, 12));
    QCOMPARE(data.getIdFromOv2Offset(MyGlobalData::TableStation, 12), station);
    QCOMPARE(data.getOv2OffsetFromId(MyGlobalData::TableStation, station), 12);

    // True only says that the id exists. The offset of an infrared code is not set through this
    // call, so it stays 0 and a message is logged; an unknown id gives false.
    QVERIFY(data.setOv2Offset(MyGlobalData::TableIrCode, ir, 5));
    QVERIFY(cap.contains("table not handled"));
    QCOMPARE(data.getOv2OffsetFromId(MyGlobalData::TableIrCode, ir), 0);

    QVERIFY(!data.setOv2Offset(MyGlobalData::TableIrCode, 99, 5));
    QVERIFY(cap.contains("[Error] data not found (ov2Offset not updated)"));
}

void TestMyGlobalData::stationGroups()
{
    MyGlobalData data;
    const int group = data.addStationGroup(QStringLiteral("Morning"));
    QVERIFY(data.addStationToGroup(group, 2));
    // The group keeps the same station twice and does not check that it exists: no station was
    // added to this store.
    QVERIFY(data.addStationToGroup(group, 2));
    QVERIFY(!data.addStationToGroup(99, 2));
    sStationGroup copy;
    QVERIFY(data.getStationGroupById(copy, group));
    QCOMPARE(copy.stations, (QList<int>{2, 2}));
    QCOMPARE(copy.ov2Offset, 0);

    // a copy held by the caller does not change with the store
    copy.name = QStringLiteral("Evening");
    QVERIFY(data.getStationGroupPtrById(group));
    QCOMPARE(data.getStationGroupPtrById(group)->name, QStringLiteral("Morning"));
    QVERIFY(data.updateStationGroup(copy, group));
    QCOMPARE(data.getStationGroupPtrById(group)->name, QStringLiteral("Evening"));

    // Byte 0 is the in-use flag and the name starts at byte 4. The offset is not read from the
    // record but passed by the caller, here 3.
    QByteArray rec(MyGlobalData::kStationGroupRecordSize, '\0');
    OvBytes::putU8(rec, 0, 1);
    rec.replace(4, 4, "News");
    const int fromFile = data.addStationGroupFromOv2(rec, 3, cp1252());
    QCOMPARE(data.getIdFromOv2Offset(MyGlobalData::TableStationGroup, 3), fromFile);
    QVERIFY(data.removeStationGroup(group));
    QCOMPARE(data.getStationGroupPtrById(group), nullptr);
}

void TestMyGlobalData::irCodeKeepsEveryValue()
{
    // The zero among the values must not end the code: all four are counted and the 9 after it is
    // kept.
    const quint16 values[] = {5, 7, 0, 9};
    MyCodeIrClass learned;
    learned.setRawCode(values, 4);
    learned.setName(QStringLiteral("Volume up"));
    learned.setButtonKind(MyCodeIrClass::ButtonNext);
    learned.setCodeByte19(3);
    learned.setDataByte2(8);
    learned.setOv2Offset(40);

    MyGlobalData data;
    const int id = data.addIrCode(learned);
    MyCodeIrClass stored;
    QVERIFY(data.getIrCodeById(stored, id));
    QCOMPARE(stored.getRawCodeCount(), quint16(4));
    QCOMPARE(stored.getRawCode()[3], quint16(9));
    QCOMPARE(stored.getCheckSum(), learned.getCheckSum());
    QCOMPARE(stored.getName(), QStringLiteral("Volume up"));
    QCOMPARE(stored.getButtonKind(), quint16(6));
    QCOMPARE(stored.getCodeByte19(), quint8(3));
    // fields the installation gives itself
    QCOMPARE(stored.getOv2Offset(), 0);
    QCOMPARE(stored.getDataByte2(), quint8(0));
    QCOMPARE(stored.getId(), id);
}

void TestMyGlobalData::irCodeFromRecord()
{
    QByteArray rec(MyGlobalData::kIrCodeRecordSize, '\0');
    OvBytes::putU8(rec, 0, 1);
    // Bytes 8 and 9 hold the button kind, byte 19 a value kept as it is, and the name starts at
    // byte 24.
    OvBytes::putLe16(rec, 8, 2);
    OvBytes::putU8(rec, 19, 0x44);
    rec.replace(24, 4, "Play");

    MyGlobalData data;
    const int id = data.addIrCodeFromOv2(rec, 6, cp1252());
    MyCodeIrClass *code = data.getIrCodePtrByOv2Offset(6);
    QVERIFY(code);
    QCOMPARE(code->getId(), id);
    QCOMPARE(code->getName(), QStringLiteral("Play"));
    QCOMPARE(code->getButtonKind(), quint16(2));
    QCOMPARE(code->getCodeByte19(), quint8(0x44));
    QCOMPARE(data.getIrCodePtrByOv2Offset(7), nullptr);

    MyCodeIrClass copy;
    LogCapture cap;
    // Despite its name this takes a position in the list, not a file offset: the only code has
    // file offset 6, yet 0 finds it and 1 is past the end.
    QVERIFY(data.getIrCodeByOffset(copy, 0));
    QVERIFY(!data.getIrCodeByOffset(copy, 1));
    QVERIFY(cap.contains("Code Ir not found at offset 1"));
}

void TestMyGlobalData::textsByOffset()
{
    MyGlobalData data;
    auto hello = data.getOrAddItemText(QStringLiteral("Hello"));
    hello->setId(11);
    // One text can stand at several file offsets. Any of them leads to its id, while the way back
    // from the id gives 4, the first one added.
    hello->addOv2Offset(4);
    hello->addOv2Offset(9);
    auto bye = data.getOrAddItemText(QStringLiteral("Bye"));
    bye->setId(12);
    bye->addOv2Offset(5);

    // Comparing the pointers shows that the same object comes back, not an equal copy, so the id
    // and offsets set above belong to the stored text.
    QCOMPARE(data.getOrAddItemText(QStringLiteral("Hello")).data(), hello.data());
    QCOMPARE(data.getNumberOfItem(MyGlobalData::TableText), 2);
    QCOMPARE(data.getIdFromOv2Offset(MyGlobalData::TableText, 9), 11);
    QCOMPARE(data.getOv2OffsetFromId(MyGlobalData::TableText, 11), 4);
    QCOMPARE(data.getItemTextFromov2Offset(5).data(), bye.data());
    // case matters
    QVERIFY(data.getOrAddItemText(QStringLiteral("hello")).data() != hello.data());

    // This text is already listed, so adding it again changes nothing: the three are Hello, Bye
    // and the hello added by the case check.
    data.addItemText(hello);
    QCOMPARE(data.getNumberOfItem(MyGlobalData::TableText), 3);
}

void TestMyGlobalData::missingTextIsFreshAndUnlisted()
{
    MyGlobalData data;
    data.getOrAddItemText(QStringLiteral("Hello"))->addOv2Offset(1);
    LogCapture cap;
    // An unknown offset gives an empty item and not null, so the caller can read it without a
    // check. What is written to it does not reach the store, which still counts one text.
    const auto missing = data.getItemTextFromov2Offset(42);
    QVERIFY(missing);
    QVERIFY(missing->getText().isEmpty());
    QCOMPARE(cap.messages(QtWarningMsg), QStringList{" QExplicitlySharedDataPointer<MyTextItem> not found"});
    QCOMPARE(data.getNumberOfItem(MyGlobalData::TableText), 1);
}

void TestMyGlobalData::profiles()
{
    MyGlobalData data;
    MyTempPlageItem late;
    late.setTime(QTime(22, 0));
    late.setTemp(17.0);
    MyTempPlageItem early;
    early.setTime(QTime(6, 0));
    early.setTemp(21.0);
    // The later period is passed first on purpose: the store has to sort them by time, so 6:00
    // comes out before 22:00.
    const int id = data.addTempProfile(QStringLiteral("Week"), {late, early}, 3);

    QExplicitlySharedDataPointer<MyTempProfileItem> profile;
    QVERIFY(data.getTempProfileById(profile, id));
    QCOMPARE(profile->getPlages().first().getTime(), QTime(6, 0));
    QVERIFY(data.getTempProfileByOv2Offset(profile, 3));
    QVERIFY(!data.getTempProfileById(profile, -1));
    QVERIFY(!data.getTempProfileByIndex(profile, -1));
    QCOMPARE(data.getTempProfileIndexById(id), 0);

    // an editor's change reaches the store
    data.getTempProfile(id)->setName(QStringLiteral("Edited"));
    QCOMPARE(data.getTempProfileList().first()->getName(), QStringLiteral("Edited"));

    QByteArray rec(MyGlobalData::kTempProfileRecordSize, '\0');
    QCOMPARE(data.addTempProfileFromOv2(rec, 4, cp1252()), 0);
    OvBytes::putU8(rec, 0, 1);
    rec.replace(4, 5, "Night");
    const int night = data.addTempProfileFromOv2(rec, 4, cp1252());
    QCOMPARE(data.getTempProfile(night)->getName(), QStringLiteral("Night"));

    QVERIFY(data.removeTempProfile(data.getTempProfile(id)));
    QVERIFY(!data.getTempProfile(id));
    // A new profile the store does not hold is refused, and the call returns false.
    QVERIFY(!data.removeTempProfile(QExplicitlySharedDataPointer<MyTempProfileItem>(new MyTempProfileItem)));
}

void TestMyGlobalData::lookupsFollowChangesMadeThroughPointers()
{
    MyGlobalData data;
    const int a = data.addTempProfile(QStringLiteral("A"), {}, 1);
    const int b = data.addTempProfile(QStringLiteral("B"), {}, 2);
    // Looking up once before the changes matters: anything the store remembers from this search
    // must not answer for the old offsets afterwards. The two profiles then swap offsets 1 and 2
    // without any call to the store.
    QCOMPARE(data.getIdFromOv2Offset(MyGlobalData::TableTempProfile, 2), b);

    // the file writer renumbers the profiles through their shared pointers
    data.getTempProfile(a)->setOv2Offset(2);
    data.getTempProfile(b)->setOv2Offset(1);
    QCOMPARE(data.getIdFromOv2Offset(MyGlobalData::TableTempProfile, 2), a);
    QCOMPARE(data.getIdFromOv2Offset(MyGlobalData::TableTempProfile, 1), b);

    auto text = data.getOrAddItemText(QStringLiteral("Old"));
    text->setText(QStringLiteral("New"));
    QCOMPARE(data.getOrAddItemText(QStringLiteral("New")).data(), text.data());
    QCOMPARE(data.getNumberOfItem(MyGlobalData::TableText), 1);

    const int code = data.addIrCode(MyCodeIrClass());
    // A code added by hand has offset 0, which is how it is found here. Once it is renumbered to
    // 30, a search for 0 must fail.
    data.getIrCodePtrByOv2Offset(0)->setOv2Offset(30);
    QCOMPARE(data.getIdFromOv2Offset(MyGlobalData::TableIrCode, 30), code);
    QCOMPARE(data.getIdFromOv2Offset(MyGlobalData::TableIrCode, 0), -1);
}

void TestMyGlobalData::manyItemsFoundByOffset()
{
    MyGlobalData data;
    QByteArray rec(MyGlobalData::kIrCodeRecordSize, '\0');
    OvBytes::putU8(rec, 0, 1);
    // Ids start at 2, so the record at offset i gets id i + 1, up to 3001 for offset 3000. The
    // records are otherwise identical and must not be merged.
    const int count = 3000;
    for (int i = 1; i <= count; ++i)
        QCOMPARE(data.addIrCodeFromOv2(rec, i, nullptr), i + 1);
    for (int i = count; i >= 1; --i) {
        MyCodeIrClass *code = data.getIrCodePtrByOv2Offset(i);
        QVERIFY(code);
        QCOMPARE(code->getId(), i + 1);
    }
    QCOMPARE(data.getIndexFromId(MyGlobalData::TableIrCode, 2), 0);
}

void TestMyGlobalData::webradios()
{
    MyGlobalData data;
    QExplicitlySharedDataPointer<MyWebradioItem> radio(new MyWebradioItem);
    radio->setName(QStringLiteral("Jazz"));
    data.addWebradio(radio);
    QCOMPARE(data.getWebradioList().size(), 1);
    // The list is joined to itself, so it holds the same item twice; the store keeps both entries.
    data.setWebradioList(data.getWebradioList() + data.getWebradioList());
    QCOMPARE(data.getWebradioList().size(), 2);
    data.clear();
    QVERIFY(data.getWebradioList().isEmpty());
}

QTEST_GUILESS_MAIN(TestMyGlobalData)
#include "tst_myglobaldata.moc"
