#ifndef MYBASEDMXMODULE_H
#define MYBASEDMXMODULE_H

#include "ModuleObj/myiolistmodule.h"

class QDmxIo;
class TIn;

// Base of the DMX modules: a list of DMX outputs that the file and the user
// add and remove one by one, up to a model's limit. A new output takes the
// lowest IO index no output holds, so that records and links of two outputs
// never collide on save, and status entries are keyed by IO index both ways.
class MyBaseDmxModule : public MyIoListModule
{
public:
    MyBaseDmxModule(const TModule *record, const QTextCodec *codec, int maxOutputs);
    MyBaseDmxModule(quint32 serial, QVersionNumber version, int maxOutputs);

    QString getNodeIcon() const override { return getStaticNodeIcon(); }
    static QString getStaticNodeIcon() { return QStringLiteral(":/Icons/DmxModuleIco"); }
    int getOutputCount() const override { return m_maxOutputs; }
    int getIoTypeIndex(const QBaseIo *io) const override;

    int nextIoIndex() const { return lowestFreeIoIndex(); }
    int getMaxOutputs() const { return m_maxOutputs; }

protected:
    // The same whatever the number of outputs; null (and a log line) only
    // when no IO index is left for the output.
    QDmxIo *buildIoFromRecord(TIn *record, const QTextCodec *codec);
    bool applyStatus(QBaseIo *io, const QVariant &value) override;
    QVariant statusValue(const QBaseIo *io) const override;
    void appendOutput(QDmxIo *io);

private:
    // An output leaves through the installation's changes, which ask every
    // use first; only the file's reader makes one from its record.
    friend class MyOifChanges;
    friend class MyOifFileReader;
    friend struct MyOifManagerTestAccess;
    // Rebuilds an output from its IO record; null (and a log line) once the
    // module holds its largest number of outputs.
    QDmxIo *createIoFromRecord(TIn *record, const QTextCodec *codec);
    bool removeIoAt(const int &position);
    bool removeIo(QDmxIo *io);
    int m_maxOutputs;

protected:
    ~MyBaseDmxModule() override = default;
};

#endif // MYBASEDMXMODULE_H
