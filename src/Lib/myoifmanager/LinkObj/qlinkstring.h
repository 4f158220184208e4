/*
 * Ties a text input to one output, which may be an IO, a memo, a variable, a system variable or a
 * scene. The public constructors take the output as its own type, while the private one takes an
 * Outputs bundle with a field for each kind. The input and output getters let code that holds a
 * QBaseLink reach either end without knowing this class.
 */
#ifndef QLINKSTRING_H
#define QLINKSTRING_H

#include "LinkObj/qbaselink.h"

class QTextInputIo;

// The link that fires when a text input receives a given text; the text is
// the link's input-side parameter block. One class for the five output kinds.
class QLinkString : public QBaseLink
{
    Q_DECLARE_TR_FUNCTIONS(QLinkString)
public:
    QLinkString(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input, QBaseIo *output);
    QLinkString(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input, QMemoObj *output);
    QLinkString(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input, QVarObj *output);
    QLinkString(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                QVarSysObj *output);
    QLinkString(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                QAmbScene *output);
    QLinkString(const QLinkString &other, QTextInputIo *input);

    QBaseLink *duplicateLink(QBaseIo *newInput) const override;
    QBaseLink *duplicateLink(QHorlObj *newInput) const override;
    QBaseLink *duplicateLink(QPeriodicObj *newInput) const override;
    void replaceIo(QBaseIo *oldIo, QBaseIo *newIo) override;
    int ov2_getOutputType() const override;
    // Constant, because this class links text inputs and nothing else.
    int ov2_getInputType() const override { return OvTableText; }
    QString getNodeIcon(bool b) const override;
    QBaseIo *getOutputIo() const override { return m_outputIo; }
    bool setInputIo(QBaseIo *io) override;
    // Not inline like getOutputIo: turning a QTextInputIo pointer into a QBaseIo pointer needs the
    // full class, which is only forward declared here.
    QBaseIo *getInputIo() const override;
    QMemoObj *getOutputMemo() const override;
    QVarObj *getOutputVariable() const override;
    QAmbScene *getOutputAmbScene() const override;
    QVarSysObj *getOutputVarSys() const override;
    QString getDescription(bool flag1, bool flag2) const override;
    void refreshActionList() override;
    QString getDmxChannelMaskText() const override;

private:
    // Plain aggregate: a brace initializer fills the fields in this order, and fields left out
    // become null.
    struct Outputs {
        QBaseIo *io;
        QMemoObj *memo;
        QVarObj *variable;
        QVarSysObj *varSys;
        QAmbScene *scene;
    };
    QLinkString(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                const Outputs &outputs);
    // Checks the input and, when it is a text input, completes the link.
    void construct(const TLink *record, QBaseIo *input, int outputObjectType);
    bool buildActions(bool setDefault);

    // Both ends start as null, so a link whose construction stops early holds no stray pointers.
    QTextInputIo *m_input = nullptr;
    QBaseIo *m_outputIo = nullptr;
    QMemoObj *m_memo = nullptr;
    QVarObj *m_variable = nullptr;
    QVarSysObj *m_varSys = nullptr;
    QAmbScene *m_scene = nullptr;
};

#endif // QLINKSTRING_H
