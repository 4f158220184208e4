#include "ModuleObj/myovezk01module.h"

#include <QDebug>

#include "IoObj/myrgbwio.h"
#include "IoObj/qdimio.h"

MyOvezk01Module::MyOvezk01Module(const TModule *record, const QTextCodec *codec) : QBaseModule(record, codec)
{
    setModuleType(QBaseModuleDefs::TypeOvezk01);
    setVersionedParam(true);
    m_mode = Classic4Channel; // the IOs come with the record's mode byte
}

MyOvezk01Module::MyOvezk01Module(quint32 serial, QVersionNumber version) : QBaseModule(serial, std::move(version))
{
    setModuleType(QBaseModuleDefs::TypeOvezk01);
    setVersionedParam(true);
    m_mode = RgbwMode;
    createIos();
}

MyOvezk01Module::~MyOvezk01Module()
{
    // both lists: the IOs of a mode left by the dialog belong to the module too
    deleteIos();
}

void MyOvezk01Module::deleteIos()
{
    freeIos(m_dimIos);
    m_dimIos.clear();
    freeIos(m_rgbwIos);
    m_rgbwIos.clear();
}

MyOvezk01Module::ovezk01OperatingMode MyOvezk01Module::validateOperatingMode(const quint8 &raw)
{
    if (raw == Classic4Channel || raw == RgbwMode)
        return ovezk01OperatingMode(raw);
    qDebug() << "Unhandled mode" << raw << ". Force to Classic4Channel";
    return Classic4Channel;
}

int MyOvezk01Module::getIoCountForType(int ioType)
{
    if (ioType == QBaseIoDefs::TypeDimIo)
        return 4;
    if (ioType == QBaseIoDefs::TypeRgbwIo)
        return 1;
    return 0;
}

void MyOvezk01Module::setCurrentMode(ovezk01OperatingMode mode)
{
    if (mode == m_mode) {
        qDebug() << "already in this mode " << int(mode) << "Nothing more to do";
        return;
    }
    m_mode = mode;
}

QList<QBaseIo *> MyOvezk01Module::getIoList() const
{
    QList<QBaseIo *> list;
    if (m_mode == Classic4Channel)
        for (QDimIo *io : m_dimIos)
            list.append(io);
    else if (m_mode == RgbwMode)
        for (MyRgbwIo *io : m_rgbwIos)
            list.append(io);
    return list;
}

void MyOvezk01Module::setIoList(const QList<QBaseIo *> &ios)
{
    if (m_mode == Classic4Channel) {
        m_dimIos.clear();
        for (QBaseIo *io : ios)
            if (QDimIo *dim = dynamic_cast<QDimIo *>(io))
                m_dimIos.append(dim);
    } else if (m_mode == RgbwMode) {
        m_rgbwIos.clear();
        for (QBaseIo *io : ios)
            if (MyRgbwIo *rgbw = dynamic_cast<MyRgbwIo *>(io))
                m_rgbwIos.append(rgbw);
    }
}

void MyOvezk01Module::createIos()
{
    const QString name = getReferenceName();
    if (m_mode == Classic4Channel) {
        freeIos(m_dimIos);
        m_dimIos.clear();
        for (int i = 0; i < 4; ++i) {
            auto *io = QBaseIo::make<QDimIo>(this, quint8(i));
            //: %1 will be repleced by 'OVEZK01'
            io->setName(tr("Output %1").arg(name));
            io->setNodeIconOff(QStringLiteral(":/Icons/DimIco000"));
            io->setNodeIconOn(QStringLiteral(":/Icons/DimIco100"));
            io->setImage(7, 0);
            io->setImage(24, 1);
            io->setValueFormat(QStringLiteral(":/Icons/DimIco%1"));
            m_dimIos.append(io);
        }
    } else if (m_mode == RgbwMode) {
        freeIos(m_rgbwIos);
        m_rgbwIos.clear();
        auto *io = QBaseIo::make<MyRgbwIo>(this, 0);
        //: %1 will be repleced by 'OVEZK01'
        io->setName(tr("Output RGBW %1").arg(name));
        io->setNodeIconOff(QStringLiteral(":/Icons/RgbwOutOffIco"));
        io->setNodeIconOn(QStringLiteral(":/Icons/RgbwOutOnIco"));
        io->setImage(7, 0);
        io->setImage(24, 1);
        io->setMemorizeLastValue(true);
        m_rgbwIos.append(io);
    }
}

MyStatusData MyOvezk01Module::updateStatus(MyStatusData status)
{
    setAway(false);
    MyStatusData result;
    result.setAddress(status.getAddress());
    result.setStatusType(status.getStatusType());
    MyStatusData::ValueList changed;
    const int count = getIoCount();
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = nullptr;
        const bool mask = entry.first == count && m_mode == Classic4Channel;
        if (entry.first < count)
            io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        else if (mask && !m_dimIos.isEmpty())
            io = m_dimIos.first();
        if (!io)
            continue;
        if (io->getTypeIo() == QBaseIoDefs::TypeDimIo) {
            if (m_mode != Classic4Channel) {
                qDebug() << "Wrong ovezk01 mode for this io type";
                continue;
            }
            if (entry.second.userType() != QMetaType::Int) {
                qDebug() << "status must be a char" << entry.second.typeName();
                continue;
            }
            const int value = entry.second.toInt();
            if (mask) {
                for (int i = 0; i < 8 && i < count; ++i)
                    m_dimIos.at(i)->setMaskStatus((value >> i) & 1);
            } else if (static_cast<QDimIo *>(io)->setDimValue(quint8(value & 0xFF))) {
                changed.append(entry);
            }
        } else if (io->getTypeIo() == QBaseIoDefs::TypeRgbwIo) {
            if (m_mode != RgbwMode) {
                qDebug() << "Wrong ovezk01 mode for this io type";
                continue;
            }
            if (qstrcmp(entry.second.typeName(), "MyRgbwUpdateType") != 0) {
                qDebug() << "Error bad type : " << entry.second.typeName();
                continue;
            }
            if (static_cast<MyRgbwIo *>(io)->setStatus(entry.second.value<MyRgbwUpdateType>()))
                changed.append(entry);
        }
    }
    if (!changed.isEmpty())
        result.setValueList(changed);
    return result;
}

MyStatusData MyOvezk01Module::getStatusData(const quint32 &kind) const
{
    if (kind != 0 && kind != 2)
        return MyStatusData();
    MyStatusData::ValueList values;
    int statusKind = 0;
    if (m_mode == Classic4Channel) {
        statusKind = QBaseIoDefs::TypeDimIo;
        int maskByte = 0;
        for (int i = 0; i < getIoCountOfKind(QBaseIoDefs::TypeDimIo); ++i) {
            const QDimIo *io = static_cast<const QDimIo *>(getIoOfKind(QBaseIoDefs::TypeDimIo, i));
            values.append(MyStatusData::Entry(io->getIoIndex(), QVariant(int(io->getDimValue()))));
            maskByte += int(io->getMaskStatus()) << io->getIoIndex();
        }
        if (!values.isEmpty())
            values.append(MyStatusData::Entry(getIoCountOfKind(QBaseIoDefs::TypeDimIo), QVariant(maskByte & 0xFF)));
    } else if (m_mode == RgbwMode) {
        statusKind = QBaseIoDefs::TypeRgbwIo;
        for (const MyRgbwIo *io : m_rgbwIos) {
            MyRgbwUpdateType u;
            u.red = io->getRed();
            u.green = io->getGreen();
            u.blue = io->getBlue();
            u.white = io->getWhite();
            values.append(MyStatusData::Entry(io->getIoIndex(), QVariant::fromValue(u)));
        }
    }
    if (values.isEmpty())
        return MyStatusData();
    MyStatusData result;
    result.setStatusType(statusKind);
    result.setAddress(getSerial());
    result.setValueList(values);
    return result;
}

int MyOvezk01Module::getIoCount() const
{
    if (m_mode == Classic4Channel)
        return m_dimIos.size();
    if (m_mode == RgbwMode)
        return m_rgbwIos.size();
    return 0;
}

int MyOvezk01Module::getIoCountOfKind(const quint32 &kind) const
{
    switch (kind) {
    case 0: return getIoCount();
    case QBaseIoDefs::TypeDimIo: return m_dimIos.size();
    case QBaseIoDefs::TypeRgbwIo: return m_rgbwIos.size();
    default: return 0;
    }
}

int MyOvezk01Module::getOutputCount() const
{
    return m_mode == RgbwMode ? 1 : 4;
}

QBaseIo *MyOvezk01Module::getIo(int index) const
{
    // straight into the current mode's list: a walk over the IOs builds none
    if (index < 0)
        return nullptr;
    if (m_mode == Classic4Channel)
        return index < m_dimIos.size() ? m_dimIos.at(index) : nullptr;
    if (m_mode == RgbwMode)
        return index < m_rgbwIos.size() ? m_rgbwIos.at(index) : nullptr;
    return nullptr;
}

QBaseIo *MyOvezk01Module::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0)
        return nullptr;
    if (kind == QBaseIoDefs::TypeDimIo && m_mode == Classic4Channel)
        return index < m_dimIos.size() ? m_dimIos.at(index) : nullptr;
    if (kind == QBaseIoDefs::TypeRgbwIo && m_mode == RgbwMode)
        return index < m_rgbwIos.size() ? m_rgbwIos.at(index) : nullptr;
    if (kind == 0)
        return getIo(index);
    return nullptr;
}

int MyOvezk01Module::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    if (io->getTypeIo() == QBaseIoDefs::TypeDimIo) {
        const QDimIo *dim = dynamic_cast<const QDimIo *>(io);
        if (!dim) {
            qDebug() << "can't cast io into dimio";
            return -1;
        }
        return m_dimIos.indexOf(const_cast<QDimIo *>(dim));
    }
    if (io->getTypeIo() == QBaseIoDefs::TypeRgbwIo) {
        const MyRgbwIo *rgbw = dynamic_cast<const MyRgbwIo *>(io);
        if (!rgbw) {
            qDebug() << "can't cast io into rgbwio";
            return -1;
        }
        return m_rgbwIos.indexOf(const_cast<MyRgbwIo *>(rgbw));
    }
    return -1;
}

QDataStream &MyOvezk01Module::serializeParam(QDataStream &s) const
{
    s << qint32(1) << qint8(m_followFirstOutput ? 1 : 0);
    return QBaseModule::serializeParam(s);
}

QDataStream &MyOvezk01Module::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyOvezk01Module : Unable to deSerializeParam version";
        return s;
    }
    if (version != 1) {
        qWarning() << "Unexpected param version for MyOvezk01Module, unable to read param" << version;
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    bool follow = false;
    s >> follow;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyOvezk01Module : Unable to deSerializeParam version";
        return s;
    }
    m_followFirstOutput = follow;
    return QBaseModule::deSerializeParam(s);
}

bool MyOvezk01Module::setParamFromStruct(char table, qintptr record, quint8, const QTextCodec *)
{
    if (table != 0) {
        qDebug() << "Error param table for MyOvezk01Module" << int(table);
        return false;
    }
    // the inline bytes of the module record, as for the other inline modules
    const QByteArray *bytes = reinterpret_cast<const QByteArray *>(record);
    if (!bytes || bytes->isEmpty()) {
        qDebug() << "Error param MyOvezk01Module = NULL";
        return false;
    }
    setCurrentMode(validateOperatingMode(quint8(bytes->at(0))));
    createIos();
    return true;
}

bool MyOvezk01Module::fillOv2Table(quint8 *inlineBytes, const QTextCodec *) const
{
    if (!inlineBytes)
        return false;
    inlineBytes[0] = quint8(int(m_mode) & 0xFF);
    return true;
}
