// From the window: the "Help" entries open their topic's document, the
// notification editor runs from "Add a notification" and from a
// notification node, and the restore action opens its dialog.
#include "ui_mainwindow.h"
#include "treefixture.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "IoObj/mycloudnotificationobj.h"
#include "globalclass/qnodedata.h"
#include "logcapture.h"
#include "mydocshelper.h"
#include "oiftestaccess.h"

namespace {

void writeDocFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QTreeWidgetItem *notificationItem(MyTreeWidget *tree, MyCloudNotificationObj *notification)
{
    return tree->findItemByNodeType(33, notification);
}

// Types a title and a text into the notification editor before OK.
void fillNotification(QDialog *dialog)
{
    dialog->findChild<QLineEdit *>(QStringLiteral("lineEditTitle"))->setText(QStringLiteral("Water"));
    dialog->findChild<QLineEdit *>(QStringLiteral("lineEditNotification"))->setText(QStringLiteral("Leak"));
}

} // namespace

class TestMainWindowRestoreNotif : public QObject {
    Q_OBJECT
    QScopedPointer<QTemporaryDir> m_home;
    QScopedPointer<QTemporaryDir> m_docs;
    QStringList m_opened;

public slots:
    void openUrl(const QUrl &url) { m_opened << url.toLocalFile(); }

private slots:
    void init()
    {
        m_home.reset(new QTemporaryDir);
        prepareTreeHome(*m_home);
        m_docs.reset(new QTemporaryDir);
        writeDocFile(m_docs->filePath(QStringLiteral("doclist.ini")), "taginput=tags.html\ncloudnotif=notif.html\n");
        m_opened.clear();
        MyDocsHelper::setDocsPathOverride(m_docs->path());
        MyDocsHelper::setFileOpener([this](const QString &path) { openUrl(QUrl::fromLocalFile(path)); });
    }
    void cleanup()
    {
        ObjectEditors::setDialogRunner(nullptr);
        MyDocsHelper::setFileOpener(nullptr);
        MyDocsHelper::setDocsPathOverride(QString());
    }

    void helpEntriesOpenTheirDocuments()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        MyTreeWidget *out = w.ui->outputTree;
        const QStringList entries = openMenu(w.window, out, w.window.titleItem(out, 44), QStringLiteral("Help"));
        QCOMPARE(entries, (QStringList{"Add a notification", "Help"}));
        QCOMPARE(m_opened, QStringList{m_docs->path() + QStringLiteral("/notif.html")});

        // the hold-last-action button's own menu
        m_opened.clear();
        auto *hold = w.ui->mainToolBar->findChild<QToolButton *>(QStringLiteral("tbHoldLastAction"));
        QVERIFY(hold);
        QStringList shown;
        w.window.treeEditors.execMenu = [&](QMenu *menu, const QPoint &) -> QAction * {
            shown = menuTexts(menu);
            menu->actions().first()->trigger();
            return menu->actions().first();
        };
        emit hold->customContextMenuRequested(QPoint(2, 2));
        w.window.treeEditors.execMenu = nullptr;
        QCOMPARE(shown, QStringList{"Help"});
        QCOMPARE(m_opened, QStringList{m_docs->path() + QStringLiteral("/tags.html")});
    }

    void addNotificationRunsTheEditor()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        MyOifManager *oif = w.window.installation();
        for (const char *name : {"Door", "Alarm"})
            oif->addCloudNotification()->setName(QLatin1String(name));
        oif->setModified(false);
        w.window.drawTrees();
        QStringList opened;
        QString proposed;
        const auto seeName = [&](QDialog *dialog) {
            proposed = dialog->findChild<QLineEdit *>(QStringLiteral("lineEditName"))->text();
        };
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Cancel, seeName));
        w.window.cb_AddNotificationItem();
        QCOMPARE(opened, QStringList{"NotificationForm"});
        QCOMPARE(proposed, QStringLiteral("Notification#3"));
        QCOMPARE(oif->getCloudNotificationList().size(), 2);
        QVERIFY(!w.window.isModified());

        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Ok, fillNotification));
        w.window.cb_AddNotificationItem();
        QCOMPARE(oif->getCloudNotificationList().size(), 3);
        MyCloudNotificationObj *created = oif->getCloudNotificationList().last();
        QCOMPARE(created->getName(), QStringLiteral("Notification#3"));
        QCOMPARE(created->getTitle(), QStringLiteral("Water"));
        QVERIFY(created->isPushEnabled());
        QVERIFY(w.window.isModified());
        QVERIFY(notificationItem(w.ui->outputTree, created));
    }

    void notificationNodeOpensTheEditor()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        MyOifManager *oif = w.window.installation();
        MyCloudNotificationObj *notification = oif->addCloudNotification();
        notification->setName(QStringLiteral("Door"));
        notification->setTitle(QStringLiteral("Front"));
        notification->setMessage(QStringLiteral("Someone rang"));
        oif->setModified(false);
        w.window.drawTrees();
        QTreeWidgetItem *item = notificationItem(w.ui->outputTree, notification);
        QVERIFY(item);
        QStringList opened;
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Ok, [](QDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("lineEditName"))->setText(QStringLiteral("Gate"));
        }));
        QVERIFY(w.window.editNodeIo(MyTreeWidget::nodeData(item)));
        QCOMPARE(opened, QStringList{"NotificationForm"});
        QCOMPARE(notification->getName(), QStringLiteral("Gate"));
        QCOMPARE(notification->getMessage(), QStringLiteral("Someone rang"));
        QCOMPARE(oif->getCloudNotificationList().size(), 1);
        QVERIFY(w.window.isModified());
        QCOMPARE(notificationItem(w.ui->outputTree, notification)->text(0), QStringLiteral("Gate"));
    }

    void restoreActionOpensItsDialog()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        // the dialog refuses an installation with a master of the newer models
        MyOifManager *oif = w.window.installation();
        QVERIFY(w.ui->actionRestoreSimulation->isEnabled());
        QStringList opened;
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Ok));
        w.ui->actionRestoreSimulation->trigger();
        QCOMPARE(opened, QStringList{"MyRestoreForm"});
        QVERIFY(w.dialogs.shown.contains("Error|Function not yet available for OHUV02/03/04 !"));
        QVERIFY(!w.window.isModified());

        MyOifManagerTestAccess::takeModule(*oif, w.f.master);
        w.window.drawTrees();
        QBaseModule::discard(w.f.master);
        QBaseIo *output = w.f.relayOutput();
        QVERIFY(output && !output->isRestoreOn());
        oif->setModified(false);
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Cancel));
        w.ui->actionRestoreSimulation->trigger();
        QVERIFY(!w.window.isModified());
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Ok));
        w.ui->actionRestoreSimulation->trigger();
        QCOMPARE(opened.size(), 3);
        QVERIFY(w.window.isModified());
        QVERIFY(!output->isRestoreOn());
    }
};

QTEST_MAIN(TestMainWindowRestoreNotif)
#include "tst_mainwindowrestorenotif.moc"
