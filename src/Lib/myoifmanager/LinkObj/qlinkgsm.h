/*
 * Declares a link from a GSM input to one output out of five kinds. The overload of the public
 * constructor picks the kind, wraps the pointer in Ends and passes it with the matching object
 * type to the private constructor. Callers find the output through the getters, which return null
 * for the kinds that are not in use. Only the IO overload of duplicateLink() can give a copy.
 */
#ifndef QLINKGSM_H
#define QLINKGSM_H

#include <QCoreApplication>

#include "LinkObj/mylinkcommands.h"
#include "LinkObj/qbaselink.h"

class QGsmInput;

// The link fired by an SMS text a GSM module receives; it sends a command to
// an output IO, a memo, a scene, a variable or a system variable.
class QLinkGsm : public QBaseLink
{
    Q_DECLARE_TR_FUNCTIONS(QLinkGsm)
public:
    QLinkGsm(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input, QBaseIo *output);
    QLinkGsm(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input, QMemoObj *output);
    QLinkGsm(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input, QAmbScene *output);
    QLinkGsm(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input, QVarObj *output);
    QLinkGsm(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input, QVarSysObj *output);
    ~QLinkGsm() override;

    QBaseLink *duplicateLink(QBaseIo *newInput) const override;
    QBaseLink *duplicateLink(QHorlObj *newInput) const override;
    QBaseLink *duplicateLink(QPeriodicObj *newInput) const override;
    void replaceIo(QBaseIo *oldIo, QBaseIo *newIo) override;
    int ov2_getOutputType() const override;
    // Fixed, because the input can be nothing but a QGsmInput.
    int ov2_getInputType() const override { return OvTableGsm; }
    QString getNodeIcon(bool b) const override;
    QBaseIo *getOutputIo() const override { return m_outIo; }
    QMemoObj *getOutputMemo() const override { return m_outMemo; }
    QVarObj *getOutputVariable() const override { return m_outVariable; }
    QAmbScene *getOutputAmbScene() const override { return m_outScene; }
    QVarSysObj *getOutputVarSys() const override { return m_outVarSys; }
    QBaseIo *getInputIo() const override;
    QString getDescription(bool flag1, bool flag2) const override;
    void refreshActionList() override;

private:
    // Carries the five possible outputs to the private constructor as one argument; a public
    // constructor sets one and leaves the others null.
    struct Ends {
        QBaseIo *io = nullptr;
        QMemoObj *memo = nullptr;
        QAmbScene *scene = nullptr;
        QVarObj *variable = nullptr;
        QVarSysObj *varSys = nullptr;
    };
    QLinkGsm(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input, const Ends &output,
             int outputType);
    // Copies the source link, with its own input kept when the given one is null.
    QLinkGsm(const QLinkGsm &source, QGsmInput *input);

    // The commands the output offers; `defaultCommand` is -1 without one.
    QList<QBaseLinkDefs::EnumCommand> commands(int *defaultCommand) const;

    // Null in a link whose input was not a QGsmInput; such a link is not valid.
    QGsmInput *m_input = nullptr;
    // The constructors set at most one of the five output pointers, the one that
    // m_outputObjectType names.
    QBaseIo *m_outIo = nullptr;
    QMemoObj *m_outMemo = nullptr;
    QAmbScene *m_outScene = nullptr;
    QVarObj *m_outVariable = nullptr;
    QVarSysObj *m_outVarSys = nullptr;
};

#endif // QLINKGSM_H
