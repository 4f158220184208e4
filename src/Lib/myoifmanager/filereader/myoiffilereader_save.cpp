// Saving an installation file: header, SoftVersion, the table sections and
// the QtData section, written to a device or atomically to a path.
#include "filereader/myoiffilereader.h"

#include <QBuffer>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextCodec>
#include <QtDebug>
#include <QtEndian>

#include <sys/stat.h>

#include <algorithm>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/mydoorstationmodule.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/qbasemodule.h"
#include "ParamObj/myparamglobal.h"
#include "filereader/myoifionumbers.h"
#include "filereader/myoifqtdatarecords.h"
#include "filereader/myoifroomnumbers.h"
#include "globalclass/mycardaccessitem.h"
#include "globalclass/myroomobject.h"
#include "globalclass/mywebradioitem.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "ovbytes.h"
#include "ovclock.h"

namespace {

// The permissions a new file gets: read and write for everyone, less what
// the umask takes away.
QFileDevice::Permissions newFilePermissions()
{
    const mode_t mask = umask(0);
    umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions permissions;
    const QPair<mode_t, QFileDevice::Permission> bits[] = {
        {S_IRUSR, QFileDevice::ReadOwner}, {S_IWUSR, QFileDevice::WriteOwner}, {S_IRGRP, QFileDevice::ReadGroup},
        {S_IWGRP, QFileDevice::WriteGroup}, {S_IROTH, QFileDevice::ReadOther}, {S_IWOTH, QFileDevice::WriteOther}};
    for (const auto &bit : bits) {
        if (mode & bit.first)
            permissions |= bit.second;
    }
    return permissions;
}

// An existing target this user may not write: made writable for the save,
// and left as it was unless the save replaced it.
class ReadOnlyTarget {
public:
    explicit ReadOnlyTarget(const QString &path) : m_path(path)
    {
        const QFileInfo info(path);
        m_readOnly = info.exists() && !info.isDir() && !info.isWritable();
        // the owner, group and other bits only: the user bits say what this user may do
        m_permissions = info.permissions() & ~QFileDevice::Permissions(0x0700);
    }
    ~ReadOnlyTarget()
    {
        if (m_changed && !m_replaced)
            QFile::setPermissions(m_path, m_permissions);
    }
    // false when the target stays read-only
    bool makeWritable()
    {
        if (!m_readOnly)
            return true;
        m_changed = QFile::setPermissions(m_path, newFilePermissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return m_changed && QFileInfo(m_path).isWritable();
    }
    void replaced() { m_replaced = true; }

private:
    QString m_path;
    bool m_readOnly = false;
    bool m_changed = false;
    bool m_replaced = false;
    QFileDevice::Permissions m_permissions;
};

// Keeps a device's text mode off while the file is written, so every line
// ends in exactly CR LF whatever the platform.
class BinaryWrite
{
public:
    explicit BinaryWrite(QIODevice &device) : m_device(device), m_text(device.isTextModeEnabled())
    {
        m_device.setTextModeEnabled(false);
    }
    ~BinaryWrite() { m_device.setTextModeEnabled(m_text); }

private:
    QIODevice &m_device;
    bool m_text;
};

// The record that carries a touch screen's parameters.
bool touchScreenRecord(const QBaseModule &module, QVariant &record)
{
    const auto *screen = dynamic_cast<const MyOkvo05Module *>(&module);
    if (!screen) {
        qDebug() << "Unable to cast MyOkvo05Module";
        return false;
    }
    MyParamOkvo0xOif param;
    param.setSerial(int(module.getSerial()));
    param.setParam(screen->getParam());
    record = QVariant::fromValue(param);
    return true;
}

// The record that carries a door station's device settings.
bool doorStationRecord(const QBaseModule &module, QVariant &record)
{
    const auto *station = dynamic_cast<const MyDoorStationModule *>(&module);
    if (!station) {
        qDebug() << "Unable to cast MyDoorStationModule";
        return false;
    }
    MyDoorStationItemForOif item;
    item.setSerial(int(module.getSerial()));
    item.setDoorStationItem(station->getDoorStationItem());
    record = QVariant::fromValue(item);
    return true;
}

} // namespace

bool MyOifFileReader::writeQtRecord(QIODevice &device, const QVariant &value)
{
    m_recordWriter.clear();
    QDataStream &s = m_recordWriter.stream();
    s << value;
    if (s.status() != QDataStream::Ok)
        return false;
    return queueRecordLine(device);
}

QDataStream &MyOifFileReader::startParamRecord(quint32 serial, int ioType, int ioOffset)
{
    // What a variant of the registered type writes: the user-type marker,
    // the null flag, the type name with its NUL, then the record's own
    // stream, its block last as a byte array (length, then bytes). A save
    // has one of these for nearly every IO: the block is streamed straight
    // behind its length, which is filled in once the block is complete.
    static const QByteArray prefix = []() {
        const QByteArray name = MyParamNgForOif::typeName().toLatin1();
        QByteArray bytes;
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s << quint32(QMetaType::User) << qint8(0) << name.constData();
        return bytes;
    }();
    m_recordWriter.clear();
    m_recordWriter.append(prefix.constData(), prefix.size());
    // the record's version, serial, IO type, IO offset, then the block's
    // length, filled in by endParamRecord
    char fields[5 * 4];
    qToBigEndian<qint32>(1, fields);
    qToBigEndian<qint32>(qint32(serial), fields + 4);
    qToBigEndian<qint32>(ioType, fields + 8);
    qToBigEndian<qint32>(ioOffset, fields + 12);
    qToBigEndian<quint32>(0, fields + 16);
    m_recordWriter.append(fields, sizeof fields);
    m_paramBlockStart = m_recordWriter.size();
    return m_recordWriter.stream();
}

bool MyOifFileReader::endParamRecord(QIODevice &device)
{
    if (m_recordWriter.stream().status() != QDataStream::Ok)
        return false;
    m_recordWriter.putBe32(m_paramBlockStart - 4, quint32(m_recordWriter.size() - m_paramBlockStart));
    return queueRecordLine(device);
}

bool MyOifFileReader::queueRecordLine(QIODevice &device)
{
    const int size = m_recordWriter.size();
    const int start = m_saveLine.size();
    m_saveLine.resize(start + 2 * size + 2);
    char *out = OvBytes::toHex(m_recordWriter.data(), size, m_saveLine.data() + start);
    *out++ = '\r';
    *out = '\n';
    return m_saveLine.size() < kSaveBatchBytes || flushSaveLine(device);
}

bool MyOifFileReader::flushSaveLine(QIODevice &device)
{
    const bool written = m_saveLine.isEmpty() || writeBytes(device, m_saveLine);
    m_saveLine.resize(0);
    if (!written)
        m_saveWriteFailed = true;
    return written;
}

bool MyOifFileReader::writeQtDataSection(QIODevice &device)
{
    if (!writeBytes(device, QStringLiteral("%1\r\n").arg(QStringLiteral("QtData")).toUtf8())) {
        qWarning() << "Failed to write table header " << "QtData";
        return false;
    }
    if (!writeBytes(device, QByteArray("*[ 1]***\r\n"))) {
        qWarning() << "Failed to write table version " << "QtData" << " : " << 1;
        return false;
    }
    // the records' lines go to the device in batches, as a table's do
    m_saveLine.resize(0);
    m_saveWriteFailed = false;
    if (!writeQtRecord(device, QVariant::fromValue(*m_installation->getParamGlobal()))) {
        qWarning() << "Failed to serialize MyParamGlobal class";
        return false;
    }
    // Access cards in the order of their full UUID, so that two saves of one
    // installation give the same file.
    const auto cards = m_installation->getCardAccessHash();
    QList<QByteArray> keys = cards.keys();
    std::sort(keys.begin(), keys.end());
    for (const QByteArray &key : keys) {
        if (!writeQtRecord(device, QVariant::fromValue(*cards.value(key)))) {
            qWarning() << "Failed to serialize m_cardAccessItemList";
            return false;
        }
    }
    for (const auto &radio : m_installation->getGlobalData()->getWebradioList()) {
        if (!writeQtRecord(device, QVariant::fromValue(*radio))) {
            qWarning() << "Failed to serialize MyWebradioItem";
            return false;
        }
    }
    auto writeRoom = [this, &device](const MyRoomObject *room, quint32 serial, int ioType, int ioOffset) {
        if (!room) {
            qWarning() << "Unable to serialize room param";
            return;
        }
        room->serializeParam(startParamRecord(serial, ioType, ioOffset));
        if (m_recordWriter.stream().status() != QDataStream::Ok) {
            qWarning() << "Unable to serialize room param";
            return;
        }
        if (!endParamRecord(device))
            qWarning() << "Failed to serialize MyParamNgForOif for room";
    };
    // Floors and rooms are named by the number the reader gives them, not by
    // their ids in this session, which follow the order they were made in.
    const QList<MyRoomObject *> rooms = MyOifRoomNumbers::inFileOrder(m_installation->getHouseLayout());
    for (int number = 1; number <= rooms.size(); ++number)
        writeRoom(rooms.at(number - 1), MyRoomObject::kSerialKind | quint32(number), 0, 0);
    // A floor or room of a screen's own layout by its screen and its screen
    // record; the screen records hold all of a shown one.
    for (const ScreenRoomRecord &placed : qAsConst(m_screenRooms)) {
        if (placed.room && placed.room->isHidden())
            writeRoom(placed.room, placed.screen, MyParamNgForOif::kScreenRoom, placed.record);
    }
    for (QBaseModule *module : m_installation->getModuleList()) {
        // a door station comes back only with its device's settings
        // a touch screen's parameters and a door station's device settings
        // go ahead of the module's other records
        const bool screen = module->getModuleType() == QBaseModuleDefs::TypeOkvo05;
        const bool station = module->getModuleType() == QBaseModuleDefs::TypeDoorStation;
        if (screen || station) {
            QVariant record;
            if (!(screen ? touchScreenRecord(*module, record) : doorStationRecord(*module, record)))
                continue;
            if (!writeQtRecord(device, record)) {
                qWarning() << (screen ? "Failed to serialize MyParamOkvo0xOif"
                                      : "Failed to serialize MyDoorStationItemForOif");
                continue;
            }
        }
        // a firmware version the module record cannot hold travels in the
        // module's stream, which the reader hands back to every module
        if (module->hasVersionedParam() || !module->recordHoldsVersion()) {
            module->serializeParam(startParamRecord(module->getSerial(), 0, 0));
            if (!endParamRecord(device))
                qWarning() << "Failed to serialize MyParamNgForOif";
        }
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIoAt(i);
            if (!io) {
                qWarning() << "io not found";
                continue;
            }
            if (io->getTypeIo() == 11)
                continue;
            const int index = MyOifIoNumbers::numberOf(*module, *io);
            if (index < 0) {
                qWarning() << "saveOifToDisk" << "The parameters of an IO its module cannot find are not written"
                           << io->getName();
                continue;
            }
            QDataStream &s = startParamRecord(module->getSerial(), int(io->getTypeIo()), index);
            io->serializeParam(s);
            if (s.status() != QDataStream::Ok) {
                qWarning() << "saveOifToDisk" << "Unable to serialize IO param NewGen";
                continue;
            }
            if (!endParamRecord(device))
                qWarning() << "Failed to serialize MyParamNgForOif of IO" << io->getName();
        }
    }
    for (const MyCloudNotificationObj *notification : m_installation->getCloudNotificationList()) {
        if (!notification || !writeQtRecord(device, QVariant::fromValue(*notification)))
            qWarning() << "Failed to serialize MyCloudNotificationObj";
    }
    // the objects that name themselves by a pseudo serial: scenes, clocks,
    // memos and zones, in that order
    auto writeOwner = [this, &device](const auto *owner, const char *kind) {
        if (owner)
            owner->serializeParam(startParamRecord(owner->getSerial(), 0, 0));
        if (!owner || m_recordWriter.stream().status() != QDataStream::Ok) {
            qWarning() << "Unable to serialize the parameters of a" << kind;
            return;
        }
        if (!endParamRecord(device))
            qWarning() << "Failed to serialize MyParamNgForOif of" << kind;
    };
    for (QAmbGroupObj *group : m_installation->getAmbGroupList())
        for (QAmbScene *scene : group->getSceneList())
            writeOwner(scene, "QAmbScene");
    for (const QHorlObj *clock : m_installation->getHorlObjList())
        writeOwner(clock, "QHorlObj");
    for (const QMemoObj *memo : m_installation->getMemoList())
        writeOwner(memo, "QMemoObj");
    for (const QZoneObj *zone : m_installation->getZoneList())
        writeOwner(zone, "QZoneObj");
    // a camera whose record cannot keep its port keeps it here; the others
    // write nothing, so that their files stay as they were
    for (const QCameraObj *camera : m_installation->getCameraList())
        if (camera && camera->hasVersionedParam())
            writeOwner(camera, "QCameraObj");
    // a record the device did not take fails the save, wherever it was
    if (!flushSaveLine(device) || m_saveWriteFailed) {
        qWarning() << "Failed to write data " << "QtData";
        return false;
    }
    return true;
}

QByteArray MyOifFileReader::savedForm(MyOifManager *oif)
{
    QBuffer buffer;
    if (!oif || !buffer.open(QIODevice::WriteOnly)
        || !MyOifFileReader(oif).saveOifToDisk(buffer, QString(), false, true, false))
        return QByteArray();
    return buffer.data();
}

bool MyOifFileReader::saveOifToDisk(QIODevice &device, const QString &name, bool updateDate, bool rebuild,
                                    bool setName)
{
    MyOifQtDataRecords::registerMetaTypes();
    // A buffer that would grow by doublings, copying what it holds each
    // time, gets room for about the file it was opened from at once.
    if (auto *buffer = qobject_cast<QBuffer *>(&device)) {
        const qint64 expected = m_installation->getFileSizeHint();
        const qint64 room = buffer->pos() + expected + expected / 8;
        if (expected > 0 && room < (qint64(1) << 28) && buffer->buffer().capacity() < room)
            buffer->buffer().reserve(int(room));
    }
    const BinaryWrite binary(device);
    const qint64 start = device.pos();
    // room for a batch of lines and the longest usual line after it; a
    // longer one grows it once
    m_saveLine.reserve(kSaveBatchBytes + 16 * 1024);
    m_tables.setCodec(QStringLiteral("Windows-%1").arg(m_installation->getParamGlobal()->getCodePage()));
    const QTextCodec *codec = m_tables.getCodec();

    quint16 number = 1;
    for (QBaseModule *module : m_installation->getModuleList()) {
        if (module->getOv2Offset() != number) {
            module->setOv2Offset(number);
            rebuild = true;
        }
        ++number;
    }
    m_installation->updateModuleHashes();
    // links name a cloud notification by its place in the list
    int notificationNumber = 0;
    for (MyCloudNotificationObj *notification : m_installation->getCloudNotificationList()) {
        if (notification && notification->getIndex() != ++notificationNumber) {
            notification->setIndex(notificationNumber);
            rebuild = true;
        }
    }
    if (rebuild && !createAllTables(codec))
        return false;

    const QString header = QStringLiteral("Version Fichier\r\n*******************\r\n%1 (Version %2)\r\n")
                               .arg(kFormatNumber, 4, 16, QLatin1Char(' '))
                               .arg(m_installation->getOifVersion().toString());
    if (!writeBytes(device, header.toUtf8()))
        return false;
    if (!writeBytes(device, QByteArray("SoftVersion\r\n*[ 4]***\r\n")))
        return false;
    // The header written is the installation's own: without a new date
    // (export, the copy for the modules) the file keeps the date it had. Its
    // version field stays the writer's, as files have always carried it, so
    // a reopened file saves to the same bytes.
    const QVersionNumber writtenVersion = m_appInformation.getVersion();
    m_appInformation = m_installation->getAppInformation();
    m_appInformation.setVersion(writtenVersion);
    if (updateDate)
        m_appInformation.setDate(OvClock::now());
    if (setName) {
        QString appName = name;
        static const QRegularExpression extension(QStringLiteral("\\.[oif]{0,3}$"));
        appName.remove(extension);
        m_appInformation.setName(appName);
    }
    QStringList lines;
    m_appInformation.appendTextLines(lines);
    for (const QString &line : lines) {
        // a line end inside the name would split the section
        QString clean = line;
        clean.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (!writeBytes(device, clean.toUtf8() + "\r\n"))
            return false;
    }
    for (quint8 table : OvTables::writeOrder()) {
        if (!writeTableToFile(device, OvTable(table)))
            return false;
    }
    if (!writeQtDataSection(device))
        return false;
    m_writtenSize = device.pos() - start;
    return true;
}

// Only the user's save of the installation's own file, once on disk, makes
// it unmodified: an export or a copy for the modules leaves the edits to be
// saved, and so does a save that failed.
void MyOifFileReader::markInstallationSaved(const QString &path)
{
    m_converted = false;
    m_modified = false;
    // The installation keeps the header it was saved with (name and date),
    // and its own model version.
    MyAppInformation saved = m_appInformation;
    saved.setVersion(m_installation->getAppInformation().getVersion());
    m_installation->setAppInformation(saved);
    m_installation->setModified(false);
    m_installation->setConverted(false);
    m_installation->setFileSizeHint(m_writtenSize);
    m_installation->setFilePath(path);
}

bool MyOifFileReader::saveOifToDisk(const QString &path, bool updateDate, bool rebuild, bool setName)
{
    // The file is made in memory, written beside the target and renamed over
    // it only once complete and checked: a failed save leaves the old file as
    // it was. The new file keeps the old one's permissions, or gets those of
    // the umask.
    QBuffer content;
    // An installation saved over its file comes out about as long: room for
    // that, and an eighth more, spares the buffer its chain of doublings.
    const qint64 previous = QFileInfo(path).size();
    if (previous > 0 && previous < (qint64(1) << 28))
        content.buffer().reserve(int(previous + previous / 8));
    content.open(QIODevice::WriteOnly);
    if (!saveOifToDisk(content, QFileInfo(path).baseName(), updateDate, rebuild, setName))
        return false;
    const QByteArray &bytes = content.data();
    // A read-only target (a file copied from a CD or a share) is replaced as
    // well: made readable and writable within the umask first, as the new
    // file is, and given its permissions back when the save fails.
    ReadOnlyTarget readOnly(path);
    if (!readOnly.makeWritable()) {
        qWarning() << "Unable to remove existing file" << path << "(read-only, and its permissions cannot be changed)";
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Unable to open" << path << file.errorString();
        return false;
    }
    // A full disk can end a write part-way without an error from the file
    // layer, so the size on disk is checked before the rename.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        qWarning() << "Unable to write" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qWarning() << "Unable to replace" << path << file.errorString();
        return false;
    }
    readOnly.replaced();
    markInstallationSaved(path);
    return true;
}
