#include "ModuleObj/qiremitmodule.h"

#include <QDebug>

#include "IoObj/qiremitio.h"
#include "globalclass/mycodeirclass.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "ovbytes.h"

namespace {
void putEntry(QByteArray &table, int entry, quint16 recordNumber, const MyCodeIrClass &code, quint8 emitter)
{
    const int at = entry * QIrEmitModule::kEntrySize;
    OvBytes::putLe16(table, at, recordNumber);
    OvBytes::putLe16(table, at + 2, code.getCheckSum());
    OvBytes::putU8(table, at + 4, quint8(code.getLastUsedIndex()));
    OvBytes::putU8(table, at + 5, emitter);
}
} // namespace

QIrEmitModule::QIrEmitModule(const TModule *record, const QTextCodec *codec) : MyIoListModule(record, codec)
{
    createIos();
}

QIrEmitModule::QIrEmitModule(quint32 serial, QVersionNumber version) : MyIoListModule(serial, std::move(version))
{
    createIos();
}

void QIrEmitModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOfolkaz01);
    setIoKind(QBaseIoDefs::TypeIrEmitIo);
    for (int n = 1; n <= 3; ++n)
        appendIo(QBaseIo::make<QIrEmitIo>(this, quint8(n - 1)), tr("Ir emitter %1").arg(n), 201, 201, getStaticNodeIcon(),
                 getStaticNodeIcon());
}

MyStatusData QIrEmitModule::updateStatus(MyStatusData)
{
    setAway(false);
    return MyStatusData();
}

MyStatusData QIrEmitModule::getStatusData(const quint32 &) const
{
    return MyStatusData();
}

QByteArray QIrEmitModule::getFatAndCodeTable(MyOifManager *installation) const
{
    QByteArray table(kAllocationSize, '\0');
    if (!installation || !installation->getGlobalData())
        return table;
    const MyGlobalData *global = installation->getGlobalData();
    int entry = 0;
    for (int e = 0; e < getIoCount(); ++e) {
        const QIrEmitIo *emitter = static_cast<const QIrEmitIo *>(getIo(e));
        for (const MyCodeIrClass *ref : emitter->getIrCodes()) {
            MyCodeIrClass code;
            if (!ref || !global->getIrCodeById(code, ref->getId())) {
                qDebug() << " Ir code not Found";
                continue;
            }
            // one more would overwrite the allocation table's first block
            if (entry == kMaxCodes) {
                qWarning() << "IR code table full: codes past" << kMaxCodes << "are not written";
                return table;
            }
            putEntry(table, entry, quint16(emitter->getIrCodeRecord(code.getId(), code.getOv2Offset())), code,
                     quint8(e));
            table.append(code.toByteArray());
            ++entry;
        }
    }
    return table;
}

QByteArray QIrEmitModule::getFatAndCodeTableOfCode(const MyCodeIrClass &code, quint8 emitter) const
{
    QByteArray table(kAllocationSize, '\0');
    putEntry(table, 0, 1, code, emitter);
    table.append(code.toByteArray());
    return table;
}

int QIrEmitModule::getTotalNumberOfIrCode() const
{
    int total = 0;
    for (int e = 0; e < getIoCount(); ++e)
        total += static_cast<const QIrEmitIo *>(getIo(e))->getNumberOfIrCode();
    return qMin(total, int(kMaxCodes));
}
