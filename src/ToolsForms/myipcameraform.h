#ifndef MYIPCAMERAFORM_H
#define MYIPCAMERAFORM_H

#include <QDialog>
#include <QList>
#include <functional>

class MainWindowDialogs;
class MyOifManager;
class QAction;
class QCamIo;
class QCameraObj;
class QKeyEvent;
class QMenu;
class QTreeWidgetItem;

namespace Ui {
class MyIpCameraForm;
}

// The IP cameras of the installation and the cameras of the door stations'
// camera IOs, in one list. Installation cameras are edited in full, added
// and deleted; a station's camera only takes a new name.
//
// Apply writes into the camera objects at once (they are the installation's
// own) and marks the installation modified. Adding and deleting work on a
// copy of the camera list that OK hands to the installation.
class MyIpCameraForm : public QDialog {
    Q_OBJECT
public:
    // `dialogs` shows the boxes; null means the real ones.
    MyIpCameraForm(QWidget *parent, MyOifManager *installation, MainWindowDialogs *dialogs = nullptr);
    ~MyIpCameraForm() override;

    // Runs the camera list's context menu; empty: QMenu::exec. Tests choose
    // the entry here.
    std::function<QAction *(QMenu *, const QPoint &globalPos)> execMenu;

protected:
    // A new, empty installation camera for Add.
    virtual QCameraObj *createCamera() const;

private slots:
    void on_pushButtonAddCam_clicked();
    void on_buttonBoxOKCancel_accepted();
    void on_buttonBoxOKCancel_rejected();
    void on_buttonBoxOKCancel_helpRequested();
    void on_pushButtonApply_clicked();
    void on_checkBoxModif_toggled(bool on);
    void on_treeWidget_itemSelectionChanged();
    void on_treeWidget_customContextMenuRequested(const QPoint &pos);
    void on_treeWidget_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *item);
    void on_lineEditUrl_textChanged(const QString &text);
    void on_lineEditUrl_editingFinished();
    void cb_deleteCamera();

private:
    void refreshCameraTree();
    void enableOkButton(bool on);
    bool isInstallationCamera(const QCameraObj *camera) const;

    Ui::MyIpCameraForm *ui;
    MyOifManager *m_oifManager;
    QList<QCameraObj *> m_cameras;
    QList<QCamIo *> m_camIos;
    QCameraObj *m_currentCamera = nullptr;
    // while the list is rebuilt, its lost selection is no choice of the user
    bool m_rebuilding = false;
    MainWindowDialogs *m_dialogs;
    MainWindowDialogs *m_ownDialogs = nullptr;
    // Cameras made by Add: the installation never saw them unless OK keeps
    // them, so the dialog deletes those it does not hand over.
    QList<QCameraObj *> m_created;
};

#endif // MYIPCAMERAFORM_H
