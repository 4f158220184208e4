#ifndef MYBASEKYZMODULE_H
#define MYBASEKYZMODULE_H

#include "IoObj/qbaseiodefs.h"
#include "ModuleObj/qbasemodule.h"

// What the environment sensor modules share: one IO per measured quantity
// (temperature, humidity, pressure, light level, CO2), numbered in the
// order the concrete module builds them, the lookups by IO kind, and the
// status the bus reports for them.
class MyBaseKyzModule : public QBaseModule
{
public:

    bool isIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override;
    // -1 for a kind the module has no list of.
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    QBaseIo *getSensorIo(int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;

protected:
    // One IO of the builder: its kind, its name (with %1 for the reference
    // name, in the translation context of the module) and its tree icon.
    struct IoRow {
        QBaseIoDefs::TypeIo type;
        const char *name;
        const char *icon;
    };

    // `notHandledText` starts the debug line of getIoTypeIndex for an IO of
    // another kind.
    MyBaseKyzModule(const TModule *record, const QTextCodec *codec, const char *notHandledText);
    MyBaseKyzModule(quint32 serial, QVersionNumber version, const char *notHandledText);

    // Builds the IOs in IO numbering, each with its number as index.
    void createIos(const char *context, const QList<IoRow> &rows);

private:
    bool hasKind(quint32 kind) const;
    QList<QBaseIo *> iosOfKind(quint32 kind) const;

    QList<QBaseIo *> m_ios;   // in IO numbering, owned
    const char *m_notHandledText;

protected:
    ~MyBaseKyzModule() override;
};

#endif // MYBASEKYZMODULE_H
