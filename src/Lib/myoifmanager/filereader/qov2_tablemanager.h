#ifndef QOV2_TABLEMANAGER_H
#define QOV2_TABLEMANAGER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QVersionNumber>

#include <array>
#include <deque>

#include "filereader/ovrecordtable.h"

#include "filereader/ovtable.h"
#include "ParamObj/qbaseparam.h"

class QTextCodec;
class QBaseModule;
class QBaseIo;
class QBaseLink;
class QMemoObj;
class QVarObj;
class QHorlObj;
class QAmbGroupObj;
class QAmbScene;
class MyOifManager;

// A copy of one record of any table, handed to the model objects that read
// their parameter records through a QOv2Record of their own type (all of
// them are byte blocks of the same form).
class QOv2TableRecord : public QOv2Record
{
public:
    explicit QOv2TableRecord(const QByteArray &bytes) : QOv2Record(bytes.size()) { setBytes(bytes); }
    // A zero-filled record of `size` bytes.
    explicit QOv2TableRecord(int size) : QOv2Record(size) {}
};

// The OV2 tables of one installation file while it is read or written: one
// list of fixed-size records per table (plain byte blocks; a record's index
// in its list is its OV2 offset), the table-version directory, the QtData
// values, the SoftVersion lines, the format number, the program version and
// the text codec of the records. It reads and writes no file itself.
//
// Records are QByteArrays of their table's size. A pointer returned by
// getItemInOif stays valid until the table is cleared: appending never moves
// the records already held.
class qOV2_TableManager
{
public:
    qOV2_TableManager();
    ~qOV2_TableManager();
    qOV2_TableManager(const qOV2_TableManager &) = delete;
    qOV2_TableManager &operator=(const qOV2_TableManager &) = delete;

    // --- table facts -----------------------------------------------------
    int GetTableCount(quint8 table) const;
    static int GetStructSize(quint8 table, quint8 version = 0);
    static int GetTextOffset(quint8 table, quint8 version = 0);
    static int GetHexSize(quint8 table, quint8 version = 0) { return GetTextOffset(table, version); }
    static int getLastTableVersion(quint8 table);
    static bool validateTableNumber(quint8 number, OvTable &table);

    // --- records ---------------------------------------------------------
    // A zero-filled record of the table's size; null array for a number
    // without a size.
    static QByteArray allocateTablePtr(quint8 table);
    // Appends the record (cut or zero-padded to the table's size) and
    // returns its index; -1 for a table without a list.
    // -1 too once the table holds kMaxRecords records (see hasOverflow).
    int AddInTable(quint8 table, const QByteArray &record);
    static constexpr size_t kMaxRecords = 0x10000;
    // A record was refused because its table was full, since the last clear.
    bool hasOverflow() const { return m_overflow; }
    void createBlankItem(quint8 table);
    QByteArray *getItemInOif(quint8 table, quint16 index)
    {
        return const_cast<QByteArray *>(static_cast<const qOV2_TableManager *>(this)->getItemInOif(table, index));
    }
    // Asked for every record a model builder reads: a table with a section
    // of its own is answered at once, the others by otherItemInOif.
    const QByteArray *getItemInOif(quint8 table, quint16 index) const
    {
        if (!s_sectionTables[table])
            return otherItemInOif(table, index);
        const Table &l = m_tables[table];
        return index < l.size() ? &l[index] : nullptr;
    }
    QByteArray getTextField(quint8 table, int index) const;
    // The records of a table with a list, in index order, for a walk over
    // all of them; null for any other number.
    const OvRecordTable *getRecords(quint8 table) const { return list(table); }

    // Frees the records of every written table and the QtData values and
    // empties the SoftVersion list; the directory, the unhandled modules, the
    // numbers and the codec stay.
    void clear();
    // Frees every record of every list (the rebuild before a save).
    void clearTables();

    // --- readers: one record line of a table section ----------------------
    bool readTable(quint8 table, quint8 version, const QByteArray &line);
    bool readModule(const QByteArray &line, quint8 version);
    bool readMemo(const QByteArray &line, quint8 version);
    bool readMemoList(const QByteArray &line, quint8 version);
    bool readVariable(const QByteArray &line, quint8 version);
    bool readVarSys(const QByteArray &line, quint8 version);
    bool readHorloge(const QByteArray &line, quint8 version);
    bool readHouseList(const QByteArray &line, quint8 version);
    bool readAmbiance(const QByteArray &line, quint8 version);
    bool readAmbianceGroup(const QByteArray &line, quint8 version);
    bool readAmbianceList(const QByteArray &line, quint8 version);
    bool readAmbianceAct(const QByteArray &line, quint8 version);
    bool readGsmIo(const QByteArray &line, quint8 version);
    bool readTextesIo(const QByteArray &line, quint8 version);
    bool readPictures(const QByteArray &line, quint8 version);
    bool readPictList(const QByteArray &line, quint8 version);
    bool readPeriodic(const QByteArray &line, quint8 version);
    bool readStation(const QByteArray &line, quint8 version);
    bool readStationList(const QByteArray &line, quint8 version);
    bool readStationGroup(const QByteArray &line, quint8 version);
    bool readIrCode(const QByteArray &line, quint8 version);
    bool readPlage(const QByteArray &line, quint8 version);
    bool readPlageList(const QByteArray &line, quint8 version);
    bool readZone(const QByteArray &line, quint8 version);
    bool readZoneList(const QByteArray &line, quint8 version);
    bool readDepend(const QByteArray &line, quint8 version);
    bool readFunctions(const QByteArray &line, quint8 version);
    bool readCameraList(const QByteArray &line, quint8 version);
    bool readParamGlobal(const QByteArray &line, quint8 version);
    bool readParamTkvo(const QByteArray &line, quint8 version);
    bool readTextes(const QByteArray &line, quint8 version = 0);
    bool readContact(const QByteArray &line, quint8 version);
    bool readIrCodeData(const QByteArray &line, quint8 version);
    // The reader the opener uses for a data line of `table`; false when the
    // table has none (the line is then not read).
    bool readLine(quint8 table, quint8 sectionVersion, const QByteArray &line);

    // --- directory, numbers, texts ---------------------------------------
    void setTableVersion(quint8 table, quint8 version);
    quint8 getTableVersion(quint8 table) const;
    void setFileVersion(const int &format) { m_fileVersion = format; }
    int getFileVersion() const { return m_fileVersion; }
    static int getLastFileVersion() { return 54; }
    void setSoftVersion(const QString &version) { m_softVersion = QVersionNumber::fromString(version); }
    QVersionNumber getSoftVersion() const { return m_softVersion; }
    void addSoftVersion(const QString &text);
    const QStringList &getSoftVersionList() const { return m_softVersionList; }
    void setCodec(const QString &name);
    QTextCodec *getCodec() const { return m_codec; }

    // --- QtData ----------------------------------------------------------
    void addQtData(const QVariant &value);
    // The values of one type name, most recent first.
    QList<QVariant> getQtData(const QString &typeName) const;
    // Every value with its type name, in the order added: for a walk that
    // would otherwise copy the values of a type for each pass.
    const QVector<QPair<QString, QVariant>> &getAllQtData() const { return m_qtData; }
    // The same in the order they were added (the file order).
    QList<QVariant> getQtDataInFileOrder(const QString &typeName) const;

    // --- modules of unknown type ------------------------------------------
    int collectUnhandledModules();
    QString getUnhandledModulesText() const;
    void removeUnhandledModuleFromov2Table();
    void updateRs232ModuleNames();

    // IO records of one module: the next record of the same module after
    // `index` (mode '?': the one the chain word at 32 names), advancing
    // `index` to it; null when the module has no further record.
    QByteArray *getNextModuleIo(int &index, char mode);

    int findOrAddText(const QString &text);
    int getPictureIndex(const QString &name) const;

    // --- records built from model objects ---------------------------------
    static QByteArray createFromObject(const QBaseModule *module, const QTextCodec *codec);
    static QByteArray createFromObject(const QBaseIo *io, const QTextCodec *codec);
    static QByteArray createFromObject(const QMemoObj *memo, const QTextCodec *codec);
    static QByteArray createFromObject(const QVarObj *variable, const QTextCodec *codec);
    static QByteArray createFromObject(const QAmbGroupObj *group, const QTextCodec *codec);
    static QByteArray createFromObject(const QAmbScene *scene, const QTextCodec *codec);
    // Adds the access-card parameter record to table 28 when the link has one.
    QByteArray createFromObject(const QBaseLink *link, const QTextCodec *codec);
    int createAmbListFromObject(const QAmbScene *scene);
    int createAmbListFromObject(const QAmbGroupObj *group);
    int createActListFromObject(const QAmbScene *scene, MyOifManager *installation);

private:
    using Table = OvRecordTable;
    Table *list(quint8 table);
    const Table *list(quint8 table) const;
    const QByteArray *otherItemInOif(quint8 table, quint16 index) const;
    // By table number: the table keeps a list of records and has a section
    // in the file. Until it is set up (a look-up made while the program's
    // statics are made) every table takes the slower way, with the same
    // answer.
    static const std::array<bool, 256> s_sectionTables;
    int appendMembers(const QList<QBaseIo *> &ios, bool failOnNull);
    bool readFields(quint8 table, const QByteArray &line, const char *fields, int textMax);

    QList<QByteArray> m_directory;
    std::array<Table, 256> m_tables;
    // in the order added; a vector, as a file holds about one record an IO
    // and a list would allocate each entry on its own
    QVector<QPair<QString, QVariant>> m_qtData;
    int m_fileVersion = 0;
    QStringList m_softVersionList;
    QList<QPair<int, quint32>> m_unhandledModules;
    QTextCodec *m_codec = nullptr;
    QVersionNumber m_softVersion;
    // Stored text bytes of "Textes" -> first record index, over the first
    // m_textIndexed records of the table.
    QHash<QByteArray, int> m_textIndex;
    int m_textIndexed = 0;
    bool m_overflow = false;
};

#endif // QOV2_TABLEMANAGER_H
