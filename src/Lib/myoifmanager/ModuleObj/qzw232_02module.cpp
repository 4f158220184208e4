#include "ModuleObj/qzw232_02module.h"

#include "IoObj/qbaseiodefs.h"
#include "IoObj/qtextinputio.h"

QZw232_02Module::QZw232_02Module(const TModule *record, const QTextCodec *codec)
    : QBaseModule(record, codec)
{
    createIos();
}

QZw232_02Module::QZw232_02Module(quint32 serial, QVersionNumber version)
    : QBaseModule(serial, std::move(version))
{
    createIos();
    // the file names an interface by its first port: a new one is named so
    setName(getIo(0)->getName());
}


QZw232_02Module::~QZw232_02Module()
{
    while (!m_ios.isEmpty())
        freeIo(m_ios.takeFirst());
}

void QZw232_02Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOzw23202);
    QTextInputIo *io = QBaseIo::make<QTextInputIo>(this, quint8(m_ios.size()), QStringLiteral("Protocol RS"));
    io->setNodeIconOn(getStaticIcon());
    io->setNodeIconOff(getStaticIcon());
    m_ios.append(io);
}

QString QZw232_02Module::getNodeIcon() const { return getStaticIcon(); }
QString QZw232_02Module::getStaticIcon() { return QStringLiteral(":/Icons/Zw02Ico"); }
bool QZw232_02Module::isIpModule() const { return false; }

MyStatusData QZw232_02Module::updateStatus(MyStatusData)
{
    setAway(false);
    return MyStatusData();
}

MyStatusData QZw232_02Module::getStatusData(const quint32 &) const { return MyStatusData(); }
int QZw232_02Module::getIoCount() const { return m_ios.size(); }

int QZw232_02Module::getIoCountOfKind(const quint32 &kind) const
{
    return kind == QBaseIoDefs::TypeTextInputIo ? getIoCount() : 0;
}

QBaseIo *QZw232_02Module::getIo(int index) const { return m_ios.value(index, nullptr); }

QBaseIo *QZw232_02Module::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0 || index >= getIoCountOfKind(kind))
        return nullptr;
    return m_ios.at(index);
}

QBaseIo *QZw232_02Module::getInputIo(int index) const { return getIo(index); }

int QZw232_02Module::getIoTypeIndex(const QBaseIo *io) const
{
    const QTextInputIo *text = dynamic_cast<const QTextInputIo *>(io);
    return text ? m_ios.indexOf(const_cast<QTextInputIo *>(text)) : -1;
}
