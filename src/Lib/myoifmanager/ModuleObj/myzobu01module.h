/*
 * Declares a meter module that keeps its IOs in a list of its own and reports itself as updatable
 * over TCP, not over FTP or as an STM32. The count and lookup methods read that list, while the
 * status methods move MyElecIoStatus values in and out of its IOs.
 */
#ifndef MYZOBU01MODULE_H
#define MYZOBU01MODULE_H

#include <QList>

#include "ModuleObj/qbasemodule.h"

class QElecIo;

// The OZOBU01 energy meter: one energy IO that remembers every measure it
// ever received; updated through the TCP task.
class MyZobu01Module : public QBaseModule
{
    // Gives the class its own tr context without making it a QObject.
    Q_DECLARE_TR_FUNCTIONS(MyZobu01Module)
public:
    MyZobu01Module(const TModule *record, const QTextCodec *codec);
    MyZobu01Module(quint32 serial, QVersionNumber version);

    static QString getStaticIcon() { return QStringLiteral(":/Icons/RazaDazoIco"); }

    void setSubVersion(const QVersionNumber &version) override;
    QString getNodeIcon() const override { return getStaticIcon(); }
    bool isIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override { return m_ioList.size(); }
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    // Kind 0 and the energy kind give the same IO; other kinds give null.
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    bool isUpdatable() const override { return true; }
    bool isStm32Updatable() const override { return false; }
    bool isFtpUpdatable() const override { return false; }
    bool isTcpUpdatable() const override { return true; }

private:
    // Owned; filled by createIos and emptied by the destructor.
    QList<QElecIo *> m_ioList;

protected:
    void createIos();
    ~MyZobu01Module() override;
};

#endif // MYZOBU01MODULE_H
