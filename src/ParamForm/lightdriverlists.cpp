#include "lightdriverlists.h"

#include <QDebug>

#include "IoObj/myxwio.h"
#include "ModuleObj/myjoqew01module.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "myioholders.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "ovbytes.h"

namespace LightBusScan {

namespace {
constexpr int kRecordSize = 6;
constexpr int kVersionOffset = 5;
} // namespace

QList<ScannedDriver> decodeDriverList(const QByteArray &records)
{
    QList<ScannedDriver> drivers;
    int pos = 0;
    while (pos < records.size()) {
        int length;
        int next;
        const int left = records.size() - pos;
        if (left == kRecordSize || (left > kRecordSize && records.at(pos + kRecordSize) == kRecordEnd)) {
            length = kRecordSize;
            next = pos + kRecordSize + 1;
        } else {
            const int end = records.indexOf(kRecordEnd, pos);
            length = end < 0 ? left : end - pos;
            next = end < 0 ? records.size() : end + 1;
        }
        // a short record reads its missing bytes as 0
        QByteArray record = records.mid(pos, length);
        record.append(QByteArray(qMax(0, kRecordSize - record.size()), '\0'));
        ScannedDriver d;
        d.serial = OvBytes::getBe32(record, 0);
        d.version = OvBytes::getU8(record, kVersionOffset);
        drivers.append(d);
        pos = next;
    }
    return drivers;
}

QByteArray encodeDriverList(const QList<ScannedDriver> &drivers)
{
    QByteArray data;
    for (const ScannedDriver &d : drivers) {
        QByteArray record(kRecordSize, '\0');
        OvBytes::putBe32(record, 0, d.serial);
        OvBytes::putU8(record, kVersionOffset, d.version);
        data += record + kRecordEnd;
    }
    return data;
}

QString groupsText(quint64 groups)
{
    QStringList numbers;
    for (int bit = 0; bit < 64; ++bit)
        if (groups & (quint64(1) << bit))
            numbers << QString::number(bit + 1);
    return numbers.isEmpty() ? QStringLiteral("0") : numbers.join(QStringLiteral(", "));
}

} // namespace LightBusScan

using LightBusScan::addressOf;

LightDriverLists::LightDriverLists(MyJoqew01Module *module, MyOifManager *installation)
    : m_module(module), m_oif(installation)
{
    if (!m_module)
        return;
    for (const MyXwIo *io : m_module->getIoList())
        (io->isAway() ? m_missing : m_present).append(itemOf(io));
}

MyXwDriverItem LightDriverLists::itemOf(const MyXwIo *io)
{
    return MyXwDriverItem(io);
}

bool LightDriverLists::isUsed(const MyXwDriverItem &item) const
{
    MyXwIo *io = m_module ? m_module->getIoBySerial(item.getSerial()) : nullptr;
    // the screens showing a deleted driver lose it, the installer told
    return io && m_oif && (m_oif->isIoUsedApartFromScreens(io) || !MyOifChanges(*m_oif).usesOf(io).isEmpty());
}

QStringList LightDriverLists::usersOf(const MyXwDriverItem &item) const
{
    MyXwIo *io = m_module ? m_module->getIoBySerial(item.getSerial()) : nullptr;
    if (!io || !m_oif)
        return QStringList();
    return MyIoHolders::of(*m_oif, {io}, MyIoHolders::screenLayoutKinds());
}

bool LightDriverLists::createsIo(const MyXwDriverItem &item) const
{
    return !m_module->getIoBySerial(item.getSerial()) || m_deleted.contains(item);
}

int LightDriverLists::room() const
{
    int kept = 0;
    for (const MyXwIo *io : m_module->getIoList())
        if (!m_deleted.contains(itemOf(io)))
            ++kept;
    int created = 0;
    for (const MyXwDriverItem &item : m_present)
        if (createsIo(item))
            ++created;
    return MyJoqew01Module::kMaxDevices - kept - created;
}

void LightDriverLists::startScan()
{
    m_savedPresent = m_present;
    m_savedMissing = m_missing;
    m_savedNew = m_new;
    m_present.clear();
    m_missing.clear();
    m_new.clear();
}

void LightDriverLists::restoreScan()
{
    m_present = m_savedPresent;
    m_missing = m_savedMissing;
    m_new = m_savedNew;
}

void LightDriverLists::addScanned(const LightBusScan::ScannedDriver &driver)
{
    // a driver found again is no longer to be deleted
    MyXwDriverItem found(driver.serial, driver.version);
    undelete(found);
    // a driver reported twice is listed once
    if (m_present.contains(found) || m_new.contains(found))
        return;
    if (MyXwIo *io = m_module->getIoBySerial(driver.serial)) {
        m_present.append(itemOf(io));
        return;
    }
    found.setName(QBaseModuleDefs::getReferenceNameFromSerial(driver.serial, found.getVersion()) + QStringLiteral(" #")
                  + QString::number(addressOf(driver.serial)));
    m_new.append(found);
}

void LightDriverLists::buildMissing()
{
    m_missing.clear();
    for (const MyXwIo *io : m_module->getIoList()) {
        const MyXwDriverItem item = itemOf(io);
        if (!m_present.contains(item))
            m_missing.append(item);
    }
}

bool LightDriverLists::needsMatching() const
{
    return m_module->getIoCount() > 0 && (!m_new.isEmpty() || !m_missing.isEmpty());
}

void LightDriverLists::adoptNew()
{
    const int taken = qBound(0, room(), m_new.size());
    m_present += m_new.mid(0, taken);
    m_new = m_new.mid(taken);
}

void LightDriverLists::undelete(const MyXwDriverItem &item)
{
    const int at = m_deleted.indexOf(item);
    if (at >= 0)
        m_deleted.removeAt(at);
}

bool LightDriverLists::add(int newRow)
{
    if (newRow < 0 || newRow >= m_new.size())
        return false;
    if (createsIo(m_new.at(newRow)) && room() <= 0)
        return false;
    const MyXwDriverItem item = m_new.takeAt(newRow);
    undelete(item);
    m_present.append(item);
    return true;
}

QList<MyXwDriverItem> LightDriverLists::addAll()
{
    QList<MyXwDriverItem> refused;
    for (int row = m_new.size() - 1; row >= 0; --row)
        if (!add(row))
            refused.prepend(m_new.at(row));
    return refused;
}

bool LightDriverLists::setAsPresent(int missingRow)
{
    if (missingRow < 0 || missingRow >= m_missing.size())
        return false;
    if (createsIo(m_missing.at(missingRow)) && room() <= 0)
        return false;
    const MyXwDriverItem item = m_missing.takeAt(missingRow);
    undelete(item);
    m_present.append(item);
    return true;
}

bool LightDriverLists::deleteFrom(QList<MyXwDriverItem> &list, int row)
{
    if (row < 0 || row >= list.size())
        return false;
    if (isUsed(list.at(row))) {
        qWarning() << "Io: " << list.at(row).getName() << " is used in oif";
        return false;
    }
    const MyXwDriverItem item = list.takeAt(row);
    m_new.append(item);
    if (m_module->getIoBySerial(item.getSerial()) && !m_deleted.contains(item))
        m_deleted.append(item);
    return true;
}

bool LightDriverLists::deletePresent(int row)
{
    return deleteFrom(m_present, row);
}

bool LightDriverLists::deleteMissing(int row)
{
    return deleteFrom(m_missing, row);
}

bool LightDriverLists::replace(int missingRow, int newRow)
{
    if (missingRow < 0 || missingRow >= m_missing.size() || newRow < 0 || newRow >= m_new.size())
        return false;
    MyXwDriverItem item = m_missing.takeAt(missingRow);
    const MyXwDriverItem replacing = m_new.takeAt(newRow);
    item.setNewSerial(replacing.getSerial());
    item.setNewVersion(replacing.getVersion());
    m_present.append(item);
    return true;
}

QString LightDriverLists::presentText(const MyXwDriverItem &item)
{
    QString text = QStringLiteral("%1 (%2)").arg(item.getName()).arg(addressOf(item.getSerial()));
    if (item.getNewSerial())
        text += QStringLiteral(" (%1 -> %2)").arg(addressOf(item.getSerial())).arg(addressOf(item.getNewSerial()));
    return text;
}

QString LightDriverLists::missingText(const MyXwDriverItem &item)
{
    return QStringLiteral("%1 (%2)").arg(item.getName()).arg(addressOf(item.getSerial()));
}

QList<MyXwDriverItem> LightDriverLists::apply()
{
    QList<MyXwDriverItem> refused;
    m_takenOffScreens.clear();
    for (const MyXwDriverItem &item : qAsConst(m_deleted)) {
        if (MyXwIo *io = m_module->getIoBySerial(item.getSerial())) {
            // (lists opened on no installation delete none)
            if (!m_oif)
                continue;
            // the screens and the default layout forget the driver with it
            const QString name = io->getName();
            const MyOifChanges::Result removed = MyOifChanges(*m_oif).removeIo(io);
            if (removed.done && !removed.clearedFrom.isEmpty())
                m_takenOffScreens.append({name, MyOifManager::descriptionsOf(removed.clearedFrom)});
        }
    }
    m_deleted.clear();
    for (const MyXwDriverItem &item : qAsConst(m_missing))
        if (MyXwIo *io = m_module->getIoBySerial(item.getSerial()))
            io->setAway(true);
    for (const MyXwDriverItem &item : qAsConst(m_present)) {
        if (MyXwIo *io = m_module->getIoBySerial(item.getSerial())) {
            if (item.getNewSerial()) {
                io->setSerial(item.getNewSerial());
                io->setVersion(item.getNewVersion());
            }
            io->setAway(false);
            continue;
        }
        // the lowest index no IO holds: a removal may have left a gap
        int index = 0;
        while (m_module->getIoByIndex(index))
            ++index;
        auto *io = QBaseIo::make<MyXwIo>(m_module, quint8(index));
        io->setSerial(item.getSerial());
        io->setGroupMask(item.getGroups());
        io->setVersion(item.getVersion());
        io->setName(item.getName());
        io->setNodeIconOff(QStringLiteral(":/Icons/DaliOffIco"));
        io->setNodeIconOn(QStringLiteral(":/Icons/DaliOnIco"));
        io->setAway(false);
        if (!MyOifChanges::addIo(m_module, io)) {
            QBaseIo::discard(io);
            refused.append(item);
        }
    }
    return refused;
}
