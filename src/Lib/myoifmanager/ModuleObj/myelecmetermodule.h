#ifndef MYELECMETERMODULE_H
#define MYELECMETERMODULE_H

#include <QList>

#include "ModuleObj/qbasemodule.h"

class QElecIo;

// What the single- and three-phase energy meters share: one energy IO at
// index 0 fed by MyElecIoStatus records, the mains frequency, a two-byte
// option record (frequency, wiring) and the STM32 update.
class MyElecMeterModule : public QBaseModule
{
public:

    int getFrequency() const { return m_frequency; }
    void setFrequency(int frequency) { m_frequency = frequency; }

    QString getNodeIcon() const override { return m_nodeIcon; }
    bool isIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override;
    int getIoCount() const override { return m_ioList.size(); }
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    QBaseIo *getInputIo(int index) const override { return getIo(index); }
    // The IO's position in the list; -1 for an IO the module does not hold.
    int getIoTypeIndex(const QBaseIo *io) const override;
    bool isUpdatable() const override { return !isVirtualModule() && isStm32Updatable(); }
    bool isStm32Updatable() const override { return !isVirtualModule(); }
    bool setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec) override;
    bool fillOv2Table(quint8 *inlineBytes, const QTextCodec *codec) const override;

    static constexpr int kFlagsSinglePhase = 0x926;
    static constexpr int kFlagsTwoPhases = 0x1B6E;
    static constexpr int kFlagsThreePhases = 0x3FFE;

protected:
    MyElecMeterModule(const TModule *record, const QTextCodec *codec);
    MyElecMeterModule(quint32 serial, QVersionNumber version);

    // Builds the energy IO; `ioName` is already translated.
    void createIo(const QString &ioName, const QString &nodeIcon, int updateFlags);
    QElecIo *firstIo() const { return m_ioList.isEmpty() ? nullptr : m_ioList.first(); }
    // The second option byte; the single-phase meter has no wiring.
    virtual void readWiring(quint8) {}
    virtual quint8 wiringByte() const { return 0; }
    virtual bool hasWiring() const { return false; }
    virtual const char *className() const = 0;

    QList<QElecIo *> m_ioList;
    int m_frequency = 0;

private:
    QString m_nodeIcon;

protected:
    ~MyElecMeterModule() override;
};

#endif // MYELECMETERMODULE_H
