#ifndef QDMXMODULE_H
#define QDMXMODULE_H

#include "ModuleObj/mybasedmxmodule.h"

// DMX module OKYB01: up to 8 DMX outputs.
class QDmxModule : public MyBaseDmxModule
{
public:
    static constexpr int kMaxOutputs = 8;

    QDmxModule(const TModule *record, const QTextCodec *codec);
    QDmxModule(quint32 serial, QVersionNumber version);

    bool setParamFromStruct(char, qintptr, quint8, const QTextCodec *) override { return true; }
    using MyBaseDmxModule::fillOv2Table;
    bool fillOv2Table(quint8 *, const QTextCodec *) const override { return true; }

protected:
    int snapshotKind() const override { return 0; }

private:
    // An output is handed over through the installation's changes, or made
    // by the file's reader from its record.
    friend class MyOifChanges;
    friend class MyOifFileReader;
    friend struct MyOifManagerTestAccess;
    // An output of the installation file, whatever the number the module
    // already holds: an installation is opened as it was saved, and only
    // the installer's additions stop at the module's outputs.
    QDmxIo *createDmxIo(TIn *record, const QTextCodec *codec) { return buildIoFromRecord(record, codec); }

    // The new output's index (its position), or -1 when the module is full.
    int addDmxIo(QDmxIo *io);

protected:
    ~QDmxModule() override = default;
};

#endif // QDMXMODULE_H
