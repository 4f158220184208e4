#ifndef MYRESETMODULEFORM_H
#define MYRESETMODULEFORM_H

#include <QDialog>

#include "myframedec.h"
#include "myownframes.h"
#include "mytreatcompc.h"

class MyOifManager;
class QAbstractButton;

namespace Ui {
class MyResetModuleForm;
}

// Restarts one bus module, soft or hard: the installer picks a module of the
// installation or types its absolute address; the answers of the modules
// are logged.
class MyResetModuleForm : public QDialog {
    Q_OBJECT

public:
    MyResetModuleForm(QWidget *parent, MyOifManager *oif, MyTreatComPc *com);
    ~MyResetModuleForm() override;

    bool hasPendingFrame() const { return m_pending.isValid(); }

private slots:
    void on_cbModList_currentIndexChanged(int index);
    void on_leAbsAddr_textChanged(const QString &text);
    void on_buttonBox_clicked(QAbstractButton *button);
    void on_buttonBox_rejected();
    void on_pbClear_clicked();
    void cb_com_newFrame(MyFrameDec frame);
    void cb_com_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame);
    void cb_com_answer(const MyFrameDec &frame);

private:
    static bool isAddress(const QString &text);
    quint32 typedAddress() const;
    void log(const QString &line);
    // whether the engine awaits the answer of the restart
    bool restartAwaited() const;

    Ui::MyResetModuleForm *ui;
    MyTreatComPc *m_com;
    MyFrameDec m_pending;
    // The restart whose reset announcement the engine awaits: only an
    // announcement the engine takes for it tells that it was done.
    MyFrameDec m_restart;
    MyOwnFrames m_ownFrames; // the restarts sent
};

#endif // MYRESETMODULEFORM_H
