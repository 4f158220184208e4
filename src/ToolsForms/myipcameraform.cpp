#include "myipcameraform.h"
#include "ui_myipcameraform.h"

#include <QAction>
#include <QDebug>
#include <QHostAddress>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTextCodec>
#include <QUrl>

#include "Widgets/myhostvalidator.h"
#include "Widgets/myipv4validator.h"

#include "IoObj/qcameraobj.h"
#include "Widgets/recordtext.h"
#include "IoObj/qcamio.h"
#include "filereader/ovtable.h"
#include "globalclass/qnodedata.h"
#include "mainwindowdialogs.h"
#include "mydocshelper.h"
#include "myoifmanager.h"
#include "mytreewidget.h"

namespace {

const char *const kIpCameraEditingStyle = "QLineEdit {background-color:#FFEFD5;}";
const char *const kIpCameraInvalidStyle = "QLineEdit {background-color:#FFA07A;}";
// A directory where installers look up the stream address of a camera model.
const char *const kIpCameraDirectoryAddress = "https://duckduckgo.com/?q=IP+camera+stream+URL";

// Touch screens reach a camera by its IPv4 address only: they resolve no
// names and speak no IPv6. The address is one as every address box takes it.
bool ipCameraHostIsIpv4(const QString &text)
{
    const QHostAddress host = MyIpv4Validator::parse(MyHostValidator::typedHostOfUrl(text));
    return !host.isNull() && host.toIPv4Address() != 0;
}

// The camera a row of the list stands for; null, with the reason logged,
// when the row has none.
QCameraObj *ipCameraOfNode(const QNodeData *node, const char *noNode, const char *noCamera)
{
    if (!node) {
        qDebug() << noNode;
        return nullptr;
    }
    if (node->getDataType() != QNodeData::DataCamera) {
        qDebug() << "Error: node data is not a camera";
        return nullptr;
    }
    QCameraObj *camera = nullptr;
    if (!node->getData(&camera)) {
        qDebug() << noCamera;
        return nullptr;
    }
    return camera;
}

} // namespace

MyIpCameraForm::MyIpCameraForm(QWidget *parent, MyOifManager *installation, MainWindowDialogs *dialogs)
    : QDialog(parent), ui(new Ui::MyIpCameraForm), m_oifManager(installation), m_dialogs(dialogs)
{
    ui->setupUi(this);
    if (!m_dialogs)
        m_dialogs = m_ownDialogs = new MessageBoxDialogs;
    ui->checkBoxModif->setEnabled(false);
    // the camera's record keeps its user name and password in Latin-1
    for (QLineEdit *box : {ui->lineEditUser, ui->lineEditPwd})
        box->setValidator(new RecordTextValidator([] { return QTextCodec::codecForName("ISO-8859-1"); }, box));
    m_camIos = m_oifManager->getCamIoList();
    m_cameras = m_oifManager->getCameraList();
    ui->cbStreamType->addItem(QStringLiteral("Motion Jpeg"), 0);
    ui->cbStreamType->addItem(QStringLiteral("Image Jpeg auto refresh"), 1);
    on_checkBoxModif_toggled(false);
    const QString address = QLatin1String(kIpCameraDirectoryAddress);
    ui->labelWebLink->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                  .arg(address, tr("Find the stream address of your camera model")));
    ui->labelWebLink->setToolTip(address);
    ui->labelWebLink->setOpenExternalLinks(true);
    refreshCameraTree();
}

MyIpCameraForm::~MyIpCameraForm()
{
    // the rows point at cameras that may go below
    ui->treeWidget->clearTree();
    for (QCameraObj *camera : qAsConst(m_created))
        if (!m_oifManager->getCameraList().contains(camera))
            delete camera;
    delete ui;
    delete m_ownDialogs;
}

QCameraObj *MyIpCameraForm::createCamera() const
{
    return new QCameraObj;
}

bool MyIpCameraForm::isInstallationCamera(const QCameraObj *camera) const
{
    return camera && m_cameras.contains(const_cast<QCameraObj *>(camera));
}

void MyIpCameraForm::refreshCameraTree()
{
    // A rebuild leaves no row current and the edit box as it was: after
    // Apply the installer stays in edit mode.
    m_rebuilding = true;
    ui->treeWidget->clearTree();
    m_rebuilding = false;
    for (QCamIo *io : qAsConst(m_camIos)) {
        QCameraObj *camera = io->getCameraObj();
        ui->treeWidget->addTopLevelNode(new QNodeData(camera), camera->getName(), false, false, false);
    }
    for (QCameraObj *camera : qAsConst(m_cameras))
        ui->treeWidget->addTopLevelNode(new QNodeData(camera), camera->getName(), false, false, false);
}

void MyIpCameraForm::enableOkButton(bool on)
{
    if (QPushButton *ok = ui->buttonBoxOKCancel->button(QDialogButtonBox::Ok))
        ok->setEnabled(on);
}

void MyIpCameraForm::on_treeWidget_itemSelectionChanged()
{
    QTreeWidgetItem *item = ui->treeWidget->currentItem();
    if (!item || m_rebuilding)
        return;
    ui->checkBoxModif->setEnabled(true);
    ui->checkBoxModif->setChecked(false);
    QCameraObj *camera =
        ipCameraOfNode(MyTreeWidget::nodeData(item), "Error: treewidget data not found", "Error: camera not found");
    if (!camera)
        return;
    m_currentCamera = camera;
    const QUrl url = camera->getUrl();
    // the password is shown masked in its own field, never inside the URL
    ui->lineEditUrl->setText(url.toString(QUrl::RemovePassword));
    // A station's camera shares its name with its camera IO, whose record
    // keeps 63 bytes of it; the camera's own record keeps 64.
    ui->lineEditCamName->setMaxLength(camera->getCamIo() ? OvTextFields::kNameChars : SCamera::kNameWidth);
    ui->lineEditCamName->setText(camera->getName());
    const int streamIndex = ui->cbStreamType->findData(camera->isJpegStream() ? 1 : 0);
    if (streamIndex < 0) {
        qWarning() << "Malformed cbStreamType. Missing streamType";
        return;
    }
    ui->cbStreamType->setCurrentIndex(streamIndex);
    ui->lineEditUser->setText(url.userName(QUrl::FullyDecoded));
    ui->lineEditPwd->setText(url.password(QUrl::FullyDecoded));
}

void MyIpCameraForm::on_checkBoxModif_toggled(bool on)
{
    ui->lineEditCamName->setEnabled(on);
    ui->lineEditUrl->setEnabled(on);
    ui->lineEditPwd->setEnabled(on);
    ui->pushButtonApply->setEnabled(on);
    // a station's camera takes its address from the station
    const bool full = on && isInstallationCamera(m_currentCamera);
    ui->lineEditUser->setEnabled(full);
    ui->lineEditPwd->setEnabled(full);
    ui->lineEditUrl->setEnabled(full);
    ui->cbStreamType->setEnabled(full);
    if (on) {
        ui->lineEditCamName->setFocus(Qt::OtherFocusReason);
        ui->lineEditCamName->selectAll();
    }
    enableOkButton(!on);
}

void MyIpCameraForm::on_lineEditUrl_textChanged(const QString &text)
{
    if (!ui->lineEditUrl->isEnabled()) {
        ui->lineEditUrl->setStyleSheet(QString());
        ui->lineEditUrl->setToolTip(QString());
        return;
    }
    if (ui->lineEditUrl->hasFocus())
        ui->lineEditUrl->setStyleSheet(QLatin1String(kIpCameraEditingStyle));
    const QUrl url(text, QUrl::TolerantMode);
    if (url.isValid() && !url.isEmpty()) {
        // the camera's record keeps the path with its query and the scheme
        // up to their widths: a longer address is refused, never cut
        QString path = url.path(QUrl::FullyDecoded);
        if (const QString query = url.query(QUrl::FullyDecoded); !query.isEmpty())
            path += QLatin1Char('?') + query;
        if (!ipCameraHostIsIpv4(text)) {
            ui->lineEditUrl->setToolTip(tr("Host must be a valid IPv4 address"));
        } else if (path.size() > SCamera::kPathWidth || url.scheme().size() > SCamera::kSchemeWidth) {
            ui->lineEditUrl->setToolTip(
                tr("The address keeps at most %1 characters after the host").arg(SCamera::kPathWidth));
        } else {
            ui->pushButtonApply->setEnabled(true);
            return;
        }
    } else {
        ui->lineEditUrl->setToolTip(tr("Malformed URL"));
    }
    ui->lineEditUrl->setStyleSheet(QLatin1String(kIpCameraInvalidStyle));
    ui->pushButtonApply->setEnabled(false);
}

void MyIpCameraForm::on_lineEditUrl_editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit) {
        qDebug() << "Sender is not a QLineEdit";
        return;
    }
    const QUrl url(edit->text(), QUrl::TolerantMode);
    if (url.isValid() && ipCameraHostIsIpv4(edit->text()))
        edit->setStyleSheet(QString());
}

void MyIpCameraForm::on_pushButtonApply_clicked()
{
    if (!m_currentCamera) {
        m_dialogs->critical(this, QStringLiteral("ERROR"), tr("No camera selected"));
        enableOkButton(true);
        return;
    }
    m_currentCamera->setName(ui->lineEditCamName->text());
    if (ui->lineEditUrl->isEnabled()) {
        m_currentCamera->setUrl(QUrl(ui->lineEditUrl->text(), QUrl::TolerantMode));
        if (!ui->lineEditUser->text().isEmpty())
            m_currentCamera->setUserName(ui->lineEditUser->text());
    }
    if (ui->lineEditPwd->isEnabled() && !ui->lineEditPwd->text().isEmpty())
        m_currentCamera->setPassword(ui->lineEditPwd->text());
    if (ui->cbStreamType->isEnabled())
        m_currentCamera->setJpegStream(ui->cbStreamType->currentIndex() != 0);
    // the camera objects are the installation's own: Cancel cannot undo this
    m_oifManager->setModified(true);
    refreshCameraTree();
    enableOkButton(true);
}

void MyIpCameraForm::on_pushButtonAddCam_clicked()
{
    QCameraObj *camera = createCamera();
    camera->setName(tr("Camera #%1").arg(m_cameras.size() + 1));
    camera->setVideoType(QCameraObj::VideoIpCamera);
    m_cameras.append(camera);
    m_created.append(camera);
    QTreeWidgetItem *item =
        ui->treeWidget->addTopLevelNode(new QNodeData(camera), camera->getName(), false, false, false);
    ui->treeWidget->setCurrentItem(item);
    ui->checkBoxModif->setChecked(true);
}

void MyIpCameraForm::on_treeWidget_customContextMenuRequested(const QPoint &pos)
{
    QTreeWidgetItem *item = ui->treeWidget->itemAt(pos);
    if (!item) {
        qDebug() << "Item not found";
        return;
    }
    QNodeData *node = MyTreeWidget::nodeData(item);
    QCameraObj *camera = ipCameraOfNode(node, "Node data is null", "Error: camera not found");
    if (!isInstallationCamera(camera))
        return;
    QMenu menu(this);
    QAction *remove = menu.addAction(QIcon(QStringLiteral(":/Icons/NoXRed")), tr("Delete camera"));
    remove->setData(QVariant::fromValue(node));
    connect(remove, &QAction::triggered, this, &MyIpCameraForm::cb_deleteCamera);
    const QPoint global = ui->treeWidget->viewport()->mapToGlobal(pos);
    if (execMenu)
        execMenu(&menu, global);
    else
        menu.exec(global);
}

void MyIpCameraForm::cb_deleteCamera()
{
    auto *action = qobject_cast<QAction *>(sender());
    const QNodeData *node = action ? action->data().value<QNodeData *>() : nullptr;
    QCameraObj *camera = ipCameraOfNode(node, "Error: node not found", "Error: camera obj not found");
    if (!camera)
        return;
    if (m_oifManager->isCameraUsed(camera)) {
        m_dialogs->critical(this, tr("Error"), tr("This camera can not be removed as it is currently used in a link !"));
        return;
    }
    if (!m_cameras.removeOne(camera))
        qDebug() << "Error: camera is not in the camera list";
    ui->lineEditCamName->clear();
    ui->lineEditUrl->clear();
    ui->lineEditUser->clear();
    ui->lineEditPwd->clear();
    ui->cbStreamType->setCurrentIndex(0);
    refreshCameraTree();
}

void MyIpCameraForm::on_treeWidget_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *item)
{
    Q_UNUSED(item)
    QDialog::keyPressEvent(event);
}

void MyIpCameraForm::on_buttonBoxOKCancel_accepted()
{
    if (ui->checkBoxModif->isChecked())
        return;
    m_oifManager->setCameraList(m_cameras);
    accept();
}

void MyIpCameraForm::on_buttonBoxOKCancel_rejected()
{
    reject();
}

void MyIpCameraForm::on_buttonBoxOKCancel_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::DocCameraIp);
}
