#ifndef MASTERTOOLDIALOGS_H
#define MASTERTOOLDIALOGS_H

class MyOifManager;
class MyTreatComPc;
class QString;
class QWidget;

// The dialogs that send the installation to the master, read it back, scan
// the bus and show the system status. The main window makes its checks, runs
// one of these modally and deals with what comes back. A build without these
// dialogs gives the window none, and their commands stop before the dialog
// (their actions stay disabled).
class MasterToolDialogs {
public:
    virtual ~MasterToolDialogs() = default;
    // The send dialog; its result and, for result 0, its end action
    // (1 system status next, 2 settings of the connected master next).
    virtual int runSend(QWidget *parent, MyTreatComPc *engine, const QString &file, int *endAction) = 0;
    // Fills `target` from the master; 1 when accepted. The dialog's
    // temporary file stays until removeReadTmpFile.
    virtual int runReadApp(QWidget *parent, MyOifManager *target, MyTreatComPc *engine) = 0;
    virtual void removeReadTmpFile() = 0;
    // The bus scan in `mode`; its result, and whether it changed `oif`.
    virtual int runScan(QWidget *parent, MyTreatComPc *engine, MyOifManager *oif, int mode, bool *altered) = 0;
    // The system status and firmware updater; whether it changed the installation.
    virtual bool runSystemStatus(QWidget *parent, MyTreatComPc *engine) = 0;
};

#endif // MASTERTOOLDIALOGS_H
