#include <QtTest>

#include "folkaz01form.h"
#include "../Lib/myoifmanager/filereader/oiffilebytes.h"
#include "irlearnframes.h"
#include "logcapture.h"
#include "myofolkaztreemanager.h"
#include "badbus.h"
#include "oiftestaccess.h"
#include "repeatedacknowledgement.h"
#include "enginehold.h"
#include "paramformfixture.h"
#include "simiremitmodule.h"

#include "IoObj/qiremitio.h"
#include "LinkObj/qbaselink.h"
#include "ParamObj/qparamlinkir.h"
#include "ModuleObj/qiremitmodule.h"
#include "globalclass/mycodeirclass.h"
#include "myglobaldata.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>

using E = MyFrameDecEnum;

#include "referencesite.h"

namespace {

constexpr quint32 kNumber = 0x0301;

QByteArray le16s(std::initializer_list<quint16> values)
{
    QByteArray out;
    for (quint16 v : values)
        out.append(char(v & 0xFF)).append(char(v >> 8));
    return out;
}

MyFrameDec frameFrom(int addressSize, quint32 sender, int command)
{
    MyFrameDec f;
    f.buildFrame(1, 0, addressSize, 0x40, E::TXRX_ADDRESSED, E::TXRX_NOADDR_PLAIN, sender, 0, command, QByteArray());
    return f;
}

QTreeWidget *tree(const QDialog &d)
{
    return child<QTreeWidget>(d, "treeWidgetCodeIr");
}

QString button(const QDialog &d, const char *name)
{
    return child<QPushButton>(d, name)->text();
}

// A stored code assigned to an output of the module.
MyCodeIrClass *assign(MyOifManager &oif, QIrEmitModule *module, int output, const QString &name, int number = 0)
{
    MyCodeIrClass code;
    code.setName(name);
    code.setRawCode(le16s({1000, 2000, 3000}));
    const int id = oif.getGlobalData()->addIrCode(code);
    MyCodeIrClass *stored = oif.getGlobalData()->getIrCodePtrById(id);
    stored->setOv2Offset(number);
    static_cast<QIrEmitIo *>(module->getIo(output))->addIrCode(stored);
    return stored;
}

QStringList codeNames(const QIrEmitIo *io)
{
    QStringList names;
    for (const MyCodeIrClass *c : io->getIrCodes())
        names << c->getName();
    return names;
}

// The code the module plays for an emit command: the block of the first
// entry of its allocation table with the command's code number and output,
// as many values as the entry's last index names.
QByteArray playedCode(const QByteArray &memory, const QByteArray &command)
{
    const quint8 output = quint8(command.at(1));
    const quint16 number = quint16(quint8(command.at(3)) << 8 | quint8(command.at(4)));
    for (int entry = 0; entry < QIrEmitModule::kMaxCodes; ++entry) {
        const QByteArray e = memory.mid(entry * QIrEmitModule::kEntrySize, QIrEmitModule::kEntrySize);
        if (e.size() < QIrEmitModule::kEntrySize || e == QByteArray(QIrEmitModule::kEntrySize, '\0'))
            break;
        const quint16 held = quint16(quint8(e.at(1)) << 8 | quint8(e.at(0)));
        if (held == number && quint8(e.at(5)) == output)
            return memory.mid(QIrEmitModule::kAllocationSize + entry * 512, 2 * (quint8(e.at(4)) + 1));
    }
    return QByteArray();
}

// Runs the tree's context menu on `item` and picks its one action.
void deleteByMenu(folkaz01form &d, QTreeWidgetItem *item)
{
    QTreeWidget *t = tree(d);
    if (item->parent())
        item->parent()->setExpanded(true);
    t->scrollToItem(item);
    t->setCurrentItem(item);
    QString seen;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        seen = menu->actions().value(0)->text();
        menu->actions().value(0)->trigger();
        menu->close();
    });
    d.on_treeWidgetCodeIr_customContextMenuRequested(t->visualItemRect(item).center());
    QVERIFY(!seen.isEmpty());
}

// An IR emitter in the installation and behind the simulated master.
struct EmitterBench {
    ParamFormFixture f;
    QIrEmitModule *module = nullptr;
    SimIrEmitModule *sim = nullptr;

    // `wss`: over an encrypted WebSocket, whose loss the program sees
    bool open(bool wss = false)
    {
        module = f.addModule<QIrEmitModule>(QBaseModuleDefs::TypeOfolkaz01, kNumber, QVersionNumber(1));
        if (!module)
            return false;
        module->setAway(false);
        sim = new SimIrEmitModule(module->getSerial(), 1);
        f.master().addModule(sim);
        return wss ? f.connectWss() : f.connect();
    }
    QIrEmitIo *io(int i) const { return static_cast<QIrEmitIo *>(module->getIo(i)); }
    int sent(int command) const { return sim->framesOf(command); }
};

// The module's acknowledgement as the bus would carry it back for `request`:
// nothing in it tells which of the module's frames it answers.
MyFrameDec acknowledgementOf(const QIrEmitModule *module, const MyFrameDec &request)
{
    MyFrameDec ack;
    ack.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, request.getTxType(), module->getSerial(),
                   request.getTxAddress(), E::COACKN, QByteArray());
    return ack;
}

// Learns the simulator's code through the dialog.
bool learn(EmitterBench &b, folkaz01form &d)
{
    child<QPushButton>(d, "pushButtonLearn")->click();
    return QTest::qWaitFor([&] { return d.learnStep() == folkaz01form::LearnIdle; }, 15000);
}

} // namespace

namespace {
// The end of a test whose emit was answered only as the code write before it
// was: nothing tells whether the module emitted the code.
QString emitNotKnown(const QIrEmitModule *module)
{
    return QStringLiteral("IR code test not known: %1 answered the emit command only as it had answered an earlier "
                          "frame, so whether it emitted the code is not known")
        .arg(module->getModuleDescription(false, false));
}
} // namespace

class TestFolkaz01Form : public QObject
{
    Q_OBJECT
private slots:
    void frames();
    void senderCheck_data();
    void senderCheck();
    void fillsEditsAndSaves();
    void codeOfTwoOutputsKeepsItsEdit();
    void refusals();
    void deletingThePressedCodeEndsItsEditing();
    void aCodeALinkPlaysStaysTillTheLinkGoes();
    void aCodeTheSiteNamesIsRefusedNamingIt_data();
    void aCodeTheSiteNamesIsRefusedNamingIt();
    void learnsAndAdds();
    void secondLearnSubscribesOnce();
    void addRefusesA129thCode();
    void learningWithoutAnswer();
    void closedWhileLearningTells_data();
    void closedWhileLearningTells();
    void testsWithTheInstallationTable();
    void testAfterAnAddAsksOnceAndWritesTheTestTable();
    void aSharedCodeTestsUnderItsOutputsOwnRecord();
    void codesAddedBeforeTheSavePlayAsTested_data();
    void codesAddedBeforeTheSavePlayAsTested();
    void failedTestsSayWhy();
    void piecesAreTakenOnceInTheirTurn_data();
    void piecesAreTakenOnceInTheirTurn();
    void learnUnderABadBus_data() { addBadBusRows(true); }
    void learnUnderABadBus();
    void testCodeUnderABadBus_data() { addBadBusRows(true); }
    void testCodeUnderABadBus();
    void anEarlierAcknowledgementRepeatedIsNotTheEmits();
    void aRepeatOfTheWritesAcknowledgementIsNoAnswerOfTheEmit();
    void anEarlierAcknowledgementRepeatedIsNotTheLearningStarts();
};

void TestFolkaz01Form::frames()
{
    QCOMPARE(IrLearnFrames::emitCommand(9, 2, 5), QByteArray::fromHex("09022300050000"));
    QCOMPARE(IrLearnFrames::valuesText(le16s({1000, 1250})), QStringLiteral("00800 01000 "));
    // unsigned values, an odd trailing byte ignored
    QCOMPARE(IrLearnFrames::valuesText(le16s({65535}) + "\x01"), QStringLiteral("52428 "));
    IrLearnFrames::Piece p;
    QVERIFY(IrLearnFrames::readPiece(QByteArray::fromHex("020103ff") + le16s({7}), &p));
    QCOMPARE(p.number, 1);
    QCOMPARE(p.count, 3);
    QCOMPARE(p.bytes, le16s({7}));
    QVERIFY(!p.isLast());
    QVERIFY(IrLearnFrames::readPiece(QByteArray::fromHex("020202"), &p));
    QVERIFY(p.bytes.isEmpty() && p.isLast());
    QVERIFY(!IrLearnFrames::readPiece(QByteArray::fromHex("030101ff0000"), &p));
    QVERIFY(!IrLearnFrames::readPiece(QByteArray::fromHex("0201"), &p));
}

void TestFolkaz01Form::senderCheck_data()
{
    QTest::addColumn<int>("addressSize");
    QTest::addColumn<bool>("other");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("log");
    QTest::newRow("serial") << 0x18 << false << true << QString();
    QTest::newRow("another serial") << 0x18 << true << false << "bad absolute address";
    QTest::newRow("local address") << 0x10 << false << true << QString();
    QTest::newRow("another local address") << 0x10 << true << false << "bad local address";
    QTest::newRow("no address") << 0 << false << false << QString();
    QTest::newRow("one-byte address") << 0x08 << false << false << "bad address format";
}

void TestFolkaz01Form::senderCheck()
{
    QFETCH(int, addressSize);
    QFETCH(bool, other);
    QFETCH(bool, accepted);
    QFETCH(QString, log);
    LocalModule<QIrEmitModule> moduleHeld(0x25000301, QVersionNumber(1));
    QIrEmitModule &module = *moduleHeld;
    module.setOv2Offset(0x0123);
    const quint32 own = addressSize == 0x10 ? module.getOv2Offset() : module.getSerial();
    LogCapture logs;
    QCOMPARE(IrLearnFrames::fromModule(frameFrom(addressSize, other ? own + 1 : own, E::COACKN), &module), accepted);
    if (log.isEmpty())
        QCOMPARE(logs.count(), 0);
    else
        QVERIFY(logs.containsPart(log));
}

void TestFolkaz01Form::fillsEditsAndSaves()
{
    ParamFormFixture f;
    auto *module = f.addModule<QIrEmitModule>(QBaseModuleDefs::TypeOfolkaz01, kNumber, QVersionNumber(1));
    QVERIFY(module);
    module->setName(QStringLiteral("IR"));
    module->getIo(1)->setName(QStringLiteral("tv"));
    MyCodeIrClass *play = assign(f.oif(), module, 0, QStringLiteral("play"));
    MyCodeIrClass *stop = assign(f.oif(), module, 0, QStringLiteral("stop"));
    assign(f.oif(), module, 2, QStringLiteral("mute"));
    const int storedCodes = f.oif().getGlobalData()->getNumberOfItem(MyGlobalData::TableIrCode);
    RecordingPrompts prompts;
    LogCapture log;
    {
        folkaz01form d(nullptr, static_cast<QIrEmitIo *>(module->getIo(1)), f.engine());
        QCOMPARE(d.size(), QSize(656, 684));
        QCOMPARE(child<QLineEdit>(d, "lineEditModuleName")->text(), QStringLiteral("IR"));
        QCOMPARE(child<QLineEdit>(d, "lineEditInputOutput2")->text(), QStringLiteral("tv"));
        auto *types = child<QComboBox>(d, "comboBoxTypeIr");
        QStringList texts;
        QList<int> data;
        for (int i = 0; i < types->count(); ++i) {
            texts << types->itemText(i);
            data << types->itemData(i).toInt();
        }
        QCOMPARE(texts, (QStringList{"Play", "Pause", "Next", "Previous", "Not defined"}));
        QCOMPARE(data, (QList<int>{1, 2, 6, 7, 37}));
        QCOMPARE(types->currentData().toInt(), 37);
        QVERIFY(!d.isStatusShown());
        // not connected: the code editing on the module is off
        QCOMPARE(button(d, "pushButtonLearn"), QStringLiteral("Learn (no master connected)"));
        for (const char *name : {"pushButtonLearn", "pushButtonAddModify", "pushButtonTestCode"})
            QVERIFY(!child<QPushButton>(d, name)->isEnabled());

        QTreeWidget *t = tree(d);
        QCOMPARE(t->topLevelItemCount(), 3);
        QCOMPARE(t->topLevelItem(1)->text(0), module->getIo(1)->getIoText(false, false, false));
        QCOMPARE(t->topLevelItem(0)->childCount(), 2);
        QCOMPARE(t->topLevelItem(0)->child(1)->text(0), QStringLiteral("stop"));
        QCOMPARE(t->topLevelItem(2)->child(0)->text(0), QStringLiteral("mute"));

        // pressing an output marks it, a code switches to editing it
        const QImage hand = QIcon(QStringLiteral(":/Icons/HandSelected")).pixmap(16).toImage();
        QVERIFY(!hand.isNull());
        const auto marked = [&](int i) { return t->topLevelItem(i)->icon(0).pixmap(16).toImage() == hand; };
        d.on_treeWidgetCodeIr_itemPressed(t->topLevelItem(1), 0);
        QVERIFY(marked(1) && !marked(0) && !marked(2));
        QCOMPARE(button(d, "pushButtonAddModify"), QStringLiteral("Add"));
        QTreeWidgetItem *playItem = t->topLevelItem(0)->child(0);
        d.on_treeWidgetCodeIr_itemPressed(playItem, 0);
        QVERIFY(!marked(0) && !marked(1) && !marked(2));
        QCOMPARE(button(d, "pushButtonAddModify"), QStringLiteral("Edit"));
        QCOMPARE(child<QLineEdit>(d, "lineEditNameIr")->text(), QStringLiteral("play"));
        child<QLineEdit>(d, "lineEditNameIr")->setText(QStringLiteral("play all"));
        types->setCurrentIndex(types->findData(1));
        d.on_pushButtonAddModify_clicked();
        QCOMPARE(playItem->text(0), QStringLiteral("play all"));

        deleteByMenu(d, t->topLevelItem(2));  // all codes of the third output
        deleteByMenu(d, t->topLevelItem(0)->child(1));
        QCOMPARE(t->topLevelItem(2)->childCount(), 0);
        QCOMPARE(t->topLevelItem(0)->childCount(), 1);

        child<QLineEdit>(d, "lineEditModuleName")->setText(QStringLiteral("cancelled"));
        clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
    QCOMPARE(module->getName(), QStringLiteral("IR"));
    QCOMPARE(codeNames(static_cast<QIrEmitIo *>(module->getIo(0))), (QStringList{"play", "stop"}));
    QCOMPARE(play->getName(), QStringLiteral("play"));

    folkaz01form d(nullptr, static_cast<QIrEmitIo *>(module->getIo(0)), f.engine());
    QTreeWidget *t = tree(d);
    d.on_treeWidgetCodeIr_itemPressed(t->topLevelItem(0)->child(0), 0);
    child<QLineEdit>(d, "lineEditNameIr")->setText(QStringLiteral("play all"));
    child<QComboBox>(d, "comboBoxTypeIr")->setCurrentIndex(0);
    d.on_pushButtonAddModify_clicked();
    deleteByMenu(d, t->topLevelItem(2));
    child<QLineEdit>(d, "lineEditModuleName")->setText(QStringLiteral("IR 2"));
    child<QLineEdit>(d, "lineEditInputOutput3")->setText(QStringLiteral("hifi"));
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(module->getName(), QStringLiteral("IR 2"));
    QCOMPARE(module->getIo(2)->getName(), QStringLiteral("hifi"));
    // the stored code took the edit and kept its id; deleted codes stay stored
    QCOMPARE(codeNames(static_cast<QIrEmitIo *>(module->getIo(0))), (QStringList{"play all", "stop"}));
    QCOMPARE(static_cast<QIrEmitIo *>(module->getIo(0))->getIrCode(0), play);
    QCOMPARE(play->getButtonKind(), quint16(MyCodeIrClass::ButtonPlay));
    QCOMPARE(static_cast<QIrEmitIo *>(module->getIo(0))->getIrCode(1), stop);
    QCOMPARE(static_cast<QIrEmitIo *>(module->getIo(2))->getNumberOfIrCode(), 0);
    QCOMPARE(f.oif().getGlobalData()->getNumberOfItem(MyGlobalData::TableIrCode), storedCodes);
    QVERIFY(prompts.shown.isEmpty());    VERIFY_NO_DANGLING_REFERENCES(f.oif());
}

// A stored code two outputs share is one code: an edit made under either
// output is what OK keeps, whichever output comes last in the tree.
void TestFolkaz01Form::codeOfTwoOutputsKeepsItsEdit()
{
    for (const int editedOutput : {0, 1}) {
        ParamFormFixture f;
        auto *module = f.addModule<QIrEmitModule>(QBaseModuleDefs::TypeOfolkaz01, kNumber, QVersionNumber(1));
        QVERIFY(module);
        MyCodeIrClass *shared = assign(f.oif(), module, 0, QStringLiteral("power"));
        static_cast<QIrEmitIo *>(module->getIo(1))->addIrCode(shared);
        RecordingPrompts prompts;

        folkaz01form d(nullptr, static_cast<QIrEmitIo *>(module->getIo(0)), f.engine());
        QTreeWidget *t = tree(d);
        QCOMPARE(t->topLevelItem(1)->childCount(), 1);
        d.on_treeWidgetCodeIr_itemPressed(t->topLevelItem(editedOutput)->child(0), 0);
        child<QLineEdit>(d, "lineEditNameIr")->setText(QStringLiteral("tv on"));
        auto *types = child<QComboBox>(d, "comboBoxTypeIr");
        types->setCurrentIndex(types->findData(int(MyCodeIrClass::ButtonNext)));
        d.on_pushButtonAddModify_clicked();
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
        QCOMPARE(d.result(), int(QDialog::Accepted));

        QCOMPARE(shared->getName(), QStringLiteral("tv on"));
        QCOMPARE(shared->getButtonKind(), quint16(MyCodeIrClass::ButtonNext));
        for (int output : {0, 1}) {
            auto *io = static_cast<QIrEmitIo *>(module->getIo(output));
            QCOMPARE(io->getNumberOfIrCode(), 1);
            QCOMPARE(io->getIrCode(0), shared);
        }
    }
}

void TestFolkaz01Form::refusals()
{
    ParamFormFixture f;
    auto *module = f.addModule<QIrEmitModule>(QBaseModuleDefs::TypeOfolkaz01, kNumber, QVersionNumber(1));
    QBaseModule *fan = f.addModule(QBaseModuleDefs::TypeOwej01, 2, QVersionNumber(1));
    QVERIFY(module && fan);
    LocalIo<QIrEmitIo> strayHeld(fan, 0);
    QIrEmitIo &stray = *strayHeld;
    auto *io = static_cast<QIrEmitIo *>(module->getIo(0));
    const struct {
        QIrEmitIo *io;
        MyTreatComPc *engine;
        const char *box;
        const char *log;
    } cases[] = {
        {io, nullptr, nullptr, "No MyTreatComPc provided, abort opening"},
        {nullptr, f.engine(), "Please open a OFOLKAZ01 module", nullptr},
        {&stray, f.engine(), "Please open a OFOLKAZ01 module", nullptr},
    };
    for (const auto &c : cases) {
        RecordingPrompts prompts;
        LogCapture log;
        folkaz01form d(nullptr, c.io, c.engine);
        d.show();
        settle();
        QCOMPARE(prompts.shown, c.box ? QStringList{QString::fromLatin1(c.box)} : QStringList());
        if (c.log)
            QVERIFY(log.contains(QString::fromLatin1(c.log)));
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    // an engine without installation: the names are set, the codes are not
    assign(f.oif(), module, 0, QStringLiteral("kept"));
    MyTreatComPc noInstallation(&f.settings(), nullptr);
    LogCapture log;
    folkaz01form d(nullptr, io, &noInstallation);
    QCOMPARE(tree(d)->topLevelItemCount(), 3);
    deleteByMenu(d, tree(d)->topLevelItem(0));
    child<QLineEdit>(d, "lineEditModuleName")->setText(QStringLiteral("renamed"));
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(log.contains(QStringLiteral(" no linked oif")));
    QCOMPARE(module->getName(), QStringLiteral("renamed"));
    QCOMPARE(codeNames(io), QStringList{"kept"});
}

// A code pressed for editing and then deleted, alone or with its output's
// codes, is no longer edited: Edit finds no code and OK saves the tree as left.
void TestFolkaz01Form::deletingThePressedCodeEndsItsEditing()
{
    const struct {
        int output;  // top-level item deleted from
        int code;    // its code deleted, -1: all its codes
        bool editing; // the pressed code (output 0, code 0) is still edited
        QStringList left;
    } cases[] = {
        {0, 0, false, {"stop"}},
        {0, -1, false, {}},
        {0, 1, true, {"edited"}},
        {2, -1, true, {"edited", "stop"}},
    };
    for (const auto &c : cases) {
        ParamFormFixture f;
        auto *module = f.addModule<QIrEmitModule>(QBaseModuleDefs::TypeOfolkaz01, kNumber, QVersionNumber(1));
        QVERIFY(module);
        assign(f.oif(), module, 0, QStringLiteral("play"));
        assign(f.oif(), module, 0, QStringLiteral("stop"));
        assign(f.oif(), module, 2, QStringLiteral("mute"));
        LogCapture log;
        folkaz01form d(nullptr, static_cast<QIrEmitIo *>(module->getIo(0)), f.engine());
        QTreeWidget *t = tree(d);
        d.on_treeWidgetCodeIr_itemPressed(t->topLevelItem(0)->child(0), 0);
        QTreeWidgetItem *output = t->topLevelItem(c.output);
        deleteByMenu(d, c.code < 0 ? output : output->child(c.code));
        child<QLineEdit>(d, "lineEditNameIr")->setText(QStringLiteral("edited"));
        d.on_pushButtonAddModify_clicked();
        QCOMPARE(log.contains(QStringLiteral("No IR code selected")), !c.editing);
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
        QCOMPARE(codeNames(static_cast<QIrEmitIo *>(module->getIo(0))), c.left);
        VERIFY_NO_DANGLING_REFERENCES(f.oif());
    }
}

// The name of the code that the first link of the first push button plays.
static QString playedByButton(MyOifManager &oif)
{
    for (QBaseModule *module : oif.getModuleList()) {
        if (module->getModuleType() != QBaseModuleDefs::TypeOkew08)
            continue;
        const QBaseIo *input = module->getIoOfKind(QBaseIoDefs::TypeInputIo, 0);
        const auto *ir = input && input->getNumberOfLink() > 0
                             ? dynamic_cast<const QParamLinkIr *>(input->getLink(0)->getParamLink())
                             : nullptr;
        MyCodeIrClass code;
        if (!ir || !oif.getGlobalData()->getIrCodeById(code, ir->getIrCodeOffset()))
            return QStringLiteral("no code");
        return code.getName();
    }
    return QStringLiteral("no button");
}

// A code that a push button's link plays is refused, alone or with all the
// codes of its output, and the refusal names it; a code no link plays goes,
// and the link plays the same code once the file is saved and reopened.
void TestFolkaz01Form::aCodeALinkPlaysStaysTillTheLinkGoes()
{
    const struct {
        bool shared; // "stop" is on the second output too
        int output;  // top-level item deleted from
        int code;    // its code deleted, -1: all its codes
        QString refused;
        QStringList left;
    } cases[] = {
        {false, 0, 1, "stop", {"play", "stop", "next"}},
        {false, 0, -1, "stop", {"play", "stop", "next"}},
        {false, 0, 0, QString(), {"stop", "next"}},
        {false, 0, 2, QString(), {"play", "stop"}},
        // the link plays it on the first output only
        {true, 0, 1, "stop", {"play", "stop", "next"}},
        {true, 1, -1, QString(), {"play", "stop", "next"}},
    };
    for (const auto &c : cases) {
        ParamFormFixture f;
        addMaster(f.oif());
        QBaseModule *buttons = f.addModule(QBaseModuleDefs::TypeOkew08, 0x0401, QVersionNumber(2, 0));
        auto *module = f.addModule<QIrEmitModule>(QBaseModuleDefs::TypeOfolkaz01, kNumber, QVersionNumber(1));
        QVERIFY(buttons && module);
        // numbered as a file's records
        assign(f.oif(), module, 0, QStringLiteral("play"), 0);
        MyCodeIrClass *stop = assign(f.oif(), module, 0, QStringLiteral("stop"), 1);
        assign(f.oif(), module, 0, QStringLiteral("next"), 2);
        if (c.shared)
            static_cast<QIrEmitIo *>(module->getIo(1))->addIrCode(stop);
        MyOifManager &oif = f.oif();
        QBaseIo *input = buttons->getIoOfKind(QBaseIoDefs::TypeInputIo, 0);
        QBaseLink *link = input ? oif.CreateNewLinkItem(input, module->getIo(0)) : nullptr;
        QVERIFY(link);
        auto *ir = new QParamLinkIr;
        ir->setIrCodeOffset(stop->getId());
        link->setParamLink(ir);
        input->addLink(link, false);
        QCOMPARE(playedByButton(oif), QStringLiteral("stop"));

        RecordingPrompts prompts;
        {
            folkaz01form d(nullptr, static_cast<QIrEmitIo *>(module->getIo(0)), f.engine());
            QTreeWidgetItem *output = tree(d)->topLevelItem(c.output);
            deleteByMenu(d, c.code < 0 ? output : output->child(c.code));
            QCOMPARE(prompts.shown, c.refused.isEmpty()
                                        ? QStringList()
                                        : QStringList{c.refused + " is used in links!\nPlease delete link first"});
            clickButton(d, "buttonBox", QDialogButtonBox::Ok);
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        QCOMPARE(codeNames(static_cast<QIrEmitIo *>(module->getIo(0))), c.left);
        MyOifManager reopened;
        QVERIFY(openOifBytesKeepingUnknown(reopened, saveDatedOifBytes(oif)));
        QCOMPARE(playedByButton(reopened), QStringLiteral("stop"));
        VERIFY_NO_DANGLING_REFERENCES(oif);
    }
}

namespace {

// The reference site in a dialog's installation, its IR code named.
struct CodeSite {
    ParamFormFixture f;
    std::unique_ptr<ReferenceSite> site;
    bool build()
    {
        addMaster(f.oif());
        site.reset(new ReferenceSite(&f.oif()));
        if (!site->complete() || !site->nameCodesStationAndContact())
            return false;
        for (MyCodeIrClass *code : site->emitter->getIrCodes())
            code->setName(QStringLiteral("Power"));
        return true;
    }
};

// The name of the code the reference of `kind` held by `holder` names by
// id, or "none".
QString codeNamedBy(MyOifManager &oif, const QString &kind, const QString &holder)
{
    for (const MyReferenceCheck::Finding &f : MyReferenceCheck(oif).references()) {
        MyCodeIrClass code;
        if (f.kind == kind && f.holder == holder && f.target == MyReferenceCheck::TargetIrCodeId)
            return oif.getGlobalData()->getIrCodeById(code, int(f.address)) ? code.getName() : QStringLiteral("none");
    }
    return QStringLiteral("none");
}

} // namespace

// Rows: every reference by id to an IR code the reference check lists on
// the site, with the code's own Delete and its output's "Delete all IR
// codes". The code stays, the refusal names it as used in links, and the
// holder plays the same code after Ok, a save and a reopen.
void TestFolkaz01Form::aCodeTheSiteNamesIsRefusedNamingIt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<bool>("wholeOutput");
    CodeSite s;
    QVERIFY(s.build());
    for (const MyReferenceCheck::Finding &f : MyReferenceCheck(s.f.oif()).references())
        if (f.target == MyReferenceCheck::TargetIrCodeId)
            for (bool wholeOutput : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1: %2, %3")
                                             .arg(f.kind, f.holder, wholeOutput ? "all the output's codes" : "the code")))
                    << f.kind << f.holder << wholeOutput;
}

void TestFolkaz01Form::aCodeTheSiteNamesIsRefusedNamingIt()
{
    QFETCH(QString, kind);
    QFETCH(QString, holder);
    QFETCH(bool, wholeOutput);
    CodeSite s;
    QVERIFY(s.build());
    MyOifManager &oif = s.f.oif();
    const QString played = codeNamedBy(oif, kind, holder);
    QCOMPARE(played, QStringLiteral("Power"));
    RecordingPrompts prompts;
    {
        folkaz01form d(nullptr, s.site->emitter, s.f.engine());
        QTreeWidgetItem *output = nullptr;
        for (int i = 0; i < tree(d)->topLevelItemCount() && !output; ++i)
            if (auto *record = dynamic_cast<MyOfolkazItemIo *>(MyOfolkazBaseItem::of(tree(d)->topLevelItem(i))))
                if (record->getIo() == s.site->emitter)
                    output = tree(d)->topLevelItem(i);
        QVERIFY(output && output->childCount() > 0);
        deleteByMenu(d, wholeOutput ? output : output->child(0));
        QCOMPARE(prompts.shown, QStringList{played + " is used in links!\nPlease delete link first"});
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QCOMPARE(codeNamedBy(oif, kind, holder), played);
    VERIFY_NO_DANGLING_REFERENCES(oif);
    MyOifManager reopened;
    QVERIFY(openOifBytes(reopened, saveOifBytes(oif)));
    VERIFY_NO_DANGLING_REFERENCES(reopened);
    QCOMPARE(codeNamedBy(reopened, kind, holder), played);
}

void TestFolkaz01Form::learnsAndAdds()
{
    EmitterBench b;
    QVERIFY(b.open());
    const QByteArray code = le16s({1000, 1250, 2500, 5000, 125, 65535});
    b.sim->learnedCode = code;
    b.sim->pieces = 3;
    RecordingPrompts prompts;
    folkaz01form d(nullptr, b.io(0), b.f.engine());
    QCOMPARE(button(d, "pushButtonLearn"), QStringLiteral("Learn"));
    QTreeWidget *t = tree(d);
    auto *name = child<QLineEdit>(d, "lineEditNameIr");
    // before any learning Add edits: nothing pressed, nothing happens
    d.on_pushButtonAddModify_clicked();
    QVERIFY(prompts.shown.isEmpty());

    QVERIFY(learn(b, d));
    QCOMPARE(child<QTextEdit>(d, "textEditCode")->toPlainText(), IrLearnFrames::valuesText(code));
    QCOMPARE(child<QTextEdit>(d, "textEditCode")->toPlainText(), QStringLiteral("00800 01000 02000 04000 00100 52428 "));
    QCOMPARE(b.sent(E::COREADLOCALADR), 1);
    QCOMPARE(b.sim->learnStarts, 1);

    // Add needs a name and an output, in one box
    d.on_pushButtonAddModify_clicked();
    QCOMPARE(prompts.shown, QStringList{"Please enter a name for the IR code\nSelect an IR emitter to link the code."});
    prompts.shown.clear();
    d.on_treeWidgetCodeIr_itemPressed(t->topLevelItem(1), 0);
    d.on_pushButtonAddModify_clicked();
    QCOMPARE(prompts.shown, QStringList{"Please enter a name for the IR code"});
    prompts.shown.clear();
    name->setText(QStringLiteral("volume"));
    child<QComboBox>(d, "comboBoxTypeIr")->setCurrentIndex(2);
    d.on_pushButtonAddModify_clicked();
    QVERIFY(prompts.shown.isEmpty());
    QCOMPARE(t->topLevelItem(1)->childCount(), 1);
    QCOMPARE(t->topLevelItem(1)->child(0)->text(0), QStringLiteral("volume"));
    QVERIFY(t->topLevelItem(1)->isExpanded());
    QVERIFY(name->text().isEmpty());
    QVERIFY(child<QTextEdit>(d, "textEditCode")->toPlainText().isEmpty());
    QCOMPARE(child<QComboBox>(d, "comboBoxTypeIr")->currentData().toInt(), 37);
    name->setText(QStringLiteral("again"));
    d.on_pushButtonAddModify_clicked();
    QCOMPARE(prompts.shown, QStringList{"No valid code received"});
    QCOMPARE(t->topLevelItem(1)->childCount(), 1);

    const int before = b.f.oif().getGlobalData()->getNumberOfItem(MyGlobalData::TableIrCode);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(b.io(1)->getNumberOfIrCode(), 1);
    const MyCodeIrClass *added = b.io(1)->getIrCode(0);
    QCOMPARE(added->getName(), QStringLiteral("volume"));
    QCOMPARE(added->getButtonKind(), quint16(MyCodeIrClass::ButtonNext));
    QCOMPARE(added->toByteArray().left(code.size()), code);
    QCOMPARE(added->getRawCodeCount(), quint16(6));
    QCOMPARE(b.f.oif().getGlobalData()->getNumberOfItem(MyGlobalData::TableIrCode), before + 1);
    QVERIFY(added->getId() != 0);
}

// A Learn while a learning runs starts it again; every frame is still taken
// once, so the pieces of the code are not doubled.
void TestFolkaz01Form::secondLearnSubscribesOnce()
{
    EmitterBench b;
    QVERIFY(b.open());
    const QByteArray code = le16s({100, 200, 300, 400, 500, 600});
    b.sim->learnedCode = code;
    b.sim->pieces = 3;
    folkaz01form d(nullptr, b.io(0), b.f.engine());
    auto *learnButton = child<QPushButton>(d, "pushButtonLearn");
    learnButton->click();
    learnButton->click();
    QTRY_COMPARE_WITH_TIMEOUT(d.learnStep(), int(folkaz01form::LearnIdle), 15000);
    QCOMPARE(child<QTextEdit>(d, "textEditCode")->toPlainText(), IrLearnFrames::valuesText(code));
    // learning again: the first piece of the new code starts it afresh
    b.sim->learnedCode = le16s({1250});
    b.sim->pieces = 1;
    QVERIFY(learn(b, d));
    QCOMPARE(child<QTextEdit>(d, "textEditCode")->toPlainText(), QStringLiteral("01000 "));
    // ended: later frames of the module change nothing
    MyFrameDec piece;
    piece.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, E::TXRX_NOADDR_PLAIN, b.module->getSerial(), 0,
                     E::COPARAMIRCODE, QByteArray::fromHex("02010100e803"));
    emit b.f.engine()->transfertFrame(piece);
    QCOMPARE(child<QTextEdit>(d, "textEditCode")->toPlainText(), QStringLiteral("01000 "));
}

// The module's table holds 128 codes; a 129th would be left out of it when
// written, so Add refuses it.
void TestFolkaz01Form::addRefusesA129thCode()
{
    EmitterBench b;
    QVERIFY(b.open());
    for (int i = 0; i < QIrEmitModule::kMaxCodes; ++i)
        assign(b.f.oif(), b.module, i % 3, QStringLiteral("code %1").arg(i));
    b.sim->learnedCode = le16s({1000});
    RecordingPrompts prompts;
    folkaz01form d(nullptr, b.io(0), b.f.engine());
    QVERIFY(learn(b, d));
    QTreeWidget *t = tree(d);
    d.on_treeWidgetCodeIr_itemPressed(t->topLevelItem(2), 0);
    child<QLineEdit>(d, "lineEditNameIr")->setText(QStringLiteral("one more"));
    d.on_pushButtonAddModify_clicked();
    QCOMPARE(prompts.shown.size(), 1);
    QVERIFY(prompts.shown.first().contains(QStringLiteral("128")));
    QCOMPARE(t->topLevelItem(2)->childCount(), 42);
    // with one code deleted there is room again
    deleteByMenu(d, t->topLevelItem(0)->child(0));
    d.on_treeWidgetCodeIr_itemPressed(t->topLevelItem(2), 0);
    d.on_pushButtonAddModify_clicked();
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(t->topLevelItem(2)->childCount(), 43);
}

void TestFolkaz01Form::learningWithoutAnswer()
{
    EmitterBench b;
    QVERIFY(b.open());
    b.sim->failAt(E::COREADLOCALADR, 1, SimBusModule::Failure::NoAnswer, 4);
    folkaz01form d(nullptr, b.io(0), b.f.engine());
    QVERIFY(learn(b, d));
    QCOMPARE(child<QTextEdit>(d, "textEditCode")->toPlainText(),
             QStringLiteral("No answer from module %1.").arg(b.module->getModuleDescription(false, false)));
    QCOMPARE(b.sim->learnStarts, 0);
}

void TestFolkaz01Form::closedWhileLearningTells_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("byCancel");
    for (bool started : {false, true})
        for (bool byCancel : {true, false})
            QTest::addRow("%s, %s", started ? "learning started" : "before the module answered",
                          byCancel ? "Cancel" : "the window's close")
                << started << byCancel;
}

// Learn pressed, then the dialog ended before the module answered or while
// it waits for the remote control's code: the learning ends with the
// dialog, the installer is told, and no learning start goes afterwards.
void TestFolkaz01Form::closedWhileLearningTells()
{
    QFETCH(bool, started);
    QFETCH(bool, byCancel);
    EmitterBench b;
    QVERIFY(b.open());
    b.sim->pieces = 0;
    RecordingPrompts prompts;
    {
        folkaz01form d(nullptr, b.io(0), b.f.engine());
        d.show();
        child<QPushButton>(d, "pushButtonLearn")->click();
        if (started)
            QTRY_COMPARE_WITH_TIMEOUT(d.learnStep(), int(folkaz01form::LearnWaitCode), 15000);
        else
            QCOMPARE(d.learnStep(), int(folkaz01form::LearnWaitHello));
        if (byCancel)
            clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
        else
            d.close();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(d.learnStep(), int(folkaz01form::LearnIdle));
    }
    const QString module = b.module->getModuleDescription(false, false);
    QCOMPARE(prompts.shown,
             QStringList{started ? QStringLiteral("The learning of an IR code by %1 ended with the dialog: it was "
                                                  "closed before the remote control's code came, and no code was "
                                                  "taken.")
                                       .arg(module)
                                 : QStringLiteral("The learning of an IR code by %1 did not start: the dialog was "
                                                  "closed before the module answered.")
                                       .arg(module)});
    QTest::qWait(1500);
    QCOMPARE(b.sim->learnStarts, started ? 1 : 0);
}

void TestFolkaz01Form::testsWithTheInstallationTable()
{
    EmitterBench b;
    QVERIFY(b.open());
    assign(b.f.oif(), b.module, 0, QStringLiteral("first"), 4);
    assign(b.f.oif(), b.module, 2, QStringLiteral("second"), 5);
    RecordingPrompts prompts;
    folkaz01form d(nullptr, b.io(0), b.f.engine());
    QTreeWidget *t = tree(d);
    // an output is only selected
    t->setCurrentItem(t->topLevelItem(1));
    d.on_pushButtonTestCode_clicked();
    QCOMPARE(button(d, "pushButtonAddModify"), QStringLiteral("Add"));
    QVERIFY(!d.isStatusShown());

    t->setCurrentItem(t->topLevelItem(2)->child(0));
    d.on_pushButtonTestCode_clicked();
    QVERIFY(d.isStatusShown());
    QCOMPARE(d.statusText(), QStringLiteral("Checking IR code"));
    QTRY_COMPARE_WITH_TIMEOUT(b.sim->emits.size(), 1, 20000);
    // the emit's acknowledgement reads as the code write's, on a link that
    // gave the write exactly its own answers: it is the emit's
    QTRY_VERIFY_WITH_TIMEOUT(!d.isStatusShown(), 10000);
    QVERIFY(d.statusText() != emitNotKnown(b.module));
    const QByteArray table = b.module->getFatAndCodeTable(&b.f.oif());
    QCOMPARE(b.sim->irMemory().left(table.size()), table);
    const QByteArray emitted = b.sim->emits.first();
    QCOMPARE(emitted.mid(1), QByteArray::fromHex("022300050000"));
    QVERIFY(prompts.shown.isEmpty());
    // the counter moves on with each emit
    d.on_pushButtonTestCode_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(b.sim->emits.size(), 2, 20000);
    QCOMPARE(quint8(b.sim->emits.at(1).at(0)), quint8(emitted.at(0) + 1));
}

// A code two outputs share has a record on each since the save: testing it
// on the first output plays the number its entry there holds.
void TestFolkaz01Form::aSharedCodeTestsUnderItsOutputsOwnRecord()
{
    EmitterBench b;
    QVERIFY(b.open());
    MyCodeIrClass *shared = assign(b.f.oif(), b.module, 0, QStringLiteral("shared"), 3);
    b.io(2)->addIrCode(shared);
    // as the save numbered them: record 1 on the first output, 3 on the last
    b.io(0)->setIrCodeRecord(shared->getId(), 1);
    b.io(2)->setIrCodeRecord(shared->getId(), 3);
    RecordingPrompts prompts;
    folkaz01form d(nullptr, b.io(0), b.f.engine());
    QTreeWidget *t = tree(d);
    t->setCurrentItem(t->topLevelItem(0)->child(0));
    d.on_pushButtonTestCode_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(b.sim->emits.size(), 1, 20000);
    QCOMPARE(playedCode(b.sim->irMemory(), b.sim->emits.first()), shared->toByteArray().left(6));
}

void TestFolkaz01Form::testAfterAnAddAsksOnceAndWritesTheTestTable()
{
    EmitterBench b;
    QVERIFY(b.open());
    assign(b.f.oif(), b.module, 0, QStringLiteral("stored"), 9);
    b.sim->learnedCode = le16s({1000, 2000});
    RecordingPrompts prompts;
    folkaz01form d(nullptr, b.io(0), b.f.engine());
    QTreeWidget *t = tree(d);
    QVERIFY(learn(b, d));
    d.on_treeWidgetCodeIr_itemPressed(t->topLevelItem(1), 0);
    child<QLineEdit>(d, "lineEditNameIr")->setText(QStringLiteral("new"));
    d.on_pushButtonAddModify_clicked();
    QTreeWidgetItem *added = t->topLevelItem(1)->child(0);
    QVERIFY(added);

    // declined: nothing is written, and the question comes again
    prompts.answer = QMessageBox::No;
    t->setCurrentItem(added);
    d.on_pushButtonTestCode_clicked();
    QCOMPARE(prompts.shown.size(), 1);
    QVERIFY(prompts.shown.first().startsWith(QStringLiteral("The content of the module '%1' will be modified")
                                                  .arg(b.module->getModuleDescription(false, false))));
    QVERIFY(!d.isStatusShown());
    prompts.answer = QMessageBox::Yes;
    d.on_pushButtonTestCode_clicked();
    QCOMPARE(prompts.shown.size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(b.sim->emits.size(), 1, 20000);
    QCOMPARE(b.sim->emits.first().mid(1), QByteArray::fromHex("012300010000"));
    MyCodeIrClass code;
    code.setRawCode(le16s({1000, 2000}));
    const QByteArray table = b.module->getFatAndCodeTableOfCode(code, 1);
    QCOMPARE(b.sim->irMemory().left(table.size()), table);
    QTRY_VERIFY_WITH_TIMEOUT(!d.isStatusShown(), 10000);
    QVERIFY(d.statusText() != emitNotKnown(b.module));

    // the stored code is tested from the test table too, without a question
    t->setCurrentItem(t->topLevelItem(0)->child(0));
    d.on_pushButtonTestCode_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(b.sim->emits.size(), 2, 20000);
    QCOMPARE(b.sim->emits.at(1).mid(1), QByteArray::fromHex("002300010000"));
    QCOMPARE(prompts.shown.size(), 2);
}

// Codes added with OK have their numbers at once: in a later opening,
// before any save, Test writes the installation's table and the module plays
// the code tested, not another one added with it.
void TestFolkaz01Form::codesAddedBeforeTheSavePlayAsTested_data()
{
    QTest::addColumn<QList<int>>("stored");   // numbers of codes the file gave output 0
    QTest::addColumn<int>("outputA");
    QTest::addColumn<int>("outputB");
    QTest::newRow("two codes on one output") << QList<int>{} << 0 << 0;
    QTest::newRow("two codes on two outputs") << QList<int>{} << 0 << 2;
    QTest::newRow("beside codes of the file") << QList<int>{0, 1} << 1 << 1;
}

void TestFolkaz01Form::codesAddedBeforeTheSavePlayAsTested()
{
    QFETCH(QList<int>, stored);
    QFETCH(int, outputA);
    QFETCH(int, outputB);
    EmitterBench b;
    QVERIFY(b.open());
    for (int number : stored)
        assign(b.f.oif(), b.module, 0, QStringLiteral("file %1").arg(number), number);
    const QByteArray codeA = le16s({1000, 2000, 3000});
    const QByteArray codeB = le16s({4000, 500, 600, 700});
    {
        RecordingPrompts prompts;
        folkaz01form d(nullptr, b.io(0), b.f.engine());
        QTreeWidget *t = tree(d);
        for (const auto &add : {qMakePair(codeA, outputA), qMakePair(codeB, outputB)}) {
            b.sim->learnedCode = add.first;
            QVERIFY(learn(b, d));
            d.on_treeWidgetCodeIr_itemPressed(t->topLevelItem(add.second), 0);
            child<QLineEdit>(d, "lineEditNameIr")->setText(add.first == codeA ? QStringLiteral("A")
                                                                               : QStringLiteral("B"));
            d.on_pushButtonAddModify_clicked();
            QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.shown.join(", ")));
        }
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    const MyCodeIrClass *a = b.io(outputA)->getIrCodes().value(b.io(outputA)->getNumberOfIrCode() - (outputA == outputB ? 2 : 1));
    const MyCodeIrClass *bCode = b.io(outputB)->getIrCodes().last();
    QVERIFY(a && bCode);
    QCOMPARE(a->getName(), QStringLiteral("A"));
    QCOMPARE(bCode->getName(), QStringLiteral("B"));

    RecordingPrompts prompts;
    folkaz01form d(nullptr, b.io(0), b.f.engine());
    QTreeWidget *t = tree(d);
    QTreeWidgetItem *item = t->topLevelItem(outputB)->child(t->topLevelItem(outputB)->childCount() - 1);
    QCOMPARE(item->text(0), QStringLiteral("B"));
    t->setCurrentItem(item);
    d.on_pushButtonTestCode_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(b.sim->emits.size(), 1, 20000);
    QVERIFY(prompts.shown.isEmpty());
    const QByteArray table = b.module->getFatAndCodeTable(&b.f.oif());
    QCOMPARE(b.sim->irMemory().left(table.size()), table);
    QCOMPARE(playedCode(b.sim->irMemory(), b.sim->emits.first()), codeB);
    // every code has a number of its own
    QVERIFY(a->getOv2Offset() != bCode->getOv2Offset());
    for (int number : stored)
        QVERIFY(bCode->getOv2Offset() != number && a->getOv2Offset() != number);
}

// Each way a test can fail leaves its reason in the status bar, and the
// dialog no longer listens: a late acknowledgement hides nothing.
void TestFolkaz01Form::failedTestsSayWhy()
{
    EmitterBench b;
    QVERIFY(b.open());
    assign(b.f.oif(), b.module, 0, QStringLiteral("code"), 3);
    folkaz01form d(nullptr, b.io(0), b.f.engine());
    QTreeWidget *t = tree(d);
    t->setCurrentItem(t->topLevelItem(0)->child(0));
    const MyFrameDec lateAck = frameFrom(0x18, b.module->getSerial(), E::COACKN);
    const auto failedAndDeaf = [&](const char *what) {
        if (!d.isStatusShown() || !d.statusText().startsWith(QStringLiteral("IR code test failed")))
            return qWarning() << what << d.statusText(), false;
        emit b.f.engine()->transfertFrame(lateAck);
        emit b.f.engine()->endofSubTask(MyTreatComPc::TaskOk);
        const int emits = b.sim->emits.size();
        QTest::qWait(300);
        return d.isStatusShown() && b.sim->emits.size() == emits;
    };

    // the engine refuses to start: the module is away
    b.module->setAway(true);
    d.on_pushButtonTestCode_clicked();
    QVERIFY(failedAndDeaf("refused start"));
    b.module->setAway(false);

    // the module refuses the first block written
    b.sim->failAt(E::COPARAMIRCODE, 2, SimBusModule::Failure::Refuse);
    d.on_pushButtonTestCode_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(d.statusText().startsWith(QStringLiteral("IR code test failed")), 20000);
    QCOMPARE(b.sim->emits.size(), 0);
    QVERIFY(failedAndDeaf("failed write"));

    // the emit is never acknowledged; another module's acknowledgement is not its own
    QTest::qWait(3000);  // the refused block's resends are over
    b.sim->answerEmits = false;
    d.on_pushButtonTestCode_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(b.sim->emits.size(), 1, 20000);
    QCOMPARE(d.statusText(), QStringLiteral("Testing IR code"));
    emit b.f.engine()->transfertFrame(frameFrom(0x18, b.module->getSerial() + 1, E::COACKN));
    QVERIFY(d.isStatusShown());
    QTRY_VERIFY_WITH_TIMEOUT(d.statusText().startsWith(QStringLiteral("IR code test failed")), 20000);
    QVERIFY(failedAndDeaf("emit time-out"));
}

void TestFolkaz01Form::piecesAreTakenOnceInTheirTurn_data()
{
    QTest::addColumn<QByteArrayList>("pieces"); // data of each COPARAMIRCODE the module sends
    QTest::addColumn<QString>("shown");
    const QString waiting = QStringLiteral("Learning IR code from remote control \n\nPress a key on the remote control.");
    QTest::newRow("in turn") << QByteArrayList{"020103006400", "02020300c800", "020303002c01"} << "00080 00160 00240 ";
    QTest::newRow("a piece repeated") << QByteArrayList{"020103006400", "02020300c800", "02020300c800", "020303002c01"}
                                      << "00080 00160 00240 ";
    QTest::newRow("the first piece again starts afresh")
        << QByteArrayList{"020103006400", "020103006400", "02020300c800", "020303002c01"} << "00080 00160 00240 ";
    QTest::newRow("a piece missing") << QByteArrayList{"020103006400", "020303002c01"} << waiting;
    QTest::newRow("a piece cut short") << QByteArrayList{"020103006400", "02020300c8", "020303002c01"} << waiting;
}

// The pieces of a learned code as the bus hands them over: a piece is taken
// once, in its turn and whole, or the code is not complete.
void TestFolkaz01Form::piecesAreTakenOnceInTheirTurn()
{
    QFETCH(QByteArrayList, pieces);
    QFETCH(QString, shown);
    EmitterBench b;
    QVERIFY(b.open());
    b.sim->pieces = 0;
    folkaz01form d(nullptr, b.io(0), b.f.engine());
    child<QPushButton>(d, "pushButtonLearn")->click();
    QTRY_COMPARE_WITH_TIMEOUT(d.learnStep(), int(folkaz01form::LearnWaitCode), 15000);
    for (const QByteArray &data : pieces) {
        MyFrameDec piece;
        piece.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, E::TXRX_NOADDR_PLAIN, b.module->getSerial(), 0,
                         E::COPARAMIRCODE, QByteArray::fromHex(data));
        emit b.f.engine()->transfertFrame(piece);
    }
    QCOMPARE(child<QTextEdit>(d, "textEditCode")->toPlainText(), shown);
    QCOMPARE(d.learnStep(), int(shown == QLatin1String("00080 00160 00240 ") ? folkaz01form::LearnIdle
                                                                             : folkaz01form::LearnWaitCode));
}

// Learning over a bad bus: the code shown and taken is the remote
// control's, whole, or no code at all with the reason; a piece repeated or
// cut short by the bus is not taken into the code.
void TestFolkaz01Form::learnUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    EmitterBench b;
    QVERIFY(b.open(true));
    const QByteArray code = le16s({1000, 1250, 2500, 5000, 125, 65535});
    b.sim->learnedCode = code;
    b.sim->pieces = 3;
    // the master goes away at the learning start
    applyBadBusFault(b.f.master(), fault, 2);
    b.f.master().restartFaultCount();
    EngineHold hold(b.f.engine());
    folkaz01form d(nullptr, b.io(0), b.f.engine());
    int pieces = 0;
    const QMetaObject::Connection counting =
        QObject::connect(b.f.engine(), &MyTreatComPc::transfertFrame, &d, [&](const MyFrameDec &frame) {
            pieces += frame.getCommand() == E::COPARAMIRCODE ? 1 : 0;
        });
    child<QPushButton>(d, "pushButtonLearn")->click();
    // ended, or waiting for a key once every piece the module sent is in
    const bool ended = QTest::qWaitFor(
        [&] { return d.learnStep() == folkaz01form::LearnIdle || (d.learnStep() == folkaz01form::LearnWaitCode && pieces >= 3); },
        20000);
    const QString shown = child<QTextEdit>(d, "textEditCode")->toPlainText();
    qInfo().noquote() << "TABLE IR learning |" << QTest::currentDataTag() << "|"
                      << (ended ? (d.learnStep() == folkaz01form::LearnIdle ? "ended" : "waits for a key") : "did not end")
                      << "|" << shown.simplified();
    QVERIFY(ended);
    QObject::disconnect(counting);
    if (d.learnStep() == folkaz01form::LearnIdle)
        QVERIFY_LET_GO(hold, b.f.master());
    const QString values = IrLearnFrames::valuesText(code);
    if (endsAsOnASteadyLink(fault))
        QCOMPARE(shown, values);
    if (shown == values)
        return;
    // no code is taken: Add says so
    QVERIFY2(shown.startsWith(QLatin1String("No answer from module")) || shown.startsWith(QLatin1String("Learning IR code")),
             qPrintable(shown));
    if (fault == BadBusFault::MasterGone)
        QVERIFY2(shown.contains(QLatin1String("connection to the master was lost")), qPrintable(shown));
    RecordingPrompts prompts;
    d.on_treeWidgetCodeIr_itemPressed(tree(d)->topLevelItem(1), 0);
    child<QLineEdit>(d, "lineEditNameIr")->setText(QStringLiteral("volume"));
    d.on_pushButtonAddModify_clicked();
    QCOMPARE(prompts.shown, QStringList{"No valid code received"});
    QCOMPARE(tree(d)->topLevelItem(1)->childCount(), 0);
}

// Testing a stored code over a bad bus: the code is written and emitted,
// acknowledged each time, or the status bar says what failed; the
// installation is never changed.
void TestFolkaz01Form::testCodeUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    EmitterBench b;
    QVERIFY(b.open(true));
    assign(b.f.oif(), b.module, 0, QStringLiteral("code"), 3);
    const QByteArray table = b.module->getFatAndCodeTable(&b.f.oif());
    // the master goes away at the emit: after the hello, one read, the
    // blocks written and the end of the write
    const int emitFrame = 1 + 1 + (table.size() + 127) / 128 + 1 + 1;
    applyBadBusFault(b.f.master(), fault, emitFrame);
    b.f.master().restartFaultCount();
    b.f.oif().setModified(false);
    RecordingPrompts prompts;
    EngineHold hold(b.f.engine());
    folkaz01form d(nullptr, b.io(0), b.f.engine());
    tree(d)->setCurrentItem(tree(d)->topLevelItem(0)->child(0));
    d.on_pushButtonTestCode_clicked();
    // a bus that answers each first try only with its retry takes a retry
    // period for every frame of the write
    const bool ended = QTest::qWaitFor(
        [&] {
            return !d.isStatusShown() || d.statusText().startsWith(QLatin1String("IR code test failed"))
                || d.statusText() == emitNotKnown(b.module);
        },
        120000);
    const bool done = ended && !d.isStatusShown();
    // the emit answered only as the write before it was, on a link that
    // lost or doubled an answer: not told as done
    const bool notKnown = ended && d.statusText() == emitNotKnown(b.module);
    qInfo().noquote() << "TABLE IR code test |" << QTest::currentDataTag() << "|"
                      << (ended ? (done ? "written and emitted" : d.statusText()) : "did not end: " + d.statusText());
    QVERIFY2(ended, qPrintable(d.statusText()));
    // where the write had exactly its own answers, the emit's is its own
    if (endsAsOnASteadyLink(fault))
        QVERIFY(done);
    if (notKnown) {
        QCOMPARE(b.sim->irMemory().left(table.size()), table);
        QVERIFY(b.sim->emits.size() <= 1);
    }
    if (done) {
        QCOMPARE(b.sim->irMemory().left(table.size()), table);
        // an answer after the retry makes the engine resend the emit,
        // which the module executes again: the same code, twice at most
        const int emits = b.sim->emits.size();
        if (fault == BadBusFault::Stale)
            QVERIFY2(emits == 1 || emits == 2, qPrintable(QString::number(emits)));
        else
            QCOMPARE(emits, 1);
        for (const QByteArray &emitted : qAsConst(b.sim->emits))
            QCOMPARE(emitted.mid(1), QByteArray::fromHex("002300030000"));
    }
    if (fault == BadBusFault::MasterGone) {
        QVERIFY(!done);
        QCOMPARE(d.statusText(), QStringLiteral("IR code test failed: the connection to the master was lost"));
        QCOMPARE(b.f.master().receivedFrames().last().getCommand(), int(E::COIRACTION));
    }
    QVERIFY(prompts.shown.isEmpty());
    QVERIFY(!b.f.oif().isModified());
    QVERIFY_LET_GO(hold, b.f.master());
}

// The write's last frame is answered only at its retry, and the bus repeats
// that acknowledgement as the next frame reaches the module, while the emit itself
// goes unanswered: the module's acknowledgement of the write is no answer to
// the emit, and the test fails as for any emit left unanswered.
void TestFolkaz01Form::anEarlierAcknowledgementRepeatedIsNotTheEmits()
{
    EmitterBench b;
    QVERIFY(b.open());
    assign(b.f.oif(), b.module, 0, QStringLiteral("code"), 3);
    const QByteArray table = b.module->getFatAndCodeTable(&b.f.oif());
    // one block read back, the blocks written, then the end of the write
    const int endOfWrite = 1 + (table.size() + 127) / 128 + 1;
    b.sim->failAt(E::COPARAMIRCODE, endOfWrite, SimBusModule::Failure::NoAnswer);
    b.sim->answerEmits = false;
    // the repeat comes as the next frame reaches the module: the emit, or
    // the version request the engine asks before it
    bool repeated = false;
    QObject::connect(&b.f.master(), &MasterSimulator::frameReceived, &b.f.master(), [&](const MyFrameDec &request) {
        if (!repeated && (request.getCommand() == E::COIRACTION || request.getCommand() == E::COASKVERSION)) {
            repeated = true;
            b.f.master().sendFrame(acknowledgementOf(b.module, request));
        }
    });
    folkaz01form d(nullptr, b.io(0), b.f.engine());
    tree(d)->setCurrentItem(tree(d)->topLevelItem(0)->child(0));
    d.on_pushButtonTestCode_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(!d.isStatusShown() || d.statusText().startsWith(QLatin1String("IR code test failed")),
                             30000);
    QVERIFY(repeated);
    QCOMPARE(b.sim->framesOf(E::COPARAMIRCODE), endOfWrite + 1);
    QCOMPARE(b.sim->emits.size(), 1);
    QVERIFY(d.isStatusShown());
    QCOMPARE(d.statusText(),
             QStringLiteral("IR code test failed: no answer from module %1").arg(b.module->getModuleDescription(false, false)));
}

// The code write answered at every first try; the emit is lost before the
// module and the bus repeats the write's last acknowledgement: the module is
// asked first, the repeat is the write's, and the test fails as for any emit
// left unanswered; nothing emits twice.
void TestFolkaz01Form::aRepeatOfTheWritesAcknowledgementIsNoAnswerOfTheEmit()
{
    EmitterBench b;
    QVERIFY(b.open());
    assign(b.f.oif(), b.module, 0, QStringLiteral("code"), 3);
    RepeatedAcknowledgement bus(
        b.f.engine(), b.f.master(), b.module->getSerial(),
        [](const MyFrameDec &frame) { return frame.getCommand() == E::COIRACTION; }, false);
    bus.loseNextRequest();
    folkaz01form d(nullptr, b.io(0), b.f.engine());
    tree(d)->setCurrentItem(tree(d)->topLevelItem(0)->child(0));
    d.on_pushButtonTestCode_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(bus.repeated(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!d.isStatusShown() || d.statusText() != QLatin1String("Testing IR code"), 30000);
    QVERIFY(d.isStatusShown());
    QCOMPARE(d.statusText(),
             QStringLiteral("IR code test failed: no answer from module %1").arg(b.module->getModuleDescription(false, false)));
    QVERIFY(b.sim->emits.isEmpty());
    QCOMPARE(bus.tries(), 1);
}

// A frame to the module answered only at its retry, then Learn: the bus
// repeats that acknowledgement as the next frame reaches the module, while
// the start itself is lost. The module does not learn; the dialog says so.
void TestFolkaz01Form::anEarlierAcknowledgementRepeatedIsNotTheLearningStarts()
{
    EmitterBench b;
    QVERIFY(b.open());
    b.sim->learnedCode = le16s({1000});
    b.sim->answerLearnStarts = false;
    b.sim->failAt(E::COPARAMIRCODE, 1, SimBusModule::Failure::NoAnswer);
    // the repeat comes as the next frame reaches the module: the start of
    // the learning, or the version request the engine asks before it
    bool repeated = false;
    QObject::connect(&b.f.master(), &MasterSimulator::frameReceived, &b.f.master(), [&](const MyFrameDec &request) {
        const bool learnStart = request.getCommand() == E::COPARAMIRCODE && request.getData() == QByteArray(1, '\x01');
        if (repeated || !(learnStart || request.getCommand() == E::COASKVERSION))
            return;
        repeated = true;
        b.f.master().sendFrame(acknowledgementOf(b.module, request));
    });
    folkaz01form d(nullptr, b.io(0), b.f.engine());
    // the end of a code write, its first try lost
    bool acknowledged = false;
    const QMetaObject::Connection answers = QObject::connect(
        b.f.engine(), &MyTreatComPc::newFrameReceived, &d,
        [&](const MyFrameDec &frame) { acknowledged = acknowledged || frame.getCommand() == E::COACKN; });
    MyFrameDec sent;
    QCOMPARE(b.f.engine()->sendFrameToModule(E::COPARAMIRCODE, b.module, QByteArray(1, '\x08'),
                                             MyTreatComPc::retryParams(30, 2, E::COACKN), sent),
             MyTreatComPc::NoError);
    QTRY_VERIFY_WITH_TIMEOUT(acknowledged, 10000);
    QObject::disconnect(answers);
    QCOMPARE(b.sim->framesOf(E::COPARAMIRCODE), 2);
    QVERIFY(learn(b, d));
    QVERIFY(repeated);
    QCOMPARE(child<QTextEdit>(d, "textEditCode")->toPlainText(),
             QStringLiteral("No answer from module %1.").arg(b.module->getModuleDescription(false, false)));
}

QTEST_MAIN(TestFolkaz01Form)
#include "tst_folkaz01form.moc"
