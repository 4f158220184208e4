/*
 * Sets up a module with a single dimmer output and converts its level to and from the int used as
 * its status value. Both constructors end in createIos, which the casts to QDimIo below rely on.
 */
#include "ModuleObj/myxw01module.h"

#include <QDebug>

#include "IoObj/qdimio.h"

MyXw01Module::MyXw01Module(const TModule *record, const QTextCodec *codec) : MyIoListModule(record, codec)
{
    createIos();
}

MyXw01Module::MyXw01Module(quint32 serial, QVersionNumber version) : MyIoListModule(serial, std::move(version))
{
    createIos();
}

void MyXw01Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOxwn500);
    setIoKind(QBaseIoDefs::TypeDimIo);
    m_answerAlwaysAddressed = true;
    QBaseIo *io = appendIo(QBaseIo::make<QDimIo>(this, 0), QStringLiteral("XWDIM %1").arg(1), 7, 24,
                           QStringLiteral(":/Icons/Oxw01Dim000"), QStringLiteral(":/Icons/Oxw01Dim100"));
    io->setValueFormat(QStringLiteral(":/Icons/Oxw01Dim%1"));
}

int MyXw01Module::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io || io->getTypeIo() != QBaseIoDefs::TypeDimIo)
        return -1;
    return MyIoListModule::getIoTypeIndex(io);
}

bool MyXw01Module::applyStatus(QBaseIo *io, const QVariant &value)
{
    // Only an exact int passes; a variant holding another number type is refused, not converted.
    if (value.userType() != QMetaType::Int) {
        qDebug() << "status must be a char" << value.typeName();
        return false;
    }
    // The level is the low 8 bits: 255 stays 255, 256 becomes 0.
    return static_cast<QDimIo *>(io)->setDimValue(quint8(value.toUInt() & 0xFF));
}

QVariant MyXw01Module::statusValue(const QBaseIo *io) const
{
    return QVariant(int(static_cast<const QDimIo *>(io)->getDimValue()));
}
