// The regional settings from the window: the menu action and the toolbar
// button open the dialog on the installation, an accepted dialog marks the
// installation, and the button warns while the cloud is undecided.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "IoObj/qbaseio.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ParamObj/myparamglobal.h"
#include "logcapture.h"
#include "mainwindow.h"
#include "mainwindow_objecteditors.h"
#include "myoifmanager.h"
#include "myregionalsettingsform.h"
#include "silentdialogs.h"
#include "windowtesthome.h"

class TestMainWindowRegionalSettings : public QObject {
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_home;

    static QToolButton *regionalButton(MainWindow &window)
    {
        return window.findChild<QToolButton *>(QStringLiteral("tbRegionalPref"));
    }

private slots:
    void init()
    {
        m_home.reset(new QTemporaryDir);
        useWindowTestHome(m_home->path());
    }
    void cleanup()
    {
        ObjectEditors::setDialogRunner(nullptr);
        m_home.reset();
    }

    // The action and the button run the dialog; OK there reaches the
    // installation's global parameters and marks it, Cancel does neither.
    void actionAndButtonOpenTheDialog()
    {
        LogCapture log;
        SilentDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MyOifManager *oif = window.installation();
        QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOhuv04, 1, QVersionNumber(12, 0), 0));
        QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 2, QVersionNumber(2, 0), 0));
        oif->getParamGlobal()->setCodePage(1252);
        oif->setModified(false);

        auto *action = window.findChild<QAction *>(QStringLiteral("actionRegionalPref"));
        QVERIFY(action->isEnabled());
        QToolButton *button = regionalButton(window);
        QVERIFY(button->isEnabled());

        int opened = 0;
        QDialogButtonBox::StandardButton answer = QDialogButtonBox::Cancel;
        ObjectEditors::setDialogRunner([&](QDialog *dialog) {
            auto *form = qobject_cast<MyRegionalSettingsForm *>(dialog);
            if (!form)
                return int(QDialog::Rejected);
            ++opened;
            form->findChild<QCheckBox *>(QStringLiteral("cbCloud"))->click();
            form->findChild<QComboBox *>(QStringLiteral("comboCharset"))->setCurrentText(QStringLiteral("Greek"));
            form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBoxOkCancel"))->button(answer)->click();
            return form->result();
        });

        action->trigger();
        QCOMPARE(opened, 1);
        QVERIFY(!window.isModified());
        QCOMPARE(int(oif->getParamGlobal()->getCodePage()), 1252);

        answer = QDialogButtonBox::Ok;
        button->click();
        QCOMPARE(opened, 2);
        QVERIFY(window.isModified());
        QCOMPARE(int(oif->getParamGlobal()->getCodePage()), 1253);
        QCOMPARE(int(oif->getParamGlobal()->getCloudMode()), 1);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // An accepted dialog marks the installation unless nothing in it is
    // worth saving: no module, or a lone master that nothing uses.
    void acceptedDialogMarksAllButAnEmptyInstallation_data()
    {
        QTest::addColumn<int>("masterType");
        QTest::addColumn<bool>("linkOnMaster");
        QTest::addColumn<bool>("withOtherModule");
        QTest::addColumn<bool>("marked");
        QTest::newRow("no module") << -1 << false << false << false;
        QTest::newRow("lone master") << int(QBaseModuleDefs::TypeOhuv02) << false << false << false;
        QTest::newRow("lone master with links") << int(QBaseModuleDefs::TypeOhuv02) << true << false << true;
        QTest::newRow("master and a module") << int(QBaseModuleDefs::TypeOhuv04) << false << true << true;
    }
    void acceptedDialogMarksAllButAnEmptyInstallation()
    {
        QFETCH(int, masterType);
        QFETCH(bool, linkOnMaster);
        QFETCH(bool, withOtherModule);
        QFETCH(bool, marked);
        SilentDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MyOifManager *oif = window.installation();
        QBaseModule *master = nullptr;
        if (masterType >= 0) {
            QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::ModuleType(masterType), 1, QVersionNumber(3, 0), 0));
            master = oif->getModuleList().first();
        }
        if (linkOnMaster) {
            QVERIFY(master && master->getIoCount() >= 2);
            QBaseIo *input = master->getIoAt(0);
            QBaseLink *link = oif->CreateNewLinkItem(input, master->getIoAt(1));
            QVERIFY(link);
            QVERIFY(input->addLink(link, false));
        }
        if (withOtherModule)
            QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 2, QVersionNumber(2, 0), 0));
        oif->setModified(false);
        ObjectEditors::setDialogRunner([](QDialog *dialog) {
            auto *form = qobject_cast<MyRegionalSettingsForm *>(dialog);
            if (!form)
                return int(QDialog::Rejected);
            form->findChild<QCheckBox *>(QStringLiteral("cbCloud"))->click(); // the cloud is decided
            form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBoxOkCancel"))->button(QDialogButtonBox::Ok)->click();
            return form->result();
        });
        window.findChild<QAction *>(QStringLiteral("actionRegionalPref"))->trigger();
        QCOMPARE(window.isModified(), marked);
    }

    // Undecided is -1 in the installation: the button says so until the
    // installer decides.
    void buttonWarnsWhileTheCloudIsUndecided()
    {
        LogCapture log;
        SilentDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MyParamGlobal *global = window.installation()->getParamGlobal();
        QToolButton *button = regionalButton(window);
        // A new installation has not decided yet.
        QVERIFY(button->styleSheet().contains(QStringLiteral("Light Salmon")));
        global->setCloudMode(0);
        window.refreshRegionalPrefButton();
        const QString plainTip = button->toolTip();
        QVERIFY(button->styleSheet().isEmpty());

        global->setCloudMode(-1);
        window.refreshRegionalPrefButton();
        QVERIFY(button->styleSheet().contains(QStringLiteral("Light Salmon")));
        QVERIFY(button->toolTip().contains(QStringLiteral("You do not explicitly setup Orvanta cloud !")));

        global->setCloudMode(0);
        window.refreshRegionalPrefButton();
        QVERIFY(button->styleSheet().isEmpty());
        QCOMPARE(button->toolTip(), plainTip);
    }
};

QTEST_MAIN(TestMainWindowRegionalSettings)
#include "tst_mainwindowregionalsettings.moc"
