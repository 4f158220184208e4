#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "IoObj/qcameraobj.h"
#include "mainwindow.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "silentdialogs.h"
#include "windowtesthome.h"

// The IP camera and web radio tools from the window's menu.
class TestMainWindowCameraRadio : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ipCameraActionOpensItsDialog();
    void webradioActionOpensItsDialog();

private:
    // Triggers the action and runs `drive` on the modal dialog it opens;
    // the dialog's class name.
    QString openWith(const char *actionName, const std::function<void(QDialog *)> &drive);

    QScopedPointer<QTemporaryDir> m_home;
    SilentDialogs m_dialogs;
    MainWindow *m_window = nullptr;
};

void TestMainWindowCameraRadio::init()
{
    m_home.reset(new QTemporaryDir);
    useWindowTestHome(m_home->path());
    m_window = new MainWindow(nullptr, &m_dialogs);
    // the camera and web radio commands need a touch screen that shows them
    MyOifManager *oif = m_window->installation();
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOhuv04, 0x101, QVersionNumber(3, 0), 0));
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOkvo05, 0x102, QVersionNumber(1, 0), 0));
    oif->setModified(false);
}

void TestMainWindowCameraRadio::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

QString TestMainWindowCameraRadio::openWith(const char *actionName, const std::function<void(QDialog *)> &drive)
{
    auto *action = m_window->findChild<QAction *>(QLatin1String(actionName));
    if (!action || !action->isEnabled())
        return QStringLiteral("action not enabled");
    QString opened;
    QTimer::singleShot(0, [&opened, drive] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        opened = QString::fromLatin1(dialog->metaObject()->className());
        drive(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    action->trigger();
    return opened;
}

void TestMainWindowCameraRadio::ipCameraActionOpensItsDialog()
{
    MyOifManager *oif = m_window->installation();
    QCOMPARE(openWith("actionIp_Camera_Management",
                      [](QDialog *d) {
                          d->findChild<QPushButton *>(QStringLiteral("pushButtonAddCam"))->click();
                          d->reject();
                      }),
             QStringLiteral("MyIpCameraForm"));
    QVERIFY(oif->getCameraList().isEmpty());
    QVERIFY(!oif->isModified());

    QCOMPARE(openWith("actionIp_Camera_Management",
                      [](QDialog *d) {
                          d->findChild<QPushButton *>(QStringLiteral("pushButtonAddCam"))->click();
                          d->findChild<QCheckBox *>(QStringLiteral("checkBoxModif"))->setChecked(false);
                          d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBoxOKCancel"))
                              ->button(QDialogButtonBox::Ok)
                              ->click();
                      }),
             QStringLiteral("MyIpCameraForm"));
    QCOMPARE(oif->getCameraList().size(), 1);
    QCOMPARE(oif->getCameraList().first()->getName(), QStringLiteral("Camera #1"));
    QVERIFY(oif->isModified());
}

void TestMainWindowCameraRadio::webradioActionOpensItsDialog()
{
    MyOifManager *oif = m_window->installation();
    QCOMPARE(openWith("actionWebradio",
                      [](QDialog *d) {
                          d->findChild<QListWidget *>(QStringLiteral("lvWebradio"))->setCurrentRow(0);
                          d->findChild<QLineEdit *>(QStringLiteral("leName"))->setText(QStringLiteral("Jazz"));
                          d->findChild<QLineEdit *>(QStringLiteral("leUrl"))
                              ->setText(QStringLiteral("http://radio.example/jazz"));
                          d->findChild<QPushButton *>(QStringLiteral("pbSave"))->click();
                      }),
             QStringLiteral("MyWebradioEditorForm"));
    QCOMPARE(oif->getGlobalData()->getWebradioList().size(), 1);
    QCOMPARE(oif->getGlobalData()->getWebradioList().first()->getName(), QStringLiteral("Jazz"));
    QVERIFY(oif->isModified());
}

QTEST_MAIN(TestMainWindowCameraRadio)
#include "tst_mainwindowcameraradio.moc"
