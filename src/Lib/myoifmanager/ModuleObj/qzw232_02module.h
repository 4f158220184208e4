#ifndef QZW232_02MODULE_H
#define QZW232_02MODULE_H

#include <QList>

#include "ModuleObj/qbasemodule.h"

// OZW23202: one text input; its serial line runs at a fixed speed, so it
// has no parameter record.
class QZw232_02Module : public QBaseModule {
public:
    QZw232_02Module(const TModule *record, const QTextCodec *codec);
    QZw232_02Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    bool isIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    QBaseIo *getInputIo(int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;

    static quint32 getFixedBaudRate() { return 57600; }
    static QString getStaticIcon();

private:
    void createIos();

    QList<QBaseIo *> m_ios;

protected:
    ~QZw232_02Module() override;
};

#endif // QZW232_02MODULE_H
