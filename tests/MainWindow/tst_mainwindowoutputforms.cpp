/*
 * Runs the real main window against a simulated master and checks the output-module dialogs it
 * opens. Each test starts from the window and master that init() makes; addModule() puts a module
 * in the installation, a QNodeData plays the tree node, and edit() runs the modal dialog with a
 * callback that acts inside it. Tests that need a link call connectWindow() first and give the
 * master a SimOutputModule with the serial of the installation's module. What the dialog showed is
 * copied out inside the callback and compared once the dialog is closed.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <ctime>

#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"
#include "IoObj/qpulseio.h"
#include "ModuleObj/qpulsemodule.h"
#include "globalclass/qnodedata.h"
#include "mainwindow.h"
#include "mastersimulator.h"
#include "myframeconstants.h"
#include "myoifmanager.h"
#include "ovclock.h"
#include "paramformprompts.h"
#include "paramformwindow.h"
#include "qinisettings.h"
#include "silentdialogs.h"
#include "simcertificates.h"
#include "simoutputmodule.h"
#include "windowmasterlink.h"
#include "testprogramdata.h"
#include "windowtesthome.h"

// The output-module dialogs opened from the window's trees: connected to the
// simulated master they show what the module reports; with the link down
// they send nothing.
class TestMainWindowOutputForms : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs init() before and cleanup() after each test function, and again for each data
    // row, so no row sees the modules of another.
    void init();
    void cleanup();
    void rowsOpenTheirDialogs_data();
    void rowsOpenTheirDialogs();
    void linkDownSendsNothing();
    void operatingTimesThroughTheConnectedWindow();
    void dimmerUpgradeThroughTheConnectedWindow();
    void pulseCountersThroughTheConnectedWindow();

private:
    bool connectWindow(quint32 masterSerial);

    // Returns null when the factory refuses the type, so callers check the result before using it.
    QBaseModule *addModule(QBaseModuleDefs::ModuleType type, quint32 number, int version);

    // cleanup() leaves this directory in place; the next init() replaces it, so the files outlive
    // the window that used them.
    QScopedPointer<QTemporaryDir> m_home;
    QScopedPointer<TestProgramData> m_programData;
    SilentDialogs m_dialogs;
    MainWindow *m_window = nullptr;
    MasterSimulator *m_master = nullptr;
    SimCertificates m_certs;
};

void TestMainWindowOutputForms::init()
{
    // The zone, the home and the clock are set before the window is built, so its constructor
    // already runs under them. tzset() makes the C library read the changed TZ.
    qputenv("TZ", "Europe/Brussels");
    tzset();
    m_home.reset(new QTemporaryDir);
    useWindowTestHome(m_home->path());
    m_programData.reset(new TestProgramData(m_home->path() + QStringLiteral("/program")));
    OvClock::setFixed(QDateTime(QDate(2026, 1, 5), QTime(9, 30), Qt::UTC));
    m_window = new MainWindow(nullptr, &m_dialogs);
    m_master = new MasterSimulator;
}

void TestMainWindowOutputForms::cleanup()
{
    // The window goes first, while the master and the program data it worked with still exist.
    delete m_window;
    m_window = nullptr;
    delete m_master;
    m_master = nullptr;
    m_programData.reset();
}

QBaseModule *TestMainWindowOutputForms::addModule(QBaseModuleDefs::ModuleType type, quint32 number, int version)
{
    MyOifManager *oif = m_window->installation();
    // The type fills the top byte and the number the lower 24 bits: type 5 with number 0x21 gives
    // 0x05000021. A number above 0xFFFFFF would run into the type. The lookup at the end relies on
    // the factory building the same serial.
    const quint32 serial = quint32(type) << 24 | number;
    // the factory offers no pulse counter: the module comes as a file or a scan brings it
    if (type == QBaseModuleDefs::TypeOkrota01)
        oif->addModule(QBaseModule::make<QPulseModule>(serial, QVersionNumber(version)));
    else if (!oif->CreateModuleItem(type, number, QVersionNumber(version), 0))
        return nullptr;
    return oif->getModuleBySerial(serial);
}

void TestMainWindowOutputForms::rowsOpenTheirDialogs_data()
{
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<int>("nodeType"); // 2: the module's own node
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QString>("nameField");
    const struct {
        QBaseModuleDefs::ModuleType type;
        const char *dialog;
        const char *field;
    } rows[] = {
        {QBaseModuleDefs::TypeOkuj01, "kuj_form", "lineEditName"},
        {QBaseModuleDefs::TypeOwyz01, "wyzform", "lEModuleName"},
        {QBaseModuleDefs::TypeOfoy01, "foyform", "lEModuleName"},
        {QBaseModuleDefs::TypeOjoq01, "dim_form", "lineEditName"},
        {QBaseModuleDefs::TypeOyeb01, "irform", "lEModuleName"},
        {QBaseModuleDefs::TypeOqaf01, "ledform", "lEModuleName"},
        {QBaseModuleDefs::TypeOzq01, "ozqform", "lEModuleName"},
        {QBaseModuleDefs::TypeOwyzjo01, "wyzjoform", "lEModuleName"},
        {QBaseModuleDefs::TypeOfoy02, "foykform", "lEModuleName"},
        {QBaseModuleDefs::TypeOkep10y02, "out10vform", "lEModuleName"},
        {QBaseModuleDefs::TypeOxj01, "oxjform", "lineEditName"},
        {QBaseModuleDefs::TypeOxj02, "oxjform", "lineEditName"},
        {QBaseModuleDefs::TypeOkrota01, "krot01form", "lEModuleName"},
    };
    // QTestData converts a const char * to QString, which is why these values fit the QString
    // columns.
    for (const auto &r : rows)
        QTest::addRow("%s, IO node", r.dialog) << int(r.type) << 3 << r.dialog << r.field;
    QTest::newRow("krot01form, module node") << int(QBaseModuleDefs::TypeOkrota01) << 2 << "krot01form"
                                             << "lEModuleName";
}

void TestMainWindowOutputForms::rowsOpenTheirDialogs()
{
    QFETCH(int, moduleType);
    QFETCH(int, nodeType);
    QFETCH(QString, dialogClass);
    QFETCH(QString, nameField);
    SilentParamPrompts prompts;
    QBaseModule *module = addModule(QBaseModuleDefs::ModuleType(moduleType), 0x21, 46);
    QVERIFY(module);
    module->setName(QStringLiteral("before"));
    // Adding and naming the module came first, so from here on the flag can only tell what the
    // dialog did.
    m_window->installation()->setModified(false);
    QNodeData node = nodeType == 2 ? QNodeData(2, module, 0) : QNodeData(3, module->getIo(0), 0);

    QString opened;
    QVERIFY(!edit(*m_window, &node, &opened, [&](QDialog *d) {
        d->findChild<QLineEdit *>(nameField)->setText(QStringLiteral("cancelled"));
        press(d, QDialogButtonBox::Cancel);
    }));
    QCOMPARE(opened, dialogClass);
    QVERIFY(!m_window->installation()->isModified());
    QCOMPARE(module->getName(), QStringLiteral("before"));

    // Emptied so that the second comparison cannot pass on the class name left by the cancelled
    // run.
    opened.clear();
    QVERIFY(edit(*m_window, &node, &opened, [&](QDialog *d) {
        d->findChild<QLineEdit *>(nameField)->setText(QStringLiteral("after"));
        press(d, QDialogButtonBox::Ok);
    }));
    QCOMPARE(opened, dialogClass);
    QVERIFY(m_window->installation()->isModified());
    QCOMPARE(module->getName(), QStringLiteral("after"));
}

void TestMainWindowOutputForms::linkDownSendsNothing()
{
    QBaseModule *relays = addModule(QBaseModuleDefs::TypeOkuj01, 0x34, 3);
    QBaseModule *dimmer = addModule(QBaseModuleDefs::TypeOjoq01, 0x35, 46);
    // The master listens although the window never connects to it: an empty frame list then means
    // that nothing was sent, not that nobody was there to receive it.
    QVERIFY(m_master->startUdp());
    for (QBaseModule *module : {relays, dimmer}) {
        QNodeData node(3, module->getIo(0), 0);
        QString opened;
        QStringList shown;
        edit(*m_window, &node, &opened, [&](QDialog *d) {
            // The absence of a request has no event to wait for, so the dialog simply gets 300 ms
            // in which it could have sent one.
            QTest::qWait(300);
            for (QLabel *label : d->findChildren<QLabel *>())
                if (label->objectName().startsWith(QLatin1String("lbDuree"))
                    || label->objectName().startsWith(QLatin1String("labelDuree_")))
                    shown << label->text();
            press(d, QDialogButtonBox::Cancel);
        });
        // count() alone would accept a ninth label showing a real time; the size check rules that
        // out.
        QCOMPARE(shown.size(), 8);
        QCOMPARE(shown.count(QStringLiteral("-")), 8);
    }
    QVERIFY(m_master->receivedFrames().isEmpty());
}

bool TestMainWindowOutputForms::connectWindow(quint32 masterSerial)
{
    if (!m_certs.generate())
        return false;
    // Handed over before the connection is opened, and the same m_certs then goes to
    // connectWindowToMaster(), so both ends work from one generated set.
    MyOvFtdi::setCaCertificates({m_certs.caCertificate()});
    return connectWindowToMaster(*m_window, *m_master, m_certs, masterSerial);
}

// Opened from its output's node in a connected window, the relay dialog asks
// the module once and shows how long each output has been on.
void TestMainWindowOutputForms::operatingTimesThroughTheConnectedWindow()
{
    QVERIFY(connectWindow(0x52000052));
    QBaseModule *relays = addModule(QBaseModuleDefs::TypeOkuj01, 0x34, 3);
    QVERIFY(relays);
    // Serial and version repeat those of the installation's module; the serial is what ties the
    // simulated module to the node being opened.
    auto *sim = new SimOutputModule(relays->getSerial(), 3);
    QList<quint32> minutes;
    // 1441 minutes is one day and one minute, so each output gets its own day and minute count:
    // output 3 has 2882 minutes, shown as "2 days 00:02:00". Two labels swapped by mistake would
    // therefore show.
    for (int i = 0; i < 8; ++i)
        minutes << quint32(1441 * i);
    sim->setOperatingMinutes(minutes);
    m_master->addModule(sim);
    m_window->drawTrees();
    m_window->installation()->setModified(false);

    QNodeData node(3, relays->getIo(0), 0);
    QString opened;
    QStringList shown;
    edit(*m_window, &node, &opened, [&](QDialog *d) {
        auto label = [d](int output) {
            return d->findChild<QLabel *>(QStringLiteral("lbDuree%1").arg(output))->text();
        };
        // the labels are compared below, whatever the wait gave
        static_cast<void>(QTest::qWaitFor([&] { return label(8) != QLatin1String("-"); }, 15000));
        for (int output = 1; output <= 8; ++output)
            shown << label(output);
        press(d, QDialogButtonBox::Cancel);
    });
    QCOMPARE(opened, QStringLiteral("kuj_form"));
    QStringList expected;
    for (int i = 0; i < 8; ++i)
        expected << QStringLiteral("%1 days 00:%2:00").arg(i).arg(i, 2, 10, QLatin1Char('0'));
    QCOMPARE(shown, expected);
    // One request brings the times of all eight outputs; asking per output would make this 8.
    QCOMPARE(sim->requestsOf(MyFrameDecEnum::COTIMEOUTPUT).size(), 1);
    QVERIFY(!m_window->installation()->isModified());
}

// From the dimmer's node in a connected window: the dialog finds the newer
// firmware file, the installer updates, and the module comes back with the
// new version.
void TestMainWindowOutputForms::dimmerUpgradeThroughTheConnectedWindow()
{
    SilentParamPrompts prompts;
    QVERIFY(connectWindow(0x52000052));
    QBaseModule *dimmer = addModule(QBaseModuleDefs::TypeOjoq01, 0x35, 45);
    QVERIFY(dimmer);
    auto *sim = new SimOutputModule(dimmer->getSerial(), 45);
    sim->setVersionAfterProgram(46);
    m_master->addModule(sim);
    // Sized from the engine's own buffer length so that the image always spans more than two
    // buffers; a length of 128 would give 256 + 256 + 40 = 552 bytes.
    QByteArray image(256 + 2 * m_window->engine()->getBufLen() + 40, Qt::Uninitialized);
    // The bytes run 1, 6, 11 and so on, reaching 0 at index 51 (256 & 0xFF). The pattern repeats
    // only after 256 bytes, so a block written at a wrong offset shows unless the shift is a
    // multiple of 256.
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 5 + 1) & 0xFF);
    QDir().mkpath(QIniSettings::getFirmwarePath());
    QFile firmware(QIniSettings::getFirmwarePath() + QStringLiteral("/OJOQ01-OS-STM32-v46-a.bin"));
    QVERIFY(firmware.open(QIODevice::WriteOnly) && firmware.write(image) == image.size());
    firmware.close();
    m_window->drawTrees();

    QNodeData node(3, dimmer->getIo(0), 0);
    QString opened;
    bool updateOffered = false;
    bool upgraded = false;
    edit(*m_window, &node, &opened, [&](QDialog *d) {
        auto *update = d->findChild<QPushButton *>(QStringLiteral("pushButtonUpdate"));
        updateOffered = QTest::qWaitFor([&] { return update->isEnabled(); }, 15000);
        // Without an offered update the dialog is cancelled at once, and the test fails on
        // updateOffered instead of waiting out the 30 seconds.
        if (updateOffered) {
            update->click();
            upgraded = QTest::qWaitFor(
                [&] {
                    // The labels are searched again at each poll, so a label created during the
                    // update is found too.
                    for (QLabel *label : d->findChildren<QLabel *>())
                        if (label->text().contains(QLatin1String("Version upgraded successfully.")))
                            return true;
                    return false;
                },
                30000);
        }
        press(d, QDialogButtonBox::Cancel);
    });
    QCOMPARE(opened, QStringLiteral("dim_form"));
    QVERIFY(updateOffered);
    QVERIFY(upgraded);
    // The simulated memory may be longer than the image, so only its first part is compared.
    QCOMPARE(sim->memory().left(image.size()), image);
    QTRY_COMPARE_WITH_TIMEOUT(dimmer->getVersion(), QVersionNumber(46), 10000);
}

// From the pulse counter's module node in a connected window: the counters of
// the inputs in use are read and shown.
void TestMainWindowOutputForms::pulseCountersThroughTheConnectedWindow()
{
    QVERIFY(connectWindow(0x52000052));
    auto *module = dynamic_cast<QPulseModule *>(addModule(QBaseModuleDefs::TypeOkrota01, 0x36, 2));
    QVERIFY(module);
    auto *meter = dynamic_cast<QPulseIo *>(module->getIo(0));
    QVERIFY(meter && meter->setPulseType(2));
    // One pulse stands for one unit, so the raw count of 201 must read "201 m3" without scaling.
    meter->setPulses(1);
    meter->setAmount(1);
    meter->setUnit(QStringLiteral("m3"));
    auto *sim = new SimOutputModule(module->getSerial(), 2);
    const QDateTime when(QDate(2024, 3, 5), QTime(8, 30, 0));
    // The second argument picks the counter: 1 sets the partial one and 0 the absolute one, as the
    // comparisons at the end show.
    sim->setCounter(1, 1, 201, when);
    sim->setCounter(1, 0, 5000, when);
    m_master->addModule(sim);
    m_window->drawTrees();

    QNodeData node(2, module, 0);
    QString opened;
    QString shown;
    edit(*m_window, &node, &opened, [&](QDialog *d) {
        auto *partial = d->findChild<QLabel *>(QStringLiteral("labelPartialCounter1"));
        // the partial counter is asked first, then the absolute one
        static_cast<void>(QTest::qWaitFor([&] { return meter->getAbsoluteCounter() != 0; }, 15000));
        shown = partial->text();
        press(d, QDialogButtonBox::Cancel);
    });
    QCOMPARE(opened, QStringLiteral("krot01form"));
    QVERIFY2(shown.startsWith(QStringLiteral("201 m3")), qPrintable(shown));
    QCOMPARE(meter->getPartialCounter(), quint64(201));
    QCOMPARE(meter->getAbsoluteCounter(), quint64(5000));
    // Two requests, partial and absolute, for the single input set up above; the inputs not in use
    // are not asked.
    QCOMPARE(sim->requestsOf(MyFrameDecEnum::CODATAPULSE).size(), 2);
}

QTEST_MAIN(TestMainWindowOutputForms)
#include "tst_mainwindowoutputforms.moc"
