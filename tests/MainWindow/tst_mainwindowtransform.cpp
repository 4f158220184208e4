// "Transform modules" opens the conversion dialog on the window's
// installation; an accepted conversion marks it modified.
#include <QAction>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"
#include "mainwindow.h"
#include "myoifmanager.h"
#include "mytransformfrom.h"
#include "silentdialogs.h"
#include "whenshown.h"
#include "windowtesthome.h"

namespace {

// Stands in for a user's double click by emitting the list's own signal. A list that is missing or
// empty is passed over silently, so the mistake shows up later, in the checks after the dialog has
// closed.
void doubleClickFirst(MyTransformFrom *dialog, const char *list)
{
    auto *widget = dialog->findChild<QListWidget *>(QLatin1String(list));
    if (widget && widget->count() > 0)
        emit widget->itemDoubleClicked(widget->item(0));
}

} // namespace

class TestMainWindowTransform : public QObject {
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_home;

private slots:
    void init()
    {
        // Runs before each test, so settings or files left by one test cannot reach the next. The
        // home must be in place before a MainWindow is built.
        m_home.reset(new QTemporaryDir);
        useWindowTestHome(m_home->path());
    }
    void cleanup() { m_home.reset(); }

    void cancelLeavesTheInstallation()
    {
        // Declared before the window, which keeps a pointer to it, so that it is destroyed after
        // the window.
        SilentDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        auto *action = window.findChild<QAction *>(QStringLiteral("actionTransform_modules"));
        QVERIFY(action && action->isEnabled());
        bool shown = false;
        // Registered before trigger(), because the dialog is handled while trigger() runs: the
        // flag is checked straight after it.
        whenShown<MyTransformFrom>(&window, [&](MyTransformFrom *dialog) {
            shown = true;
            dialog->reject();
        });
        action->trigger();
        QVERIFY(shown);
        QVERIFY(!window.installation()->isModified());
    }

    void acceptedConversionMarksModified()
    {
        SilentDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MyOifManager *oif = window.installation();
        QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x20, QVersionNumber(2, 0), 0));
        QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOkew08, 1, QVersionNumber(2, 0), 0));
        QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOkew20, 2, QVersionNumber(2, 0), 0));
        QBaseModule *relays = oif->getModuleList().at(0);
        QBaseModule *okew08 = oif->getModuleList().at(1);
        QBaseIo *input = okew08->getIo(0);
        input->addLink(oif->CreateNewLinkItem(input, relays->getOutputIo(0)), false);
        // Building the modules and the link may set the flag too. Clearing it here leaves the
        // conversion as the one thing that can set it.
        oif->setModified(false);
        window.drawTrees();

        whenShown<MyTransformFrom>(&window, [&](MyTransformFrom *dialog) {
            doubleClickFirst(dialog, "treeUsed");
            doubleClickFirst(dialog, "treeUnused");
            dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        });
        window.findChild<QAction *>(QStringLiteral("actionTransform_modules"))->trigger();
        QVERIFY(oif->isModified());
        QVERIFY(oif->getModulesOfType(QBaseModuleDefs::TypeOkew08).isEmpty());
        // The link made on input 0 of the old module must have moved to input 0 of its
        // replacement.
        QCOMPARE(oif->getModulesOfType(QBaseModuleDefs::TypeOkew20).value(0)->getIo(0)->getNumberOfLink(), 1);
    }
};

QTEST_MAIN(TestMainWindowTransform)
#include "tst_mainwindowtransform.moc"
