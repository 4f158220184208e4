// The "Test mode" entry of a Modbus interface module, from the window's
// tree to the simulated master: the live test opens on the interface's own
// line at slave id 0, clears the module once, reads the device and loads
// the module's configuration again when it closes.
#include "ui_mainwindow.h"
#include "treefixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QComboBox>
#include <QSpinBox>

#include "ModuleObj/myvoxal02module.h"
#include "containers/mymodbusitems/mymodbusregitem.h"
#include "mastersimulator.h"
#include "mymodbustestdialog.h"
#include "simcertificates.h"
#include "simmodbusinterface.h"
#include "windowmasterlink.h"

using E = MyFrameDecEnum;

namespace {

// Upper bound in milliseconds for one wait. QTest::qWaitFor returns as soon as its condition
// holds, so only a failing run spends the whole time.
constexpr int kWaitMs = 15000;

QString statusOf(QDialog *dialog) { return dialog->findChild<QLabel *>(QStringLiteral("lbStatus"))->text(); }

} // namespace

class TestMainWindowModbusTest : public QObject {
    Q_OBJECT
    QScopedPointer<QTemporaryDir> m_home;
    // Shared by the whole class: generated once in initTestCase, while the home directory is
    // renewed for each test.
    SimCertificates m_certs;

    bool connectWindow(MainWindow &window, MasterSimulator &master, quint32 serial)
    {
        return connectWindowToMaster(window, master, m_certs, serial, kWaitMs);
    }

private slots:
    // QtTest runs this once before the first test. The CA has to be registered before a window
    // connects to the simulated master.
    void initTestCase()
    {
        QVERIFY2(m_certs.generate(), qPrintable(m_certs.errorString()));
        MyOvFtdi::setCaCertificates({m_certs.caCertificate()});
    }
    void init()
    {
        m_home.reset(new QTemporaryDir);
        prepareTreeHome(*m_home);
    }
    // Runs even when a QVERIFY has left the test early. The dialog runner captures locals of the
    // test by reference, so it must be gone before anything else can call it.
    void cleanup()
    {
        ObjectEditors::setDialogRunner(nullptr);
        OvClock::reset();
        m_home.reset();
    }

    void testModeEntryOpensTheLiveTest()
    {
        LogCapture log;
        // Declared before the window that keeps a pointer to it: locals are destroyed in reverse
        // order, so the window goes first.
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MasterSimulator master;
        QVERIFY(connectWindow(window, master, 0x52000052));
        MyOifManager *oif = window.installation();
        QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOvoxal02, 5, QVersionNumber(1, 0), 0));
        auto *interfaceModule = dynamic_cast<MyVoxAl02Module *>(oif->getModuleList().last());
        QVERIFY(interfaceModule);
        // a line the device answers on only when the dialog takes the
        // interface's own settings
        MyModbusSlaveSerialConfigItem line = interfaceModule->getParam().getSerialConfig();
        // The change is made on a local copy and reaches the module only through setSerialConfig
        // below.
        line.setBaudrate(19200);
        interfaceModule->getParam().setSerialConfig(line);
        // Takes the serial number of the interface module, which ties the simulated hardware to
        // the entry in the installation.
        auto *sim = new SimModbusInterface(interfaceModule->getSerial(), 0x0205);
        sim->device.slaveId = 0;
        sim->device.baudrate = line.getBaudrate();
        sim->device.dataBits = line.getDataBits();
        sim->device.parity = line.getParity();
        sim->device.stopBits = line.getStopBits();
        sim->holdingRegisters()[12] = 0x1234;
        master.addModule(sim);
        window.drawTrees();

        // Filled by position: 0 is the dialog's class name, 1 the outcome of the clearing, 2 the
        // text of the values read. A missing entry reads as an empty string through value().
        QStringList seen;
        int clearsWhileOpen = -1;
        bool sawResetBox = false;
        bool readEnabled = false, readAnswered = false;
        // Stands in for running the dialog modally; the waits inside keep the event loop turning.
        // Results are stored and checked after the menu returns, because QVERIFY leaves with a
        // bare return, which a lambda returning an int cannot do.
        ObjectEditors::setDialogRunner([&](QDialog *dialog) {
            seen << QString::fromLatin1(dialog->metaObject()->className());
            dialog->show();
            const bool cleared =
                QTest::qWaitFor([&] { return statusOf(dialog).contains(QLatin1String("has been cleared.")); }, kWaitMs);
            // On a timeout the last status text is kept instead, so the failed comparison shows
            // where the dialog got stuck.
            seen << (cleared ? QStringLiteral("cleared") : statusOf(dialog));
            // Sampled before Close is clicked, so that it covers only the frames sent while the
            // dialog was open.
            clearsWhileOpen = sim->configFrames(true);
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("cbRegType"));
            types->setCurrentIndex(types->findData(int(MyModbusRegItem::RegTypeHolding)));
            dialog->findChild<QLineEdit *>(QStringLiteral("addressLineEdit"))->setText(QStringLiteral("12"));
            dialog->findChild<QSpinBox *>(QStringLiteral("sbNbrItems"))->setValue(1);
            auto *read = dialog->findChild<QPushButton *>(QStringLiteral("pbRead"));
            // click() does nothing on a disabled button, so the read has to wait until the dialog
            // enables it.
            readEnabled = QTest::qWaitFor([&] { return read->isEnabled(); }, kWaitMs);
            read->click();
            readAnswered = QTest::qWaitFor([&] { return statusOf(dialog).contains(QLatin1String("read...")); }, kWaitMs);
            seen << dialog->findChild<QLabel *>(QStringLiteral("readValues"))->text();
            // Closing waits for the reset in its own box; should the answer
            // never come, the box is cancelled so that the test goes on.
            QTimer::singleShot(0, dialog, [&, dialog] {
                // Queued before the click on Close, this runs in the event loop of the waiting
                // box, while the box still exists.
                sawResetBox = dialog->findChild<QMessageBox *>(QStringLiteral("resetWaitBox")) != nullptr;
            });
            QTimer::singleShot(kWaitMs, dialog, [dialog] {
                if (auto *box = dialog->findChild<QMessageBox *>(QStringLiteral("resetWaitBox")))
                    box->reject();
            });
            dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Close)->click();
            return dialog->result();
        });

        // The module's item may sit in either tree, so the input tree is searched when the output
        // tree has none.
        MyTreeWidget *tree = window.form()->outputTree;
        QTreeWidgetItem *item = tree->findItemByNodeType(2, static_cast<QBaseModule *>(interfaceModule));
        if (!item) {
            tree = window.form()->inputTree;
            item = tree->findItemByNodeType(2, static_cast<QBaseModule *>(interfaceModule));
        }
        QVERIFY(item);
        // The dialog runner has finished by the time this returns, so the recorded results can be
        // checked from here on.
        const QStringList entries = openMenu(window, tree, item, QStringLiteral("Test mode"));
        QVERIFY2(entries.contains(QStringLiteral("Test mode")), qPrintable(entries.join('|')));

        QCOMPARE(seen.value(0), QStringLiteral("MyModbusTestDialog"));
        QCOMPARE(seen.value(1), QStringLiteral("cleared"));
        QVERIFY(readEnabled);
        QVERIFY(readAnswered);
        // Register 12 was set to 0x1234, which is 4096 + 512 + 48 + 4 = 4660; the address is shown
        // padded to four digits.
        QVERIFY2(seen.value(2).contains(QLatin1String("H0012: 4660 (0x1234)")), qPrintable(seen.value(2)));
        QCOMPARE(clearsWhileOpen, 1);
        QVERIFY(sawResetBox);
        // Checked after closing: one configuration frame has arrived and the module no longer
        // counts as cleared.
        QCOMPARE(sim->configFrames(false), 1);
        QVERIFY(!sim->cleared());
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.shown.join('|')));
    }
};

QTEST_MAIN(TestMainWindowModbusTest)
#include "tst_mainwindowmodbustest.moc"
