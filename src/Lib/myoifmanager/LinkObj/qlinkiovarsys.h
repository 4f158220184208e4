/*
 * Declares the link class that joins one input IO to one system variable. Both ends are plain
 * pointers that the class does not delete, and copies are made by duplicateLink for an IO input.
 */
#ifndef QLINKIOVARSYS_H
#define QLINKIOVARSYS_H

#include "LinkObj/qbaselink.h"

// The link from an input IO (or a variable used as input) to a system
// variable: presence simulation or day/night.
class QLinkIoVarSys : public QBaseLink
{
public:
    QLinkIoVarSys(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                  QVarSysObj *output);
    QLinkIoVarSys(const QLinkIoVarSys &other, QBaseIo *input, QVarSysObj *output);

    QBaseLink *duplicateLink(QBaseIo *newInput) const override;
    QBaseLink *duplicateLink(QHorlObj *newInput) const override;
    QBaseLink *duplicateLink(QPeriodicObj *newInput) const override;
    void replaceIo(QBaseIo *oldIo, QBaseIo *newIo) override;
    int ov2_getOutputType() const override { return OvTableVarSys; }
    int ov2_getInputType() const override { return OvTableIo; }
    QString getNodeIcon(bool b) const override;
    // Gives the same object as getOutputVarSys, seen as a QBaseIo, so a caller may get a non-null
    // IO although the output is a system variable.
    QBaseIo *getOutputIo() const override;
    QBaseIo *getInputIo() const override { return m_inputIo; }
    QVarSysObj *getOutputVarSys() const override { return m_output; }
    void refreshActionList() override;

private:
    QBaseIo *m_inputIo = nullptr;
    QVarSysObj *m_output = nullptr;
};

#endif // QLINKIOVARSYS_H
