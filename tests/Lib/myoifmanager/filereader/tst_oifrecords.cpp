/*
 * Checks how records turn into bytes and back, mostly against hex written out in the tests. Simple
 * records pass through streamed() and read(), which put a QDataStream on a byte array and report
 * its status, so a test can tell refused bytes from accepted ones. The reusable stream, the
 * in-place reader and the reusable writer are instead compared with a plain QDataStream given the
 * same input. The OV2 tests build a module, link or scene, turn it into table records and look at
 * fixed offsets. No state is shared between tests; slots ending in _data supply rows to the slot
 * of the same name.
 */
#include <QtTest>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qvarobj.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"
#include "oiftestaccess.h"
#include "ParamObj/myparamlinkaccessctrl.h"
#include "filereader/myoifqtdatarecords.h"
#include "filereader/myoifrecordstream.h"
#include "filereader/myoifrecordwriter.h"
#include "filereader/qov2_tablemanager.h"
#include "globalclass/mysceneitemdata.h"
#include "globalclass/mytextitem.h"
#include "logcapture.h"
#include "myoifmanager.h"
#include "ovbytes.h"

// The QtData records of the file, and the OV2 records built from model
// objects for a save.
class TestOifRecords : public QObject
{
    Q_OBJECT

private:
    // The numbers come out big-endian, the QDataStream default, so qint32(1) gives 00000001 in the
    // expected hex. A failed write still returns the bytes that went out before the failure; pass
    // status to notice it.
    template <typename T>
    static QByteArray streamed(const T &value, QDataStream::Status *status = nullptr)
    {
        QByteArray bytes;
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s << value;
        if (status)
            *status = s.status();
        return bytes;
    }
    // The value may already hold data, which lets a test see what a read replaces and what it
    // leaves alone. Bytes left over after the record do not change the status returned.
    template <typename T>
    static QDataStream::Status read(const QByteArray &bytes, T &value)
    {
        QDataStream s(bytes);
        s >> value;
        return s.status();
    }

    // What a reader of a parameter block sees of its stream: the fields, a
    // byte passed over, what is left for the bounds of a count, and where
    // the stream stands.
    struct FieldsRead {
        qint32 first = 0;
        int skipped = 0;
        // Taken after the skipped byte as well, not directly after the first field. For the row
        // "whole" it is 14: 4 for the count, 2 for the array, 4 for the last field, 3 raw bytes
        // and 1 left over.
        qint64 leftAfterFirst = 0;
        QByteArray array;
        qint32 last = 0;
        QByteArray raw;
        bool atEnd = false;
        QDataStream::Status status = QDataStream::Ok;
    };
    static FieldsRead readFields(QDataStream &s)
    {
        FieldsRead r;
        s >> r.first;
        r.skipped = s.skipRawData(1);
        r.leftAfterFirst = s.device()->bytesAvailable();
        s >> r.array >> r.last;
        char raw[3] = {};
        // readRawData() can return -1, and QByteArray takes a negative size as a request to look
        // for a terminating zero, which raw has no room for once filled. The clamp turns a failure
        // into an empty array.
        r.raw = QByteArray(raw, qMax(s.readRawData(raw, 3), 0));
        r.atEnd = s.atEnd();
        r.status = s.status();
        return r;
    }
    // A failing QCOMPARE returns from this helper alone, so the calling test is marked as failed
    // but runs on to its next comparison.
    static void compareFields(const FieldsRead &got, const FieldsRead &expected)
    {
        QCOMPARE(got.first, expected.first);
        QCOMPARE(got.skipped, expected.skipped);
        QCOMPARE(got.leftAfterFirst, expected.leftAfterFirst);
        QCOMPARE(got.array, expected.array);
        // A null and an empty QByteArray compare as equal, so the difference between a count of
        // ffffffff and one of 00000000 needs its own check.
        QCOMPARE(got.array.isNull(), expected.array.isNull());
        QCOMPARE(got.last, expected.last);
        QCOMPARE(got.raw, expected.raw);
        QCOMPARE(got.atEnd, expected.atEnd);
        QCOMPARE(int(got.status), int(expected.status));
    }

private slots:
    // The stream the reader hands to the parameter readers reads the kept
    // bytes as a stream on a byte array reads them, cut records included,
    // whether the bytes are handed over or decoded in place before them,
    // and whatever record it read before.
    void recordStreamReadsAsAStreamOnTheBytes_data()
    {
        // The rows carry no expected result. Whatever a plain QDataStream makes of the bytes is
        // the expectation, so a new row needs only its input.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("whole") << QByteArray::fromHex("01020304" "ee" "00000002" "abcd" "05060708" "aabbcc" "dd");
        QTest::newRow("raw bytes cut") << QByteArray::fromHex("01020304" "ee" "00000000" "05060708" "aa");
        QTest::newRow("null array") << QByteArray::fromHex("01020304" "ee" "ffffffff" "05060708");
        QTest::newRow("array cut") << QByteArray::fromHex("01020304" "ee" "00000005" "abcd");
        QTest::newRow("array past all") << QByteArray::fromHex("01020304" "ee" "7ffffff0" "ab");
        QTest::newRow("last field cut") << QByteArray::fromHex("01020304" "ee" "00000001" "ab" "0506");
        QTest::newRow("first field cut") << QByteArray::fromHex("0102");
        QTest::newRow("nothing to skip") << QByteArray::fromHex("01020304");
        QTest::newRow("nothing") << QByteArray();
    }
    void recordStreamReadsAsAStreamOnTheBytes()
    {
        QFETCH(QByteArray, bytes);
        QDataStream plain(bytes);
        const FieldsRead expected = readFields(plain);

        MyOifRecordStream kept;
        const QByteArray longer(64, '\x7f');
        // The 64 bytes of 7f give an array count of 7f7f7f7f, far more than is there, so this read
        // ends in an error. The next read() must therefore reset both position and status, or the
        // failure would leak into the following record.
        readFields(kept.read(longer));
        compareFields(readFields(kept.read(bytes)), expected);

        // Five bytes stand in front of the record, so it starts at an offset that is not a
        // multiple of four. The reader must start there and still report the same number of bytes
        // left as a stream on the record alone.
        const QByteArray head = QByteArray::fromHex("00000400" "00");
        kept.buffer() = longer;
        // Again a read that fails, this time from inside the buffer, so that readBuffer() too has
        // to start clean after an error.
        readFields(kept.readBuffer(8));
        kept.buffer() = head + bytes;
        compareFields(readFields(kept.readBuffer(head.size())), expected);
    }

    void doorStationRecordNeedsAnItem()
    {
        MyDoorStationItemForOif record;
        record.setSerial(0x7F000001);
        QDataStream::Status status;
        // Without an item the writer fails only after the leading 1 and the serial are out, so 8
        // bytes remain in the output. A caller has to look at the status, because the array is not
        // empty.
        const QByteArray bytes = streamed(record, &status);
        QCOMPARE(status, QDataStream::WriteFailed);
        QCOMPARE(bytes, QByteArray::fromHex("000000017f000001"));
    }

    void doorStationOfAKindNotDrivenIsRefused()
    {
        // Nothing of a kind this program does not know can be written back,
        // and its bytes have no length to skip: the record is refused, as
        // its writer would refuse it, and the station is left as it was.
        QByteArray bytes;
        {
            QDataStream s(&bytes, QIODevice::WriteOnly);
            s << qint32(1) << qint32(0x7F000001) << QByteArray("ar") << qint32(4);
        }
        MyDoorStationItemForOif record;
        QVERIFY(read(bytes, record) != QDataStream::Ok);
        QVERIFY(record.getItem().isNull());
        // The serial was in the bytes before the refused kind, yet the record still has 0: the
        // reader must not store fields until it has accepted the record.
        QCOMPARE(record.getSerial(), 0);
    }

    void paramRecordsOfBothVersions()
    {
        // version 2: a raw length, here 0
        MyParamNgForOif r;
        // Old data is put in first so that a length of 0 is seen to replace it, not merely to
        // leave an empty field empty.
        r.setData("old");
        QCOMPARE(read(QByteArray::fromHex("00000002" "f4000001" "00000000" "00000000" "00000000"), r),
                 QDataStream::Ok);
        QCOMPARE(r.getData(), QByteArray());
        // The top bit of this serial is set, so it is negative as an int; both sides are compared
        // unsigned.
        QCOMPARE(quint32(r.getSerial()), quint32(0xF4000001));
        // a length beyond what is left fails without reading
        MyParamNgForOif cut;
        QVERIFY(read(QByteArray::fromHex("00000002" "00000001" "00000000" "00000000" "7fffffff" "61"), cut) !=
                QDataStream::Ok);
        QCOMPARE(cut.getSerial(), 0);

        MyParamNgForOif full;
        full.setSerial(0x05001234);
        full.setIoType(2);
        full.setIoOffset(3);
        full.setData("abc");
        MyParamNgForOif back;
        QCOMPARE(read(streamed(full), back), QDataStream::Ok);
        QCOMPARE(back.getIoType(), 2);
        QCOMPARE(back.getIoOffset(), 3);
        QCOMPARE(back.getData(), QByteArray("abc"));
    }

    // The open reads the parameter records where their bytes lie: it takes
    // what the stream reader takes and refuses what it refuses.
    void paramRecordReadInPlaceAsStreamed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Both heads are 16 bytes: version, serial, IO type 2 and IO offset 3. What follows
        // differs: version 1 holds a streamed QByteArray, where ffffffff means null, while version
        // 2 holds a raw length and then the bytes.
        const QByteArray head1 = QByteArray::fromHex("00000001" "05001234" "00000002" "00000003");
        const QByteArray head2 = QByteArray::fromHex("00000002" "05001234" "00000002" "00000003");
        QTest::newRow("version 1") << head1 + QByteArray::fromHex("00000003" "616263");
        QTest::newRow("version 1, null array") << head1 + QByteArray::fromHex("ffffffff");
        QTest::newRow("version 1, empty array") << head1 + QByteArray::fromHex("00000000");
        QTest::newRow("version 1, array cut") << head1 + QByteArray::fromHex("00000004" "616263");
        QTest::newRow("version 1, length past all") << head1 + QByteArray::fromHex("fffffffe" "61");
        QTest::newRow("version 2") << head2 + QByteArray::fromHex("00000002" "6162");
        QTest::newRow("version 2, all ones") << head2 + QByteArray::fromHex("ffffffff");
        QTest::newRow("version 2, negative length") << head2 + QByteArray::fromHex("80000000" "61");
        QTest::newRow("version 2, array cut") << head2 + QByteArray::fromHex("00000003" "6162");
        QTest::newRow("bytes after the record") << head2 + QByteArray::fromHex("00000001" "61" "ffff");
        QTest::newRow("version 3") << QByteArray::fromHex("00000003" "05001234" "00000002" "00000003" "00000000");
        QTest::newRow("head cut") << QByteArray::fromHex("00000001" "050012");
        QTest::newRow("no length") << head1;
        QTest::newRow("nothing") << QByteArray();
        // 0000002f is 47, the IO type that ioType47IsRefusedOrCleared shows being refused. The
        // next row has 00000030, which is 48, so the two readers must also agree right beside that
        // value.
        QTest::newRow("IO type 47") << QByteArray::fromHex("00000002" "05001234" "0000002f" "00000003" "00000000");
        QTest::newRow("floor or room of a screen layout")
            << QByteArray::fromHex("00000002" "32000701" "00000030" "00000005" "00000001" "61");
        QTest::newRow("IO type negative") << QByteArray::fromHex("00000002" "05001234" "ffffffff" "00000003" "00000000");
    }
    void paramRecordReadInPlaceAsStreamed()
    {
        QFETCH(QByteArray, bytes);
        MyParamNgForOif streamedRecord;
        const bool streamedOk = read(bytes, streamedRecord) == QDataStream::Ok;
        MyParamNgForOif inPlace;
        // The size passed covers all the bytes, which in the row "bytes after the record" is two
        // more than the record needs. Both readers must give the same verdict on such input.
        QCOMPARE(MyParamNgForOif::fromStreamBytes(bytes.constData(), bytes.size(), inPlace), streamedOk);
        // For a refused record only the refusal has to match; what either reader leaves in its
        // object is not compared.
        if (!streamedOk)
            return;
        QCOMPARE(inPlace.getSerial(), streamedRecord.getSerial());
        QCOMPARE(inPlace.getIoType(), streamedRecord.getIoType());
        QCOMPARE(inPlace.getIoOffset(), streamedRecord.getIoOffset());
        QCOMPARE(inPlace.getData(), streamedRecord.getData());
        QCOMPARE(inPlace.getData().isNull(), streamedRecord.getData().isNull());
    }

    // The writer a save streams its records through gives the bytes a
    // stream on a byte array gives, across records longer than its first
    // room, and forgets a record on clear().
    void recordWriterWritesWhatAStreamWrites()
    {
        // With its count the block takes 3004 bytes, and all the fields together take 3027, which
        // makes the writer grow in the middle of a record.
        const QByteArray block(3000, 'x');
        auto fields = [&block](QDataStream &s) {
            s << qint8(-2) << qint32(0x01020304) << quint16(7) << block << QString("né") << qint64(-1);
        };
        QByteArray expected;
        {
            QDataStream s(&expected, QIODevice::WriteOnly);
            fields(s);
        }
        MyOifRecordWriter writer;
        for (int record = 0; record < 2; ++record) {
            writer.clear();
            writer.stream() << qint32(1);
            // An offset is kept instead of a pointer, since growing can move the buffer; data() is
            // asked for again once the fields are written. Here start is 4, the size of the qint32
            // before them.
            const int start = writer.size();
            fields(writer.stream());
            QCOMPARE(writer.stream().status(), QDataStream::Ok);
            QCOMPARE(QByteArray(writer.data() + start, writer.size() - start), expected);
        }
        // The leading 1 is overwritten in place, as for a value known only after the rest is
        // written. Cutting to 6 bytes then leaves those four, fe from qint8(-2) and 01, the first
        // byte of 0x01020304.
        writer.putBe32(0, 0xA1B2C3D4);
        writer.truncate(6);
        QCOMPARE(QByteArray(writer.data(), writer.size()), QByteArray::fromHex("a1b2c3d4fe01"));
        writer.clear();
        QCOMPARE(writer.size(), 0);
    }

    void ioType47IsRefusedOrCleared()
    {
        LogCapture log;
        MyParamNgForOif ng;
        ng.setSerial(0x05001234);
        ng.setIoType(47);
        MyParamNgForOif back;
        QCOMPARE(read(streamed(ng), back), QDataStream::ReadCorruptData);
        QVERIFY(log.contains("MyParamNgForOif: Unhandled IO type 47 for module 0x05001234"));
        // Unlike a record with an impossible length, this one keeps its serial although it is
        // refused; only the IO type is back to 0. The status, not the fields, tells whether the
        // read succeeded.
        QCOMPARE(back.getSerial(), 0x05001234);
        QCOMPARE(back.getIoType(), 0);

        MyParamNgIoOif io;
        io.setIoType(47);
        io.setIoOffset(4);
        MyParamNgIoOif ioBack;
        // This record type accepts the same value: the read succeeds, the type becomes 0 and the
        // offset of 4 is kept.
        QCOMPARE(read(streamed(io), ioBack), QDataStream::Ok);
        QCOMPARE(ioBack.getIoType(), 0);
        QCOMPARE(ioBack.getIoOffset(), 4);
    }

    void associatedModuleLists()
    {
        MyJyw01AssociateModuleListOif empty;
        empty.setSerial(0x2A000001);
        QCOMPARE(streamed(empty), QByteArray::fromHex("000000012a00000100000000"));
        MyJyw01AssociateModuleListOif list;
        list.setModuleList({1, 2, 3});
        MyJyw01AssociateModuleListOif back;
        QCOMPARE(read(streamed(list), back), QDataStream::Ok);
        QCOMPARE(back.getModuleList(), QList<int>({1, 2, 3}));
        // a count the bytes cannot hold is refused
        MyJyw01AssociateModuleListOif huge;
        // The count is 7fffffff, but the four bytes after it hold a single entry. The count has to
        // be checked against what is left, and the list stays empty.
        QVERIFY(read(QByteArray::fromHex("00000001000000017fffffff00000001"), huge) != QDataStream::Ok);
        QVERIFY(huge.getModuleList().isEmpty());
    }

    void unknownVersionsAreRefused()
    {
        LogCapture log;
        MyParamNgModuleOif m;
        m.setSerial(5);
        // Nothing follows the version, so ReadCorruptData instead of a read past the end shows
        // that the version is judged before any other field is read. The serial set earlier
        // survives for the same reason.
        QCOMPARE(read(QByteArray::fromHex("00000007"), m), QDataStream::ReadCorruptData);
        QCOMPARE(m.getSerial(), 5);
        QVERIFY(log.containsPart("!! version of MyParamNgModuleOif not handled"));
    }

    void moduleRecord()
    {
        MyOifManager oif;
        QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeB2, 0x42, QVersionNumber(3, 2), 0));
        QBaseModule *module = oif.getModuleList().first();
        module->setOv2Offset(7);
        module->setName(QStringLiteral("Entrée"));
        module->setAway(true);
        QByteArray r = qOV2_TableManager::createFromObject(module, nullptr);
        QCOMPARE(r.size(), 84);
        QCOMPARE(OvBytes::getU8(r, 0), quint8(1));
        // Masked because this byte may carry other flags; only the bit 0x40 is checked here.
        QCOMPARE(OvBytes::getU8(r, 1) & 0x40, 0x40);
        QCOMPARE(OvBytes::getLe16(r, 2), quint16(7));
        QCOMPARE(OvBytes::getLe32(r, 4), module->getSerial());
        QCOMPARE(OvBytes::getLe16(r, 8), quint16(QBaseModuleDefs::TypeB2));
        QCOMPARE(OvBytes::getLe16(r, 10), quint16(3));
        // The name is stored with one byte for é, e9, where UTF-8 would take two. The literal is
        // split because the following e is a hex digit and would be read as part of the escape,
        // and the length of 7 keeps the closing zero in the comparison.
        QCOMPARE(r.mid(20, 7), QByteArray("Entr\xe9" "e\0", 7));
        // createFromObject() is overloaded for several object types, so a bare nullptr would not
        // say which one is meant. A null module gives a null array.
        QVERIFY(qOV2_TableManager::createFromObject(static_cast<QBaseModule *>(nullptr), nullptr).isNull());

        QBaseIo *io = module->getIo(0);
        QByteArray in = qOV2_TableManager::createFromObject(io, nullptr);
        QCOMPARE(in.size(), 100);
        // The 7 was set on the module, not on the IO: the record of an IO carries the offset of
        // its module, so that offset must be set before its IOs are written.
        QCOMPARE(OvBytes::getLe16(in, 2), quint16(7));
        QCOMPARE(OvBytes::getU8(in, 34), quint8(io->getTypeIo()));
    }

    // Members and acts of a scene: a text used twice is stored once, an
    // empty scene gives no records.
    void sceneMembersAndActs()
    {
        MyOifManager oif;
        QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeB2, 0x43, QVersionNumber(3, 0), 0));
        QBaseModule *module = oif.getModuleList().first();
        qOV2_TableManager t;
        // The blank item takes number 0 in each table, so real records start at 1 and a returned 0
        // can mean that nothing was written, as for the empty scene below.
        for (quint8 table : {OvTableAmbianceList, OvTableAmbianceAct, OvTableTextes})
            t.createBlankItem(table);

        QAmbGroupObj empty;
        QAmbScene *none = empty.addNewScene();
        QCOMPARE(t.createAmbListFromObject(none), 0);
        QCOMPARE(t.createActListFromObject(none, &oif), 0);

        QAmbGroupObj group;
        LocalIo<QVarObj> variableHeld;
        QVarObj &variable = *variableHeld;
        group.addIo(module->getIo(2));
        group.addIo(&variable);
        QAmbScene *first = group.addNewScene();
        QAmbScene *second = group.addNewScene();
        QExplicitlySharedDataPointer<MyTextItem> text(new MyTextItem());
        text->setText(QStringLiteral("Bonsoir"));
        // Both scenes put the same text object on their first item, which gives the table the
        // chance to store it twice.
        for (QAmbScene *scene : {first, second}) {
            scene->getSceneItemData(0)->setAction(18);
            scene->getSceneItemData(0)->setTextItem(text);
            scene->getSceneItemData(1)->setAction(3);
        }
        QCOMPARE(t.createAmbListFromObject(&group), 1);
        const QByteArray *member = t.getItemInOif(OvTableAmbianceList, 1);
        QCOMPARE(OvBytes::getU8(*member, 1), quint8(OvTableInputs));
        QCOMPARE(OvBytes::getLe16(*member, 4), quint16(2));
        QCOMPARE(OvBytes::getU8(*t.getItemInOif(OvTableAmbianceList, 2), 1), quint8(OvTableVariable));

        QCOMPARE(t.createActListFromObject(first, &oif), 1);
        // The two acts of the first scene took numbers 1 and 2, so the second scene starts at 3.
        // The return value is the number of a scene's first act.
        QCOMPARE(t.createActListFromObject(second, &oif), 3);
        // Two entries are the blank one and "Bonsoir", although two acts refer to it.
        QCOMPARE(t.GetTableCount(OvTableTextes), 2);
        const QByteArray *act = t.getItemInOif(OvTableAmbianceAct, 3);
        QCOMPARE(OvBytes::getU8(*act, 2), quint8(OvTableTextes));
        QCOMPARE(OvBytes::getLe16(*act, 3), quint16(1));
        // Bytes 14 and 15 hold the number of the next act, and 0 ends the chain: for the second
        // scene it runs from 3 to 4 and stops there.
        QCOMPARE(OvBytes::getLe16(*act, 14), quint16(4));
        QCOMPARE(OvBytes::getLe16(*t.getItemInOif(OvTableAmbianceAct, 4), 14), quint16(0));
    }

    void linkWithAccessCard()
    {
        MyOifManager oif;
        QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeB2, 0x44, QVersionNumber(3, 0), 0));
        QBaseModule *module = oif.getModuleList().first();
        QBaseLink *link = oif.CreateNewLinkItem(module->getIo(0), module->getIo(2));
        QVERIFY(link);
        auto *card = new MyParamLinkAccessCtrl();
        card->setCardUuid(QByteArray::fromHex("0a0b0c"));
        link->setAccessCtrlParam(card);
        qOV2_TableManager t;
        t.createBlankItem(OvTableParam127);
        // Building the link record also adds the card's record to the parameter table of t, so the
        // call must go to the same table manager that is examined afterwards.
        const QByteArray r = t.createFromObject(link, nullptr);
        QCOMPARE(r.size(), 36);
        QCOMPARE(OvBytes::getU8(r, 26), quint8(OvTableParam127));
        // The reference to the card is a table number in byte 26 and a little-endian index in
        // bytes 27 and 28. The index is 1 because the blank item already holds 0.
        QCOMPARE(OvBytes::getLe16(r, 27), quint16(1));
        // The card's bytes are preceded by their count: 03, then 0a0b0c.
        QCOMPARE(t.getItemInOif(OvTableParam127, 1)->mid(4, 4), QByteArray::fromHex("030a0b0c"));
        // The link is deleted while the manager and the module whose IOs it joins still exist.
        delete link;
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because a class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestOifRecords)
#include "tst_oifrecords.moc"
