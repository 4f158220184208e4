/*
 * Provides a module around a single input that both constructors create and the destructor frees.
 * IO queries return that input directly, and a status update changes nothing but the away state.
 */
#include "ModuleObj/myqol03module.h"

#include "IoObj/qbaseiodefs.h"
#include "IoObj/qsingleinputio.h"

MyQol03Module::MyQol03Module(const TModule *record, const QTextCodec *codec)
    : MyEthModule(record, codec)
{
    createIos();
}

MyQol03Module::MyQol03Module(quint32 serial, QVersionNumber version)
    : MyEthModule(serial, std::move(version))
{
    // The top byte becomes the type code; the low 24 bits of the given serial stay, so 0x05001234
    // contributes 0x001234.
    setSerial((quint32(QBaseModuleDefs::TypeOqol03) << 24) | (getSerial() & 0xFFFFFF));
    createIos();
}

MyQol03Module::~MyQol03Module()
{
    freeIo(m_input);
    m_input = nullptr;
}

void MyQol03Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOqol03);
    // Index 0 is the one position getIo accepts.
    m_input = QBaseIo::make<QSingleInputIo>(this, 0);
    m_input->setName(QStringLiteral("OQOL03"));
    m_input->setNodeIconOn(getStaticIcon());
    m_input->setNodeIconOff(getStaticIcon());
    m_input->setHiddenInHouseLayout(true);
}

QString MyQol03Module::getNodeIcon() const { return getStaticIcon(); }
QString MyQol03Module::getStaticIcon() { return QStringLiteral(":/Icons/Qol03Ico"); }
bool MyQol03Module::isIpModule() const { return false; }

MyStatusData MyQol03Module::updateStatus(MyStatusData)
{
    setAway(false);
    return MyStatusData();
}

// Constant because each constructor runs createIos, so the input exists as soon as the module
// does.
int MyQol03Module::getIoCount() const { return 1; }

int MyQol03Module::getIoCountOfKind(const quint32 &kind) const
{
    return kind == QBaseIoDefs::TypeSingleInputIo ? 1 : 0;
}

QBaseIo *MyQol03Module::getIo(int index) const { return index == 0 ? m_input : nullptr; }

QBaseIo *MyQol03Module::getIoOfKind(const quint32 &kind, int index) const
{
    // Kind 0 stands for any kind; getIo then rejects each index but 0.
    return kind == 0 || kind == QBaseIoDefs::TypeSingleInputIo ? getIo(index) : nullptr;
}

int MyQol03Module::getIoTypeIndex(const QBaseIo *) const { return -1; }
