// The support tools of the window's menus open their dialogs: the table of
// versions always, the login answer calculator only while a port is chosen.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "mainwindow.h"
#include "mycustomporteditor.h"
#include "qinisettings.h"
#include "myloginpswgeneratorform.h"
#include "myversionsummaryform.h"
#include "silentdialogs.h"
#include "whenshown.h"
#include "windowtesthome.h"

class TestMainWindowSupportTools : public QObject {
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_home;

    static QAction *action(MainWindow &window, const char *name)
    {
        return window.findChild<QAction *>(QLatin1String(name));
    }

private slots:
    void init()
    {
        m_home.reset(new QTemporaryDir);
        useWindowTestHome(m_home->path());
    }
    void cleanup() { m_home.reset(); }

    void tableOfVersionsOpens()
    {
        SilentDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        bool shown = false;
        whenShown<MyVersionSummaryForm>(&window, [&](MyVersionSummaryForm *dialog) {
            shown = true;
            dialog->close();
        });
        QVERIFY(action(window, "actionTableOfVersions")->isEnabled());
        action(window, "actionTableOfVersions")->trigger();
        QVERIFY(shown);
        QVERIFY(dialogs.shown.isEmpty());
    }

    void loginCalculatorNeedsAChosenPort()
    {
        SilentDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        auto *ports = window.findChild<QComboBox *>(QStringLiteral("tbPortList"));
        QVERIFY(ports);
        ports->clear();
        QVERIFY(action(window, "actionLOGINPSW_generator")->isEnabled());
        // Only a log line tells why nothing opened.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No port selected , abort")));
        action(window, "actionLOGINPSW_generator")->trigger(); // returns at once: nothing opened
        QVERIFY(!window.findChild<MyLoginPswGeneratorForm *>());

        ports->addItem(QStringLiteral("House"));
        ports->setCurrentIndex(0);
        bool shown = false;
        whenShown<MyLoginPswGeneratorForm>(&window, [&](MyLoginPswGeneratorForm *dialog) {
            shown = true;
            dialog->close();
        });
        action(window, "actionLOGINPSW_generator")->trigger();
        QVERIFY(shown);
    }

    // What the editor holds when it closes is stored and offered again.
    void customPortsComeBackStored()
    {
        SilentDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        QToolButton *button = nullptr;
        for (QToolButton *candidate : window.findChildren<QToolButton *>())
            if (candidate->toolTip() == QLatin1String("Add a custom port"))
                button = candidate;
        QVERIFY(button);
        whenShown<MyCustomPortEditor>(&window, [](MyCustomPortEditor *editor) {
            editor->findChild<QPushButton *>(QStringLiteral("pbNew"))->click();
            editor->close();
        });
        button->click();
        const QList<MyOvComDevice> stored = window.settings().getCustomComPortList();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().getAlias(), QStringLiteral("custom"));
        // offered in the port list unless it is of a kind no master is
        // (the first master, the bus adapter, gateways)
        auto *ports = window.findChild<QComboBox *>(QStringLiteral("tbPortList"));
        const bool master = !QList<int>{0, 21, 44, 72}.contains(int(stored.first().getModType()));
        QCOMPARE(ports->findText(stored.first().getDescription()) >= 0, master);

        whenShown<MyCustomPortEditor>(&window, [](MyCustomPortEditor *editor) {
            QCOMPARE(editor->getPortList().size(), 1);
            editor->close();
        });
        button->click();
    }
};

QTEST_MAIN(TestMainWindowSupportTools)
#include "tst_mainwindowsupporttools.moc"
