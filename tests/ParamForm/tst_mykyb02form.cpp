/*
 * Drives the MyKyb02Form dialog against a real module held in memory and checks what OK writes,
 * what it refuses and with which text. DmxBench builds the module and its outputs, choose() fills
 * in type and base address, and a simulated click on OK or Cancel runs the dialog's own checks.
 * RecordingPrompts collects the messages shown, so a test compares the exact refusal as well as
 * the state of the module afterwards. The bench has to add its module before outputs are created
 * on it or a form is opened for it.
 */
#include <QtTest>

#include "logcapture.h"
#include "mykyb02form.h"
#include "paramformfixture.h"
#include "../Lib/myoifmanager/filereader/oiffilebytes.h"

#include "IoObj/qdmxio.h"
#include "IoObj/qmemoobj.h"
#include "ModuleObj/mykyb02module.h"
#include "myoifchanges.h"
#include "oiftestaccess.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// A fresh installation with one module for a single test or data row. The module stays null until
// add() has succeeded, and output() hands it on unchecked, so each test verifies add() first.
struct DmxBench {
    ParamFormFixture f;
    MyKyb02Module *module = nullptr;

    bool add()
    {
        module = f.addModule<MyKyb02Module>(QBaseModuleDefs::TypeOkyb02, 0x0501, QVersionNumber(2, 0));
        return module != nullptr;
    }
    // Creates an output directly on the module, bypassing the dialog, so that a test can set up
    // its starting state. Outputs get their index in the order of these calls. A disabledChannel
    // of -1 leaves the channels as created; 0 or more switches that one off. Null comes back when
    // the output can't be added, which is why callers verify the result.
    QDmxIo *output(MyOvEnum::EnumDmxIoType layout, int base, const QString &name, int disabledChannel = -1)
    {
        QDmxIo *io = MyOifChanges::addDmxOutput(module, layout, quint16(base));
        if (io) {
            io->setName(name);
            if (disabledChannel >= 0)
                MyOifManagerTestAccess::setChannelEnabled(*io, disabledChannel, false);
        }
        return io;
    }
};

// Picks the layout by its stored data rather than by row, so the order of the combo box entries
// doesn't matter. Both setters also work on a disabled widget, which lets a test choose a type the
// user could not.
void choose(QDialog &d, MyOvEnum::EnumDmxIoType layout, int base)
{
    auto *type = child<QComboBox>(d, "comboRgbType");
    type->setCurrentIndex(type->findData(int(layout)));
    child<QSpinBox>(d, "sbDmxAddress")->setValue(base);
}

} // namespace

class TestMyKyb02Form : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot once for each row that the slot of the same name with _data has set up;
    // the two names must stay in step.
    void newOutputWithinTheAddressRange_data();
    void newOutputWithinTheAddressRange();
    void overlapWithOtherOutputs_data();
    void overlapWithOtherOutputs();
    void newOutputProposalAndCancel();
    void channelListKeptUnlessTheLayoutChanges();
    void storedAddressBeyondTheBoxKept_data();
    void storedAddressBeyondTheBoxKept();
    void usedOutputKeepsItsType_data();
    void usedOutputKeepsItsType();
    void unusedOutputTakesTheOtherType();
    void fullModuleSaysSo();
    void noModuleRejects();
};

void TestMyKyb02Form::newOutputWithinTheAddressRange_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("refusal");
    // The end address is base + channels - 1. Five channels from 507 end at 507 + 4 = 511, the
    // last address allowed; from 508 they end at 512 and are refused.
    QTest::newRow("RGBWI ends at 511") << int(MyOvEnum::DMX_IO_RGBWI) << 507 << "";
    QTest::newRow("RGBWI ends at 512")
        << int(MyOvEnum::DMX_IO_RGBWI) << 508
        << "You can't use the base address.The resulting end address (512) is higher than the maximum authorized "
           "value (511).";
    // A single channel ends where it starts, so 511 itself is still a valid base address. Three
    // channels from 510 end at 512.
    QTest::newRow("one channel at 511") << int(MyOvEnum::DMX_IO_CHANNEL) << 511 << "";
    QTest::newRow("RGB ends at 512")
        << int(MyOvEnum::DMX_IO_RGB) << 510
        << "You can't use the base address.The resulting end address (512) is higher than the maximum authorized "
           "value (511).";
}

void TestMyKyb02Form::newOutputWithinTheAddressRange()
{
    QFETCH(int, layout);
    QFETCH(int, base);
    QFETCH(QString, refusal);
    RecordingPrompts prompts;
    DmxBench b;
    QVERIFY(b.add());
    MyKyb02Form d(nullptr, b.module, nullptr, &b.f.oif());
    choose(d, MyOvEnum::EnumDmxIoType(layout), base);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    if (refusal.isEmpty()) {
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(b.module->getIoCount(), 1);
        // output() is read only after the module's count has shown that OK created something; in
        // the refused case below it must be null.
        QCOMPARE(int(d.output()->getDmxLayout()), layout);
        QCOMPARE(int(d.output()->getBaseAddress()), base);
        QVERIFY(prompts.shown.isEmpty());
    } else {
        QCOMPARE(prompts.shown, QStringList{refusal});
        QCOMPARE(b.module->getIoCount(), 0);
        QVERIFY(!d.output());
        // The result of a QDialog is 0 until it is closed with another code, so a refused OK must
        // leave it there.
        QCOMPARE(d.result(), 0);
    }
}

void TestMyKyb02Form::overlapWithOtherOutputs_data()
{
    QTest::addColumn<int>("editedIndex");  // -1: a new output
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("conflict");  // the output named, empty: none
    // outputs: "wash" RGBW 12-15, "dark" one channel at 11 disabled, "spot" RGB 20-22, "beam" RGB 21-23
    QTest::newRow("RGB 10-12 meets the RGBW at 12") << -1 << int(MyOvEnum::DMX_IO_RGB) << 10 << "wash";
    QTest::newRow("a disabled channel takes no address") << -1 << int(MyOvEnum::DMX_IO_CHANNEL) << 11 << "";
    // Address 21 belongs to both "spot" (20-22) and "beam" (21-23). The message names one output,
    // the one with the lower index.
    QTest::newRow("the first in index order is named") << -1 << int(MyOvEnum::DMX_IO_CHANNEL) << 21 << "spot";
    // Moving "wash" from 12 to 13 gives 13-16, which overlaps its old span 12-15. Comparing an
    // output with itself would make such small moves impossible.
    QTest::newRow("an output's own span does not count") << 0 << int(MyOvEnum::DMX_IO_RGBW) << 13 << "";
    // Four channels from 18 cover 18-21 and run into "spot" at 20.
    QTest::newRow("moved onto another") << 0 << int(MyOvEnum::DMX_IO_RGBW) << 18 << "spot";
}

void TestMyKyb02Form::overlapWithOtherOutputs()
{
    QFETCH(int, editedIndex);
    QFETCH(int, layout);
    QFETCH(int, base);
    QFETCH(QString, conflict);
    RecordingPrompts prompts;
    DmxBench b;
    QVERIFY(b.add());
    // The order of creation matters: editedIndex 0 means "wash", and "spot" has to come before
    // "beam" for the row that expects the first one named.
    QVERIFY(b.output(MyOvEnum::DMX_IO_RGBW, 12, "wash"));
    QVERIFY(b.output(MyOvEnum::DMX_IO_CHANNEL, 11, "dark", 0));
    QVERIFY(b.output(MyOvEnum::DMX_IO_RGB, 20, "spot"));
    QVERIFY(b.output(MyOvEnum::DMX_IO_RGB, 21, "beam"));
    auto *edited = editedIndex < 0 ? nullptr : dynamic_cast<QDmxIo *>(b.module->getIo(editedIndex));
    // Taken before the dialog opens, to prove at the end that a refused OK left the edited output
    // where it was.
    const quint16 editedBase = edited ? edited->getBaseAddress() : 0;
    MyKyb02Form d(nullptr, b.module, edited, &b.f.oif());
    choose(d, MyOvEnum::EnumDmxIoType(layout), base);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    if (conflict.isEmpty()) {
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(int(d.output()->getBaseAddress()), base);
        return;
    }
    QCOMPARE(prompts.shown, QStringList{QStringLiteral("You can't use these addresses because there is an address "
                                                       "conflict with the output named '%1'.")
                                            .arg(conflict)});
    // Still the four outputs of the setup: a refused new output must not stay behind in the
    // module.
    QCOMPARE(b.module->getIoCount(), 4);
    if (edited)
        QCOMPARE(edited->getBaseAddress(), editedBase);
}

void TestMyKyb02Form::newOutputProposalAndCancel()
{
    RecordingPrompts prompts;
    DmxBench b;
    QVERIFY(b.add());
    QVERIFY(b.output(MyOvEnum::DMX_IO_RGB, 1, "one"));
    QVERIFY(b.output(MyOvEnum::DMX_IO_RGB, 100, "two"));
    MyKyb02Form d(nullptr, b.module, nullptr, &b.f.oif());
    QCOMPARE(d.windowTitle(), QStringLiteral("Dialog"));
    // The proposed name counts on from the two existing outputs. The proposed address does not
    // look for a gap: it is 1 although "one" already uses 1-3, so the untouched proposal overlaps
    // and OK refuses it.
    QCOMPARE(child<QLineEdit>(d, "editOutputName")->text(), QStringLiteral("DMX output 3"));
    QCOMPARE(child<QComboBox>(d, "comboRgbType")->currentText(), QStringLiteral("RGBI"));
    QCOMPARE(child<QSpinBox>(d, "sbDmxAddress")->value(), 1);
    // refused on its overlap, then cancelled: the module is as it was
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(b.module->getIoCount(), 2);
    clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(b.module->getIoCount(), 2);
}

// OK keeps what the installer set on the channels unless the layout changes.
void TestMyKyb02Form::channelListKeptUnlessTheLayoutChanges()
{
    DmxBench b;
    QVERIFY(b.add());
    // Channel 3 of the four is switched off, which leaves 3 active. That and the channel name set
    // below are the two settings a plain rename must not reset.
    QDmxIo *io = b.output(MyOvEnum::DMX_IO_RGBW, 30, "wall", 3);
    QVERIFY(io);
    io->setChannelName(0, QStringLiteral("red wall"));
    {
        // Only the name is edited here. The block destroys this dialog before the next one opens
        // on the same output.
        MyKyb02Form d(nullptr, b.module, io, &b.f.oif());
        child<QLineEdit>(d, "editOutputName")->setText(QStringLiteral("east wall"));
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QCOMPARE(io->getName(), QStringLiteral("east wall"));
    QCOMPARE(io->getChannelList().at(0).name, QStringLiteral("red wall"));
    QCOMPARE(io->getNumberOfActiveChannel(), 3);

    MyKyb02Form d(nullptr, b.module, io, &b.f.oif());
    choose(d, MyOvEnum::DMX_IO_RGB, 30);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(io->getDmxLayout(), MyOvEnum::DMX_IO_RGB);
    // A new RGB output also has 3 active channels, the same number as before, so this count alone
    // would not show that the list was rebuilt. The channel name checked next does.
    QCOMPARE(io->getNumberOfActiveChannel(), 3);
    QVERIFY(io->getChannelList().at(0).name != QStringLiteral("red wall"));
}

void TestMyKyb02Form::storedAddressBeyondTheBoxKept_data()
{
    QTest::addColumn<int>("stored");
    // 0 can serve as the marker for an untouched box because the box itself starts at 1.
    QTest::addColumn<int>("typed");   // 0: the box untouched
    QTest::addColumn<int>("written");
    QTest::newRow("0, untouched") << 0 << 0 << 0;
    QTest::newRow("512, untouched") << 512 << 0 << 512;
    // Once a value is typed, it replaces the stored one: 500 is written and 512 is gone.
    QTest::newRow("512, 500 set") << 512 << 500 << 500;
}

// The box takes 1 to 511: a base address of the record beyond it is painted
// as kept and an untouched OK keeps it, with no refusal.
void TestMyKyb02Form::storedAddressBeyondTheBoxKept()
{
    QFETCH(int, stored);
    QFETCH(int, typed);
    QFETCH(int, written);
    DmxBench b;
    QVERIFY(b.add());
    QDmxIo *io = b.output(MyOvEnum::DMX_IO_RGB, 1, "lamp");
    QVERIFY(io);
    // Set on the output directly, since the dialog's box could not hold 0 or 512.
    io->setBaseAddress(quint16(stored));
    QCOMPARE(int(io->getBaseAddress()), stored);
    MyKyb02Form d(nullptr, b.module, io, &b.f.oif());
    auto *box = child<QSpinBox>(d, "sbDmxAddress");
    // A spin box limits its value to its range, so the box can't show the stored number. The
    // tooltip carries it instead, for example "512, kept".
    QVERIFY(box->toolTip().contains(QStringLiteral("%1, kept").arg(stored)));
    if (typed)
        box->setValue(typed);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(int(io->getBaseAddress()), written);
}

void TestMyKyb02Form::usedOutputKeepsItsType_data()
{
    QTest::addColumn<bool>("inMemo");   // else a key's link drives it
    QTest::addColumn<QString>("user");   // {name}: the output's name as it is now
    // The user's text as the dialog prints it: 1281 is the module's serial 0x0501 in decimal. It
    // contains the output's name, so the expected text changes once the output is renamed.
    QTest::newRow("a key's link") << false << "link 0 of Module OKYB02 [1281] IO 0 \"{name}\"";
    QTest::newRow("a memo") << true << "memo \"Evening\"";
}

// Another layout is another kind of output to what names it: the type is
// locked naming the user, the name and base address stay editable; chosen
// all the same, OK tells the installer who keeps the output and changes
// nothing.
void TestMyKyb02Form::usedOutputKeepsItsType()
{
    QFETCH(bool, inMemo);
    QFETCH(QString, user);
    RecordingPrompts prompts;
    DmxBench b;
    QVERIFY(b.add());
    QDmxIo *io = b.output(MyOvEnum::DMX_IO_RGB, 40, "used");
    QVERIFY(io);
    if (inMemo) {
        QMemoObj *memo = b.f.oif().addMemo(QMemoObj::EnumMemoType(0));
        memo->setName(QStringLiteral("Evening"));
        QVERIFY(memo->addIo(io));
    } else {
        QBaseModule *keys = b.f.addModule(QBaseModuleDefs::TypeOkew08, 3, QVersionNumber(1));
        QVERIFY(keys);
        QBaseLink *link = b.f.oif().CreateNewLinkItem(keys->getIo(0), io);
        QVERIFY(link);
        // The link must be listed on the output itself to count as a use; it is added here only if
        // creating it has not already done so.
        if (!io->getLinkList().contains(link))
            io->addLink(link, false);
    }
    {
        MyKyb02Form d(nullptr, b.module, io, &b.f.oif());
        auto *type = child<QComboBox>(d, "comboRgbType");
        QVERIFY(!type->isEnabled());
        QVERIFY2(type->toolTip().startsWith(QStringLiteral("This slave is used in application")), qPrintable(type->toolTip()));
        // replace() changes the string it is called on, so it works on a copy. The fetched text
        // keeps its {name} for the second half of the test.
        QVERIFY2(type->toolTip().endsWith(QStringLiteral("It is used by:\n") + QString(user).replace("{name}", "used")),
                 qPrintable(type->toolTip()));
        child<QSpinBox>(d, "sbDmxAddress")->setValue(50);
        child<QLineEdit>(d, "editOutputName")->setText(QStringLiteral("moved"));
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(prompts.shown.isEmpty());
    }
    QCOMPARE(int(io->getBaseAddress()), 50);
    QCOMPARE(io->getName(), QStringLiteral("moved"));
    QCOMPARE(io->getDmxLayout(), MyOvEnum::DMX_IO_RGB);

    // Cleared after the first OK, which did write, so that the flag checked at the end speaks for
    // the refused OK alone.
    b.f.oif().setModified(false);
    MyKyb02Form d(nullptr, b.module, io, &b.f.oif());
    // Sets the type in spite of the lock, to show that OK checks the use again and does not rely
    // on the disabled combo box.
    choose(d, MyOvEnum::DMX_IO_RGBW, 60);
    child<QLineEdit>(d, "editOutputName")->setText(QStringLiteral("renamed"));
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(prompts.shown,
             QStringList{QStringLiteral("moved keeps its type: it is used by:\n%1\nRemove these uses first.")
                             .arg(QString(user).replace("{name}", "moved"))});
    QCOMPARE(d.result(), 0);
    QCOMPARE(io->getDmxLayout(), MyOvEnum::DMX_IO_RGB);
    QCOMPARE(io->getNumberOfActiveChannel(), 3);
    // Name and address were valid changes by themselves, yet they are dropped together with the
    // refused type: OK writes all or nothing.
    QCOMPARE(int(io->getBaseAddress()), 50);
    QCOMPARE(io->getName(), QStringLiteral("moved"));
    QVERIFY(!b.f.oif().isModified());
}

// An output nothing names takes the other layout's channels, and the file
// keeps them.
void TestMyKyb02Form::unusedOutputTakesTheOtherType()
{
    RecordingPrompts prompts;
    DmxBench b;
    QVERIFY(b.add());
    QDmxIo *io = b.output(MyOvEnum::DMX_IO_RGB, 40, "free");
    QVERIFY(io);
    b.f.oif().setModified(false);
    {
        MyKyb02Form d(nullptr, b.module, io, &b.f.oif());
        QVERIFY(child<QComboBox>(d, "comboRgbType")->isEnabled());
        choose(d, MyOvEnum::DMX_IO_RGBWI, 40);
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QVERIFY(prompts.shown.isEmpty());
    QCOMPARE(io->getDmxLayout(), MyOvEnum::DMX_IO_RGBWI);
    QVERIFY(b.f.oif().isModified());

    ParamFormFixture reopened;
    // Saving to bytes and reading them into a second installation shows that layout, channels,
    // address and name are in the file, not just in the objects in memory.
    QVERIFY(openOifBytes(reopened.oif(), saveOifBytes(b.f.oif())));
    auto *back = dynamic_cast<MyKyb02Module *>(reopened.oif().getModuleBySerial(b.module->getSerial()));
    QVERIFY(back);
    QCOMPARE(back->getIoCount(), 1);
    auto *backIo = dynamic_cast<QDmxIo *>(back->getIo(0));
    QVERIFY(backIo);
    QCOMPARE(backIo->getDmxLayout(), MyOvEnum::DMX_IO_RGBWI);
    QCOMPARE(backIo->getNumberOfActiveChannel(), 5);
    QCOMPARE(int(backIo->getBaseAddress()), 40);
    QCOMPARE(backIo->getName(), QStringLiteral("free"));
}

void TestMyKyb02Form::fullModuleSaysSo()
{
    RecordingPrompts prompts;
    DmxBench b;
    QVERIFY(b.add());
    // Fills the module with one-channel outputs at addresses 1, 2, 3 and so on up to the limit.
    for (int i = 0; i < MyKyb02Module::kMaxOutputs; ++i)
        QVERIFY(MyOifChanges::addDmxOutput(b.module, MyOvEnum::DMX_IO_CHANNEL, quint16(i + 1)));
    MyKyb02Form d(nullptr, b.module, nullptr, &b.f.oif());
    // 200-202 is free and below 511, so the number of outputs is the only reason left for a
    // refusal.
    choose(d, MyOvEnum::DMX_IO_RGB, 200);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(prompts.shown, QStringList{QStringLiteral("This module already has its 64 DMX slaves.")});
    QCOMPARE(b.module->getIoCount(), MyKyb02Module::kMaxOutputs);
    QCOMPARE(d.result(), 0);
}

void TestMyKyb02Form::noModuleRejects()
{
    LogCapture log;
    MyKyb02Form d(nullptr, nullptr, nullptr, nullptr);
    // With no module, exec() has to come back by itself; a dialog that stayed open would wait here
    // for input. The log capture is created first so that it also catches a message from the
    // constructor.
    QCOMPARE(d.exec(), int(QDialog::Rejected));
    QVERIFY(log.contains(QStringLiteral("No module provided, abort opening")));
}

QTEST_MAIN(TestMyKyb02Form)
#include "tst_mykyb02form.moc"
