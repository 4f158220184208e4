/*
 * Keeps the on/off outputs of a module in one owned list and links them to status records by list
 * position. Subclasses fill the list through addOutput; updateStatus then applies boolean entries
 * and answers with the ones that changed a state, while getStatusData lists the state of every
 * output.
 */
#include "ModuleObj/mytorbasemodule.h"

#include <QDebug>

#include "IoObj/qtorio.h"

MyTorBaseModule::MyTorBaseModule(const TModule *record, const QTextCodec *codec)
    : QBaseModule(record, codec)
{
}

MyTorBaseModule::MyTorBaseModule(quint32 serial, QVersionNumber version)
    : QBaseModule(serial, std::move(version))
{
}

MyTorBaseModule::~MyTorBaseModule()
{
    // Takes each pointer out before freeing it, so the list never holds a freed output.
    while (!m_outputs.isEmpty())
        freeIo(m_outputs.takeFirst());
}

QString MyTorBaseModule::getNodeIcon() const { return QString(); }
bool MyTorBaseModule::isIpModule() const { return false; }

MyStatusData MyTorBaseModule::updateStatus(MyStatusData status)
{
    MyStatusData result;
    setAway(false);
    MyStatusData::ValueList changed;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (!io)
            continue;
        QTorIo *output = dynamic_cast<QTorIo *>(io);
        if (!output || io->getTypeIo() != QBaseIoDefs::TypeTorIo) {
            qDebug() << " status not handled" << status.getStatusType();
            continue;
        }
        // Tested strictly because toBool would also convert numbers and strings; an integer 1 is
        // logged and skipped.
        if (entry.second.userType() != QMetaType::Bool) {
            qDebug() << "status must be a boolean" << entry.second.typeName();
            continue;
        }
        // setOnState tells whether the state changed. With output 0 already on, the entries 0 =
        // true and 1 = true leave just the second in the answer if output 1 was off.
        if (entry.first < getIoCount() && output->setOnState(entry.second.toBool() ? 1 : 0))
            changed.append(entry);
    }
    result.setStatusType(status.getStatusType());
    result.setAddress(getSerial());
    // Without changes the answer still names the status type and serial, but has no values.
    if (!changed.isEmpty())
        result.setValueList(changed);
    return result;
}

MyStatusData MyTorBaseModule::getStatusData(const quint32 &kind) const
{
    if (kind != 0 && kind != 2)
        return MyStatusData();
    MyStatusData::ValueList values;
    for (int i = 0; i < getIoCount(); ++i) {
        // The key is the list position, the same number updateStatus reads from an entry.
        if (QBaseIo *io = getIo(i))
            values.append(MyStatusData::Entry(i, QVariant(io->isStatusOn())));
    }
    if (values.isEmpty())
        return MyStatusData();
    MyStatusData result;
    // Type 0 is written whichever accepted kind was asked for.
    result.setStatusType(0);
    result.setAddress(getSerial());
    result.setValueList(values);
    return result;
}

int MyTorBaseModule::getIoCount() const { return m_outputs.size(); }

int MyTorBaseModule::getIoCountOfKind(const quint32 &kind) const
{
    return kind == 0 || kind == QBaseIoDefs::TypeTorIo ? getIoCount() : 0;
}

QBaseIo *MyTorBaseModule::getIo(int index) const
{
    return index >= 0 && index < m_outputs.size() ? m_outputs.at(index) : nullptr;
}

QBaseIo *MyTorBaseModule::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0 || kind > QBaseIoDefs::TypeTorIo)
        return nullptr;
    return getIo(index);
}

QBaseIo *MyTorBaseModule::getOutputIo(int index) const { return getIo(index); }

int MyTorBaseModule::getIoTypeIndex(const QBaseIo *io) const
{
    // The const_cast is needed because the list holds non-const pointers; nothing is modified. A
    // null io casts to null, so the test below stops before using it.
    QTorIo *output = dynamic_cast<QTorIo *>(const_cast<QBaseIo *>(io));
    if (!output || io->getTypeIo() != QBaseIoDefs::TypeTorIo)
        return -1;
    // An output that belongs to another module is not found and gives -1.
    return m_outputs.indexOf(output);
}

bool MyTorBaseModule::isStm32Updatable() const { return false; }

QTorIo *MyTorBaseModule::addOutput(const QString &name, quint16 imageOff, quint16 imageOn, const QString &iconOff,
                                   const QString &iconOn)
{
    // The size is read before the append, so the third output gets index 2 and position 2.
    // Appending elsewhere or reordering would break the lookup by status key.
    QTorIo *io = QBaseIo::make<QTorIo>(this, quint8(m_outputs.size()));
    m_outputs.append(io);
    io->setName(name);
    // Image slot 0 is the off state and slot 1 the on state.
    io->setImage(imageOff, 0);
    io->setImage(imageOn, 1);
    io->setNodeIconOff(iconOff);
    io->setNodeIconOn(iconOn);
    return io;
}
