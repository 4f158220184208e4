/*
 * Provides a module whose text input is made during construction and kept in a list that serves
 * the IO queries. Status updates carry nothing for that input, so they just mark the module as
 * present.
 */
#include "ModuleObj/myqol02module.h"

#include <QCoreApplication>

#include "IoObj/qbaseiodefs.h"
#include "IoObj/qtextinputio.h"

MyQol02Module::MyQol02Module(const TModule *record, const QTextCodec *codec)
    : MyEthModule(record, codec)
{
    createIos();
}

MyQol02Module::MyQol02Module(quint32 serial, QVersionNumber version)
    : MyEthModule(serial, std::move(version))
{
    // Puts the type code in the top byte and keeps the low 24 bits: from 0x05001234 the part
    // 0x001234 survives.
    setSerial((quint32(QBaseModuleDefs::TypeOqol02) << 24) | (getSerial() & 0xFFFFFF));
    createIos();
}

MyQol02Module::~MyQol02Module()
{
    freeIos(m_ios);
    m_ios.clear();
}

void MyQol02Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOqol02);
    const QString name = QCoreApplication::translate("myQol02Module", "%1 In").arg(getReferenceName());
    // The list size is taken before the append, so the first IO gets index 0, equal to its
    // position.
    QTextInputIo *io = QBaseIo::make<QTextInputIo>(this, quint8(m_ios.size()), name);
    io->setNodeIconOn(getStaticIcon());
    io->setNodeIconOff(getStaticIcon());
    m_ios.append(io);
}

QString MyQol02Module::getNodeIcon() const { return getStaticIcon(); }
QString MyQol02Module::getStaticIcon() { return QStringLiteral(":/Icons/Qol02Ico"); }
bool MyQol02Module::isIpModule() const { return false; }

MyStatusData MyQol02Module::updateStatus(MyStatusData)
{
    // An update clears the away state even though its values are ignored and the answer is empty.
    setAway(false);
    return MyStatusData();
}

int MyQol02Module::getIoCount() const { return m_ios.size(); }

int MyQol02Module::getIoCountOfKind(const quint32 &kind) const
{
    return kind == QBaseIoDefs::TypeTextInputIo ? getIoCount() : 0;
}

QBaseIo *MyQol02Module::getIo(int index) const
{
    return index >= 0 && index < m_ios.size() ? m_ios.at(index) : nullptr;
}

QBaseIo *MyQol02Module::getIoOfKind(const quint32 &kind, int index) const
{
    // For the text input kind the count equals the list size, so the index is valid for at()
    // below.
    if (kind != QBaseIoDefs::TypeTextInputIo || index < 0 || index >= getIoCountOfKind(kind))
        return nullptr;
    return m_ios.at(index);
}

int MyQol02Module::getIoTypeIndex(const QBaseIo *io) const { return io ? io->getIoIndex() : -1; }
