/*
 * Declares an amplifier module that ties four sound outputs to a parameter block. The IO list
 * comes from the list base class, which this class completes with applyStatus, statusValue and
 * answerStatusKind; the block answers for sources, emitters and the OV2 table.
 */
#ifndef QAMPLIMODULE_H
#define QAMPLIMODULE_H

#include "ModuleObj/myiolistmodule.h"

class QParamSound;
class SOptSound;

// Audio amplifier OVORUX01: four loudspeaker outputs, each playing the tuner
// or one of four auxiliary inputs, which its parameter block names and
// assigns IR emitters to.
class QAmpliModule : public MyIoListModule
{
    Q_DECLARE_TR_FUNCTIONS(QAmpliModule)
public:
    QAmpliModule(const TModule *record, const QTextCodec *codec);
    QAmpliModule(quint32 serial, QVersionNumber version);

    static QString getStaticNodeIcon() { return QStringLiteral(":/Icons/AmpliIcoOn"); }
    QParamSound *getParamSound() const { return m_param; }
    bool hasEnabledAuxInput() const;

    QBaseModule *getModuleUsingIo(QBaseIo *io) override;
    bool isUsingIo(QBaseIo *io) const override;
    bool listUsedIos(QSet<const QBaseIo *> &ios) const override;
    QString getNodeIcon() const override { return getStaticNodeIcon(); }
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    int getParamTypeOv2() const override;
    bool setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec) override;
    using MyIoListModule::fillOv2Table;
    // An override hides the base overloads for other record types; the using line keeps them
    // callable.
    bool fillOv2Table(SData127 *record, const QTextCodec *codec) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;

protected:
    bool applyStatus(QBaseIo *io, const QVariant &value) override;
    QVariant statusValue(const QBaseIo *io) const override;
    int answerStatusKind(int) const override { return QBaseIoDefs::TypeSoundIo; }

private:
    void createIos();
    // Owned. createIos sets it in both constructors, so it is null only until then; the base is
    // given the same pointer through setParam.
    QParamSound *m_param = nullptr;

protected:
    ~QAmpliModule() override;
};

#endif // QAMPLIMODULE_H
