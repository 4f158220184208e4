#include "ModuleObj/qzw232_01module.h"

#include <QDebug>

#include "IoObj/qbaseiodefs.h"
#include "IoObj/qtextinputio.h"
#include "IoObj/qtextoutputio.h"
#include "ModuleObj/myparamrecordio.h"
#include "ParamObj/qparamrsbus.h"

namespace {
const char kLabel[] = "RS - BUS";
}

QZw232_01Module::QZw232_01Module(const TModule *record, const QTextCodec *codec)
    : QBaseModule(record, codec)
{
    createIos();
}

QZw232_01Module::QZw232_01Module(quint32 serial, QVersionNumber version)
    : QBaseModule(serial, std::move(version))
{
    createIos();
    // its first port takes the module's name
    setName(getName());
}

void QZw232_01Module::setName(const QString &name)
{
    QBaseModule::setName(name);
    if (!m_inputs.isEmpty())
        m_inputs.first()->setName(name);
}


QZw232_01Module::~QZw232_01Module()
{
    while (!m_inputs.isEmpty())
        freeIo(m_inputs.takeFirst());
    while (!m_outputs.isEmpty())
        freeIo(m_outputs.takeFirst());
    setParam(nullptr);
    delete m_param;
}

void QZw232_01Module::createIos()
{
    m_param = new QParamRsBus(this);
    setParam(m_param);
    setModuleType(QBaseModuleDefs::TypeOzw23201);
    QTextInputIo *input = QBaseIo::make<QTextInputIo>(this, quint8(m_inputs.size()), QString::fromLatin1(kLabel));
    input->setNodeIconOff(getStaticNodeIcon());
    input->setNodeIconOn(getStaticNodeIcon());
    m_inputs.append(input);
    // the output keeps its own label
    QTextOutputIo *output = QBaseIo::make<QTextOutputIo>(this, quint8(m_inputs.size()));
    output->setNodeIconOff(getStaticNodeIcon());
    output->setNodeIconOn(getStaticNodeIcon());
    m_outputs.append(output);
}

QString QZw232_01Module::getNodeIcon() const { return getStaticNodeIcon(); }
QString QZw232_01Module::getStaticNodeIcon() { return QStringLiteral(":/Icons/RSBusIco"); }
bool QZw232_01Module::isIpModule() const { return false; }

MyStatusData QZw232_01Module::updateStatus(MyStatusData)
{
    setAway(false);
    return MyStatusData();
}

MyStatusData QZw232_01Module::getStatusData(const quint32 &) const { return MyStatusData(); }
int QZw232_01Module::getIoCount() const { return m_inputs.size() + m_outputs.size(); }

int QZw232_01Module::getIoCountOfKind(const quint32 &kind) const
{
    switch (kind) {
    case QBaseIoDefs::TypeTextInputIo: return m_inputs.size();
    case QBaseIoDefs::TypeTextOutputIo: return m_outputs.size();
    default: return 0;
    }
}

QBaseIo *QZw232_01Module::getIo(int index) const
{
    if (index < 0)
        return nullptr;
    if (index < m_inputs.size())
        return m_inputs.at(index);
    index -= m_inputs.size();
    return index < m_outputs.size() ? m_outputs.at(index) : nullptr;
}

QBaseIo *QZw232_01Module::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0 || index >= getIoCountOfKind(kind))
        return nullptr;
    return kind == QBaseIoDefs::TypeTextInputIo ? m_inputs.at(index) : m_outputs.at(index);
}

QBaseIo *QZw232_01Module::getInputIo(int index) const { return m_inputs.value(index, nullptr); }
QBaseIo *QZw232_01Module::getOutputIo(int index) const { return m_outputs.value(index, nullptr); }

int QZw232_01Module::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    QBaseIo *target = const_cast<QBaseIo *>(io);
    switch (io->getTypeIo()) {
    case QBaseIoDefs::TypeTextInputIo: return m_inputs.indexOf(target);
    case QBaseIoDefs::TypeTextOutputIo: return m_outputs.indexOf(target);
    default: return -1;
    }
}

int QZw232_01Module::getParamTypeOv2() const { return m_param->getParamTypeOv2(); }

bool QZw232_01Module::setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec)
{
    if (table != QBaseParam::TableParam16)
        return false;
    return MyParamRecordIo::read<SRS_Param>(m_param, record, versionFlag, codec);
}

bool QZw232_01Module::fillOv2Table(SData16 *record, const QTextCodec *codec) const
{
    return MyParamRecordIo::write<SRS_Param>(m_param, record, codec);
}
