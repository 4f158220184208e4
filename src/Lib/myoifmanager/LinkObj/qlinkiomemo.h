#ifndef QLINKIOMEMO_H
#define QLINKIOMEMO_H

#include "LinkObj/mylinkcommands.h"
#include "LinkObj/qbaselink.h"

// The link that applies a command to a memo (a named group of output IOs)
// when its input IO produces its event.
class QLinkIoMemo : public QBaseLink
{
    Q_DECLARE_TR_FUNCTIONS(QLinkIoMemo)
public:
    QLinkIoMemo(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input, QMemoObj *output);
    QLinkIoMemo(const QLinkIoMemo &other, QBaseIo *input, QMemoObj *output);

    QBaseLink *duplicateLink(QBaseIo *newInput) const override;
    QBaseLink *duplicateLink(QHorlObj *newInput) const override;
    QBaseLink *duplicateLink(QPeriodicObj *newInput) const override;
    void replaceIo(QBaseIo *oldIo, QBaseIo *newIo) override;
    int ov2_getOutputType() const override { return OvTableMemo; }
    int ov2_getInputType() const override { return OvTableIo; }
    QString getNodeIcon(bool b) const override;
    QBaseIo *getInputIo() const override { return m_inputIo; }
    QMemoObj *getOutputMemo() const override { return m_memo; }
    void refreshActionList() override;
    QString getInputLinkText() const override;
    QString getDmxChannelMaskText() const override;

    // Which inputs a row is for.
    enum InputClass { AnyInput, TextInput, MotionInput, SpecialInput, OtherInput };
    struct Row {
        QList<int> memoTypes;   // empty: every other memo type
        InputClass input;
        QList<MyLinkCommands::Item> atConstruction;
        int defaultCommand;
        QList<MyLinkCommands::Item> onRefresh;   // empty: as at construction
    };
    static const QList<Row> &commandTable();

private:
    const Row *findRow(bool refresh) const;
    MyLinkCommands::Ends ends() const;

    QMemoObj *m_memo = nullptr;
    QBaseIo *m_inputIo = nullptr;
};

#endif // QLINKIOMEMO_H
