#ifndef MYFLASHERDIALOG_H
#define MYFLASHERDIALOG_H

#include <QByteArray>
#include <QList>
#include <QObject>

class MyFlasherDiagnoTreeModel;
class MyFlasherDiagnoTreeWidget;
class MyFlasherFirmwareList;
class MyFlasherFormView;
class MyFlasherFrameProcessor;
class MyFlasherFtpUpdater;
class MyFlasherScanTaskManager;
class MyTreatComPc;
class QWidget;
class UserPrompts;

// Puts the firmware updater together: builds its seven objects in order,
// wires them in one place and starts the view. The caller runs it with
// exec, then asks isOifReloadRequired, then destroys it. An installation
// saved when the updater opened is still saved when it closes, unless what
// its file would hold has changed.
class MyFlasherDialog : public QObject {
    Q_OBJECT
public:
    MyFlasherDialog(QWidget *parent, MyTreatComPc *engine, UserPrompts *prompts = nullptr);
    ~MyFlasherDialog() override;

    void exec();
    bool isOifReloadRequired() const;

    MyFlasherFormView *view() const { return m_view; }
    MyFlasherFirmwareList *firmwareList() const { return m_firmwareList; }
    MyFlasherFtpUpdater *updater() const { return m_updater; }
    MyFlasherScanTaskManager *scanManager() const { return m_scanManager; }
    MyFlasherFrameProcessor *frameProcessor() const { return m_frameProcessor; }
    MyFlasherDiagnoTreeModel *treeModel() const { return m_treeModel; }
    MyFlasherDiagnoTreeWidget *treeWidget() const { return m_treeWidget; }
    // Whether the form an unmodified installation is compared with was taken.
    bool holdsSavedForm() const { return !m_savedForm.isEmpty(); }

signals:
    void openErrorDialog(QString message);

private:
    void connectObjects();

    MyTreatComPc *m_engine;
    // The saved installation as its file holds it, taken at the bus's first
    // answer; empty for an installation that had unsaved changes, and until
    // the bus answers.
    QByteArray m_savedForm;
    QList<QMetaObject::Connection> m_savedFormLinks;
    MyFlasherFormView *m_view = nullptr;
    MyFlasherFirmwareList *m_firmwareList = nullptr;
    MyFlasherFtpUpdater *m_updater = nullptr;
    MyFlasherScanTaskManager *m_scanManager = nullptr;
    MyFlasherFrameProcessor *m_frameProcessor = nullptr;
    MyFlasherDiagnoTreeModel *m_treeModel = nullptr;
    MyFlasherDiagnoTreeWidget *m_treeWidget = nullptr;
};

#endif // MYFLASHERDIALOG_H
