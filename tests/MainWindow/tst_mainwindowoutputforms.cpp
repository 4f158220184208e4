#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <ctime>

#include "IoObj/qbaseio.h"
#include "IoObj/qpulseio.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qpulsemodule.h"
#include "globalclass/qnodedata.h"
#include "mainwindow.h"
#include "mastersimulator.h"
#include "myframedecenum.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"
#include "ovclock.h"
#include "paramformprompts.h"
#include "qinisettings.h"
#include "silentdialogs.h"
#include "simoutputmodule.h"
#include "windowtesthome.h"

using E = MyFrameDecEnum;

namespace {

class SilentParamPrompts : public ParamFormPrompts {
public:
    SilentParamPrompts() { install(this); }
    ~SilentParamPrompts() override { install(nullptr); }
    QStringList shown;
    void critical(QWidget *, const QString &, const QString &text) override { shown << text; }
    void warning(QWidget *, const QString &, const QString &text) override { shown << text; }
    void information(QWidget *, const QString &, const QString &text) override { shown << text; }
};

// Opens the node's editor; once its modal loop runs, `act` plays the user.
bool edit(MainWindow &window, QNodeData *node, QString *dialogClass, const std::function<void(QDialog *)> &act)
{
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        *dialogClass = QString::fromLatin1(dialog->metaObject()->className());
        act(dialog);
    });
    return window.editNodeIo(node);
}

void press(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>()) {
        if (!box->isVisibleTo(dialog))
            continue;
        if (QPushButton *button = box->button(which)) {
            button->click();
            return;
        }
    }
    dialog->reject();
}

bool sawCommand(const MasterSimulator &master, int command)
{
    for (const MyFrameDec &f : master.receivedFrames())
        if (f.getCommand() == command)
            return true;
    return false;
}

QString labelText(QDialog *d, const char *name)
{
    auto *label = d->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

} // namespace

// The output-module dialogs opened from the window's trees, against the
// master simulator when a master is connected.
class TestMainWindowOutputForms : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rowsOpenTheirDialogs_data();
    void rowsOpenTheirDialogs();
    void relayShowsTheOperatingTimes();
    void dimmerReadsAndUpgrades();
    void pulseCounterReadsItsCounters();
    void linkDownSendsNothing();

private:
    bool connectWindow();
    QBaseModule *addModule(QBaseModuleDefs::ModuleType type, quint32 number, int version);

    QScopedPointer<QTemporaryDir> m_home;
    SilentDialogs m_dialogs;
    MainWindow *m_window = nullptr;
    MasterSimulator *m_master = nullptr;
};

void TestMainWindowOutputForms::init()
{
    qputenv("TZ", "Europe/Brussels");
    tzset();
    m_home.reset(new QTemporaryDir);
    useWindowTestHome(m_home->path());
    OvClock::setFixed(QDateTime(QDate(2026, 1, 5), QTime(9, 30), Qt::UTC));
    m_window = new MainWindow(nullptr, &m_dialogs);
    m_master = new MasterSimulator;
}

void TestMainWindowOutputForms::cleanup()
{
    delete m_window;
    m_window = nullptr;
    delete m_master;
    m_master = nullptr;
}

bool TestMainWindowOutputForms::connectWindow()
{
    const QString password = QStringLiteral("UdpPw-5120kt");
    m_master->setUdpPassword(password);
    m_master->setMasterSerial(0x52000052);
    if (!m_master->startUdp())
        return false;
    QUrl url;
    url.setScheme(QStringLiteral("udp"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_master->udpPort());
    url.setPassword(password);
    MyOvComDevice device;
    device.setUrl(url, MyOvComDevice::TargetLan, false);
    device.setModType(MyOvComDevice::MODOHUV02);
    device.setSerial(0x52000052);
    m_window->cb_portSearcher_scannedPorts({device});
    m_window->toggleConnectPort(true);
    return QTest::qWaitFor(
        [&] { return sawCommand(*m_master, E::COREADABSOLADR) && m_window->engine()->isConnected(); }, 10000);
}

QBaseModule *TestMainWindowOutputForms::addModule(QBaseModuleDefs::ModuleType type, quint32 number, int version)
{
    MyOifManager *oif = m_window->installation();
    if (!oif->CreateModuleItem(type, number, QVersionNumber(version), 0))
        return nullptr;
    return oif->getModuleBySerial(quint32(type) << 24 | number);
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

    opened.clear();
    QVERIFY(edit(*m_window, &node, &opened, [&](QDialog *d) {
        d->findChild<QLineEdit *>(nameField)->setText(QStringLiteral("after"));
        press(d, QDialogButtonBox::Ok);
    }));
    QCOMPARE(opened, dialogClass);
    QVERIFY(m_window->installation()->isModified());
    QCOMPARE(module->getName(), QStringLiteral("after"));
}

void TestMainWindowOutputForms::relayShowsTheOperatingTimes()
{
    QVERIFY(connectWindow());
    QBaseModule *module = addModule(QBaseModuleDefs::TypeOkuj01, 0x31, 3);
    auto *sim = new SimOutputModule(module->getSerial(), 3);
    sim->setOperatingMinutes({1441, 0, 60, 16777215, 2, 3, 4, 5});
    m_master->addModule(sim);
    QNodeData node(3, module->getIo(2), 0);
    QString opened;
    QStringList shown;
    edit(*m_window, &node, &opened, [&](QDialog *d) {
        QTest::qWaitFor([&] { return labelText(d, "lbDuree8") != QLatin1String("-"); }, 10000);
        for (int n = 1; n <= 8; ++n)
            shown << labelText(d, qPrintable(QStringLiteral("lbDuree%1").arg(n)));
        press(d, QDialogButtonBox::Cancel);
    });
    QCOMPARE(opened, QStringLiteral("kuj_form"));
    QCOMPARE(shown, (QStringList{"1 days 00:01:00", "0 days 00:00:00", "0 days 01:00:00", "11650 days 20:15:00",
                                 "0 days 00:02:00", "0 days 00:03:00", "0 days 00:04:00", "0 days 00:05:00"}));
}

void TestMainWindowOutputForms::dimmerReadsAndUpgrades()
{
    QVERIFY(connectWindow());
    QBaseModule *module = addModule(QBaseModuleDefs::TypeOjoq01, 0x32, 44);
    auto *sim = new SimOutputModule(module->getSerial(), 45);
    sim->setOperatingMinutes({1441});
    sim->setVersionAfterProgram(46);
    m_master->addModule(sim);
    QDir().mkpath(QIniSettings::getFirmwarePath());
    QByteArray image(256 + 2 * m_window->engine()->getBufLen() + 40, Qt::Uninitialized);
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 3 + 7) & 0xFF);
    {
        QFile file(QIniSettings::getFirmwarePath() + QStringLiteral("/OJOQ01-OS-STM32-v46-a.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(image);
    }
    QNodeData node(3, module->getIo(0), 0);
    QString opened, versionAtOpening, timeAtOpening, status, versionAfter, stopped;
    edit(*m_window, &node, &opened, [&](QDialog *d) {
        auto *update = d->findChild<QPushButton *>(QStringLiteral("pushButtonUpdate"));
        QTest::qWaitFor([&] { return update->isEnabled() && labelText(d, "labelDuree_1") != QLatin1String("-"); },
                        10000);
        versionAtOpening = labelText(d, "labelVersionValue");
        timeAtOpening = labelText(d, "labelDuree_1");
        update->click();
        const auto statusText = [d] {
            QStringList texts;
            for (QLabel *l : d->findChild<QStatusBar *>()->findChildren<QLabel *>())
                texts << l->text();
            return texts.join('|');
        };
        QTest::qWaitFor([&] { return statusText().contains(QLatin1String("Version upgraded")); }, 30000);
        status = statusText();
        QTest::qWaitFor([&] { return labelText(d, "labelVersionValue").contains(QLatin1String("46")); }, 10000);
        versionAfter = labelText(d, "labelVersionValue");
        press(d, QDialogButtonBox::Ok);
    });
    QCOMPARE(opened, QStringLiteral("dim_form"));
    QCOMPARE(versionAtOpening, QStringLiteral("<font color = 'red'>Version changed:</font> 44 to 45"));
    QCOMPARE(timeAtOpening, QStringLiteral("1 days 00:01:00"));
    QVERIFY2(status.contains(QStringLiteral("Version upgraded successfully.")), qPrintable(status));
    QCOMPARE(versionAfter, QStringLiteral("<font color = 'red'>Version changed:</font> 45 to 46"));
    QCOMPARE(module->getVersion(), QVersionNumber(46));
    QCOMPARE(sim->memory().left(image.size()), image);
}

void TestMainWindowOutputForms::pulseCounterReadsItsCounters()
{
    QVERIFY(connectWindow());
    auto *module = dynamic_cast<QPulseModule *>(addModule(QBaseModuleDefs::TypeOkrota01, 0x33, 2));
    QVERIFY(module);
    auto *water = dynamic_cast<QPulseIo *>(module->getIo(1));
    QVERIFY(water->setPulseType(2));
    water->setPulses(10);
    water->setAmount(1);
    water->setUnit(QStringLiteral("m3"));
    auto *sim = new SimOutputModule(module->getSerial(), 2);
    sim->setCounter(2, 1, 1200, QDateTime(QDate(2024, 3, 5), QTime(7, 0)));
    sim->setCounter(2, 0, 99990, QDateTime(QDate(2024, 3, 6), QTime(7, 0)));
    m_master->addModule(sim);
    QNodeData node(2, module, 0);
    QString opened, partial, absolute;
    edit(*m_window, &node, &opened, [&](QDialog *d) {
        QTest::qWaitFor([&] { return labelText(d, "labelAbsoluteCounter2") != QLatin1String("-"); }, 10000);
        partial = labelText(d, "labelPartialCounter2");
        absolute = labelText(d, "labelAbsoluteCounter2");
        press(d, QDialogButtonBox::Cancel);
    });
    QCOMPARE(opened, QStringLiteral("krot01form"));
    QCOMPARE(partial, QStringLiteral("120 m3 (05/03/24)"));
    QCOMPARE(absolute, QStringLiteral("9999 m3 (06/03/24)"));
    QCOMPARE(sim->requestsOf(E::CODATAPULSE).size(), 2);
}

void TestMainWindowOutputForms::linkDownSendsNothing()
{
    QBaseModule *relays = addModule(QBaseModuleDefs::TypeOkuj01, 0x34, 3);
    QBaseModule *dimmer = addModule(QBaseModuleDefs::TypeOjoq01, 0x35, 46);
    QVERIFY(m_master->startUdp());
    for (QBaseModule *module : {relays, dimmer}) {
        QNodeData node(3, module->getIo(0), 0);
        QString opened;
        QStringList shown;
        edit(*m_window, &node, &opened, [&](QDialog *d) {
            QTest::qWait(300);
            for (QLabel *label : d->findChildren<QLabel *>())
                if (label->objectName().startsWith(QLatin1String("lbDuree"))
                    || label->objectName().startsWith(QLatin1String("labelDuree_")))
                    shown << label->text();
            press(d, QDialogButtonBox::Cancel);
        });
        QCOMPARE(shown.size(), 8);
        QCOMPARE(shown.count(QStringLiteral("-")), 8);
    }
    QVERIFY(m_master->receivedFrames().isEmpty());
}

QTEST_MAIN(TestMainWindowOutputForms)
#include "tst_mainwindowoutputforms.moc"
