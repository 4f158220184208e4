#ifndef QPARAMSOUND_H
#define QPARAMSOUND_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "ParamObj/qbaseparam.h"

class QIrEmitIo;

// Parameters of the audio amplifier: its four auxiliary inputs, each enabled
// or not, with a name and the IR emitter that drives the device behind it.
// Source 4 is the built-in tuner.
class QParamSound : public QBaseParam
{
    Q_DECLARE_TR_FUNCTIONS(QParamSound)
public:
    static constexpr int kSourceCount = 4;
    static constexpr int kTunerIndex = 4;

    explicit QParamSound(QBaseModule *owner = nullptr);

    void setSourceEnabled(int index, bool on);
    bool isSourceEnabled(int index) const;
    void setSourceName(int index, const QString &name);
    // The tuner's name for an index above 3; empty for a negative one.
    QString getSourceName(int index) const;
    int getSourceIndex(const QString &name) const;
    QStringList getEnabledSourceNames() const;
    void setEmitter(int index, QIrEmitIo *emitter);
    QIrEmitIo *getEmitter(int index) const;

    using QBaseParam::fillOv2Table;
    bool fillOv2Table(SOptSound *rec, const QTextCodec *codec = nullptr) const override;
    bool fillParamFromStruct(const SOptSound *rec, const QTextCodec *codec = nullptr);

private:
    static bool isSource(int index) { return index >= 0 && index < kSourceCount; }

    bool m_enabled[kSourceCount] = {false, false, false, false};
    QString m_names[kSourceCount];
    QIrEmitIo *m_emitters[kSourceCount] = {nullptr, nullptr, nullptr, nullptr};
};

#endif // QPARAMSOUND_H
