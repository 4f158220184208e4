#include "ModuleObj/qmonelecmodule.h"

#include "IoObj/qelecio.h"
#include "status/mystatusdata.h"

QMonElecModule::QMonElecModule(const TModule *record, const QTextCodec *codec) : MyElecMeterModule(record, codec)
{
    createIos();
}

QMonElecModule::QMonElecModule(quint32 serial, QVersionNumber version)
    : MyElecMeterModule(serial, std::move(version))
{
    createIos();
}

void QMonElecModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOkruvasip01);
    //: 'Meter' is for 'Energy meter'
    createIo(tr("Single phase meter"), getStaticNodeIcon(), kFlagsSinglePhase);
}

MyStatusData QMonElecModule::getStatusData(const quint32 &kind) const
{
    if (kind != 0 && kind != 101)
        return MyStatusData();
    MyStatusData::ValueList values;
    for (QElecIo *io : m_ioList)
        values.append(qMakePair(int(io->getIoIndex()), QVariant::fromValue(io->getElecIoStatus())));
    if (values.isEmpty())
        return MyStatusData();
    MyStatusData result;
    result.setStatusType(0);
    result.setAddress(getSerial());
    result.setValueList(values);
    return result;
}
