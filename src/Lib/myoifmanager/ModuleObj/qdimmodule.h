#ifndef QDIMMODULE_H
#define QDIMMODULE_H

#include <QList>

#include "ModuleObj/qbasemodule.h"

class QDimIo;

// Eight-channel dimmer OJOQ01: eight dimmer outputs, each with a level and a
// bit of the module's status mask.
class QDimModule : public QBaseModule {
    Q_DECLARE_TR_FUNCTIONS(QDimModule)
public:
    static constexpr int kOutputCount = 8;

    QDimModule(const TModule *record, const QTextCodec *codec);
    QDimModule(quint32 serial, QVersionNumber version);

    // A firmware update or a scan that finds another firmware changes what
    // the outputs' settings are: the outputs follow the new generation.
    void setVersion(const QVersionNumber &version) override;
    QString getNodeIcon() const override;
    bool isIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    QBaseIo *getOutputIo(int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;

    // Hardware generation told by the firmware: 0 up to 44, 1 at 45, 2 from 46.
    int getFirmwareGeneration() const;
    int getVersionLevel() const { return getFirmwareGeneration(); }

    static QString getStaticNodeIcon();

private:
    void createIos();

    QList<QDimIo *> m_outputs;

protected:
    ~QDimModule() override;
};

#endif // QDIMMODULE_H
