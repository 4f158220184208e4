/*
 * Declares a link whose output is fixed, a scene, while its input varies among three kinds. One
 * pointer per kind is kept, and m_inputKind says which of them counts. The constructors that take
 * another link make the copies behind duplicateLink(), where a null argument means that the old
 * end is kept.
 */
#ifndef QLINKIOAMBIANCE_H
#define QLINKIOAMBIANCE_H

#include "LinkObj/qbaselink.h"

// The link that executes or memorises a scene when its input fires; the
// input is an IO, a clock or a periodic event.
class QLinkIoAmbiance : public QBaseLink
{
    Q_DECLARE_TR_FUNCTIONS(QLinkIoAmbiance)
public:
    // Tells which input pointer is in use; getInputKind() hands the value out as a plain int.
    enum InputKind { InputPeriodic = 0, InputIo = 1, InputClock = 2 };

    QLinkIoAmbiance(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                    QAmbScene *output);
    QLinkIoAmbiance(MyOifManager *installation, const TLink *record, int ov2Offset, QPeriodicObj *input,
                    QAmbScene *output);
    QLinkIoAmbiance(MyOifManager *installation, const TLink *record, int ov2Offset, QHorlObj *input,
                    QAmbScene *output);
    // The overload must fit the kind of the other link, since m_inputKind is copied from it.
    QLinkIoAmbiance(const QLinkIoAmbiance &other, QBaseIo *input, QAmbScene *output);
    QLinkIoAmbiance(const QLinkIoAmbiance &other, QPeriodicObj *input, QAmbScene *output);
    QLinkIoAmbiance(const QLinkIoAmbiance &other, QHorlObj *input, QAmbScene *output);

    QBaseLink *duplicateLink(QBaseIo *newInput) const override;
    QBaseLink *duplicateLink(QHorlObj *newInput) const override;
    QBaseLink *duplicateLink(QPeriodicObj *newInput) const override;
    void replaceIo(QBaseIo *oldIo, QBaseIo *newIo) override;
    // Fixed, as this class has no output but a scene.
    int ov2_getOutputType() const override { return OvTableScene; }
    int ov2_getInputType() const override;
    QString getNodeIcon(bool b) const override;
    // Each of the three input getters checks the kind first, so a caller can try them in turn and
    // finds at most one that is not null.
    QBaseIo *getInputIo() const override { return m_inputKind == InputIo ? m_inputIo : nullptr; }
    QHorlObj *getInputClock() const override { return m_inputKind == InputClock ? m_inputClock : nullptr; }
    QPeriodicObj *getInputPeriodic() const override
    {
        return m_inputKind == InputPeriodic ? m_inputPeriodic : nullptr;
    }
    QAmbScene *getOutputAmbScene() const override { return m_scene; }
    void refreshActionList() override;
    QString getInputLinkText() const override;

    int getInputKind() const { return m_inputKind; }

private:
    // The part the three constructors share, once the input is stored.
    void finishConstruction(const TLink *record, bool inputSet, int inputObjectType);

    // Each constructor sets this again, either from its input type or from the link it copies.
    int m_inputKind = InputIo;
    // Held for use and not deleted by this class; the same goes for the input pointers below.
    QAmbScene *m_scene = nullptr;
    // Of the three input pointers a constructor sets just the one for its kind; the others stay
    // null.
    QBaseIo *m_inputIo = nullptr;
    QHorlObj *m_inputClock = nullptr;
    QPeriodicObj *m_inputPeriodic = nullptr;
};

#endif // QLINKIOAMBIANCE_H
