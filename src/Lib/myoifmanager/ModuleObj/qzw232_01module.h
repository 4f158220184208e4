#ifndef QZW232_01MODULE_H
#define QZW232_01MODULE_H

#include <QList>

#include "ModuleObj/qbasemodule.h"

class QParamRsBus;

// OZW23201: connects a serial device; a text input and a text output, and
// the serial line settings in table 13.
class QZw232_01Module : public QBaseModule {
public:
    QZw232_01Module(const TModule *record, const QTextCodec *codec);
    QZw232_01Module(quint32 serial, QVersionNumber version);

    // The file names the interface by its first port: the port takes the
    // module's name, so that both come back.
    void setName(const QString &name) override;
    QString getNodeIcon() const override;
    bool isIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    QBaseIo *getInputIo(int index) const override;
    QBaseIo *getOutputIo(int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    int getParamTypeOv2() const override;
    bool setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec) override;
    using QBaseModule::fillOv2Table;
    bool fillOv2Table(SData16 *record, const QTextCodec *codec) const override;

    QParamRsBus *getParamRsBus() const { return m_param; }

    static QString getStaticNodeIcon();

private:
    void createIos();

    QParamRsBus *m_param = nullptr;
    QList<QBaseIo *> m_inputs;
    QList<QBaseIo *> m_outputs;

protected:
    ~QZw232_01Module() override;
};

#endif // QZW232_01MODULE_H
