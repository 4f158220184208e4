#ifndef MYKYB02TESTDIALOG_H
#define MYKYB02TESTDIALOG_H

#include <QDialog>

#include "myframedec.h"
#include "mytreatcompc.h"

class MyKyb02Module;
class QDmxIo;

namespace Ui {
class MyKyb02TestDialog;
}

// A test console for an OKYB02: each button sends one DMX function to the
// module of the output it was opened for, and every frame that module sends
// back is shown as a line. It keeps nothing and writes nothing.
class MyKyb02TestDialog : public QDialog
{
    Q_OBJECT
public:
    MyKyb02TestDialog(QDmxIo *output, MyTreatComPc *com, QWidget *parent);
    ~MyKyb02TestDialog() override;

    // A fast configuration is still waiting for a record's acknowledgement.
    bool isConfiguring() const { return !m_configRecords.isEmpty(); }

public slots:
    void dmxTestFrameReceived(MyFrameDec frame);

private slots:
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pbStartDim_pressed();
    void on_pbStartDim_released();
    void on_pbStartDim_clicked() {}
    void on_pbReadStatus_clicked();
    void on_pbColorCycle_clicked();
    void on_pbSynchro_clicked();
    void on_pbStopCycle_clicked();
    void on_pbReadConfig_clicked();
    void on_pbFastconfig_clicked();

private:
    quint8 nextSeq() { return m_seq++; }
    // The fast configuration sends its records one at a time, each once the
    // module acknowledged the one before.
    void sendNextConfigRecord();
    void listenForConfiguration(bool on);
    void stopConfiguration(const QString &why);
    void configAnswer(const MyFrameDec &frame);
    void configSendError(MyTreatComPc::ComError error, const MyFrameDec &frame);
    quint8 output() const;
    quint8 mask() const;
    MyKyb02Module *kyb02() const;
    bool send(const QByteArray &data, MyFrameDec *sentFrame = nullptr);
    void note(const QString &text);

    Ui::MyKyb02TestDialog *ui;
    QDmxIo *m_output;
    MyTreatComPc *m_com;
    quint8 m_seq = 0;
    QList<QByteArray> m_configRecords; // records still to send, the first awaited
    int m_configOutput = 0;            // output number of the awaited record
    MyFrameDec m_configSent;
    QList<QMetaObject::Connection> m_configLinks;
};

#endif // MYKYB02TESTDIALOG_H
