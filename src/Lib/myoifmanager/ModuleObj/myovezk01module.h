#ifndef MYOVEZK01MODULE_H
#define MYOVEZK01MODULE_H

#include <QList>

#include "ModuleObj/qbasemodule.h"

class MyRgbwIo;
class QDimIo;

// Four-channel RGBW dimmer OVEZK01: four dimmer outputs, or one colour
// output driving the four channels together. Only the current mode's IOs
// are in use; the mode is the inline parameter byte of the module record.
class MyOvezk01Module : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(MyOvezk01Module)
public:
    enum ovezk01OperatingMode { Classic4Channel = 161, RgbwMode = 163 };

    MyOvezk01Module(const TModule *record, const QTextCodec *codec);
    MyOvezk01Module(quint32 serial, QVersionNumber version);

    static QString getStaticIcon() { return QStringLiteral(":/Icons/RgbwModuleOnIco"); }
    static ovezk01OperatingMode validateOperatingMode(const quint8 &raw);
    static int getIoCountForType(int ioType);

    ovezk01OperatingMode getCurrentMode() const { return m_mode; }
    bool isFollowFirstOutput() const { return m_followFirstOutput; }
    void setFollowFirstOutput(const bool &on) { m_followFirstOutput = on; }
    QList<QBaseIo *> getIoList() const;

    QString getNodeIcon() const override { return getStaticIcon(); }
    bool isIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    int getOutputCount() const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    bool isUpdatable() const override { return !isVirtualModule() && isStm32Updatable(); }
    bool isStm32Updatable() const override { return !isVirtualModule(); }
    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    bool setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec) override;
    using QBaseModule::fillOv2Table;
    bool fillOv2Table(quint8 *inlineBytes, const QTextCodec *codec) const override;

private:
    // The outputs change through the installation's changes.
    friend class MyOifChanges;
    friend struct MyOifManagerTestAccess;
    void setIoList(const QList<QBaseIo *> &ios);
    // The other mode hands out the other outputs: what names the outputs of
    // one mode names outputs the module no longer has. The installation's
    // changes switch it, the file's record sets it.
    void setCurrentMode(ovezk01OperatingMode mode);
    // Builds the current mode's IOs into an empty list: a second call (a
    // second parameter record) must not double them. The IOs the list held
    // are freed: a module of an installation changes its outputs through
    // the installation's changes.
    void createIos();
    void deleteIos();

    ovezk01OperatingMode m_mode = Classic4Channel;
    bool m_followFirstOutput = false;
    QList<QDimIo *> m_dimIos;
    QList<MyRgbwIo *> m_rgbwIos;

protected:
    ~MyOvezk01Module() override;
};

#endif // MYOVEZK01MODULE_H
