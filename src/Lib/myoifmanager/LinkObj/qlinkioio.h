#ifndef QLINKIOIO_H
#define QLINKIOIO_H

#include "LinkObj/qbaselink.h"

// The link from an input IO to an output IO, by far the most common one. It
// decides from the kinds of both ends which commands it may carry, which
// command a new link starts with and in which phase of a push it fires.
class QLinkIoIo : public QBaseLink {
    Q_DECLARE_TR_FUNCTIONS(QLinkIoIo)
public:
    QLinkIoIo(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input, QBaseIo *output);
    QLinkIoIo(const QLinkIoIo &other);
    // A copy whose ends are replaced by the given IOs where they are not null.
    QLinkIoIo(const QLinkIoIo &other, QBaseIo *input, QBaseIo *output);
    ~QLinkIoIo() override;

    QBaseLink *duplicateLink(QBaseIo *newInput) const override;
    QBaseLink *duplicateLink(QHorlObj *newInput) const override;
    QBaseLink *duplicateLink(QPeriodicObj *newInput) const override;
    void replaceIo(QBaseIo *oldIo, QBaseIo *newIo) override;
    int ov2_getOutputType() const override;
    int ov2_getInputType() const override;
    QString getNodeIcon(bool b) const override;
    QBaseIo *getOutputIo() const override { return m_outputIo; }
    bool setOutputIo(QBaseIo *io) override;
    QBaseIo *getInputIo() const override { return m_inputIo; }
    void refreshActionList() override;
    QString getInputLinkText() const override;
    QString getDmxChannelMaskText() const override;
    // Name of a gesture of the gesture sensor, empty for an unknown one.
    static QString getGestureName(int gestureType);

    // When to offer a command of a row of the actions table.
    enum ActionCondition {
        Always,
        UnlessAccessOrGesture,   // not for access-control and gesture inputs
        WhenTempo,               // the input takes timer commands
        WhenBlink,               // the output may blink
        WhenColour,              // the output takes a colour
        WhenFanModule,           // the output's module is of type code 23
        WhenVideoModule          // the output's module is of type code 85
    };
    // Which inputs a row of the actions table is for.
    enum InputClass {
        AnyInput,
        SpecialInput,            // access control, gesture, input trigger
        MotionInput,
        OtherInput
    };
    struct ActionItem {
        QBaseLinkDefs::EnumCommand command;
        ActionCondition condition;
    };
    struct ActionRow {
        QList<int> outputs;                 // output TypeIo
        InputClass input;
        QList<ActionItem> atConstruction;
        QBaseLinkDefs::EnumCommand defaultCommand;
        QList<ActionItem> onRefresh;        // empty: the same as at construction
    };
    static const QList<ActionRow> &actionTable();

protected:
    // Finds the row for the ends; null when the output kind has none.
    const ActionRow *findRow(bool refresh) const;
    QList<QBaseLinkDefs::EnumCommand> buildActions(const QList<ActionItem> &items) const;
    bool isConditionTrue(ActionCondition condition) const;
    // true for a list of the actions table, which lives as long as the program
    static bool isInActionTable(const QList<ActionItem> &list);

    QBaseIo *m_inputIo = nullptr;
    QBaseIo *m_outputIo = nullptr;

private:
    void setObjectTypes();
};

#endif // QLINKIOIO_H
