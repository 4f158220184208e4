/*
 * Pins down the byte layout of a frame class and its conversions: building from fields, parsing
 * from bytes, the text and word forms, and the identity derived from the bytes. A raw frame is a
 * header of one or two bytes, optional sender and receiver addresses, a command, data and a
 * checksum that is the low byte of the sum of what precedes it. Most tests build or parse a frame,
 * then compare its bytes, fields and digest with literals; faults are recognised by the message a
 * LogCapture picks up. Setters can leave a frame modified, and it then has to be validated before
 * getFrame() yields bytes again.
 */
#include "logcapture.h"
#include "myframeconstants.h"
#include "myframedec.h"

#include <QtTest>

// Lets the enumeration travel through a QtTest data column in textForms(); the macro has to stand
// outside any class or function.
Q_DECLARE_METATYPE(MyFrameDecEnum::Frame_Format)

class TestMyFrameDec : public QObject {
    Q_OBJECT

private:
    // The reference frame of many tests, A5 01 22 C8 in raw form. The first header byte combines
    // 0x01, 0x04 and 0x20 with 0x80, which says that a second header byte follows: together 0xA5.
    static MyFrameDec askVersionToMaster()
    {
        MyFrameDec f;
        f.buildFrame(1, 4, 0x00, 0x20, 1, 0, 0, 0, MyFrameDecEnum::COASKVERSION, QByteArray());
        return f;
    }

private slots:
    void builtFrames_data()
    {
        QTest::addColumn<int>("addressSize");
        QTest::addColumn<int>("txType");
        QTest::addColumn<int>("rxType");
        QTest::addColumn<quint32>("txAddress");
        QTest::addColumn<quint32>("rxAddress");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("raw");
        // The second header byte holds the sender type in bits 0-1 and the receiver type in bits
        // 2-3, here 1 and 0. The checksum is 0xA5 + 0x01 + 0x22 = 200 = 0xC8.
        QTest::newRow("to master") << 0x00 << 1 << 0 << 0u << 0u << QByteArray() << QByteArray::fromHex("A50122C8");
        // Address size 0x18 turns 0xA5 into 0xBD and stands for four bytes, most significant
        // first. Types 1 and 3 give 1 + 3 * 4 = 0x0D, and type 1 puts no sender address in the
        // frame. The sum is 512, whose low byte is 0: a zero checksum is a proper value, not a
        // missing one.
        QTest::newRow("to module, sum is 0") << 0x18 << 1 << 3 << 0u << 0x12345678u << QByteArray()
                                             << QByteArray::fromHex("BD0D1234567822" "00");
        // Both types ask for an address, but with size 0 the 7 and the 9 are left out and the data
        // byte follows the command directly.
        QTest::newRow("type 3 without size carries nothing") << 0x00 << 3 << 3 << 7u << 9u << QByteArray("\x01", 1)
                                                             << QByteArray::fromHex("A50F2201D7");
        // The sender comes before the receiver: 01 02, then 03 04.
        QTest::newRow("two-byte addresses") << 0x10 << 3 << 3 << 0x0102u << 0x0304u << QByteArray()
                                            << QByteArray::fromHex("B50F0102030422" "F0");
    }
    void builtFrames()
    {
        QFETCH(int, addressSize);
        QFETCH(int, txType);
        QFETCH(int, rxType);
        QFETCH(quint32, txAddress);
        QFETCH(quint32, rxAddress);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, raw);
        MyFrameDec f;
        f.buildFrame(1, 4, addressSize, 0x20, txType, rxType, txAddress, rxAddress, MyFrameDecEnum::COASKVERSION,
                     data);
        QCOMPARE(f.getFrame(MyFrameDecEnum::FORMAT_RAW).toHex(), raw.toHex());
        QVERIFY(f.isValid());
        // The digest covers the whole raw frame, checksum included.
        QCOMPARE(f.getMd5(), QCryptographicHash::hash(raw, QCryptographicHash::Md5));

        // Parsing the bytes gives back the same fields and identity.
        MyFrameDec back(raw, MyFrameDecEnum::FORMAT_RAW);
        QVERIFY(back.isValid());
        QCOMPARE(back, f);
        QCOMPARE(int(back.getTxType()), txType);
        QCOMPARE(int(back.getRxType()), rxType);
        QCOMPARE(back.getAddressSize(), addressSize);
        QCOMPARE(back.getData(), data);
        QCOMPARE(back.getCommand(), int(MyFrameDecEnum::COASKVERSION));
        // With size 0 the receiver address never reached the bytes, so parsing cannot give it back
        // and reads 0.
        if (addressSize == 0)
            QCOMPARE(back.getRxAddress(), 0u);
        else
            QCOMPARE(back.getRxAddress(), rxAddress);
    }

    // The size decides which getter sees an address. With 0x08 neither the absolute nor the local
    // form returns it; with 0x10 only the local form does, cut to its low 16 bits (0x12345678
    // gives 0x5678); with 0x18 only the absolute form does. A getter of the wrong form returns 0,
    // so 0 can also mean that the size does not fit.
    void addressFormsFollowSize()
    {
        MyFrameDec f;
        f.buildFrame(1, 0, 0x08, 0, 3, 3, 0x11, 0x22, MyFrameDecEnum::COHELLO, QByteArray());
        QCOMPARE(f.getTxAddress(), 0x11u);
        QCOMPARE(f.getRxAbsAddress(), 0u);
        QCOMPARE(f.getRxLocalAddress(), quint16(0));
        f.buildFrame(1, 0, 0x10, 0, 3, 3, 0x12345678, 0xABCD, MyFrameDecEnum::COHELLO, QByteArray());
        QCOMPARE(f.getTxLocalAddress(), quint16(0x5678));
        QCOMPARE(f.getRxLocalAddress(), quint16(0xABCD));
        QCOMPARE(f.getTxAbsAddress(), 0u);
        f.buildFrame(1, 0, 0x18, 0, 3, 3, 0x12345678, 0x9ABCDEF0, MyFrameDecEnum::COHELLO, QByteArray());
        QCOMPARE(f.getTxAbsAddress(), 0x12345678u);
        QCOMPARE(f.getRxAbsAddress(), 0x9ABCDEF0u);
        QCOMPARE(f.getRxLocalAddress(), quint16(0));
    }

    // A frame that was never built is invalid, yet it is not refused as modified: the framed
    // formats return their delimiters around an empty body, while raw and hex return nothing.
    void defaultFrame()
    {
        MyFrameDec f;
        QVERIFY(!f.isValid());
        QCOMPARE(int(f.getTxType()), 2);
        QCOMPARE(int(f.getRxType()), 2);
        QVERIFY(f.getFrame(MyFrameDecEnum::FORMAT_RAW).isEmpty());
        QCOMPARE(f.getFrame(MyFrameDecEnum::FORMAT_ASCII), QByteArray("\x02\x03"));
        QCOMPARE(f.getFrame(MyFrameDecEnum::FORMAT_WORD16_LE), QByteArray("\x02\x01\x03\x01", 4));
        QCOMPARE(f.getFrame(MyFrameDecEnum::FORMAT_WORD16_BE), QByteArray("\x01\x02\x01\x03", 4));
        QVERIFY(f.getFrame(MyFrameDecEnum::FORMAT_HEX).isEmpty());
    }

    // The same frame in all five formats. ASCII puts 02 and 03 around the hex digits. The word
    // formats spend two bytes on each frame byte, with a high byte of 00 for content and 01 for
    // the delimiters, so 0xA5 becomes A5 00 in little-endian and 00 A5 in big-endian order.
    void textForms_data()
    {
        QTest::addColumn<MyFrameDecEnum::Frame_Format>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << MyFrameDecEnum::FORMAT_ASCII << QByteArray::fromHex("02413530313232433803");
        QTest::newRow("raw") << MyFrameDecEnum::FORMAT_RAW << QByteArray::fromHex("A50122C8");
        QTest::newRow("word16 le") << MyFrameDecEnum::FORMAT_WORD16_LE << QByteArray::fromHex("0201A500010022" "00C8000301");
        QTest::newRow("word16 be") << MyFrameDecEnum::FORMAT_WORD16_BE << QByteArray::fromHex("010200A50001002200C80103");
        QTest::newRow("hex") << MyFrameDecEnum::FORMAT_HEX << QByteArray("A50122C8");
    }
    void textForms()
    {
        QFETCH(MyFrameDecEnum::Frame_Format, format);
        QFETCH(QByteArray, bytes);
        const MyFrameDec f = askVersionToMaster();
        QCOMPARE(f.getFrame(format).toHex(), bytes.toHex());
        // The big-endian form can be written but not parsed: decoding it logs a message and leaves
        // the frame invalid.
        if (format == MyFrameDecEnum::FORMAT_WORD16_BE) {
            LogCapture log;
            MyFrameDec back(bytes, format);
            QVERIFY(!back.isValid());
            QVERIFY(log.containsPart("Frame format not handled"));
        } else {
            MyFrameDec back(bytes, format);
            QVERIFY(back.isValid());
            QCOMPARE(back.getMd5(), f.getMd5());
        }
    }

    void lenientAsciiInput()
    {
        // Delimiters are not looked at and lower-case digits are accepted.
        MyFrameDec a(QByteArray("xa50122c8y"), MyFrameDecEnum::FORMAT_ASCII);
        QVERIFY(a.isValid());
        QCOMPARE(a, askVersionToMaster());
        QCOMPARE(a.getFrame(MyFrameDecEnum::FORMAT_HEX), QByteArray("A50122C8"));
        // Odd length: refused silently.
        LogCapture log;
        // Seven digits between the delimiters cannot be split into pairs. The literal is in two
        // pieces because "\x02A5" would otherwise be read as one long hexadecimal escape.
        MyFrameDec odd(QByteArray("\x02" "A50122C\x03"), MyFrameDecEnum::FORMAT_ASCII);
        QVERIFY(!odd.isValid());
        QVERIFY(odd.getMd5().isEmpty());
        QCOMPARE(log.count(), 0);
        // Word form: odd-position bytes are ignored whatever they hold.
        MyFrameDec w(QByteArray::fromHex("0201A5FF01EE22DDC8CC0301"), MyFrameDecEnum::FORMAT_WORD16_LE);
        QVERIFY(w.isValid());
        QCOMPARE(w, askVersionToMaster());
    }

    void decodingFaults_data()
    {
        // Bodies get their correct checksum appended, so each row shows one fault.
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("logPart");
        // Takes hex text and appends the low byte of the sum, so that the checksum test passes and
        // the intended fault is the one reported.
        auto withSum = [](const char *hex) {
            QByteArray raw = QByteArray::fromHex(hex);
            raw.append(char(MyFrameDec::checksum(raw)));
            return raw;
        };
        // One above the correct 0xC8, which the message shows in decimal as 201 against 200.
        QTest::newRow("wrong checksum") << QByteArray::fromHex("A50122C9") << "checksums mismatch. Rx=201 != Calc=200";
        QTest::newRow("empty") << QByteArray() << "Incomplete header. 0 option";
        // 0x25 has bit 7 clear, so no second header byte follows; such a short header is refused.
        QTest::newRow("one-byte header") << withSum("2522") << "Incomplete header. 1 option";
        // 0x81 has bit 7 set in the second byte as well and so announces a third, which is not
        // supported.
        QTest::newRow("three-byte header") << withSum("A5812200") << "Big header not handled. 3";
        // 0x0F announces a four-byte sender address, but just two bytes precede the checksum.
        QTest::newRow("short sender") << withSum("BD0F1234") << "rawFrame is too short fo TXAddr";
        // 0x0C is sender type 0 with receiver type 3, so the receiver address is expected right
        // after the header and is the one found too short.
        QTest::newRow("short receiver") << withSum("BD0C1234") << "rawFrame is too short for RXAddr";
        QTest::newRow("no command") << withSum("A501") << "rawFrame is too short. No command !";
        // The first and last code of each gap listed in commandNames(), plus 0 and 255, which have
        // names but are not accepted in a frame. When a command is added inside a gap, both tests
        // need the new bounds.
        for (int code : {0, 10, 15, 59, 63, 76, 79, 82, 95, 126, 127, 160, 254, 255}) {
            QByteArray body = QByteArray::fromHex("A501");
            body.append(char(code));
            QTest::newRow(qPrintable(QStringLiteral("command %1").arg(code)))
                << withSum(body.toHex().constData()) << "Unhandled/Invalid command : ";
        }
    }
    void decodingFaults()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, logPart);
        LogCapture log;
        MyFrameDec f(raw, MyFrameDecEnum::FORMAT_RAW);
        QVERIFY(!f.isValid());
        // On failure the captured messages are printed, which shows the fault that was reported
        // instead.
        QVERIFY2(log.containsPart(logPart), qPrintable(log.messages().join('|')));
        // A refused code is not kept: the command reads 0.
        if (logPart.startsWith("Unhandled"))
            QCOMPARE(f.getCommand(), 0);
    }

    // The correct checksum of these bytes is 0x00, not 0xFF. The fields are filled in all the
    // same, so a caller has to ask isValid() before relying on them; the received checksum stays
    // available for diagnosis.
    void checksumMismatchStillDecodesFields()
    {
        LogCapture log;
        MyFrameDec f(QByteArray::fromHex("BD0D1234567822FF"), MyFrameDecEnum::FORMAT_RAW);
        QVERIFY(!f.isValid());
        QCOMPARE(f.getRxAbsAddress(), 0x12345678u);
        QCOMPARE(f.getCommand(), int(MyFrameDecEnum::COASKVERSION));
        QCOMPARE(f.getRxChecksum(), quint8(0xFF));
    }

    void reservedHeaderBitsAreDropped()
    {
        // Bits 4-6 of header byte 1 are not kept: the rebuilt frame differs.
        QByteArray raw = QByteArray::fromHex("A57122");
        raw.append(char(MyFrameDec::checksum(raw)));
        MyFrameDec f(raw, MyFrameDecEnum::FORMAT_RAW);
        QVERIFY(f.isValid());
        QCOMPARE(f.getFrame(MyFrameDecEnum::FORMAT_RAW).toHex(), QByteArray("a50122c8"));
        // The digest therefore belongs to the rebuilt bytes, and two different inputs can end up
        // as equal frames.
        QVERIFY(f.getMd5() != QCryptographicHash::hash(raw, QCryptographicHash::Md5));
        QCOMPARE(f, askVersionToMaster());
    }

    // Two frames are the same frame when the bytes they were last validated
    // or decoded from are the same, checksum included.
    void identityIsTheBytes_data()
    {
        QTest::addColumn<QByteArray>("first");  // raw bytes, or "none": never decoded
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<bool>("same");
        const QByteArray ask = QByteArray::fromHex("A50122C8");
        QTest::newRow("same bytes") << ask << ask << true;
        QTest::newRow("one data byte differs") << QByteArray::fromHex("A5012201C9") << QByteArray::fromHex("A5012202CA")
                                               << false;
        QTest::newRow("never decoded, both") << QByteArray("none") << QByteArray("none") << true;
        // A frame without any decoding and one decoded from an empty array are both invalid, yet
        // they do not compare equal.
        QTest::newRow("never decoded, decoded from nothing") << QByteArray("none") << QByteArray() << false;
        QTest::newRow("decoded from nothing, both") << QByteArray() << QByteArray() << true;
    }
    void identityIsTheBytes()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(bool, same);
        // Turns the "none" marker into a default-constructed frame; an empty array still goes
        // through the decoder.
        const auto frame = [](const QByteArray &raw) {
            return raw == "none" ? MyFrameDec() : MyFrameDec(raw, MyFrameDecEnum::FORMAT_RAW);
        };
        const MyFrameDec a = frame(first);
        const MyFrameDec b = frame(second);
        QCOMPARE(a == b, same);
        QCOMPARE(a != b, !same);
        QCOMPARE(a.getMd5() == b.getMd5(), same);
    }

    void modifiedFrameIsRefused()
    {
        MyFrameDec f = askVersionToMaster();
        // Changing the data marks the frame as modified. Until validateFrame() is called,
        // getFrame() logs a message and returns nothing rather than bytes that no longer match the
        // fields.
        f.setData(QByteArray("x"));
        LogCapture log;
        QVERIFY(f.getFrame(MyFrameDecEnum::FORMAT_ASCII).isEmpty());
        QVERIFY(log.contains("Frame has been modified without calling validateFrame() !"));
        const QByteArray md5 = f.getMd5();
        // With false the frame becomes readable again, but its digest stays that of the old bytes.
        // The hex form then ends with the new data byte 0x78 and has no checksum behind it.
        f.validateFrame(false);
        QCOMPARE(f.getMd5(), md5);
        QCOMPARE(f.getFrame(MyFrameDecEnum::FORMAT_HEX), QByteArray("A5012278"));
        // The bit setters leave the frame unmodified until the caller rebuilds.
        f.setAckRequest(0);
        QVERIFY(!f.isModified());
    }

    // An answer swaps the two ends: the sender of the received frame becomes the receiver and the
    // other way round. The acknowledge request is cleared, bits 5-6 change from 0x20 to 0x40, and
    // the result counts as modified until it is validated.
    void answerHeader()
    {
        MyFrameDec rx;
        rx.buildFrame(1, 4, 0x18, 0x20, 3, 3, 0x48000102, 0x01020304, MyFrameDecEnum::COHELLO, QByteArray());
        MyFrameDec ans;
        // The second argument is our own address. It is not used here, since the received header
        // already names us as 0x01020304.
        ans.setAnswerHeader(rx.getHeader(), 0xAABBCCDD);
        QVERIFY(ans.isModified());
        QCOMPARE(ans.getRxAbsAddress(), 0x48000102u);
        QCOMPARE(ans.getTxAbsAddress(), 0x01020304u);
        QCOMPARE(ans.getHdrBits56(), 0x40);
        QCOMPARE(ans.getAckRequest(), 0);
        // A sender without a usable header gets our own four-byte address.
        MyFrameDecEnum::ovHeader bare;
        bare.hdrBits01 = 0;
        bare.addressSize = 0x08;
        bare.txType = MyFrameDecEnum::TXRX_ADDRESSED;
        bare.txAddress = 5;
        // The size 0x08 is raised to 0x18 and our own address is filled in as sender, while the 5
        // of the other side still becomes the receiver.
        ans.setAnswerHeader(bare, 0xAABBCCDD);
        QCOMPARE(ans.getAddressSize(), 0x18);
        QCOMPARE(ans.getTxAbsAddress(), 0xAABBCCDDu);
        QCOMPARE(int(ans.getTxType()), 3);
        QCOMPARE(ans.getRxAddress(), 5u);
    }

    // A frame carries an address in local or absolute form. These methods take a known pair of
    // both and add the lacking form, provided the one present matches the pair; the return value
    // tells whether that happened.
    void fillMissingAddresses()
    {
        MyFrameDec f;
        f.buildFrame(1, 0, 0x10, 0, 3, 3, 0x0102, 0x0304, MyFrameDecEnum::COHELLO, QByteArray());
        // 0x9999 is not the sender 0x0102, so nothing is filled in.
        QVERIFY(!f.fillMissingTxAddress(0x9999, 0x11111111));
        QVERIFY(f.fillMissingTxAddress(0x0102, 0x11111111));
        QCOMPARE(f.getTxAbsAddress(), 0x11111111u);
        QVERIFY(f.isModified());
        f.buildFrame(1, 0, 0x18, 0, 2, 3, 0, 0x22222222, MyFrameDecEnum::COHELLO, QByteArray());
        // The sender type is 2 here, so there is no sender address to complete even though both
        // absolute values are 0.
        QVERIFY(!f.fillMissingTxAddress(1, 0));
        QVERIFY(f.fillMissingRxAddress(0x0304, 0x22222222));
        QCOMPARE(f.getRxLocalAddress(), quint16(0x0304));
        // Size 0x08 has neither form to match against, so the call fails and logs a message.
        f.buildFrame(1, 0, 0x08, 0, 3, 3, 1, 2, MyFrameDecEnum::COHELLO, QByteArray());
        LogCapture log;
        QVERIFY(!f.fillMissingTxAddress(1, 1));
        QVERIFY(log.containsPart("Unhandled FromAddr"));
    }

    // How a frame came about does not count: one built from fields equals one parsed from the same
    // bytes, while another command alone makes it different.
    void identityIsTheDigest()
    {
        MyFrameDec built = askVersionToMaster();
        MyFrameDec decoded(QByteArray::fromHex("A50122C8"), MyFrameDecEnum::FORMAT_RAW);
        QCOMPARE(built, decoded);
        MyFrameDec other;
        other.buildFrame(1, 4, 0, 0x20, 1, 0, 0, 0, MyFrameDecEnum::COHELLO, QByteArray());
        QVERIFY(built != other);
    }

    void softReset()
    {
        const MyFrameDec one = MyFrameDec::softResetFrame(0x12345678, false);
        const QByteArray raw = one.getFrame(MyFrameDecEnum::FORMAT_RAW);
        // 0xFD is 0xA5 with the size bits 0x18 and bit 6 added. 0x0E is sender type 2 with
        // receiver type 3, so the four bytes of the target address follow the header at once.
        QVERIFY(raw.startsWith(QByteArray::fromHex("FD0E12345678")));
        QCOMPARE(one.getCommand(), int(MyFrameDecEnum::CORESETSOFT));
        QCOMPARE(one.getData(), MyFrameConstants::guardWord());
        QCOMPARE(one.getData().size(), 5);
        const MyFrameDec all = MyFrameDec::softResetFrame(0x12345678, true);
        // The flag adds three bytes to the five of the guard word.
        QCOMPARE(all.getData().size(), 8);
        QVERIFY(MyFrameDec(raw, MyFrameDecEnum::FORMAT_RAW).isValid());
    }

    // The data holds six pairs of digits: year from 2000 on, month, day, hour, minute, second.
    // Anything past the twelfth character is ignored, fewer than twelve give an invalid date, and
    // a pair that is not a number counts as 0, so "2359xx" reads as 23:59:00.
    void dateTime_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("COTIME") << int(MyFrameDecEnum::COTIME) << QByteArray("240131235959")
                                << QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59));
        QTest::newRow("extra bytes") << int(MyFrameDecEnum::COTIME) << QByteArray("24013123595999")
                                     << QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59));
        QTest::newRow("pair not a number") << int(MyFrameDecEnum::COTIME) << QByteArray("2401312359xx")
                                           << QDateTime(QDate(2024, 1, 31), QTime(23, 59, 0));
        QTest::newRow("short") << int(MyFrameDecEnum::COTIME) << QByteArray("24013123595") << QDateTime();
        // The same data under another command is not taken as a time.
        QTest::newRow("other command") << int(MyFrameDecEnum::COASKTIME) << QByteArray("240131235959") << QDateTime();
    }
    void dateTime()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, data);
        QFETCH(QDateTime, expected);
        MyFrameDec f;
        f.buildFrame(1, 0, 0, 0, 0, 1, 0, 0, command, data);
        QCOMPARE(MyFrameDec::dateTimeFromFrame(f), expected);
    }

    void textStreamUsesHexForm()
    {
        QString text;
        QTextStream out(&text);
        out << askVersionToMaster();
        // QTextStream buffers its output, so the string is complete only after the flush.
        out.flush();
        QCOMPARE(text, QStringLiteral("A50122C8"));
        QString in = QStringLiteral("a50122c8");
        QTextStream s(&in);
        MyFrameDec f;
        s >> f;
        QCOMPARE(f, askVersionToMaster());
    }

    void frameCopyDepthIsLimited()
    {
        // A relay carrying a relay carrying a relay ... each level is one call.
        MyFrameDec inner = askVersionToMaster();
        MyFrameDec carrier;
        // Wraps the frame once more often than the limit allows to unwrap, so that one carrier is
        // still left when the depth is used up.
        for (int level = 0; level < MyFrameConstants::kMaxFrameCopyDepth + 1; ++level) {
            QByteArray raw = inner.getFrame(MyFrameDecEnum::FORMAT_RAW);
            // The carried frame travels without its own checksum; innerFrameOfCopy() still returns
            // a valid frame.
            raw.chop(1);
            carrier.buildFrame(1, 0, 0x18, 0x20, 3, 3, 0x5A000001, 0x01, MyFrameDecEnum::COFRAMECOPY, raw);
            inner = carrier;
        }
        MyFrameDec level = carrier;
        int depth = 0;
        while (level.getCommand() == MyFrameDecEnum::COFRAMECOPY && depth < MyFrameConstants::kMaxFrameCopyDepth) {
            // The depth passed in starts at 0 and ends at the limit minus 1, the last value that
            // is accepted. The caller does the counting.
            level = MyFrameDec::innerFrameOfCopy(level, depth++);
            QVERIFY(level.isValid());
        }
        QCOMPARE(level.getCommand(), int(MyFrameDecEnum::COFRAMECOPY));
        LogCapture log;
        // At the limit itself the call returns an invalid frame and logs the reason, which bounds
        // the recursion a nested frame can cause.
        QVERIFY(!MyFrameDec::innerFrameOfCopy(level, depth).isValid());
        QVERIFY(log.containsPart("nested too deep"));
        // Depth 0 of a single copy decodes the carried frame.
        QByteArray raw = askVersionToMaster().getFrame(MyFrameDecEnum::FORMAT_RAW);
        raw.chop(1);
        MyFrameDec single;
        single.buildFrame(1, 0, 0x18, 0, 3, 3, 1, 2, MyFrameDecEnum::COFRAMECOPY, raw);
        QCOMPARE(MyFrameDec::innerFrameOfCopy(single, 0), askVersionToMaster());
    }

    void commandNames()
    {
        QCOMPARE(MyFrameDecEnum::commandToString(152), QStringLiteral("COETHSTAT"));
        QCOMPARE(MyFrameDecEnum::commandToString(72), QStringLiteral("COPARAMWYZ"));
        QCOMPARE(MyFrameDecEnum::commandToString(0), QStringLiteral("CONONE"));
        QCOMPARE(MyFrameDecEnum::commandToString(255), QStringLiteral("COANY"));
        // A code outside 0 to 255 does not fail but yields a text that contains the number.
        QCOMPARE(MyFrameDecEnum::commandToString(256), QStringLiteral("MyFrameDec: unknown command : 256"));
        QCOMPARE(MyFrameDecEnum::commandToString(-1), QStringLiteral("MyFrameDec: unknown command : -1"));
        const QMap<int, QString> map = MyFrameDecEnum::getCommandMap();
        // The gaps below hold 6 + 5 + 4 + 14 + 2 + 95 = 126 codes, and 256 - 126 = 130 names
        // remain. A new command changes this count and the gap it falls into.
        QCOMPARE(map.size(), 130);
        const QList<QPair<int, int>> gaps = {{10, 15}, {59, 63}, {76, 79}, {82, 95}, {126, 127}, {160, 254}};
        for (const auto &gap : gaps)
            for (int code = gap.first; code <= gap.second; ++code)
                QVERIFY2(!map.contains(code), qPrintable(QString::number(code)));
        // Names and accepted codes agree: every named code but the two ends.
        for (int code = 0; code < 256; ++code)
            QCOMPARE(MyFrameDecEnum::isAcceptedCommand(code), map.contains(code) && code != 0 && code != 255);
    }

    void enumerationsAreInTheMetaObject()
    {
        const QMetaObject &mo = MyFrameDecEnum::staticMetaObject;
        QCOMPARE(QString(mo.className()), QStringLiteral("MyFrameDecEnum"));
        const QMetaEnum err = mo.enumerator(mo.indexOfEnumerator("CONACK_Error"));
        QCOMPARE(err.keyCount(), 71);
        QCOMPARE(QString(err.valueToKey(71)), QStringLiteral("ERRBADAPP"));
        const QMetaEnum gr = mo.enumerator(mo.indexOfEnumerator("GR_Masks"));
        QVERIFY(gr.isFlag());
        // For a flag type valueToKeys() splits a combined value and joins the names with '|'.
        QCOMPARE(gr.valueToKeys(MyFrameDecEnum::GR_MASK_SHORT | MyFrameDecEnum::GR_MASK_STAT),
                 QByteArray("GR_MASK_SHORT|GR_MASK_STAT"));
        QVERIFY(mo.enumerator(mo.indexOfEnumerator("IpTypes")).isFlag());
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}$")).match(MyFrameDec::getGitHash()).hasMatch());
        // QMetaType::type() finds by name just what was registered at run time, so a frame is
        // constructed before the two lookups.
        MyFrameDec registers;
        QVERIFY(QMetaType::type("MyFrameDecEnum::GR_Masks") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("QList<MyFrameDec>") != QMetaType::UnknownType);
    }
};

// Nothing here draws a window, so a QCoreApplication is enough and the test needs no display.
QTEST_GUILESS_MAIN(TestMyFrameDec)
#include "tst_myframedec.moc"
