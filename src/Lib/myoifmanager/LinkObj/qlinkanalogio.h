#ifndef QLINKANALOGIO_H
#define QLINKANALOGIO_H

#include "LinkObj/mybaseanaloglink.h"

// A link that fires on the value of an analog input (above, under, equal
// to or between thresholds, or through an analog function) and acts on an
// output IO.
class QLinkAnalogIo : public MyBaseAnalogLink
{
public:
    QLinkAnalogIo(MyOifManager *installation, const TLink *record, int ov2Offset, QIn10VIo *input, QBaseIo *output);
    QLinkAnalogIo(MyOifManager *installation, const TLink *record, int ov2Offset, MyHumidityIo *input,
                  QBaseIo *output);
    QLinkAnalogIo(MyOifManager *installation, const TLink *record, int ov2Offset, MyPressureIo *input,
                  QBaseIo *output);
    QLinkAnalogIo(MyOifManager *installation, const TLink *record, int ov2Offset, MyLuxIo *input, QBaseIo *output);
    QLinkAnalogIo(MyOifManager *installation, const TLink *record, int ov2Offset, MyCo2Io *input, QBaseIo *output);
    QLinkAnalogIo(MyOifManager *installation, const TLink *record, int ov2Offset, MyWindIo *input, QBaseIo *output);

    // Copies with a new input (the link's own input of that class when null)
    // and a new output (the link's own when null).
    QLinkAnalogIo(const QLinkAnalogIo &link, QIn10VIo *newInput, QBaseIo *newOutput);
    QLinkAnalogIo(const QLinkAnalogIo &link, MyHumidityIo *newInput, QBaseIo *newOutput);
    QLinkAnalogIo(const QLinkAnalogIo &link, MyPressureIo *newInput, QBaseIo *newOutput);
    QLinkAnalogIo(const QLinkAnalogIo &link, MyLuxIo *newInput, QBaseIo *newOutput);
    QLinkAnalogIo(const QLinkAnalogIo &link, MyCo2Io *newInput, QBaseIo *newOutput);
    QLinkAnalogIo(const QLinkAnalogIo &link, MyWindIo *newInput, QBaseIo *newOutput);
    ~QLinkAnalogIo() override;

    // The link for an input IO of one of the six analog kinds, handed over
    // in its own class; null for another kind.
    static QLinkAnalogIo *create(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                                 QBaseIo *output);

    QBaseLink *duplicateLink(QBaseIo *newInput) const override;
    QBaseLink *duplicateLink(QHorlObj *newInput) const override;
    QBaseLink *duplicateLink(QPeriodicObj *newInput) const override;
    void replaceIo(QBaseIo *oldIo, QBaseIo *newIo) override;
    int ov2_getOutputType() const override;
    QString getNodeIcon(bool b) const override;
    QBaseIo *getOutputIo() const override { return m_output; }
    void refreshActionList() override;

protected:
    bool readsColourTable() const override { return true; }

private:
    QLinkAnalogIo(MyOifManager *installation, const TLink *record, int ov2Offset, const MyAnalogInputs &inputs,
                  QBaseIo *output);
    QLinkAnalogIo(const QLinkAnalogIo &link, const MyAnalogInputs &inputs, QBaseIo *newOutput);
    bool handlesOutput(int outputType) const;

    QBaseIo *m_output = nullptr;
};

#endif // QLINKANALOGIO_H
