#include <QApplication>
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
#include "ModuleObj/qpulsemodule.h"
#include "globalclass/qnodedata.h"
#include "mainwindow.h"
#include "mastersimulator.h"
#include "myoifmanager.h"
#include "ovclock.h"
#include "paramformprompts.h"
#include "paramformwindow.h"
#include "silentdialogs.h"
#include "windowtesthome.h"

// The output-module dialogs opened from the window's trees; with the link
// down they send nothing.
class TestMainWindowOutputForms : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rowsOpenTheirDialogs_data();
    void rowsOpenTheirDialogs();
    void linkDownSendsNothing();

private:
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

QBaseModule *TestMainWindowOutputForms::addModule(QBaseModuleDefs::ModuleType type, quint32 number, int version)
{
    MyOifManager *oif = m_window->installation();
    const quint32 serial = quint32(type) << 24 | number;
    // the factory offers no pulse counter: the module comes as a file or a scan brings it
    if (type == QBaseModuleDefs::TypeOkrota01)
        oif->addModule(new QPulseModule(serial, QVersionNumber(version)));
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
