#ifndef QLINKIOVARIABLE_H
#define QLINKIOVARIABLE_H

#include "LinkObj/qbaselink.h"

// The link that sets or changes a user variable when its input IO fires.
class QlinkIoVariable : public QBaseLink
{
    Q_DECLARE_TR_FUNCTIONS(QlinkIoVariable)
public:
    QlinkIoVariable(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                    QVarObj *output);
    QlinkIoVariable(const QlinkIoVariable &other, QBaseIo *input, QVarObj *output);

    QBaseLink *duplicateLink(QBaseIo *newInput) const override;
    QBaseLink *duplicateLink(QHorlObj *newInput) const override;
    QBaseLink *duplicateLink(QPeriodicObj *newInput) const override;
    void replaceIo(QBaseIo *oldIo, QBaseIo *newIo) override;
    int ov2_getOutputType() const override { return OvTableVariable; }
    int ov2_getInputType() const override { return OvTableIo; }
    QString getNodeIcon(bool b) const override;
    QBaseIo *getOutputIo() const override;
    QBaseIo *getInputIo() const override { return m_inputIo; }
    QVarObj *getOutputVariable() const override { return m_variable; }
    void refreshActionList() override;
    QString getInputLinkText() const override;

private:
    // The commands for the variable's type; false for a type it has none for.
    bool commandsFor(int variableType, QList<QBaseLinkDefs::EnumCommand> &commands, int &defaultCommand) const;

    QVarObj *m_variable = nullptr;
    QBaseIo *m_inputIo = nullptr;
};

#endif // QLINKIOVARIABLE_H
