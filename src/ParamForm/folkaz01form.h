#ifndef FOLKAZ01FORM_H
#define FOLKAZ01FORM_H

#include <QByteArray>
#include <QDialog>
#include <QList>

#include "mytreatcompc.h"

class MyFrameDec;
class MyOfolkazBaseItem;
class MyOfolkazItemCodeIr;
class MyOfolkazTreeManager;
class QIrEmitIo;
class QIrEmitModule;
class QLabel;
class QStatusBar;
class QTreeWidgetItem;

namespace Ui {
class folkaz01form;
}

// The IR emitter: names of the module and its three outputs, and the IR codes
// of each output as a tree the installer edits. A code is learned from a
// remote control through the module, then added under an output; a code is
// tested by writing a code table into the module and letting it emit.
class folkaz01form : public QDialog
{
    Q_OBJECT
public:
    enum LearnStep { LearnCheck = 0, LearnWaitHello = 1, LearnWaitAck = 2, LearnWaitCode = 3, LearnIdle = 4 };

    folkaz01form(QWidget *parent, QIrEmitIo *io, MyTreatComPc *engine);
    ~folkaz01form() override;

    int learnStep() const { return m_learnStep; }
    QString statusText() const;
    bool isStatusShown() const;

    // False when there is no installation to store the codes in.
    bool saveCode();
    void cb_learnCodeManager(MyTreatComPc::returnOfTaskStatus status);
    void sendIrAction(quint8 output, quint8 codeNumber);

    // A learning still under way ends with the dialog, and the installer
    // is told: no code can come to a dialog that is gone.
    void done(int result) override;

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_treeWidgetCodeIr_itemPressed(QTreeWidgetItem *item, int column);
    void on_pushButtonAddModify_clicked();
    void on_pushButtonLearn_clicked();
    void cb_formOfolkazTreatFrame(MyFrameDec frame);
    void cb_learnAnswer(MyFrameDec frame);
    void cb_TestCodeManager(MyFrameDec frame);
    void cb_formOfolkazTimeout(MyFrameDec frame);
    void on_treeWidgetCodeIr_customContextMenuRequested(const QPoint &pos);
    void cb_deleteIrCode();
    void cb_UpdateTaskWriteIr(MyTreatComPc::returnOfTaskStatus status);
    void on_pushButtonTestCode_clicked();
    void cb_TestCodeTimeout(MyFrameDec frame);

private:
    void endLearning();
    void endTest(const QString &failure);
    void markOutputs();
    int codesInTree() const;
    QList<MyOfolkazItemCodeIr *> codeRecords(QTreeWidgetItem *output = nullptr) const;
    QString codePlayedByLink(QTreeWidgetItem *output, QTreeWidgetItem *code) const;
    void subscribe(QMetaObject::Connection &slot, QMetaObject::Connection connection);
    static void unsubscribe(QMetaObject::Connection &slot);

    Ui::folkaz01form *ui;
    QIrEmitModule *m_module = nullptr;
    MyOfolkazTreeManager *m_treeManager = nullptr;
    MyOfolkazBaseItem *m_currentRecord = nullptr;
    QTreeWidgetItem *m_currentItem = nullptr;
    MyTreatComPc *m_engine = nullptr;
    bool m_addMode = false;
    quint8 m_emitCounter = 0;
    quint8 m_testOutput = 0;
    quint8 m_testCodeNumber = 0;
    bool m_codesChanged = false;
    bool m_testConfirmed = false;
    QStatusBar *m_statusBar = nullptr;
    QLabel *m_statusLabel = nullptr;
    int m_learnStep = LearnIdle;
    bool m_validCode = false;
    QByteArray m_learned;
    // each engine signal is connected at most once
    QMetaObject::Connection m_learnFrames;
    QMetaObject::Connection m_learnAnswers;
    QMetaObject::Connection m_learnTimeouts;
    QMetaObject::Connection m_learnLinkLoss;
    int m_lastPiece = 0; // the piece of the learned code taken last
    QMetaObject::Connection m_writeEnd;
    QMetaObject::Connection m_testFrames;
    QMetaObject::Connection m_testTimeouts;
    QMetaObject::Connection m_testLinkLoss;
};

#endif // FOLKAZ01FORM_H
