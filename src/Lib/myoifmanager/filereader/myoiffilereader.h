#ifndef MYOIFFILEREADER_H
#define MYOIFFILEREADER_H

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include "filereader/myoifchainmarks.h"
#include "filereader/myoifiolookup.h"
#include "filereader/myoifrecordstream.h"
#include "filereader/myoifrecordwriter.h"
#include "filereader/ovtable.h"
#include "filereader/qov2_tablemanager.h"
#include "IoObj/tin.h"
#include "LinkObj/tlink.h"
#include "globalclass/myappinformation.h"

class QIODevice;
class MyParamNgForOif;
class QTextCodec;
class MyOifManager;
class QBaseModule;
class QBaseIo;
class QBaseLink;
class QAmbScene;
class QAmbGroupObj;
class MyCondition;
class QTempIo;

// Reads an installation file into an installation and writes one back. One
// reader serves one operation (an open, a save, an export) and is deleted
// afterwards; it holds the OV2 tables of that file.
//
// The class is split over several sources:
//   myoiffilereader.cpp          construction, line classification, table sections
//   myoiffilereader_open.cpp     opening: the two passes, the model build, module IOs
//   myoiffilereader_save.cpp     saving: header, sections, QtData, atomic replace
//   myoiffilereader_tables*.cpp  the table builders (model -> tables) and the
//                                model readers (tables -> model); one file
//                                per family of tables besides: _links,
//                                _regulation, _scenes, _virtual, _globallists
//                                (IR codes, profiles, functions), _gsm, _texts,
//                                _paramglobal, _hoviz (LCD push buttons' pictures
//                                and tiles), _finish (steps after the build)
class MyOifFileReader
{
    Q_DECLARE_TR_FUNCTIONS(MyOifFileReader)

public:
    explicit MyOifFileReader(MyOifManager *installation);
    ~MyOifFileReader();
    MyOifFileReader(const MyOifFileReader &) = delete;
    MyOifFileReader &operator=(const MyOifFileReader &) = delete;

    // The format number this release writes.
    static constexpr int kFormatNumber = 54;
    // The conversion warning that counts records left out of a damaged file.
    static constexpr int kDroppedRecordsWarning = 12;

    // --- line classification and table sections ---------------------------
    enum LineKind { LineIgnored = 0, LineSectionName = 1, LineVersion = 2, LineData = 3 };
    // Classifies one line of the file and updates the caller's current table
    // and version (255: none / a version line is awaited).
    static int parseTableLine(const QString &line, quint8 &table, quint8 &version);
    // The same for a line as the file's Latin-1 bytes, as the reader walks them.
    static int parseTableLine(const QByteArray &line, quint8 &table, quint8 &version);
    static int classifyLine(const QString &line, quint8 &table, quint8 &version)
    {
        return parseTableLine(line, table, version);
    }
    // One table section: name line, version line, one line per record;
    // nothing for a table without records.
    bool writeTableToFile(QIODevice &device, OvTable table);
    // One record line of a table (without its CR LF), as the writer puts it.
    static QByteArray recordLine(quint8 table, const QByteArray &record);
    // The same line appended to `out`.
    static void appendRecordLine(QByteArray &out, quint8 table, const QByteArray &record);

    // --- opening ------------------------------------------------------------
    bool read(const QString &path, bool removeUnknown);
    bool openOif(QIODevice &device, const QString &name, bool removeUnknown);

    // --- saving -------------------------------------------------------------
    // Writes the installation to a device (an export, a copy): it stays as
    // modified as it was.
    bool saveOifToDisk(QIODevice &device, const QString &name, bool updateDate, bool rebuild, bool setName);
    // The user's save of the file: the installation is unmodified only once
    // the file is on disk.
    bool saveOifToDisk(const QString &path, bool updateDate, bool rebuild, bool setName);
    // The installation as its file would hold it, to tell whether a change
    // left it as saved; empty when it cannot be written. Its modified state
    // stays as it was.
    static QByteArray savedForm(MyOifManager *oif);

    // --- state --------------------------------------------------------------
    qOV2_TableManager &getTables() { return m_tables; }
    const qOV2_TableManager &getTables() const { return m_tables; }
    MyAppInformation &getAppInformation() { return m_appInformation; }
    bool isConverted() const { return m_converted; }
    bool isModifiedAfterLoad() const { return m_modified; }
    // The MD5 of the file last read, worked out when first asked: most
    // opens never ask, and the digest costs as much as decoding the bytes.
    const QByteArray &getFileMd5() const;
    // Why the last read failed, in words for the user; empty when the
    // warnings of the read say it.
    const QString &errorString() const { return m_error; }
    // What the last table build could not write, one text per object.
    const QStringList &getSaveProblems() const { return m_saveProblems; }

    // A name for the warnings file of a failed open: the application name
    // with only safe file-name characters kept, then "_info.txt".
    static QString warningsFileName(const QString &applicationName);

    // --- write direction: model -> tables (table builders) ------------------
    bool createAllTables(const QTextCodec *codec);
    bool buildTables(const QTextCodec *codec) { return createAllTables(codec); }
    bool createHouseList(const QTextCodec *codec);
    bool createModuleAndIoTable(const QTextCodec *codec);
    bool createVariableList(const QTextCodec *codec);
    bool createMemoAndMemoList(const QTextCodec *codec);
    bool createVarSysList(const QTextCodec *codec);
    bool createHorlogeList(const QTextCodec *codec);
    bool createGsmList(const QTextCodec *codec);
    bool createCameraList(const QTextCodec *codec);
    bool createPeriodicList(const QTextCodec *codec);
    bool createStationList(const QTextCodec *codec);
    bool createStationGroupAndStationList(const QTextCodec *codec);
    bool createIrCodeAndIrDataList(const QTextCodec *codec);
    bool createPlageAndPlageList(const QTextCodec *codec);
    bool createZoneAndZoneList(const QTextCodec *codec);
    bool createPictureAndPictureList(const QTextCodec *codec);
    bool createFunctionList(const QTextCodec *codec);
    bool CreateStringIoList(const QTextCodec *codec);
    bool createParamGlobalList(const QTextCodec *codec);
    bool createFollowersList(const QTextCodec *codec);
    bool createAmbianceAndAmbianceList(const QTextCodec *codec);
    bool createScreenLayoutTables(const QTextCodec *codec);
    void createHovizExtraParam(QBaseModule *module);
    // One display of the screen-layout tables: a touch screen's own layouts,
    // or with a null module the installation's default display.
    bool createScreenLayouList(QBaseModule *module, const QTextCodec *codec);
    // The fields of module records that name records of other tables: the
    // older touch screens' layout words, the amplifier's emitters and station
    // groups. A module of the wrong class is skipped (and reported), the
    // others still written.
    bool createModuleExtraData();
    bool createOvoruxExtraParam(QBaseModule *module);
    bool createExtraDataList(const QTextCodec *codec);
    bool createLinkTable(const QTextCodec *codec);
    // The parameter record of a module (kind 1) or an IO (kind 2) and its
    // reference in the object's record; false only for another kind.
    bool CreateParamTables(int kind, const void *object, QByteArray &record, const QTextCodec *codec);
    // The condition records of a link; the offset of the first, 0 for none.
    int createConditionTable(QBaseLink *link);
    int createConditionTableFromList(const QList<MyCondition> &conditions);
    bool CreateParamLinkTable(QBaseLink *link, QByteArray &record, const QTextCodec *codec);
    bool CreateParamInputLinkTable(QBaseLink *link, QByteArray &record, const QTextCodec *codec);
    // A sensor's profile references and its chain of slave records, into
    // its "Parametre 127" record; run once the profiles have their indexes.
    void fillSensorProfileFields(QTempIo *sensor, QByteArray *record);

    // --- read direction: tables -> model (model readers) --------------------
    bool buildModel();
    bool createRoomObjects();
    bool CreateModuleItems();
    bool CreateModuleItem(int recordIndex);
    bool loadParamNgModule();
    bool createModuleRelations();
    bool CreateModIoObjects();
    void nameRs232ModulesByFirstPort();
    bool loadParamNgIo();
    bool createVariableObjects();
    bool createVarSysObjects();
    bool createIoImages();
    bool createMemoObjects();
    bool createHorlogeObjects();
    bool CreateCameraObjects();
    bool createPeriodicObjects();
    bool createStationObjects();
    bool createStationGroupObjects();
    bool createTextObjects();
    bool createIoTextObjects();
    bool CreateIrCodeObjects();
    bool createProfileObjects();
    // A sensor's profiles and slave sensors from its "Parametre 127" record;
    // false when the record is missing or unused.
    bool addPlageAndDependenciesToSensor(QTempIo *sensor);
    bool createZoneObjects();
    bool createFunctionObjects();
    bool createFollowersObject();
    bool createParamGlobalObject();
    bool CreateAmbianceObjects();
    bool createStringObject();
    bool createCloudNotificationObjects();
    bool createAllLinkItems();
    // The link of one "Link" record, attached to its input; null for none.
    QBaseLink *CreateLinkItemFromTLink(const QByteArray &record, int offset);
    void HandleInputDataLink(QBaseLink *link, const QByteArray &record);
    bool addConditionToLink(QBaseLink *link, const QByteArray &record);
    MyCondition *createConditionFromOv2Offset(quint16 offset);
    // The same into `condition`; false when the record or its object is missing.
    bool readConditionRecord(quint16 offset, MyCondition &condition);
    QList<MyCondition> ov2_getListOfConditionFromLink(int first);
    bool addParamExtraData();
    bool createTkvoLayout();
    // One entry of a screen's tree: the object it shows placed under
    // `parentId`, or the floor or room it names with its children; the index
    // of the next sibling, 0 to end.
    int createRoomFloorfromStruct(class MyHouseLayout &layout, const QByteArray &record, int parentId, int depth,
                                  QSet<int> &visited);
    void createScreenRoomTree(class MyHouseLayout &layout, int index);
    // The whole names of the installation's floors and rooms whose house
    // record keeps only the first 63 bytes, from the default display.
    void takeWholeRoomNamesFromDefaultDisplay();
    QList<class MyAbstractObject *> createSensorLayout(int first);
    QList<class QHorlObj *> createClockLayout(int first);
    bool convertSPicturesPath();
    bool createRegulationLinks();
    bool rebuildHovzPictureFatListandScreenLayout();
    void addHovizExtraParam(QBaseModule *module);
    void readTileImageIds(class QHovizOutIo *out, const QByteArray &tileRecord);
    void initializeSetPoints();
    void loadParamFromOldStorage();
    void loadParamNg();
    void loadOkvoParams();
    // The parameters of the floors and rooms of the touch screens' own
    // layouts, once those layouts are read.
    void loadScreenRoomParams();
    void addOvoruxExtraParam(QBaseModule *module);
    void fillAmplifierStations(QBaseModule *module);

    // IO builders of the module types with IO layouts of their own; each is
    // given the index of the module record.
    bool CreateWyzIoObject(int moduleRecord);
    bool CreateWyzJoIoObject(int moduleRecord);
    bool createGsmIoObject(int moduleRecord);
    bool createOzqIoObject(int moduleRecord);
    bool CreateIn10VObject(int moduleRecord);
    bool createDmxIoObject(int moduleRecord);
    bool CreateHozIoObject(int moduleRecord);
    bool createKyb02IoObject(int moduleRecord);
    bool createJoqewIoObject(int moduleRecord);
    bool createDaliIoObject(int moduleRecord);

    // The IO records of a DALI interface: the chain through the word at 32
    // from `first`, ending on index 0, on a record that does not exist or
    // belongs to another module, or on an index already visited; at most
    // `maxIos` records. Sets `overflow` when the chain holds more.
    QList<int> daliIoChain(int first, quint16 moduleOffset, int maxIos, bool *overflow) const;

    // The regulation link of one "LinkTemperature" record, added to its
    // sensor; null for none.
    class QRegulationLink *CreateTemperatureLinkItemFromTLink(const QByteArray &record, int offset);

private:
    void markInstallationSaved(const QString &path);
    // The object of a list element of a memo or scene group: an IO, a
    // variable or a system variable; null when it is not found.
    QBaseIo *listMember(quint8 kind, quint16 offset) const;
    void createOzqIoRecords(QBaseModule *module, QByteArray &moduleRecord, const QTextCodec *codec);
    void createWyzIoRecords(QBaseModule *module, QByteArray &moduleRecord, const QTextCodec *codec);
    bool readDmxIos(int moduleRecord, bool kyb02);
    bool readCreatedIoParam(QBaseIo *io, const QByteArray &record);
    void createIn10VIoRecords(QBaseModule *module, QByteArray &moduleRecord, const QTextCodec *codec);
    void createWyzjoIoRecords(QBaseModule *module, QByteArray &moduleRecord, const QTextCodec *codec);
    void createHozIoRecords(QBaseModule *module, QByteArray &moduleRecord, const QTextCodec *codec);
    void createGsmIoRecords(QBaseModule *module, QByteArray &moduleRecord, const QTextCodec *codec);
    void createRs232IoRecords(QBaseModule *module, QByteArray &moduleRecord, const QTextCodec *codec);
    // One IO's record with its room and parameters, outside any chain; its
    // index in the IO table, negative when the table refused it.
    int appendIoRecord(QBaseIo *io, const QTextCodec *codec);
    // The SMS output (or input) of a "GSM IO" record index; null for none.
    QBaseIo *gsmIoOfRecord(int gsmIoIndex, bool output) const;
    QBaseIo *gsmOutputOfRecord(int gsmIoIndex) const { return gsmIoOfRecord(gsmIoIndex, true); }
    QBaseIo *gsmInputOfRecord(int gsmIoIndex) const { return gsmIoOfRecord(gsmIoIndex, false); }
    // The SMS input or output of the record: one table holds both.
    QBaseIo *gsmIoOfAnyRecord(int gsmIoIndex) const
    {
        QBaseIo *input = gsmInputOfRecord(gsmIoIndex);
        return input ? input : gsmOutputOfRecord(gsmIoIndex);
    }
    // Gives each SMS input and output the number of the record the save
    // writes for it, before any record that names it is written.
    void numberGsmIos();
    // The text IO a "TextesIO" record names; null for none.
    QBaseIo *ov2_getIofromStringIooffset(int index) const;
    // The output IO a link record names by an IO kind (an IO, a text output
    // or an SMS output); null for another kind or none.
    QBaseIo *outputIoOfRecord(quint8 outputKind, quint16 outputOffset) const;
    // The "TextesIO" index of a text link's own pair, -1 when it has none.
    int textPairOf(const QBaseIo *io, const class MyTextItem *item) const;
    // The pair a text link names: that of its IO and text, or for a link
    // whose text is not chosen yet a pair of its IO without a text.
    int textPairForLink(const QBaseIo *io, const class MyTextItem *item);
    // Whether a "TextesIO" record names a text; a link's pair without one
    // gives the link no text.
    bool textPairHasText(int index) const;
    // The text a text link waits for and the text it sends, from the pairs
    // its record names.
    void readLinkTexts(QBaseLink *link, quint8 inputKind, quint16 inputOffset, quint8 outputKind,
                       quint16 outputOffset);
    void readFollow(QBaseIo *io, const QByteArray &record, int tableByte, int index);
    void createRegulationLinkTable();
    void walkRegulationChain(quint16 first);
    void readRegulationChains(const QByteArray &ioRecord);
    // The acts of a scene, one per IO of its group; the index of the first.
    int createSceneActs(const QAmbScene *scene);
    bool readSceneActs(QAmbScene *scene, QAmbGroupObj *group, quint16 first);
    bool createModuleParamTable(const QBaseModule *module, QByteArray &record, const QTextCodec *codec);
    // Applies the "MyParamNgForOif" records of the QtData section to their
    // owners: modules (IO type 0), IOs, and the virtual objects named by
    // pseudo serials.
    void applyParamNg(bool modules, bool ios, bool virtualObjects, const char *context);
    bool createIoParamTable(const QBaseIo *io, QByteArray &record, const QTextCodec *codec);
    void appendLinkToChain(QBaseLink *link, QByteArray *inputRecord, int tableByte, int offsetWord,
                           QBaseLink *&previousLink, int &previousIndex, const QTextCodec *codec);
    void walkLinkChain(quint16 first);
    // Parameter, input data and conditions of a link made from `bytes`.
    bool finishLink(QBaseLink *link, const QByteArray &bytes);
    bool createReferenceLinkParam(QBaseLink *link, class QBaseParam *param, QByteArray &record);
    bool resolveReferenceLinkParam(QBaseLink *link, quint8 table, int paramOffset);
    // Rooms as records name them: the index of their "MyHouse" record.
    class MyRoomObject *roomOfRecord(quint16 recordIndex) const;
    quint16 recordOfRoom(const class MyRoomObject *room) const;
    // A chain of 8-byte list elements (kind byte, offset word, next word)
    // appended to `table`; its first index goes into the owner's record.
    int appendList(quint8 table, const QList<QPair<quint8, int>> &members, QByteArray *owner, int tableByte,
                   int firstWord);
    // The (kind, offset) pairs of a chain, ending on index 0, a missing
    // record, a record already visited or `maxElements` elements.
    // An element not in use is passed over, or ends the chain with
    // `endAtUnused`.
    QList<QPair<quint8, quint16>> readList(quint8 table, quint16 first, int maxElements,
                                           bool endAtUnused = false) const;
    // What a condition record tests: its object, built into `condition`;
    // false when the object is missing or the kind unknown.
    struct TestedObject {
        bool knownKind = true;
        int variableType = -1;
        int varSysKind = -1;
        int varSysVariableType = -1;
    };
    bool conditionObject(const QByteArray &record, MyCondition &condition, TestedObject &object) const;
    QList<QPair<quint8, quint16>> screenPage(int first) const;
    void createScreenExtraParam(QBaseModule *module);
    QByteArray *ovoruxParamRecord(QBaseModule *module, class QAmpliModule *&amplifier);
    bool readHeaderLine(const QString &line);
    bool readQtDataLine(const QByteArray &line);
    bool buildModuleIos(int moduleRecord, QBaseModule *module);
    bool readIoParam(QBaseIo *io, const QByteArray &record);
    bool writeQtDataSection(QIODevice &device);
    bool writeQtRecord(QIODevice &device, const QVariant &value);
    // A parameter record (what a variant of MyParamNgForOif writes), its
    // parameter block streamed in place: start it, stream the block, end it.
    QDataStream &startParamRecord(quint32 serial, int ioType, int ioOffset);
    bool endParamRecord(QIODevice &device);
    // The record written as a line of hexadecimal, after the lines waiting
    // for the device.
    bool queueRecordLine(QIODevice &device);
    // The waiting lines to the device; false, and the save failed, when the
    // device takes them not all.
    bool flushSaveLine(QIODevice &device);
    bool writeBytes(QIODevice &device, const QByteArray &bytes);
    void addWarning(int kind, const QString &text, const QByteArray &data);

    struct Warning {
        int kind;
        QString text;
        QByteArray data;
    };

    MyOifManager *m_installation;
    qOV2_TableManager m_tables;
    bool m_converted = false;
    bool m_modified = false;
    mutable QByteArray m_md5;
    // the bytes read, until their digest is asked (shared, not copied)
    mutable QByteArray m_md5Source;
    mutable bool m_md5Pending = false;
    // Buffers a save reuses for each line and each QtData record, reserved
    // once, so that it does not allocate and touch fresh memory per record.
    QByteArray m_saveLine;
    qint64 m_writtenSize = 0;  // of the last file written
    QByteArray m_inlineParam;
    // Lines of a section go to the device in batches of about this size.
    static constexpr int kSaveBatchBytes = 64 * 1024;
    bool m_saveWriteFailed = false;
    // the QtData record being read, and the parameter block in it
    MyOifRecordStream m_recordStream;
    MyOifRecordStream m_paramStream;
    // the QtData record being written, with its parameter block in place
    MyOifRecordWriter m_recordWriter;
    int m_paramBlockStart = 0;
    // the records a walk along a chain of links, or of one link's
    // conditions, has passed
    MyOifChainMarks m_linkMarks;
    MyOifChainMarks m_conditionMarks;
    // the IOs by number, over the passes that look most of them up
    MyOifIoLookup m_ioLookup{m_installation};
    // One IO, link and condition record at a time, as the model objects
    // read them: their bytes are shared with the tables' records, not copied
    // into a record made for each object.
    TIn m_readIo;
    TLink m_readLink;
    TCondition m_readCondition;
    QByteArray m_inlineLinkParam;
    QString m_error;
    MyAppInformation m_appInformation;
    QList<Warning> m_warnings;   // of the current read
    // Records of the current read that name objects the file does not hold;
    // they are left out and counted, and the count goes to the conversion
    // report once the model stands.
    enum DroppedKind { DroppedLink, DroppedGroupMember, DroppedSceneAct, DroppedKindCount };
    int m_dropped[DroppedKindCount] = {};
    bool reportDroppedRecords();
    QStringList m_saveProblems;  // of the current table build
    // "TextesIO" index of each pair of a text IO and a text it holds, as the
    // save wrote them: a text link names the pair of its own IO.
    QHash<QPair<const void *, const void *>, int> m_textPairs;
    // Each floor or room placed in a touch screen's own layout, as the table
    // build wrote it: the screen, the index of its "OKVO02 Screen" record.
    struct ScreenRoomRecord {
        quint32 screen;
        int record;
        const class MyRoomObject *room;
    };
    QList<ScreenRoomRecord> m_screenRooms;
};

#endif // MYOIFFILEREADER_H
