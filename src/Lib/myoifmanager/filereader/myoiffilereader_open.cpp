// Opening an installation file: two passes over its lines, then the model
// build from the tables and the QtData records.
#include "filereader/myoiffilereader.h"
#include "filereader/myoifbindings.h"
#include "filereader/myoiffilemigration.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTextCodec>
#include <QtDebug>
#include <QtEndian>

#include <atomic>
#include <cstring>
#include <vector>

#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "ParamObj/myparamglobal.h"
#include "filereader/myoifqtdatarecords.h"
#include "globalclass/mycardaccessitem.h"
#include "globalclass/mywebradioitem.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "ovbytes.h"

namespace {

// The lines of the file's bytes, each without its line end ("\n" or
// "\r\n"), as a text stream gives them: where each starts and how long it
// is, found once for both passes. A line handed out is a view into the
// bytes, valid while they are: a file of tens of thousands of lines is read
// without a copy of any of them.
class FileLines
{
public:
    explicit FileLines(const QByteArray &all) : m_all(all)
    {
        const char *bytes = all.constData();
        const int size = all.size();
        int start = 0;
        while (start < size) {
            const void *found = memchr(bytes + start, '\n', size_t(size - start));
            const int end = found ? int(static_cast<const char *>(found) - bytes) : size;
            int stop = end;
            if (stop > start && bytes[stop - 1] == '\r')
                --stop;
            m_spans.push_back({start, stop - start});
            start = end + 1;
        }
    }
    int count() const { return int(m_spans.size()); }
    void line(int index, QByteArray &line) const
    {
        const Span &span = m_spans[size_t(index)];
        line.setRawData(m_all.constData() + span.start, uint(span.length));
    }

private:
    struct Span {
        int start;
        int length;
    };
    const QByteArray &m_all;
    std::vector<Span> m_spans;
};

// The registered id of a QtData record type the reader takes, UnknownType
// for any other name, so a file never makes the reader build an arbitrary Qt
// type. Each name is looked up in Qt's registry once: a file names one of
// these types on every line, and an id never changes once given.
int acceptedQtDataType(const char *name, int length)
{
    struct Accepted {
        const char *name;
        std::atomic<int> id;
    };
    static Accepted accepted[] = {
        {"MyParamGlobal", {0}},   {"MyCardAccessItem", {0}},        {"MyWebradioItem", {0}},
        {"MyParamNgForOif", {0}}, {"MyDoorStationItemForOif", {0}}, {"MyParamOkvo0xOif", {0}},
        {"MyCloudNotificationObj", {0}}, {"MyJyw01AssociateModuleListOif", {0}}, {"MyParamNgIoOif", {0}},
        {"MyParamNgModuleOif", {0}}};
    for (Accepted &a : accepted) {
        if (int(qstrlen(a.name)) != length || memcmp(a.name, name, size_t(length)) != 0)
            continue;
        int id = a.id.load(std::memory_order_relaxed);
        if (id == QMetaType::UnknownType) {
            id = QMetaType::type(a.name);
            a.id.store(id, std::memory_order_relaxed);
        }
        return id;
    }
    return QMetaType::UnknownType;
}

// One variant of a registered record type in Qt's stream form: the user-type
// marker 1024, the null flag, the type name with its NUL, then the record's
// own stream, read by the record's bounded reader. The head is read from the
// bytes where they lie; so is the parameter record, which a file holds for
// nearly every IO: read through a stream, field by field, it costs many
// times its bytes.
bool readRecordVariant(MyOifRecordStream &stream, QVariant &value)
{
    const QByteArray &bytes = stream.buffer();
    const int size = bytes.size();
    constexpr int kHead = 9;   // type, null flag, name length
    constexpr quint32 kLongestName = 64;
    if (size < kHead)
        return false;
    const quint32 type = qFromBigEndian<quint32>(bytes.constData());
    const quint32 nameLength = qFromBigEndian<quint32>(bytes.constData() + 5);
    if (type != QMetaType::User || nameLength < 2 || nameLength > kLongestName || nameLength > quint32(size - kHead))
        return false;
    const char *name = bytes.constData() + kHead;
    if (name[nameLength - 1] != '\0')
        return false;
    const int id = acceptedQtDataType(name, int(nameLength) - 1);
    if (id == QMetaType::UnknownType)
        return false;
    const int from = kHead + int(nameLength);
    if (id == qMetaTypeId<MyParamNgForOif>()) {
        MyParamNgForOif record;
        if (!MyParamNgForOif::fromStreamBytes(bytes.constData() + from, size - from, record))
            return false;
        value = QVariant::fromValue(record);
        return true;
    }
    QDataStream &s = stream.readBuffer(from);
    QVariant v(id, nullptr);
    if (!QMetaType::load(s, id, v.data()) || s.status() != QDataStream::Ok)
        return false;
    value = std::move(v);
    return true;
}

} // namespace

bool MyOifFileReader::read(const QString &path, bool removeUnknown)
{
    m_error.clear();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        m_error = tr("The file does not exist.");
        return false;
    }
    m_appInformation.setName(QFileInfo(path).baseName());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_error = file.errorString();
        return false;
    }
    const bool ok = openOif(file, file.fileName(), removeUnknown);
    file.close();
    return ok;
}

bool MyOifFileReader::readHeaderLine(const QString &line)
{
    const QString lower = line.toLower();
    const int open = lower.indexOf(QLatin1String("(version "));
    if (open >= 0) {
        const int start = open + 9;
        const int close = line.indexOf(QLatin1Char(')'), start);
        const QString text = line.mid(start, close < 0 ? -1 : close - start).trimmed();
        m_tables.setSoftVersion(text);
        qInfo() << "OIF file software version" << text;
        const QVersionNumber file = m_tables.getSoftVersion();
        const QVersionNumber model = m_installation->getOifVersion();
        const QVersionNumber fileMajorMinor({file.segmentAt(0), file.segmentAt(1)});
        const QVersionNumber modelMajorMinor({model.segmentAt(0), model.segmentAt(1)});
        if (QVersionNumber::compare(fileMajorMinor, modelMajorMinor) > 0) {
            const QString text6 =
                tr("OIF file was created with a newer version of %1 (%2), version installed is %3.")
                    .arg(QStringLiteral("Brisalto"), file.toString(), model.toString()) +
                QStringLiteral("\n") + tr("Unable to open this file.");
            qWarning().noquote() << text6;
            addWarning(6, text6, line.toUtf8());
            return false;
        }
    }
    const int paren = line.indexOf(QLatin1Char('('));
    bool ok = false;
    const int format = paren < 0 ? 0 : line.left(paren).trimmed().toInt(&ok, 16);
    m_tables.setFileVersion(ok ? format : 0);
    const int number = m_tables.getFileVersion();
    const QString soft = m_tables.getSoftVersion().toString();
    if (number < 35) {
        qWarning().noquote() << QStringLiteral("This version %1 (%2) of OIF file is not handled. Minimal "
                                               "required version : %3. Abort")
                                    .arg(number)
                                    .arg(soft)
                                    .arg(35);
        addWarning(
            4,
            tr("Your OIF file is too old (%1 - %2). Please open it using the Orvanta2 configuration software "
               "1.27.07 or later before opening it with this software.")
                .arg(number)
                .arg(soft),
            line.toUtf8());
        return false;
    }
    if (number == 35) {
        const QString text = tr("This is a 1.27 OIF file (%1). Please contact support before upgrading an "
                                "application from Orvanta2 1.27 to %2 to validate the compatibility.")
                                 .arg(number)
                                 .arg(QStringLiteral("Brisalto"));
        qWarning().noquote() << text;
        addWarning(4, text, QByteArray());
    }
    if (number != kFormatNumber)
        m_converted = true;
    return true;
}

bool MyOifFileReader::readQtDataLine(const QByteArray &line)
{
    // the line without the blanks around it, decoded into the bytes the
    // reader keeps from one line to the next
    const char *text = line.constData();
    int length = line.size();
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (length > 0 && blank(*text)) {
        ++text;
        --length;
    }
    while (length > 0 && blank(text[length - 1]))
        --length;
    OvBytes::fromHex(text, length, m_recordStream.buffer());
    QVariant value;
    if (!readRecordVariant(m_recordStream, value)) {
        qWarning() << "Unable to deserialize data";
        return false;
    }
    m_tables.addQtData(value);
    return true;
}

bool MyOifFileReader::openOif(QIODevice &device, const QString &name, bool removeUnknown)
{
    m_error.clear();
    if (!device.isOpen() || !device.isTextModeEnabled())
        return false;
    MyOifQtDataRecords::registerMetaTypes();
    MyOifManager::registerMetaTypes();

    // Reset.
    m_tables.clear();
    m_installation->clear();
    m_converted = false;
    m_modified = false;
    m_installation->getMigrationWarningList().clear();
    m_warnings.clear();
    for (int &count : m_dropped)
        count = 0;
    *m_installation->getParamGlobal() = MyParamGlobal();

    // The lines are kept as the bytes of the file: the ASCII parts classify
    // them, and the text tails reach the records unchanged.
    QByteArray all;
    auto *buffer = qobject_cast<QBuffer *>(&device);
    if (buffer && buffer->isReadable()) {
        // bytes already in memory are shared, not copied, and the device
        // is left at its end as reading them all would leave it
        all = buffer->data().mid(int(buffer->pos()));
        buffer->seek(buffer->size());
    } else {
        const bool textMode = device.isTextModeEnabled();
        device.setTextModeEnabled(false);
        all = device.readAll();
        device.setTextModeEnabled(textMode);
    }
    m_installation->setFileSizeHint(all.size());
    m_md5.clear();
    m_md5Source = all;
    m_md5Pending = true;
    // A file whose last line has no line end may have been cut short inside
    // that line, and what it still holds would open as an installation that
    // silently lacks the rest. The writer ends with the QtData records, so
    // in a file that has them, or that a writer of this format wrote, such a
    // last line is taken when it is a record that decodes whole (an editor or
    // a transfer may have dropped the final CR LF), and refused otherwise. An
    // older file without QtData ends in a table line that tells nothing of a
    // cut: it is read as the file holds it.
    const bool lastLineOpen = !all.isEmpty() && !all.endsWith('\n');
    bool lastLineWhole = false;
    bool qtDataSeen = false;
    // First pass: header, global parameters, QtData.
    quint8 table = OvTableNone;
    quint8 version = OvTableNone;
    bool headerSeen = false;
    // Lines are classified as the file's bytes: only those read as text
    // are made text.
    const FileLines lines(all);
    QByteArray raw;
    for (int i = 0; i < lines.count(); ++i) {
        lines.line(i, raw);
        if (parseTableLine(raw, table, version) != LineData)
            continue;
        if (table == OvTableFileHeader) {
            if (headerSeen)
                continue;
            headerSeen = true;
            if (!readHeaderLine(QString::fromLatin1(raw)))
                return false;
        } else if (table == OvTableParamGlobal) {
            m_tables.readParamGlobal(raw, version);
        } else if (table == OvTableQtData) {
            qtDataSeen = true;
            const bool decoded = readQtDataLine(raw);
            if (i == lines.count() - 1)
                lastLineWhole = decoded;
        }
    }
    const bool endsInQtData = qtDataSeen || m_tables.getFileVersion() == kFormatNumber;
    if (lastLineOpen && !lastLineWhole && endsInQtData) {
        m_error = tr("The file ends in the middle of a line: it is incomplete.");
        qWarning().noquote() << name << m_error;
        return false;
    }
    if (!headerSeen) {
        // No "Version Fichier" section: this is no installation file.
        qWarning() << "No OIF file header found";
        addWarning(4,
                            tr("Your OIF file is too old (%1 - %2). Please open it using the Orvanta2 "
                               "configuration software 1.27.07 or later before opening it with this software.")
                                .arg(0)
                                .arg(QString()),
                            QByteArray());
        return false;
    }

    // Between the passes: the global parameters decide the code page.
    createParamGlobalObject();
    if (m_installation->getParamGlobal()->getCloudMode() == -1) {
        const QString text = tr("The Orvanta cloud is not yet configured ! Please go to regional settings "
                                "dialog or settings dialog of the OHUV to configure it.");
        qWarning().noquote() << text;
        addWarning(11, text, QByteArray());
    }
    m_tables.setCodec(QStringLiteral("Windows-%1").arg(m_installation->getParamGlobal()->getCodePage()));

    // Second pass: every table.
    table = OvTableNone;
    version = OvTableNone;
    for (int i = 0; i < lines.count(); ++i) {
        lines.line(i, raw);
        const int kind = parseTableLine(raw, table, version);
        if (kind == LineVersion) {
            if (table == OvTableIrData || table == OvTableQtData || table == OvTableFileHeader ||
                table == OvTableSkipped)
                continue;
            if (table == OvTableSoftVersion)
                m_tables.addSoftVersion(QString::number(version));
            else if (table < 56)
                m_tables.setTableVersion(table, version);
            else
                qDebug() << "Error: Index of table out of range" << int(table);
            continue;
        }
        if (kind != LineData)
            continue;
        switch (table) {
        case OvTableParamGlobal:
        case OvTableQtData:
        case OvTableFileHeader:
        case OvTableSkipped:
            break;
        case OvTableSoftVersion:
            if (version >= 2 && version <= 4)
                // the writer puts these lines as UTF-8
                m_tables.addSoftVersion(QString::fromUtf8(raw));
            else
                qDebug() << "Version" << version << "not handled for table TAPPINFO";
            break;
        default:
            if (!m_tables.readLine(table, version, raw))
                qDebug() << "Table not read" << int(table);
            break;
        }
    }

    // After the second pass.
    if (m_tables.hasOverflow()) {
        addWarning(4, tr("The file holds more records in a table than an installation can have. It cannot be opened."),
                   QByteArray());
        return false;
    }
    m_appInformation.fillFromRaw(m_tables.getSoftVersionList());
    qInfo() << "Tables read. Loading :" << m_appInformation.getName();

    if (m_tables.collectUnhandledModules() > 0) {
        addWarning(7, m_tables.getUnhandledModulesText(), QByteArray());
        if (!removeUnknown)
            return false;
        m_tables.removeUnhandledModuleFromov2Table();
        addWarning(7, QStringLiteral("These unhandled modules have been removed."), QByteArray());
    }
    m_tables.updateRs232ModuleNames();

    if (!buildModel()) {
        if (m_error.isEmpty())
            m_error = tr("Its records do not fit together: the file is damaged.");
        qWarning().noquote() << name << m_error;
        return false;
    }
    // A file without its sunrise and sunset clocks gets them as a new
    // installation does; the installation then differs from the file.
    if (m_installation->createSystemClocks(false))
        m_modified = true;

    m_appInformation.setVersion(m_installation->getOifVersion());
    m_installation->setFilePath(name);
    initializeSetPoints();

    for (const QVariant &v : m_tables.getQtDataInFileOrder(QStringLiteral("MyCardAccessItem"))) {
        if (!v.canConvert<MyCardAccessItem>())
            continue;
        QSharedPointer<MyCardAccessItem> card(new MyCardAccessItem(v.value<MyCardAccessItem>()));
        qDebug() << "Card token loaded" << *card;
        m_installation->addCardAccessItem(card->getFullUuid(), card);
    }
    // Web radios keep the order of the file.
    for (const QVariant &v : m_tables.getQtDataInFileOrder(QStringLiteral("MyWebradioItem"))) {
        if (!v.canConvert<MyWebradioItem>())
            continue;
        m_installation->getGlobalData()->addWebradio(
            QExplicitlySharedDataPointer<MyWebradioItem>(new MyWebradioItem(v.value<MyWebradioItem>())));
    }
    loadParamFromOldStorage();
    loadParamNg();
    loadOkvoParams();
    loadScreenRoomParams();

    // Older files are brought up to date once the whole model stands.
    if (MyOifFileMigration::migrate(m_installation, quint32(m_tables.getFileVersion())))
        m_modified = true;
    for (QBaseModule *module : m_installation->getModuleList()) {
        if (module->getModuleType() == 35) {
            // the record names each output's group; the group gives its stations
            addOvoruxExtraParam(module);
            fillAmplifierStations(module);
        }
    }
    m_installation->updateModuleHashes();
    m_installation->fillQBaseModuleInChildList();
    m_installation->setAppInformation(m_appInformation);
    if (m_converted)
        m_modified = true;
    // what was left out is lost at the next save: saving must be a decision
    if (reportDroppedRecords())
        m_modified = true;
    m_installation->setCodec(m_tables.getCodec());
    m_installation->setModified(m_modified);
    m_installation->setConverted(m_converted);
    return true;
}

const QByteArray &MyOifFileReader::getFileMd5() const
{
    if (m_md5Pending) {
        m_md5 = QCryptographicHash::hash(m_md5Source, QCryptographicHash::Md5);
        m_md5Source = QByteArray();
        m_md5Pending = false;
    }
    return m_md5;
}

bool MyOifFileReader::reportDroppedRecords()
{
    // one line per kind, for the report the window shows after opening
    static const char *const texts[DroppedKindCount] = {
        QT_TR_NOOP("%1 links name an input or output that is not in the file; they were left out."),
        QT_TR_NOOP("%1 group members name an object that is not in the file; they were left out."),
        QT_TR_NOOP("%1 scene actions have no output in their group; they were left out."),
    };
    bool any = false;
    for (int kind = 0; kind < DroppedKindCount; ++kind) {
        if (m_dropped[kind] == 0)
            continue;
        const QString text = tr(texts[kind]).arg(m_dropped[kind]);
        qWarning().noquote() << text;
        addWarning(kDroppedRecordsWarning, text, QByteArray());
        any = true;
    }
    return any;
}

void MyOifFileReader::addWarning(int kind, const QString &text, const QByteArray &data)
{
    m_warnings.append(Warning{kind, text, data});
    m_installation->getMigrationWarningList().addWarning(kind, text, data);
}

bool MyOifFileReader::buildModel()
{
    // Clearing the installation empties its warnings too: the ones of this
    // read so far are given back.
    m_installation->clear();
    for (const Warning &w : m_warnings)
        m_installation->getMigrationWarningList().addWarning(w.kind, w.text, w.data);
    createRoomObjects();
    if (!CreateModuleItems())
        return false;
    loadParamNgModule();
    // Links, groups and the send to the bus go through a master: a file
    // without one gets a new master, tied to no unit on the bus yet.
    if (m_installation->getMasterModuleHash().isEmpty()) {
        const auto type = QBaseModuleDefs::TypeOhuv04;
        if (QBaseModule *master = QModuleClassTable::createModule(type, quint32(type) << 24, QVersionNumber(0, 0, 0)))
            m_installation->addModule(master);
    }
    createModuleRelations();
    MyOifBindings::bindModbusDeviceModules(*m_installation);
    if (!CreateModIoObjects())
        return false;
    nameRs232ModulesByFirstPort();
    loadParamNgIo();
    using Step = bool (MyOifFileReader::*)();
    static const Step steps[] = {
        &MyOifFileReader::createVariableObjects,  &MyOifFileReader::createVarSysObjects,
        &MyOifFileReader::createIoImages,         &MyOifFileReader::createMemoObjects,
        &MyOifFileReader::createHorlogeObjects,   &MyOifFileReader::CreateCameraObjects,
        &MyOifFileReader::createPeriodicObjects,  &MyOifFileReader::createStationObjects,
        &MyOifFileReader::createStationGroupObjects, &MyOifFileReader::createTextObjects,
        &MyOifFileReader::createIoTextObjects,    &MyOifFileReader::CreateIrCodeObjects,
        &MyOifFileReader::createProfileObjects,   &MyOifFileReader::createZoneObjects,
        &MyOifFileReader::createFunctionObjects,  &MyOifFileReader::createFollowersObject,
        &MyOifFileReader::createParamGlobalObject, &MyOifFileReader::CreateAmbianceObjects,
        &MyOifFileReader::createStringObject,     &MyOifFileReader::createCloudNotificationObjects,
        &MyOifFileReader::createAllLinkItems,     &MyOifFileReader::addParamExtraData,
    };
    for (Step step : steps) {
        if (!(this->*step)())
            return false;
    }
    createTkvoLayout();
    if (!convertSPicturesPath())
        return false;
    createRegulationLinks();
    MyOifBindings::attachFanRegulationSensors(*m_installation);
    rebuildHovzPictureFatListandScreenLayout();
    return true;
}

// The file names an RS232 interface by its first port: the record's name
// was taken from the IO record its first-IO index names. An index that names
// no IO of its own leaves the interface with its own ports under their
// default names; it takes its first port's name, as the next open gives it.
void MyOifFileReader::nameRs232ModulesByFirstPort()
{
    for (QBaseModule *module : m_installation->getModuleList()) {
        const auto type = module->getModuleType();
        if (type != QBaseModuleDefs::TypeOzw23201 && type != QBaseModuleDefs::TypeOzw23202)
            continue;
        if (const QBaseIo *port = module->getIoCount() > 0 ? module->getIo(0) : nullptr)
            module->setName(port->getName());
    }
}

bool MyOifFileReader::CreateModIoObjects()
{
    const int count = m_tables.GetTableCount(OvTableModules);
    for (int i = 0; i < count; ++i) {
        const QByteArray *record = m_tables.getItemInOif(OvTableModules, quint16(i));
        if (!record || OvBytes::getU8(*record, 0) == 0)
            continue;
        QBaseModule *module = m_installation->getModuleBySerial(OvBytes::getLe32(*record, 4));
        if (!module)
            continue;
        // A module type with an IO layout of its own goes to its builder.
        // The modules whose IOs exist only through their records (DMX,
        // OKYB02, light-bus drivers) refuse a file whose records do not
        // hold them; the other builders leave their module short of some
        // IOs, and the open goes on with the next module.
        switch (OvBytes::getLe16(*record, 8)) {
        case 7:
        case 34: CreateWyzIoObject(i); break;
        case 20: createGsmIoObject(i); break;
        case 23: createOzqIoObject(i); break;
        case 30: CreateWyzJoIoObject(i); break;
        case 31: CreateIn10VObject(i); break;
        case 52:
            if (!createDmxIoObject(i))
                return false;
            break;
        case 58:
        case 62: CreateHozIoObject(i); break;
        case 63: createDaliIoObject(i); break;
        case 74:
            if (!createKyb02IoObject(i))
                return false;
            break;
        case 90:
            if (!createJoqewIoObject(i))
                return false;
            break;
        default:
            if (!buildModuleIos(i, module))
                return false;
            break;
        }
    }
    return true;
}

// The generic procedure: the module's IO records follow each other in
// table 2 from the index its record names, for as long as they carry the
// module's own offset.
bool MyOifFileReader::buildModuleIos(int moduleRecord, QBaseModule *module)
{
    const QByteArray moduleBytes = *m_tables.getItemInOif(OvTableModules, quint16(moduleRecord));
    const quint16 owner = OvBytes::getLe16(moduleBytes, 2);
    int index = OvBytes::getLe16(moduleBytes, 12);
    const QByteArray *record = m_tables.getItemInOif(OvTableInputs, quint16(index));
    if (index == 0xFFFF || !record || OvBytes::getLe16(*record, 2) != owner)
        return true;   // no IO records of its own
    const bool fanCoil = OvBytes::getLe16(moduleBytes, 8) == 39;
    while (record) {
        const QByteArray bytes = *record;
        const quint16 number = OvBytes::getLe16(bytes, 4);
        QBaseIo *io = nullptr;
        if (OvBytes::getU8(bytes, 29) & 0x01) {
            const int type = OvBytes::getU8(bytes, 34);
            if (!MyParamNgForOif::isAcceptedIoType(type)) {
                qCritical() << "#######################################";
                qCritical() << "DynamicIo : bad QBaseIoType !!" << type;
                qCritical() << "#######################################";
            } else {
                io = module->createDynamicIo(quint32(type), number);
                if (!io) {
                    qCritical() << "###################################################";
                    qCritical() << "DynamicIo has not been instantiated with type" << type;
                    qCritical() << "###################################################";
                }
            }
        } else {
            io = module->getIo(number);
        }
        if (io) {
            io->setOv2Offset(quint16(index));
            if (!m_readIo.setBytes(bytes))
                m_readIo.clear();
            io->fillParamFromStruct(&m_readIo, m_tables.getCodec());
            const quint16 room = OvBytes::getLe16(bytes, 6);
            if (room != 0) {
                if (MyRoomObject *r = roomOfRecord(room))
                    io->setRoom(r);
            }
            if (!readIoParam(io, bytes))
                return false;
            if (fanCoil && io->getTypeIo() == 12) {
                static const quint16 images[4] = {107, 106, 221, 222};
                for (int state = 0; state < 4; ++state) {
                    if (io->getImage(state) == 0)
                        io->setImage(images[state], state);
                }
            }
        }
        record = m_tables.getNextModuleIo(index, char(OvBytes::getLe16(moduleBytes, 8)));
    }
    return true;
}

bool MyOifFileReader::readIoParam(QBaseIo *io, const QByteArray &record)
{
    const quint8 tableNumber = OvBytes::getU8(record, 8);
    if (tableNumber == 0) {
        const QByteArray inline2 = record.mid(9, 2);
        io->ov2_setParamFromStruct(0, qintptr(&inline2), m_tables.getCodec());
        return true;
    }
    OvTable table;
    if (!qOV2_TableManager::validateTableNumber(tableNumber, table) || !OvTables::info(tableNumber) ||
        OvTables::info(tableNumber)->recordSize <= 0 || !OvTables::info(tableNumber)->sectionName) {
        qWarning() << "Unable to convert Data[0] to Table enum " << tableNumber;
        addWarning(
            10,
            tr("The item %1 uses an unknown type of parameters (%2) ! Abort.")
                .arg(io->getIoText(false, false, false))
                .arg(tableNumber),
            QByteArray());
        return false;
    }
    const quint16 paramIndex = OvBytes::getLe16(record, 9);
    const QByteArray *param = m_tables.getItemInOif(tableNumber, paramIndex);
    if (!param) {
        qWarning().noquote() << "Invalid offset " << QStringLiteral("%1").arg(paramIndex, 4, 16, QLatin1Char('0'))
                             << " for Table enum " << tableNumber;
        addWarning(
            10,
            tr("Parameters of the item %1 are broken. The line %2 of table %3 is missing ! Abort.")
                .arg(io->getIoText(false, false, false))
                .arg(paramIndex)
                .arg(tableNumber),
            QByteArray());
        return false;
    }
    io->setParamOv2Offset(paramIndex);
    const QOv2TableRecord copy(*param);
    io->ov2_setParamFromStruct(char(tableNumber), qintptr(&copy), m_tables.getCodec());
    return true;
}

QList<int> MyOifFileReader::daliIoChain(int first, quint16 moduleOffset, int maxIos, bool *overflow) const
{
    if (overflow)
        *overflow = false;
    QList<int> chain;
    QSet<int> seen;
    int index = first;
    while (index > 0 || (chain.isEmpty() && index == 0)) {
        const QByteArray *record = m_tables.getItemInOif(OvTableInputs, quint16(index));
        if (!record || OvBytes::getLe16(*record, 2) != moduleOffset || seen.contains(index))
            break;
        if (chain.size() == maxIos) {
            if (overflow)
                *overflow = true;
            break;
        }
        seen.insert(index);
        chain.append(index);
        index = OvBytes::getLe16(*record, 32);
    }
    return chain;
}

