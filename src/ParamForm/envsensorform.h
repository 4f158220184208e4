#ifndef ENVSENSORFORM_H
#define ENVSENSORFORM_H

#include <QDialog>
#include <QList>
#include <QSharedPointer>

#include "mytreatcompc.h"

class MyOifManager;
class MyStatusData;
class QBaseIo;
class QBaseModule;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class Stm32UpdateFlow;

// What the environment and wind sensor dialogs share: the module's identity
// with the update of its O.S., one row per sensor IO with its name and its
// live value kept current from the installation's reports, and the names
// written on OK.
class EnvSensorForm : public QDialog
{
    Q_OBJECT
public:
    ~EnvSensorForm() override;

    Stm32UpdateFlow *updateFlow() const { return m_update; }

public slots:
    void cb_oif_moduleStatusChanged(QSharedPointer<MyStatusData> status);
    void stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_stopSendOsButton();

protected:
    struct ModuleWidgets {
        QLineEdit *name;
        QLabel *type;
        QLabel *version;
        QLabel *address;
        QLabel *versionState;
        QPushButton *update;
        QBoxLayout *statusBar;
        // the name of the IO the dialog was opened for shows in red
        bool markOpened = true;
    };
    // One sensor IO kind of the module and the widgets of its row.
    struct SensorRow {
        int ioType;
        QLineEdit *name;
        QLabel *value;
    };
    // How the dialog takes an IO the reports name: the OKYZ02 passes over
    // what it has no row for in silence, the OKYZ01 says so.
    enum UnknownKind { IgnoreUnknown, WarnUnknown };

    EnvSensorForm(QWidget *parent, MyTreatComPc *com);
    // `isModule` tells the module class this dialog edits. False, after the
    // box, when the dialog cannot work and closes itself.
    bool setUp(QBaseIo *io, bool (*isModule)(const QBaseModule *), const ModuleWidgets &widgets,
               const QList<SensorRow> &rows, UnknownKind unknown);

    void save();
    void startUpdate();
    // Shows the error and closes the dialog once its loop runs.
    void refuse(const QString &text);
    // Writes what the dialog edits of a sensor beyond its name.
    virtual void writeSensor(QBaseIo *) {}

    QBaseModule *module() const { return m_module; }

private:
    const SensorRow *rowFor(const QBaseIo *io) const;

    MyTreatComPc *m_com;
    MyOifManager *m_oif = nullptr;
    QBaseModule *m_module = nullptr;
    QLineEdit *m_moduleName = nullptr;
    QList<SensorRow> m_rows;
    UnknownKind m_unknown = IgnoreUnknown;
    Stm32UpdateFlow *m_update;
};

#endif // ENVSENSORFORM_H
