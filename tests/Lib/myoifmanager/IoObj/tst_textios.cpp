/*
 * Tests the text input, text output and single input objects. Text encoding turns bracketed tags
 * and optional numeric codes into the bytes of a message, and is checked on its own through a
 * static call. The other tests cover how text items are stored, which settings each class fixes at
 * construction, the stream of the output object, and the creation of a single input by its type
 * number through a module.
 */
#include <QtTest>

#include "IoObj/qsingleinputio.h"
#include "IoObj/qtextinputio.h"
#include "IoObj/qtextoutputio.h"
#include "../LinkObj/tst_qbaselink_fixture.h"
#include "globalclass/mytextitem.h"
#include "oiftestaccess.h"

class TestTextIos : public QObject
{
    Q_OBJECT
private slots:
    void encodeText_data();
    void encodeText();
    void textItemsOncePerObject();
    void classSettings();
    void singleInputAsDynamicIo();
};

void TestTextIos::encodeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("decodeCodes");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("CR LF") << "A<CR><LF>" << false << QByteArray("A\r\n");
    // Tags are recognised whatever their letter case.
    QTest::newRow("lower case") << "<lf><Tab>" << false << QByteArray("\n\t");
    // With decoding on, a doubled bracket stands for one literal bracket; with it off, both are
    // kept, as the next row shows.
    QTest::newRow("doubled <, decoded") << "<<x" << true << QByteArray("<x");
    QTest::newRow("doubled <, kept") << "<<x" << false << QByteArray("<<x");
    QTest::newRow("control code") << "<07>" << true << QByteArray("\x07");
    // Just codes below 32 are turned into a byte: <07> gives byte 7, while <45> stays as four
    // characters.
    QTest::newRow("code 32 or more") << "<45>" << true << QByteArray("<45>");
    // Two characters that are not digits still count as a code and give a single zero byte. The
    // expected value is built with a length because a literal would end at the zero.
    QTest::newRow("not digits") << "<ab>" << true << QByteArray(1, '\0');
    QTest::newRow("code not decoded") << "<07>" << false << QByteArray("<07>");
    // An unfinished tag at the end of the text is copied as it stands; matching it must not read
    // past the last character.
    QTest::newRow("too short for TAB") << "x<TA" << true << QByteArray("x<TA");
    // A character with no Latin-1 equivalent becomes one zero byte, so it still takes up a place
    // in the output.
    QTest::newRow("beyond Latin-1") << QString(QChar(0x20AC)) << false << QByteArray(1, '\0');
    QTest::newRow("Latin-1") << QString(QChar(0xE9)) << false << QByteArray("\xe9");
}

void TestTextIos::encodeText()
{
    QFETCH(QString, text);
    QFETCH(bool, decodeCodes);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QTextOutputIo::encodeText(text, decodeCodes), bytes);
}

void TestTextIos::textItemsOncePerObject()
{
    LocalObjects local;
    QTextInputIo &input = local.make<QTextInputIo>(nullptr, 0, QStringLiteral("RS - BUS"));
    QExplicitlySharedDataPointer<MyTextItem> on(new MyTextItem);
    on->setText(QStringLiteral("ON"));
    // A second object with the same text. Duplicates are recognised by object and not by content,
    // so three adds leave two items that both read ON.
    QExplicitlySharedDataPointer<MyTextItem> alsoOn(new MyTextItem);
    alsoOn->setText(QStringLiteral("ON"));
    input.addTextItem(on);
    input.addTextItem(on);
    input.addTextItem(alsoOn);
    QCOMPARE(input.getTextItems().size(), 2);
    QCOMPARE(input.getTexts(), (QStringList{"ON", "ON"}));

    QTextOutputIo &output = local.make<QTextOutputIo>(nullptr, 1);
    // The item already held by the input can be added to the output as well; the once-only rule
    // applies within one object.
    output.addTextItem(on);
    output.addTextItem(on);
    QCOMPARE(output.getTexts(), QStringList{"ON"});
}

void TestTextIos::classSettings()
{
    LocalObjects local;
    QTextInputIo &input = local.make<QTextInputIo>(nullptr, 0, QStringLiteral("RS - BUS"));
    QCOMPARE(input.getTypeIo(), QBaseIoDefs::TypeTextInputIo);
    QCOMPARE(input.getOv2Type(), 3);
    QCOMPARE(input.getName(), QString("RS - BUS"));
    QCOMPARE(input.getNodeIconOff(), QString(":/Icons/TextInIco"));
    QVERIFY(input.isHiddenInHouseLayout());
    QVERIFY(!input.isDisplayable());
    QVERIFY(!input.isSceneAllowed());
    // The input takes no part in conditions, so the answer is unknown rather than no match.
    QCOMPARE(input.isStatusMatches(MyCondition::EnumConditionAction(1), QVariant(1)), MyCondition::CondUnknown);

    QTextOutputIo &output = local.make<QTextOutputIo>(nullptr, 1);
    QCOMPARE(output.getTypeIo(), QBaseIoDefs::TypeTextOutputIo);
    QCOMPARE(output.getOv2Type(), 4);
    QCOMPARE(output.getName(), QString("RS232 output"));
    QCOMPARE(output.getNodeIconOn(), QString(":/Icons/RSBusIco"));

    QSingleInputIo &single = local.make<QSingleInputIo>(nullptr, 2);
    QCOMPARE(single.getOv2Type(), 1);
    QVERIFY(single.isDisplayable());
    QVERIFY(!single.isMemoAllowed());
    QVERIFY(!single.isConditionAllowed());

    // each writes its version 1, then the base stream, and reads it back
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        output.serializeParam(out);
    }
    // A default QDataStream is big-endian, so version 1 appears as 00 00 00 01.
    QCOMPARE(bytes.left(4), QByteArray::fromHex("00000001"));
    QTextOutputIo &back = local.make<QTextOutputIo>(nullptr, 3);
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
}

void TestTextIos::singleInputAsDynamicIo()
{
    LocalModule<LinkTestModule> moduleHeld(43);
    LinkTestModule &module = *moduleHeld;
    // The object comes back as a base pointer, so the cast below checks the class that was really
    // created; it gives null for another class.
    QBaseIo *io = MyOifManagerTestAccess::createDynamicIo(module, QBaseIoDefs::TypeSingleInputIo, 0);
    QVERIFY(dynamic_cast<QSingleInputIo *>(io));
}

QTEST_GUILESS_MAIN(TestTextIos)
#include "tst_textios.moc"
