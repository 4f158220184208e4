/*
 * Checks the register model and what is built around it: the name and number validators, address
 * and format texts, value storage, conversion to and from the flat item list, meta types and the
 * row widget. The _data slots fill tables that the slot of the same name runs through row by row.
 * Registers come from makeRegister and withExtensions, so a change in those helpers reaches nearly
 * all the model tests. No state is shared between tests, apart from the process-wide meta type
 * registration.
 */
#include <QtTest>

#include <QLabel>
#include <QMenu>

#include "modbusluafixture.h"
#include "mymodbusluawidget.h"
#include "mymodbusmodel.h"
#include "mymodbusnamevalidator.h"
#include "myquintvalidator.h"

// Lets QValidator::State be a column type; addColumn and QFETCH need the meta type declared before
// their first use with it.
Q_DECLARE_METATYPE(QValidator::State)

class TestMyModBusModel : public QObject {
    Q_OBJECT
private slots:
    void nameValidator_data();
    void nameValidator();
    void unsignedValidator_data();
    void unsignedValidator();
    void validity_data();
    void validity();
    void addressText_data();
    void addressText();
    void formatTable();
    void equalityCoversExtensions();
    void copiesAreIndependent();
    void valueModelAddressing();
    void flatListRoundTrip();
    void flatListDropsLeadingExtension();
    void metaTypes();
    void rowWidget();
};

void TestMyModBusModel::nameValidator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QValidator::State>("state");
    // Up to three characters stay Intermediate even when they cannot start a name, as "xyz" shows;
    // the first row gets a label of its own because its text is empty.
    for (const char *t : {"", "m", "mb", "mb_", "xyz"})
        QTest::newRow(t[0] ? t : "empty") << QString::fromLatin1(t) << QValidator::Intermediate;
    for (const char *t : {"mb_a", "mb_temp_2"})
        QTest::newRow(t) << QString::fromLatin1(t) << QValidator::Acceptable;
    // From four characters on, a wrong prefix is refused at once: "abcd" is Invalid where "xyz"
    // was still Intermediate. Capitals, a digit right after the prefix and a trailing space are
    // refused too.
    for (const char *t : {"mb_A", "mb_1", "mbx_a", "abcd", "mb_a "})
        QTest::newRow(t) << QString::fromLatin1(t) << QValidator::Invalid;
    QTest::newRow("non-ASCII letter") << QStringLiteral("mb_t\u00e9") << QValidator::Invalid;
    // the pattern must hold the whole text, not the text up to a final line end
    QTest::newRow("pasted with its line end") << QStringLiteral("mb_a\n") << QValidator::Invalid;
    QTest::newRow("pasted with a Windows line end") << QStringLiteral("mb_a\r\n") << QValidator::Invalid;
    QTest::newRow("line end before") << QStringLiteral("\nmb_a") << QValidator::Invalid;
}

void TestMyModBusModel::nameValidator()
{
    QFETCH(QString, text);
    QFETCH(QValidator::State, state);
    MyModBusNameValidator v;
    // validate takes the cursor position by non-const reference, so a variable is needed even
    // though the test does not look at it afterwards.
    int pos = 0;
    QCOMPARE(v.validate(text, pos), state);
}

void TestMyModBusModel::unsignedValidator_data()
{
    QTest::addColumn<uint>("bottom");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QValidator::State>("state");
    QTest::newRow("empty") << 0u << 10 << "" << QValidator::Intermediate;
    QTest::newRow("0") << 0u << 10 << "0" << QValidator::Acceptable;
    QTest::newRow("65535") << 0u << 10 << "65535" << QValidator::Acceptable;
    QTest::newRow("65536") << 0u << 10 << "65536" << QValidator::Invalid;
    QTest::newRow("minus") << 0u << 10 << "-1" << QValidator::Invalid;
    QTest::newRow("letter") << 0u << 10 << "1a" << QValidator::Invalid;
    // Below the bottom is Intermediate, not Invalid, because more digits can still reach the
    // range: 5 may become 50. Above the top, as with 65536, more digits cannot help.
    QTest::newRow("below bottom") << 10u << 10 << "5" << QValidator::Intermediate;
    QTest::newRow("at bottom") << 10u << 10 << "10" << QValidator::Acceptable;
    // A bare prefix counts as zero, so it is accepted when the bottom is 0 and stays Intermediate
    // when the bottom is 1.
    QTest::newRow("0x, bottom 0") << 0u << 16 << "0x" << QValidator::Acceptable;
    QTest::newRow("0X, bottom 0") << 0u << 16 << "0X" << QValidator::Acceptable;
    QTest::newRow("0x, bottom 1") << 1u << 16 << "0x" << QValidator::Intermediate;
    QTest::newRow("ff") << 0u << 16 << "ff" << QValidator::Acceptable;
    // Base 0 takes the base from the text's prefix, so 0x3EC is read as hexadecimal 1004.
    QTest::newRow("base from prefix") << 0u << 0 << "0x3EC" << QValidator::Acceptable;
    QTest::newRow("leading zeros") << 0u << 10 << "0034" << QValidator::Acceptable;
    // the text pasted with what surrounds it is not the number it holds
    QTest::newRow("space before") << 0u << 10 << " 34" << QValidator::Invalid;
    QTest::newRow("space after") << 0u << 10 << "34 " << QValidator::Invalid;
    QTest::newRow("line end after") << 0u << 10 << "34\n" << QValidator::Invalid;
    QTest::newRow("tab before hexadecimal") << 0u << 16 << "\tff" << QValidator::Invalid;
    QTest::newRow("plus sign") << 0u << 10 << "+34" << QValidator::Invalid;
}

void TestMyModBusModel::unsignedValidator()
{
    QFETCH(uint, bottom);
    QFETCH(int, base);
    QFETCH(QString, text);
    QFETCH(QValidator::State, state);
    // The top is fixed at 65535, the highest 16-bit value; the rows vary just the bottom and the
    // base.
    MyQUIntValidator v(bottom, 65535, nullptr, base);
    int pos = 0;
    QCOMPARE(v.validate(text, pos), state);
}

void TestMyModBusModel::validity_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("valid");
    // Validity needs both a complete name and a known type: these three rows each lack at least
    // one of them, while the rows after them have both.
    QTest::newRow("default") << QString() << 0 << false;
    QTest::newRow("prefix only") << "mb_" << 1 << false;
    QTest::newRow("no type") << "mb_a" << 0 << false;
    for (int type : {1, 2, 3, 4, 255})
        QTest::addRow("mb_a type %d", type) << "mb_a" << type << true;
}

void TestMyModBusModel::validity()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(bool, valid);
    QCOMPARE(makeRegister(name, type, 0).isValid(), valid);
}

void TestMyModBusModel::addressText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("text");
    QTest::newRow("default") << 0 << 0 << 1 << "?0000";
    // Type 0 gives a question mark, whereas the unknown type 9 in the last row gives an empty
    // text. One item shows a single address; several show a range ending at address + items - 1,
    // so 34 with 3 items ends at 36.
    QTest::newRow("one holding") << 1 << 34 << 1 << "H0034";
    QTest::newRow("three holding") << 1 << 34 << 3 << "H0034-H0036";
    // The end address wraps as a 16-bit number: 65535 + 2 - 1 = 65536, which becomes 0.
    QTest::newRow("wraps past 65535") << 1 << 65535 << 2 << "H65535-H0000";
    QTest::newRow("twenty coils") << 3 << 10 << 20 << "C0010-C0029";
    QTest::newRow("extension") << 255 << 1004 << 1 << "E1004";
    QTest::newRow("input") << 2 << 7 << 1 << "I0007";
    QTest::newRow("discrete") << 4 << 7 << 1 << "D0007";
    QTest::newRow("unknown type") << 9 << 7 << 1 << "";
}

void TestMyModBusModel::addressText()
{
    QFETCH(int, type);
    QFETCH(int, address);
    QFETCH(int, items);
    QFETCH(QString, text);
    MyModBusModel m = makeRegister("mb_a", type, quint16(address));
    m.setNbrItems(items);
    QCOMPARE(m.getAddressText(), text);
}

void TestMyModBusModel::formatTable()
{
    using F = MyModbusLuaEnums::DataFormat;
    // One row per format with its text and item limits. F(6) is a value past the named formats and
    // must give an empty text and zero limits instead of reading beyond a table.
    const struct {
        F format;
        const char *text;
        int min, max;
    } rows[] = {{F::DataFormatBit, "1 bit", 1, 1968},
                {F::DataFormat16Bits, "16 bits register", 1, 1},
                {F::DataFormat32Bits4321, "32 bits (4321)", 2, 2},
                {F::DataFormat32Bits2143, "32 bits (2143)", 2, 2},
                {F::DataFormat32BitsFloatIeee, "32 bits Float (IEEE-754)", 2, 2},
                {F::DataFormatRaw, "Raw/ASCII data", 1, 123},
                {F(6), "", 0, 0}};
    for (const auto &row : rows) {
        QCOMPARE(MyModBusModel::getDataFormatText(row.format), QString::fromLatin1(row.text));
        QCOMPARE(MyModBusModel::getMinNbrItems(row.format), row.min);
        QCOMPARE(MyModBusModel::getMaxNbrItems(row.format), row.max);
    }
}

void TestMyModBusModel::equalityCoversExtensions()
{
    // The extension's name and address derive from its main register: mb_power at 10 gives
    // mb_powerext1 at 11.
    const MyModBusModel a = withExtensions(makeRegister("mb_power", 1, 10, 2, 2), 1);
    MyModBusModel b = a;
    QVERIFY(a == b);
    QCOMPARE(a.getExtensionRegs().first().getName(), QStringLiteral("mb_powerext1"));
    QCOMPARE(a.getExtensionRegs().first().getAddress(), quint16(11));
    // Changes the extension through the list returned by reference. The main registers stay equal,
    // so the inequality below can come from the extension alone.
    b.getExtensionRegs()[0].setName(QStringLiteral("mb_other"));
    QVERIFY(a != b);
}

void TestMyModBusModel::copiesAreIndependent()
{
    // Changing the copy's name and emptying its extension list must leave the source as it was; a
    // shared list would show here as a size of 0.
    const MyModBusModel source = withExtensions(makeRegister("mb_a", 1, 1, 2, 2), 1);
    MyModBusModel copy(source);
    copy.setName(QStringLiteral("mb_b"));
    copy.getExtensionRegs().clear();
    QCOMPARE(source.getName(), QStringLiteral("mb_a"));
    QCOMPARE(source.getExtensionRegs().size(), 1);
    // a copy validates with its own validators
    QVERIFY(copy.isValid());
}

void TestMyModBusModel::valueModelAddressing()
{
    // A register without extensions has one value slot, index 0. Setting index 1 is ignored and
    // reading it gives an invalid QVariant, so completeness depends on the first value alone.
    MyModBusValueModel single(makeRegister("mb_a", 1, 1));
    single.setValue(0, 5u);
    single.setValue(1, 6u);
    QCOMPARE(single.getValue(0), QVariant(5u));
    QVERIFY(!single.getValue(1).isValid());
    QVERIFY(single.isComplete());

    // With one extension there are two slots: index 0 for the main register and index 1 for the
    // extension. The model is complete once both are set.
    MyModBusValueModel wide(withExtensions(makeRegister("mb_b", 1, 1, 2, 2), 1));
    wide.setValue(0, 1u);
    QVERIFY(!wide.isComplete());
    wide.setValue(1, 2u);
    QVERIFY(wide.isComplete());
    QCOMPARE(wide.getValue(1), QVariant(2u));
}

void TestMyModBusModel::flatListRoundTrip()
{
    // an input register kept Write-only: the record's access wins over the
    // read-only access the item forces for input tables
    const QList<MyModBusModel> models{withExtensions(makeRegister("mb_power", 1, 100, 2, 2), 1),
                                      makeRegister("mb_state", 2, 7, 1, 1, 2),
                                      withExtensions(makeRegister("mb_coils", 3, 0, 0, 17), 1)};
    // Three models flatten to five items, each extension following its main register: 0 mb_power,
    // 1 its extension, 2 mb_state, 3 mb_coils, 4 its extension.
    const QList<MyModbusRegItem> items = modBusModelsToRegItems(models);
    QCOMPARE(items.size(), 5);
    QCOMPARE(int(items.at(1).getRegisterType()), 255);
    QCOMPARE(items.at(1).getNbrItem(), quint16(1));
    QCOMPARE(int(items.at(2).getRegisterAccess()), 2);
    QCOMPARE(items.at(3).getNbrItem(), quint16(17));
    // Model equality covers the extensions, so this one comparison also proves that each extension
    // returned to its own main register.
    QCOMPARE(modBusModelsFromRegItems(items), models);
}

void TestMyModBusModel::flatListDropsLeadingExtension()
{
    MyModbusRegItem ext;
    ext.setRegisterType(MyModbusRegItem::RegTypeExtension);
    ext.setRegisterName(QStringLiteral("mb_aext1"));
    MyModbusRegItem main;
    main.setRegisterType(MyModbusRegItem::RegTypeHolding);
    main.setRegisterName(QStringLiteral("mb_a"));
    main.setAddress(3);
    MyModbusRegItem odd = main;
    odd.setRegisterName(QStringLiteral("mb_b"));
    odd.setDataFormat(MyModbusRegItem::DataFormat(9));
    // Must come before the conversion that logs the warning. Qt Test also fails the test if the
    // expected message never arrives.
    QTest::ignoreMessage(QtWarningMsg, "Error. Extension register is the first of the list !");
    // An extension belongs to the main register before it, so one at the head of the list has no
    // owner and is dropped. The two main registers after it survive, and the unknown format 9
    // falls back to 16 bits.
    const QList<MyModBusModel> models = modBusModelsFromRegItems({ext, main, odd});
    QCOMPARE(models.size(), 2);
    QVERIFY(models.first().getExtensionRegs().isEmpty());
    QCOMPARE(int(models.at(1).getDataFormat()), int(MyModbusLuaEnums::DataFormat16Bits));
}

void TestMyModBusModel::metaTypes()
{
    // Registering twice must do no harm, since more than one caller may ask for it.
    MyModBusModel::registerModBusModelMetaType();
    MyModBusModel::registerModBusModelMetaType();
    QVERIFY(QMetaType::type("MyModBusModel") != QMetaType::UnknownType);
    // The full names with their namespace are compared, because string-based lookups of a type
    // match the name exactly.
    QCOMPARE(QMetaType::typeName(qMetaTypeId<MyModbusLuaEnums::RegisterAccess>()),
             "MyModbusLuaEnums::RegisterAccess");
    QCOMPARE(QMetaType::typeName(qMetaTypeId<MyModbusLuaEnums::DataFormat>()), "MyModbusLuaEnums::DataFormat");
    const MyModBusModel m = makeRegister("mb_a", 1, 2);
    QCOMPARE(QVariant::fromValue(m).value<MyModBusModel>(), m);
}

void TestMyModBusModel::rowWidget()
{
    // Three items from address 34 end at 36, which gives the range expected in the label.
    MyModBusModel m = makeRegister("mb_temp", 1, 34, 1, 3);
    MyModBusLuaWidget row(m);
    auto *label = row.findChild<QLabel *>(QStringLiteral("modBusNameLabel"));
    QCOMPARE(label->text(), QStringLiteral("mb_temp [H0034-H0036]"));
    QVERIFY(label->toolTip().isEmpty());
    QSignalSpy edit(&row, &MyModBusLuaWidget::editModBus);
    QSignalSpy del(&row, &MyModBusLuaWidget::deleteModBus);
    // The caller owns the menu. It is declared after the row and so is destroyed first, while the
    // row its actions act on still exists.
    std::unique_ptr<QMenu> menu(row.makeContextMenu());
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Edit ModBus"));
    // Triggers the second entry, delete. The signal must carry the whole model, and the edit spy
    // must stay empty, which shows that the two actions are not crossed.
    menu->actions().at(1)->trigger();
    QCOMPARE(del.size(), 1);
    QCOMPARE(del.first().first().value<MyModBusModel>(), m);
    QCOMPARE(edit.size(), 0);
}

QTEST_MAIN(TestMyModBusModel)
#include "tst_mymodbusmodel.moc"
