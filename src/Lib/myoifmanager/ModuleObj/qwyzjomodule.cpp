#include "ModuleObj/qwyzjomodule.h"

#include <QDebug>

#include "IoObj/qwyzjoio.h"
#include "ParamObj/qparamwyzjo.h"

QWyzjoModule::QWyzjoModule(const TModule *record, const QTextCodec *codec) : MyWyzBaseModule(record, codec)
{
    createIos();
}

QWyzjoModule::QWyzjoModule(quint32 serial, QVersionNumber version) : MyWyzBaseModule(serial, std::move(version))
{
    createIos();
}

QWyzjoModule::~QWyzjoModule()
{
    deleteAllIos();
    setParam(nullptr);
    delete m_param;
}

void QWyzjoModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOwyzjo01);
    setIoKind(QBaseIoDefs::TypeWyzjoIo);
    appendIo(QBaseIo::make<QWyzjoIo>(this, 0), tr("Shutter %1").arg(QStringLiteral("WYZ JO")), 0, 23,
             QStringLiteral(":/Icons/WyzjoIcoDown"), QStringLiteral(":/Icons/WyzjoIcoUp"));
    m_param = new QParamWyzjo();
    setParam(m_param);
}

int QWyzjoModule::getParamTypeOv2() const
{
    return m_param->getParamTypeOv2();
}

bool QWyzjoModule::setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec)
{
    if (table != QBaseParam::TableParam16)
        return false;
    if (versionFlag == 0)
        qDebug() << "WARNING Can't test version of param table";
    const QOv2Record *rec = reinterpret_cast<const QOv2Record *>(record);
    if (!rec)
        return m_param->fillParamFromStruct(nullptr, codec);
    const SParamWYZJO in = ov2RecordFrom<SParamWYZJO>(rec->bytes());
    return m_param->fillParamFromStruct(&in, codec);
}

bool QWyzjoModule::fillOv2Table(SData16 *record, const QTextCodec *codec) const
{
    return fillShutterRecord(record, codec);
}

bool QWyzjoModule::fillOv2Table(SParamJEX *record, const QTextCodec *codec) const
{
    return fillShutterRecord(record, codec);
}

bool QWyzjoModule::fillShutterRecord(QOv2Record *record, const QTextCodec *codec) const
{
    if (!record)
        return false;
    SParamWYZJO out;
    if (!m_param->fillOv2Table(&out, codec))
        return false;
    record->setBytes(out.bytes());
    return true;
}
