/*
 * Runs a real MainWindow and answers its modal dialogs from code. A modal dialog blocks its
 * caller, so the answer is handed over beforehand, as a callback to edit() or on a zero timer that
 * fires inside the dialog's own event loop. The tests then compare the dialog's class name, the
 * stored data and the installation's modified flag. init() builds a fresh window and DMX module
 * for every test, and cleanup() deletes the window.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QAction>
#include <QLineEdit>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QVersionNumber>
#include <QtTest>

#include "IoObj/qdmxio.h"
#include "IoObj/qsoundio.h"
#include "ModuleObj/qdmxmodule.h"
#include "globalclass/qnodedata.h"
#include "mainwindow.h"
#include "mainwindow_paramforms.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "oiftestaccess.h"
#include "paramformwindow.h"
#include "silentdialogs.h"
#include "windowtesthome.h"

// The class names of the dialogs that show while it lives.
class ShownDialogs : public QObject
{
public:
    // Installed on the application, the filter sees the events of every object in the GUI thread.
    // Qt removes it when this object is destroyed, so its scope sets how long it records.
    ShownDialogs() { qApp->installEventFilter(this); }
    QStringList classNames;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Noting the Show event catches even a dialog that closes again at once, which a look at
        // the active window afterwards would miss.
        if (event->type() == QEvent::Show && qobject_cast<QDialog *>(watched))
            classNames << QString::fromLatin1(watched->metaObject()->className());
        // False passes the event on, so recording does not change how the dialogs behave.
        return false;
    }
};

// The DMX channel dialog from the window (the output node's edit row and the
// "Add a DMX slave" step of the output tree) and the amplifier dialog.
class TestMainWindowDmxAmpli : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void outputNodeOpensTheChannelDialog();
    void newSlaveKeptOnlyWhenAccepted();
    void amplifierOutputOpensTheAmplifierDialog();
    void stationGroupActionOpensItsDialog();
    void testModeOpensTheTestDialog();
    void stationManagementActionOpensItsDialog();

private:
    QScopedPointer<QTemporaryDir> m_home;
    SilentDialogs m_dialogs;
    MainWindow *m_window = nullptr;
    QDmxModule *m_module = nullptr;
};

void TestMainWindowDmxAmpli::init()
{
    // Replacing the pointer removes the previous test's folder; cleanup() has already deleted the
    // window that used it. The new home is set before the window is built, so its constructor
    // already runs with it.
    m_home.reset(new QTemporaryDir);
    useWindowTestHome(m_home->path());
    m_window = new MainWindow(nullptr, &m_dialogs);
    // The serial holds the type code in its top byte and the module's number below: a type code of
    // 5 would give 0x05000021. The cast comes before the shift so that a code above 127 does not
    // overflow a signed int.
    m_module = QBaseModule::make<QDmxModule>(quint32(QBaseModuleDefs::TypeOkyb01) << 24 | 0x21, QVersionNumber(2, 0));
    m_window->installation()->addModule(m_module);
    // Cleared last, so that a flag found set later comes from the step under test and not from
    // this setup.
    m_window->installation()->setModified(false);
}

void TestMainWindowDmxAmpli::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestMainWindowDmxAmpli::outputNodeOpensTheChannelDialog()
{
    SilentParamPrompts prompts;
    auto *output = QBaseIo::make<QDmxIo>(m_module, 0);
    MyOifManagerTestAccess::addDmxIo(*m_module, output);
    QNodeData node(4, output, 0);

    QString opened;
    // The address is changed before Cancel on purpose: the spin box says 20, yet the output must
    // still be at 1 and the installation unmarked.
    QVERIFY(!edit(*m_window, &node, &opened, [](QDialog *d) {
        d->findChild<QSpinBox *>("sbDmxAddress")->setValue(20);
        press(d, QDialogButtonBox::Cancel);
    }));
    QCOMPARE(opened, QStringLiteral("DmxDialog"));
    QCOMPARE(int(output->getBaseAddress()), 1);
    QVERIFY(!m_window->installation()->isModified());

    // The same node is opened again with the same edit, now accepted: address and name must both
    // reach the output.
    QVERIFY(edit(*m_window, &node, &opened, [](QDialog *d) {
        d->findChild<QSpinBox *>("sbDmxAddress")->setValue(20);
        d->findChild<QLineEdit *>("editOutputName")->setText(QStringLiteral("Wash"));
        press(d, QDialogButtonBox::Ok);
    }));
    QCOMPARE(int(output->getBaseAddress()), 20);
    QCOMPARE(output->getName(), QStringLiteral("Wash"));
    QVERIFY(m_window->installation()->isModified());
}

void TestMainWindowDmxAmpli::newSlaveKeptOnlyWhenAccepted()
{
    SilentParamPrompts prompts;
    m_window->treeEditors.dmxSlaveEditor = &runDmxSlaveDialog;
    // Must be called before the dialog is opened, as the timer can only fire once the dialog runs
    // its event loop. The button is captured by value because this call has returned by then.
    auto answer = [](QDialogButtonBox::StandardButton which) {
        QTimer::singleShot(0, [which] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                press(d, which);
        });
    };
    answer(QDialogButtonBox::Cancel);
    m_window->addDmxSlave(m_module);
    QCOMPARE(m_module->getIoCount(), 0);
    QVERIFY(!m_window->installation()->isModified());

    // Accepts the proposed values untouched. The flag was still clear after the cancel, so this
    // step alone sets it.
    answer(QDialogButtonBox::Ok);
    m_window->addDmxSlave(m_module);
    QCOMPARE(m_module->getIoCount(), 1);
    QVERIFY(m_window->installation()->isModified());

    // a second slave at address 1 collides with the first: refused until
    // the installer moves it, so the cancel at the end removes it
    QTimer::singleShot(0, [&prompts] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d)
            return;
        // The refused OK has to leave the dialog open with exactly one prompt shown; only the
        // Cancel below ends addDmxSlave().
        press(d, QDialogButtonBox::Ok);
        QVERIFY(d->isVisible());
        QCOMPARE(prompts.shown.size(), 1);
        press(d, QDialogButtonBox::Cancel);
    });
    m_window->addDmxSlave(m_module);
    QCOMPARE(m_module->getIoCount(), 1);
}

void TestMainWindowDmxAmpli::amplifierOutputOpensTheAmplifierDialog()
{
    MyOifManager *oif = m_window->installation();
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOvorux01, 0x22, QVersionNumber(1), 0));
    // Created with the short number 0x22 but looked up by the full serial, with the type in the
    // top byte.
    QBaseModule *ampli = oif->getModuleBySerial(quint32(QBaseModuleDefs::TypeOvorux01) << 24 | 0x22);
    QVERIFY(ampli);
    oif->setModified(false);
    // IOs count from 0, so getIo(1) is the second output, the one the field editNameHp2 names.
    QNodeData node(4, ampli->getIo(1), 0);
    QString opened;
    QVERIFY(!edit(*m_window, &node, &opened, [](QDialog *d) {
        d->findChild<QLineEdit *>("editNameHp2")->setText(QStringLiteral("Kitchen"));
        press(d, QDialogButtonBox::Cancel);
    }));
    QCOMPARE(opened, QStringLiteral("MyAmpliDialog"));
    QVERIFY(!oif->isModified());
    QVERIFY(edit(*m_window, &node, &opened, [](QDialog *d) {
        d->findChild<QLineEdit *>("editNameHp2")->setText(QStringLiteral("Kitchen"));
        press(d, QDialogButtonBox::Ok);
    }));
    QCOMPARE(ampli->getIo(1)->getName(), QStringLiteral("Kitchen"));
    QVERIFY(oif->isModified());
}

void TestMainWindowDmxAmpli::stationGroupActionOpensItsDialog()
{
    // the command follows the amplifiers of the installation
    auto *action = m_window->findChild<QAction *>(QStringLiteral("actionStation_group"));
    QVERIFY(action);
    // init() adds only a DMX module, so the command starts disabled; creating the amplifier must
    // enable it without reopening the window.
    QVERIFY(!action->isEnabled());
    QVERIFY(m_window->installation()->CreateModuleItem(QBaseModuleDefs::TypeOvorux01, 0x23, QVersionNumber(1), 0));
    m_window->installation()->setModified(false);
    QVERIFY(action->isEnabled());
    QString opened;
    // Queued before trigger(), which returns only when the dialog has closed; that also keeps the
    // captured reference valid. If no dialog appears, the name stays empty and the comparison
    // fails.
    QTimer::singleShot(0, [&opened] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d)
            return;
        opened = QString::fromLatin1(d->metaObject()->className());
        d->findChild<QPushButton *>(QStringLiteral("btnNewGroup"))->click();
        press(d, QDialogButtonBox::Ok);
    });
    action->trigger();
    QCOMPARE(opened, QStringLiteral("MyStationGroupDialog"));
    QCOMPARE(m_window->installation()->getGlobalData()->getNumberOfItem(MyGlobalData::TableStationGroup), 1);
    QVERIFY(m_window->installation()->isModified());
}

void TestMainWindowDmxAmpli::testModeOpensTheTestDialog()
{
    auto *output = QBaseIo::make<QDmxIo>(m_module, 0);
    MyOifManagerTestAccess::addDmxIo(*m_module, output);
    QNodeData node(4, output, 0);
    QMenu menu;
    // The slot takes no argument, so the node travels with the action. The action is given the
    // node's address, so the node must outlive the trigger.
    QAction *test = MainWindow::addNodeAction(&menu, QStringLiteral("Test mode"), &node);
    // SIGNAL and SLOT are matched as text at run time: a renamed slot would still compile and only
    // print a warning, so its presence is checked first.
    QVERIFY(m_window->metaObject()->indexOfSlot("cb_displayDmxTestModeDialog()") >= 0);
    QObject::connect(test, SIGNAL(triggered()), m_window, SLOT(cb_displayDmxTestModeDialog()));
    QString opened, name;
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d)
            return;
        opened = QString::fromLatin1(d->metaObject()->className());
        name = d->findChild<QLineEdit *>(QStringLiteral("editName"))->text();
        press(d, QDialogButtonBox::Ok);
    });
    // Renamed after the action was made, so the dialog has to read the name when it opens.
    output->setName(QStringLiteral("Spot"));
    test->trigger();
    QCOMPARE(opened, QStringLiteral("DmxTestDialog"));
    QCOMPARE(name, QStringLiteral("Spot"));
    QVERIFY(!m_window->installation()->isModified());

    // a node of another kind of output opens nothing, not even for a moment
    QVERIFY(m_window->installation()->CreateModuleItem(QBaseModuleDefs::TypeOvorux01, 0x24, QVersionNumber(1), 0));
    QBaseModule *ampli =
        m_window->installation()->getModuleBySerial(quint32(QBaseModuleDefs::TypeOvorux01) << 24 | 0x24);
    QVERIFY(ampli);
    QNodeData other(4, ampli->getIo(1), 0);
    QAction *otherTest = MainWindow::addNodeAction(&menu, QStringLiteral("Test mode"), &other);
    QObject::connect(otherTest, SIGNAL(triggered()), m_window, SLOT(cb_displayDmxTestModeDialog()));
    // Created after the first dialog has closed, so the list holds only what the second trigger
    // shows. Running the pending events also catches a dialog opened with a delay.
    ShownDialogs shown;
    otherTest->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(shown.classNames, QStringList());
}

void TestMainWindowDmxAmpli::stationManagementActionOpensItsDialog()
{
    auto *action = m_window->findChild<QAction *>(QStringLiteral("actionStation_management"));
    QVERIFY(action);
    MyOifManager *oif = m_window->installation();
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOvorux01, 0x23, QVersionNumber(1), 0));
    oif->setModified(false);
    QVERIFY(action->isEnabled());
    QString opened;
    QTimer::singleShot(0, [&opened] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d)
            return;
        opened = QString::fromLatin1(d->metaObject()->className());
        d->findChild<QLineEdit *>(QStringLiteral("editManualName"))->setText(QStringLiteral("Classic"));
        d->findChild<QDoubleSpinBox *>(QStringLiteral("sbManualFrequency"))->setValue(101.5);
        // The station is entered with its own Add button before OK; the table must then hold that
        // one entry.
        d->findChild<QPushButton *>(QStringLiteral("btnManualAdd"))->click();
        press(d, QDialogButtonBox::Ok);
    });
    action->trigger();
    QCOMPARE(opened, QStringLiteral("MyStationManagementDialog"));
    QCOMPARE(oif->getGlobalData()->getNumberOfItem(MyGlobalData::TableStation), 1);
    QVERIFY(oif->isModified());
}

QTEST_MAIN(TestMainWindowDmxAmpli)
#include "tst_mainwindowdmxampli.moc"
