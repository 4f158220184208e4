/*
 * Runs an amplifier with four sound outputs and one QParamSound block for its auxiliary sources.
 * createIos builds both; from then on IO handling leans on the list base class, while questions
 * about sources and IR emitters, and the reading and writing of the OV2 table, are passed to the
 * block. The methods use m_param without a null check, so createIos must have run first.
 */
#include "ModuleObj/qamplimodule.h"

#include <QDebug>

#include "IoObj/qiremitio.h"
#include "IoObj/qsoundio.h"
#include "ParamObj/qparamsound.h"

QAmpliModule::QAmpliModule(const TModule *record, const QTextCodec *codec) : MyIoListModule(record, codec)
{
    createIos();
}

QAmpliModule::QAmpliModule(quint32 serial, QVersionNumber version) : MyIoListModule(serial, std::move(version))
{
    createIos();
}

QAmpliModule::~QAmpliModule()
{
    deleteAllIos();
    // The base was given the same block in createIos; it is withdrawn there before the block is
    // deleted.
    setParam(nullptr);
    delete m_param;
}

void QAmpliModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOvorux01);
    setIoKind(QBaseIoDefs::TypeSoundIo);
    // Names count from 1 and indexes from 0: LS 1 is index 0, LS 4 is index 3.
    for (int n = 1; n <= 4; ++n)
        appendIo(QBaseIo::make<QSoundIo>(this, quint8(n - 1)), tr("LS %1").arg(n), 142, 143,
                 QStringLiteral(":/Icons/AmpliIcoOff"), QStringLiteral(":/Icons/AmpliIcoOn"));
    m_param = new QParamSound(this);
    setParam(m_param);
}

bool QAmpliModule::hasEnabledAuxInput() const
{
    for (int i = 0; i < QParamSound::kSourceCount; ++i)
        if (m_param->isSourceEnabled(i))
            return true;
    return false;
}

QBaseModule *QAmpliModule::getModuleUsingIo(QBaseIo *io)
{
    return isUsingIo(io) ? this : nullptr;
}

bool QAmpliModule::isUsingIo(QBaseIo *io) const
{
    if (!io)
        return false;
    // Emitters are compared by address; a source without one gives null, which can't match since
    // io is not null here.
    for (int i = 0; i < QParamSound::kSourceCount; ++i)
        if (static_cast<QBaseIo *>(m_param->getEmitter(i)) == io)
            return true;
    return false;
}

bool QAmpliModule::listUsedIos(QSet<const QBaseIo *> &ios) const
{
    // Adds to what the set already holds; an emitter shared by two sources appears once.
    for (int i = 0; i < QParamSound::kSourceCount; ++i)
        if (QBaseIo *emitter = m_param->getEmitter(i))
            ios.insert(emitter);
    return true;
}

bool QAmpliModule::isUpdatable() const
{
    return !isVirtualModule() && isStm32Updatable();
}

bool QAmpliModule::isStm32Updatable() const
{
    const QVersionNumber v = getVersion();
    if (v.segmentCount() == 0)
        return !isVirtualModule();
    const int major = v.majorVersion();
    // Major 5 isn't updatable, 0 and 12 are. 200 passes this range but counts as virtual in
    // QBaseModule, which makes the answer false.
    if (major == 0 || (major >= 9 && major <= 254))
        return !isVirtualModule();
    return false;
}

int QAmpliModule::getParamTypeOv2() const
{
    return m_param->getParamTypeOv2();
}

bool QAmpliModule::setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec)
{
    if (table != m_param->getParamTypeOv2()) {
        qDebug() << "Error in parametres type ";
        return false;
    }
    if (versionFlag == 0) {
        qDebug() << "WARNING Can't test version of param table";
        return false;
    }
    const QOv2Record *rec = reinterpret_cast<const QOv2Record *>(record);
    // A null record is passed on as null, and the block decides the result.
    if (!rec)
        return m_param->fillParamFromStruct(nullptr, codec);
    const SOptSound in = ov2RecordFrom<SOptSound>(rec->bytes());
    return m_param->fillParamFromStruct(&in, codec);
}

bool QAmpliModule::fillOv2Table(SData127 *record, const QTextCodec *codec) const
{
    if (!record)
        return false;
    // Filled aside first, so that a failure leaves the caller's record unchanged.
    SOptSound out;
    if (!m_param->fillOv2Table(&out, codec))
        return false;
    record->setBytes(out.bytes());
    return true;
}

int QAmpliModule::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    if (io->getTypeIo() != QBaseIoDefs::TypeSoundIo) {
        qDebug() << "Type of Io not handled in QAmpliModule" << int(io->getTypeIo());
        return -1;
    }
    return MyIoListModule::getIoTypeIndex(io);
}

bool QAmpliModule::applyStatus(QBaseIo *io, const QVariant &value)
{
    if (qstrcmp(value.typeName(), "MySoundIoStatus") != 0) {
        qDebug() << "bad QVariant format" << value.typeName();
        return false;
    }
    return static_cast<QSoundIo *>(io)->setStatus(value.value<MySoundIoStatus>());
}

QVariant QAmpliModule::statusValue(const QBaseIo *io) const
{
    return QVariant::fromValue(static_cast<const QSoundIo *>(io)->getStatus());
}
