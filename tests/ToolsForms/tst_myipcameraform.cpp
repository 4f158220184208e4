#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QtTest>

#include "IoObj/qcameraobj.h"
#include "IoObj/qcamio.h"
#include "IoObj/qinputio.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qhozmodule.h"
#include "ParamObj/qparamlinkcamera.h"
#include "ToolsForms/myipcameraform.h"
#include "filereader/myoiffilereader.h"
#include "logcapture.h"
#include "recordeddocs.h"
#include "myoifmanager.h"
#include "mytreewidget.h"
#include "silentdialogs.h"

namespace {

// A camera that says when it is released.
using ReleaseFlag = QSharedPointer<bool>;
class TrackedCamera : public QCameraObj {
public:
    explicit TrackedCamera(ReleaseFlag released) : m_released(std::move(released)) {}
    ~TrackedCamera() override { *m_released = true; }

private:
    ReleaseFlag m_released;
};

// The dialog with its Add making tracked cameras.
class TrackingCameraForm : public MyIpCameraForm {
public:
    using MyIpCameraForm::MyIpCameraForm;
    mutable QList<ReleaseFlag> released;

protected:
    QCameraObj *createCamera() const override
    {
        released << ReleaseFlag::create(false);
        return new TrackedCamera(released.last());
    }
};

// An installation with a video door unit (its camera is a camera IO) and
// two IP cameras of its own, "Gate" and "Yard"; a link of the unit's push
// button shows "Gate".
struct CameraSite {
    MyOifManager oif;
    QHoz01Module *unit = nullptr;
    QCameraObj *gate = nullptr;
    QCameraObj *yard = nullptr;
    ReleaseFlag yardReleased = ReleaseFlag::create(false);
    SilentDialogs dialogs;

    CameraSite()
    {
        unit = QBaseModule::make<QHoz01Module>((quint32(QBaseModuleDefs::TypeOhoz01) << 24) | 0x000031, QVersionNumber(1, 0),
                                QVersionNumber(1, 0));
        oif.addModule(unit);
        unit->getCamIo()->setName(QStringLiteral("Door cam"));
        gate = new QCameraObj;
        gate->setName(QStringLiteral("Gate"));
        gate->setUrl(QUrl(QStringLiteral("http://admin:s3cret@192.168.1.20:8080/video.mjpg")));
        oif.appendCamera(gate);
        yard = new TrackedCamera(yardReleased);
        yard->setName(QStringLiteral("Yard"));
        yard->setUrl(QUrl(QStringLiteral("http://192.168.1.21/image.jpg")));
        yard->setJpegStream(true);
        oif.appendCamera(yard);

        auto *push = dynamic_cast<QInputIo *>(unit->getIo(0));
        QBaseLink *link = oif.CreateNewLinkItem(push, oif.addMemo(QMemoObj::MemoMixed));
        push->addLink(link, false);
        auto *param = new QParamLinkCamera;
        param->setCamera(gate);
        link->setParamLink(param);
        oif.setModified(false);
    }
};

template <typename T>
T *child(QWidget *form, const char *name)
{
    T *found = form->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning() << "no" << name;
    return found;
}

MyTreeWidget *tree(QWidget *form) { return child<MyTreeWidget>(form, "treeWidget"); }

QStringList rowTexts(QWidget *form)
{
    QStringList texts;
    for (int i = 0; i < tree(form)->topLevelItemCount(); ++i)
        texts << tree(form)->topLevelItem(i)->text(0);
    return texts;
}

void selectRow(QWidget *form, int row) { tree(form)->setCurrentItem(tree(form)->topLevelItem(row)); }

QPushButton *okButton(QWidget *form)
{
    return child<QDialogButtonBox>(form, "buttonBoxOKCancel")->button(QDialogButtonBox::Ok);
}

void press(QWidget *form, QDialogButtonBox::StandardButton which)
{
    child<QDialogButtonBox>(form, "buttonBoxOKCancel")->button(which)->click();
}

// Opens the row's context menu; the entries it offered, after triggering
// the one named `pick` when given.
QStringList contextMenu(MyIpCameraForm *form, int row, const QString &pick = QString())
{
    QStringList entries;
    form->execMenu = [&entries, &pick](QMenu *menu, const QPoint &) -> QAction * {
        for (QAction *action : menu->actions()) {
            entries << action->text();
            if (action->text() == pick) {
                action->trigger();
                return action;
            }
        }
        return nullptr;
    };
    const QPoint pos = tree(form)->visualItemRect(tree(form)->topLevelItem(row)).center();
    emit tree(form)->customContextMenuRequested(pos);
    form->execMenu = nullptr;
    return entries;
}

} // namespace

class TestMyIpCameraForm : public QObject {
    Q_OBJECT
private slots:
    void listsStationCamerasThenOwn();
    void urlCheck_data();
    void urlCheck();
    void applyWritesAtOnceAndMarksModified();
    void stationCameraIsOnlyRenamed();
    void nameComesBackAsTyped_data();
    void nameComesBackAsTyped();
    void addedCameraCancelledIsReleased();
    void cameraShownByALinkIsNotDeleted();
    void deletedCameraLeavesOnOkOnly();
    void helpOpensCameraDocument();
};

// Station cameras come first, then the installation's own in list order;
// a selection shows the URL without its password and stays in browse mode.
void TestMyIpCameraForm::listsStationCamerasThenOwn()
{
    CameraSite site;
    MyIpCameraForm form(nullptr, &site.oif, &site.dialogs);
    QCOMPARE(form.windowTitle(), QStringLiteral("Editor of IP cameras"));
    QCOMPARE(rowTexts(&form), (QStringList{"Door cam", "Gate", "Yard"}));
    QVERIFY(!child<QCheckBox>(&form, "checkBoxModif")->isEnabled());
    QCOMPARE(child<QLineEdit>(&form, "lineEditPwd")->echoMode(), QLineEdit::Password);

    selectRow(&form, 1);
    QCOMPARE(child<QLineEdit>(&form, "lineEditUrl")->text(), QStringLiteral("http://admin@192.168.1.20:8080/video.mjpg"));
    QCOMPARE(child<QLineEdit>(&form, "lineEditCamName")->text(), QStringLiteral("Gate"));
    QCOMPARE(child<QLineEdit>(&form, "lineEditUser")->text(), QStringLiteral("admin"));
    QCOMPARE(child<QLineEdit>(&form, "lineEditPwd")->text(), QStringLiteral("s3cret"));
    QCOMPARE(child<QComboBox>(&form, "cbStreamType")->currentData().toInt(), 0);
    QVERIFY(child<QCheckBox>(&form, "checkBoxModif")->isEnabled());
    for (const char *name : {"lineEditCamName", "lineEditUrl", "lineEditUser", "lineEditPwd"})
        QVERIFY2(!child<QLineEdit>(&form, name)->isEnabled(), name);
    QVERIFY(!child<QPushButton>(&form, "pushButtonApply")->isEnabled());
    QVERIFY(okButton(&form)->isEnabled());

    selectRow(&form, 2);
    QCOMPARE(child<QComboBox>(&form, "cbStreamType")->currentText(), QStringLiteral("Image Jpeg auto refresh"));
    QCOMPARE(child<QLineEdit>(&form, "lineEditPwd")->text(), QString());
}

void TestMyIpCameraForm::urlCheck_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("toolTip");
    const QString host = QStringLiteral("Host must be a valid IPv4 address");
    QTest::newRow("IPv4 with port and path") << "http://192.168.1.20:8080/video.mjpg" << QString();
    QTest::newRow("any scheme") << "rtsp://10.0.0.7/stream" << QString();
    QTest::newRow("host name") << "http://camera.local/video" << host;
    QTest::newRow("IPv6 host") << "http://[fe80::1]/video" << host;
    QTest::newRow("IPv4-mapped IPv6") << "http://[::ffff:192.168.1.20]/video" << host;
    QTest::newRow("0.0.0.0") << "http://0.0.0.0/video" << host;
    QTest::newRow("octet over 255") << "http://192.168.1.256/video" << host;
    // the host as typed: the URL reader would take "010" for 8
    QTest::newRow("leading zero in the host") << "rtsp://192.168.1.010:554/stream" << host;
    QTest::newRow("09 in the host") << "rtsp://192.168.1.09/stream" << host;
    QTest::newRow("user, port and query") << "rtsp://admin@10.0.0.7:554/s?ch=1" << QString();
    QTest::newRow("empty") << "" << QStringLiteral("Malformed URL");
    // the record keeps 128 characters of path and query, 8 of the scheme
    const QString longest = QStringLiteral("The address keeps at most 128 characters after the host");
    QTest::newRow("path and query of 128") << "http://10.0.0.7/" + QString(123, 'p') + "?q=1" << QString();
    QTest::newRow("path and query of 129") << "http://10.0.0.7/" + QString(124, 'p') + "?q=1" << longest;
    QTest::newRow("path of 129") << "http://10.0.0.7/" + QString(128, 'p') << longest;
    QTest::newRow("scheme of 8") << "abcdefgh://10.0.0.7/v" << QString();
    QTest::newRow("scheme of 9") << "abcdefghi://10.0.0.7/v" << longest;
}

// Typed into the URL of an installation camera in edit mode: a bad host
// colours the field, says why and keeps Apply disabled.
void TestMyIpCameraForm::urlCheck()
{
    QFETCH(QString, url);
    QFETCH(QString, toolTip);
    CameraSite site;
    MyIpCameraForm form(nullptr, &site.oif, &site.dialogs);
    selectRow(&form, 1);
    child<QCheckBox>(&form, "checkBoxModif")->setChecked(true);
    auto *field = child<QLineEdit>(&form, "lineEditUrl");
    field->setText(QStringLiteral("http://192.168.1.1/x"));
    field->setText(url);
    QCOMPARE(field->toolTip(), toolTip);
    QCOMPARE(field->styleSheet().contains(QLatin1String("#FFA07A")), !toolTip.isEmpty());
    QCOMPARE(child<QPushButton>(&form, "pushButtonApply")->isEnabled(), toolTip.isEmpty());
}

// Apply writes into the installation's camera object at once, so the
// installation is marked modified and a later Cancel keeps the change. The
// password is never shown in the URL field nor logged.
void TestMyIpCameraForm::applyWritesAtOnceAndMarksModified()
{
    CameraSite site;
    LogCapture log;
    {
        MyIpCameraForm form(nullptr, &site.oif, &site.dialogs);
        selectRow(&form, 1);
        child<QCheckBox>(&form, "checkBoxModif")->setChecked(true);
        QVERIFY(!okButton(&form)->isEnabled());
        child<QLineEdit>(&form, "lineEditCamName")->setText(QStringLiteral("Front gate"));
        child<QLineEdit>(&form, "lineEditUrl")->setText(QStringLiteral("http://192.168.1.30/cam"));
        child<QLineEdit>(&form, "lineEditUser")->setText(QStringLiteral("viewer"));
        child<QLineEdit>(&form, "lineEditPwd")->setText(QStringLiteral("n3wpass"));
        child<QComboBox>(&form, "cbStreamType")->setCurrentIndex(1);
        child<QPushButton>(&form, "pushButtonApply")->click();

        QVERIFY(site.oif.isModified());
        QCOMPARE(rowTexts(&form), (QStringList{"Door cam", "Front gate", "Yard"}));
        // the list is rebuilt without a current row, the dialog stays in
        // edit mode, and OK, enabled again, closes it only out of edit mode
        QVERIFY(!tree(&form)->currentItem());
        QVERIFY(child<QCheckBox>(&form, "checkBoxModif")->isChecked());
        QVERIFY(child<QLineEdit>(&form, "lineEditCamName")->isEnabled());
        QVERIFY(okButton(&form)->isEnabled());
        okButton(&form)->click();
        QCOMPARE(form.result(), 0);
        selectRow(&form, 1);
        QCOMPARE(child<QLineEdit>(&form, "lineEditUrl")->text(), QStringLiteral("http://viewer@192.168.1.30/cam"));
        press(&form, QDialogButtonBox::Cancel);
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }
    QCOMPARE(site.gate->getName(), QStringLiteral("Front gate"));
    QCOMPARE(site.gate->getUrl(), QUrl(QStringLiteral("http://viewer:n3wpass@192.168.1.30/cam")));
    QVERIFY(site.gate->isJpegStream());
    QCOMPARE(site.oif.getCameraList(), (QList<QCameraObj *>{site.gate, site.yard}));
    QVERIFY(!log.containsPart(QStringLiteral("s3cret")));
    QVERIFY(!log.containsPart(QStringLiteral("n3wpass")));
}

// A door unit's camera takes a new name, given to its IO too; its address
// belongs to the unit and it offers no deletion.
void TestMyIpCameraForm::stationCameraIsOnlyRenamed()
{
    CameraSite site;
    const QUrl before = site.unit->getCamIo()->getCameraObj()->getUrl();
    MyIpCameraForm form(nullptr, &site.oif, &site.dialogs);
    selectRow(&form, 0);
    child<QCheckBox>(&form, "checkBoxModif")->setChecked(true);
    QVERIFY(child<QLineEdit>(&form, "lineEditCamName")->isEnabled());
    for (const char *name : {"lineEditUrl", "lineEditUser", "lineEditPwd"})
        QVERIFY2(!child<QLineEdit>(&form, name)->isEnabled(), name);
    QVERIFY(!child<QComboBox>(&form, "cbStreamType")->isEnabled());
    child<QLineEdit>(&form, "lineEditCamName")->setText(QStringLiteral("Porch"));
    child<QPushButton>(&form, "pushButtonApply")->click();
    QCOMPARE(site.unit->getCamIo()->getCameraObj()->getName(), QStringLiteral("Porch"));
    QCOMPARE(site.unit->getCamIo()->getName(), QStringLiteral("Porch"));
    QCOMPARE(site.unit->getCamIo()->getCameraObj()->getUrl(), before);

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(contextMenu(&form, 0), QStringList());
    QCOMPARE(contextMenu(&form, 2), QStringList{QStringLiteral("Delete camera")});
}

void TestMyIpCameraForm::nameComesBackAsTyped_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("kept");
    // the camera IO's record keeps 63 bytes of its name, the camera's own 64
    QTest::newRow("door unit's camera") << 0 << 63;
    QTest::newRow("IP camera") << 1 << 64;
}

// The name box takes no more than the file keeps, and after save and reopen
// the camera (and a station's camera IO) give back the name as typed.
void TestMyIpCameraForm::nameComesBackAsTyped()
{
    QFETCH(int, row);
    QFETCH(int, kept);
    CameraSite site;
    const QString typed = QStringLiteral("Camera at the far end of the garden ").leftJustified(kept + 1, QLatin1Char('x'));
    {
        MyIpCameraForm form(nullptr, &site.oif, &site.dialogs);
        selectRow(&form, row);
        child<QCheckBox>(&form, "checkBoxModif")->setChecked(true);
        auto *name = child<QLineEdit>(&form, "lineEditCamName");
        name->selectAll();
        QTest::keyClicks(name, typed);
        QCOMPARE(name->text(), typed.left(kept));
        child<QPushButton>(&form, "pushButtonApply")->click();
        press(&form, QDialogButtonBox::Ok);
    }
    QBuffer file;
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(MyOifFileReader(&site.oif).saveOifToDisk(file, QStringLiteral("cameras.oif"), false, true, false));
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    MyOifManager reopened;
    QVERIFY(MyOifFileReader(&reopened).openOif(file, QStringLiteral("cameras.oif"), true));
    if (row == 0) {
        auto *unit = dynamic_cast<QHoz01Module *>(reopened.getModuleBySerial(site.unit->getSerial()));
        QVERIFY(unit && unit->getCamIo());
        QCOMPARE(unit->getCamIo()->getName(), typed.left(kept));
        QCOMPARE(unit->getCamIo()->getCameraObj()->getName(), typed.left(kept));
    } else {
        QCOMPARE(reopened.getCameraList().size(), 2);
        QCOMPARE(reopened.getCameraList().first()->getName(), typed.left(kept));
    }
}

// Add names the camera after the working list, enters edit mode (OK does
// nothing meanwhile); cameras added and then cancelled are released.
void TestMyIpCameraForm::addedCameraCancelledIsReleased()
{
    CameraSite site;
    QList<ReleaseFlag> released;
    {
        TrackingCameraForm form(nullptr, &site.oif, &site.dialogs);
        child<QPushButton>(&form, "pushButtonAddCam")->click();
        QCOMPARE(rowTexts(&form).last(), QStringLiteral("Camera #3"));
        QVERIFY(child<QCheckBox>(&form, "checkBoxModif")->isChecked());
        QVERIFY(child<QLineEdit>(&form, "lineEditUrl")->isEnabled());
        QVERIFY(!okButton(&form)->isEnabled());
        emit child<QDialogButtonBox>(&form, "buttonBoxOKCancel")->accepted();
        QCOMPARE(form.result(), 0);
        QCOMPARE(site.oif.getCameraList().size(), 2);

        child<QCheckBox>(&form, "checkBoxModif")->setChecked(false);
        child<QPushButton>(&form, "pushButtonAddCam")->click();
        QCOMPARE(rowTexts(&form).last(), QStringLiteral("Camera #4"));
        press(&form, QDialogButtonBox::Cancel);
        released = form.released;
        QCOMPARE(released.size(), 2);
        QVERIFY(!*released.at(0));
    }
    QCOMPARE(site.oif.getCameraList(), (QList<QCameraObj *>{site.gate, site.yard}));
    for (const ReleaseFlag &each : released)
        QVERIFY(*each);
}

void TestMyIpCameraForm::cameraShownByALinkIsNotDeleted()
{
    CameraSite site;
    MyIpCameraForm form(nullptr, &site.oif, &site.dialogs);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(contextMenu(&form, 1, QStringLiteral("Delete camera")), QStringList{QStringLiteral("Delete camera")});
    QCOMPARE(site.dialogs.shown,
             QStringList{QStringLiteral("This camera can not be removed as it is currently used in a link !")});
    QCOMPARE(rowTexts(&form), (QStringList{"Door cam", "Gate", "Yard"}));
    press(&form, QDialogButtonBox::Ok);
    QCOMPARE(site.oif.getCameraList(), (QList<QCameraObj *>{site.gate, site.yard}));
}

// A deletion changes the working list only: Cancel keeps the camera, OK
// takes it out of the installation and releases it. A camera added after
// it is named after the shorter list.
void TestMyIpCameraForm::deletedCameraLeavesOnOkOnly()
{
    CameraSite site;
    {
        MyIpCameraForm form(nullptr, &site.oif, &site.dialogs);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        contextMenu(&form, 2, QStringLiteral("Delete camera"));
        QCOMPARE(rowTexts(&form), (QStringList{"Door cam", "Gate"}));
        press(&form, QDialogButtonBox::Cancel);
    }
    QCOMPARE(site.oif.getCameraList(), (QList<QCameraObj *>{site.gate, site.yard}));
    QVERIFY(!*site.yardReleased);

    TrackingCameraForm form(nullptr, &site.oif, &site.dialogs);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    contextMenu(&form, 2, QStringLiteral("Delete camera"));
    QVERIFY(!*site.yardReleased);
    child<QPushButton>(&form, "pushButtonAddCam")->click();
    QCOMPARE(rowTexts(&form), (QStringList{"Door cam", "Gate", "Camera #2"}));
    child<QCheckBox>(&form, "checkBoxModif")->setChecked(false);
    press(&form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(*site.yardReleased);
    QCOMPARE(site.oif.getCameraList().size(), 2);
    QCOMPARE(site.oif.getCameraList().first(), site.gate);
    QCOMPARE(site.oif.getCameraList().last()->getName(), QStringLiteral("Camera #2"));
    QCOMPARE(int(site.oif.getCameraList().last()->getVideoType()), 2);
    QVERIFY(!*form.released.first());
}

void TestMyIpCameraForm::helpOpensCameraDocument()
{
    RecordedDocs docs(QStringLiteral("cameraip"), QStringLiteral("cameras.pdf"));
    CameraSite site;
    MyIpCameraForm form(nullptr, &site.oif, &site.dialogs);
    press(&form, QDialogButtonBox::Help);
    QCOMPARE(docs.opened.size(), 1);
    QCOMPARE(QFileInfo(docs.opened.first()).fileName(), QStringLiteral("cameras.pdf"));
}

QTEST_MAIN(TestMyIpCameraForm)
#include "tst_myipcameraform.moc"
