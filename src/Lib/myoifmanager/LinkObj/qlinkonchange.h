#ifndef QLINKONCHANGE_H
#define QLINKONCHANGE_H

#include "LinkObj/qbaselink.h"

// A link fired by a change of state of another object (an output IO, a
// variable or a system variable: the parent) instead of a push: the parent
// goes on (event 30), off (31) or changes at all (32).
class QLinkOnChange : public QBaseLink
{
    Q_DECLARE_TR_FUNCTIONS(QLinkOnChange)
public:
    QLinkOnChange(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input, QBaseIo *output);
    QLinkOnChange(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input, QMemoObj *output);
    QLinkOnChange(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input, QAmbScene *output);
    // To a cloud notification: one command, "Send notification", whatever the record says.
    QLinkOnChange(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                  MyCloudNotificationObj *output);
    // Copies; a null end keeps the end of the link copied.
    QLinkOnChange(const QLinkOnChange &other, QBaseIo *input, QBaseIo *output);
    QLinkOnChange(const QLinkOnChange &other, QBaseIo *input, QMemoObj *output);
    QLinkOnChange(const QLinkOnChange &other, QBaseIo *input, QAmbScene *output);
    ~QLinkOnChange() override;

    QBaseLink *duplicateLink(QBaseIo *newInput) const override;
    QBaseLink *duplicateLink(QHorlObj *newInput) const override;
    QBaseLink *duplicateLink(QPeriodicObj *newInput) const override;
    void replaceIo(QBaseIo *oldIo, QBaseIo *newIo) override;
    int ov2_getOutputType() const override;
    int ov2_getInputType() const override;
    QString getNodeIcon(bool b) const override;
    QBaseIo *getOutputIo() const override;
    QBaseIo *getInputIo() const override;
    QMemoObj *getOutputMemo() const override;
    QVarObj *getOutputVariable() const override;
    QAmbScene *getOutputAmbScene() const override;
    QVarSysObj *getOutputVarSys() const override;
    MyCloudNotificationObj *getOutputNotif() const override;
    // The IO, variable or system variable end as held, never looked into.
    QBaseIo *getOutputEnd() const { return m_outputIo; }
    QString getDescription(bool flag1, bool flag2) const override;
    void refreshActionList() override;

    void setActionListIo(const TLink *record);
    void setActionListMemo(const TLink *record);
    void setActionListScene(const TLink *record);

    // The object type a link end of this IO has: variable, system variable or IO.
    static int objectTypeOf(const QBaseIo *io);
    // Outputs, variables and system variables: the objects whose changes can fire a link.
    static bool isOnChangeSource(int typeIo);
    // The description part of an on-change event (30, 31, 32); empty for another event.
    static QString onChangeEventText(const char *context, int event);
    // Tells the user, through the installation's migration warnings, that a
    // record's input event was no on-change event and has been replaced.
    static void reportEventMigration(MyOifManager *installation, const TLink *record, const QBaseIo *input);

protected:
    // A record whose event is no on-change event: kept as "every change" and
    // reported once through the installation's migration warnings.
    void migrateInputEvent(const TLink *record, int newEvent);
    void startNewLink(const TLink *record, QBaseLinkDefs::EnumCommand defaultCommand, bool hasDefault);

    QBaseIo *m_inputIo = nullptr;
    QBaseIo *m_outputIo = nullptr;
    QMemoObj *m_outputMemo = nullptr;
    QAmbScene *m_outputScene = nullptr;
    MyCloudNotificationObj *m_outputNotif = nullptr;
};

#endif // QLINKONCHANGE_H
