#ifndef QHOZMODULE_H
#define QHOZMODULE_H

#include <QCoreApplication>
#include <QList>

#include "ModuleObj/mybaseipmodule.h"

class QCamIo;
class QDummyIo;
class QHozDisplayIo;
class QInputIo;
class QParamHoz;

// OHOZ01 video door station: an input, a door-lock contact, a camera and a
// display; reached over the bus and, for its files, over FTP. OHOZ02 adds a
// second input and a second door lock.
class QHoz01Module : public MyBaseIpModule {
    Q_OBJECT
public:
    QHoz01Module(const TModule *record, const QTextCodec *codec);
    QHoz01Module(quint32 serial, QVersionNumber version, QVersionNumber secondVersion);

    QCamIo *getCamIo() const { return m_camera; }
    QHozDisplayIo *getDisplayIo() const { return m_display; }
    QParamHoz *getParamHoz() const { return m_param; }
    // The unit's fixed address, which the camera stream follows.
    void setIpAddress(const QHostAddress &address);

    DestFileList getDestFileList(bool useIpAddress, const QList<FileTransfertFileType> &fileTypes) const override;
    bool isIpModule() const override;
    MyEthCfg getEthCfg() const override;
    QVersionNumber getDefaultVersion() const override;
    void setSubVersion(const QVersionNumber &version) override;
    QString getNodeIcon() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    bool isUpdatable() const override;
    bool isFtpUpdatable() const override;
    int getParamTypeOv2() const override;
    bool setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec) override;
    using QBaseModule::fillOv2Table;
    bool fillOv2Table(SData127 *record, const QTextCodec *codec) const override;
    // The microphone revision is in no record: a station whose microphone
    // is not the default keeps it in its stream.
    bool hasVersionedParam() const override;
    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;

    static QString getStaticNodeIcon();

protected:
    // The second model's form: two inputs and two door locks.
    QHoz01Module(const TModule *record, const QTextCodec *codec, bool secondModel);
    QHoz01Module(quint32 serial, QVersionNumber version, QVersionNumber secondVersion, bool secondModel);
    QList<QInputIo *> inputs() const { return m_inputs; }

private:
    void createIos(bool secondModel);
    QInputIo *makeInput(quint8 index, const QString &name);
    const QList<QBaseIo *> &ioList() const { return m_ios; }

    QParamHoz *m_param = nullptr;
    QList<QInputIo *> m_inputs;
    QList<QInputIo *> m_doorLocks;
    QCamIo *m_camera = nullptr;
    QDummyIo *m_placeholder = nullptr;
    QHozDisplayIo *m_display = nullptr;
    QVersionNumber m_secondVersion;
    // Built with the IOs, which stay for the module's life: IO access is a
    // look-up, not a list built per call.
    QList<QBaseIo *> m_ios;

protected:
    ~QHoz01Module() override;
};

class QHoz02Module : public QHoz01Module {
    Q_OBJECT
public:
    QHoz02Module(const TModule *record, const QTextCodec *codec);
    QHoz02Module(quint32 serial, QVersionNumber version, QVersionNumber secondVersion);

    QBaseIo *getInputIo(int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;

protected:
    ~QHoz02Module() override;
};

#endif // QHOZMODULE_H
