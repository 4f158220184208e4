#ifndef MYGLOBALDATA_H
#define MYGLOBALDATA_H

#include <QByteArray>
#include <QExplicitlySharedDataPointer>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "globalclass/mycodeirclass.h"
#include "globalclass/myfunctionclass.h"
#include "globalclass/mystationclass.h"
#include "globalclass/mytempplageitem.h"
#include "globalclass/mytempprofileitem.h"
#include "globalclass/mytextitem.h"
#include "globalclass/mywebradioitem.h"

class QTextCodec;

// A picture of the LCD push-button tiles.
struct sPictureItem {
    int id = 0;
    int ov2Offset = -1;
    QString name;
};

// The installation-wide collections that belong to no module. Every item of
// a numbered table has a run-time id (handed out per table, the first is 2)
// and an OV2 offset, the index of its record in the installation file.
class MyGlobalData
{
public:
    enum EnumGlobalTable {
        TableStation = 0,
        TableStationGroup = 1,
        TableIrCode = 2,
        TableTempProfile = 3,
        TablePicture = 4,
        TableFunction = 5,
        TableText = 6
    };
    static constexpr int kTableCount = 7;

    // Sizes of the OV2 records read and written here.
    static constexpr int kStationRecordSize = 80;
    static constexpr int kStationGroupRecordSize = 68;
    static constexpr int kIrCodeRecordSize = 88;
    static constexpr int kTempProfileRecordSize = 68;
    static constexpr int kFunctionRecordSize = 220;

    MyGlobalData();

    // Table-wide operations; a table number outside 0..6 fails them all.
    int getNextId(int table);
    void resetIdCounters();
    int getNumberOfItem(int table) const;
    int getIndexFromId(int table, int id) const;
    int getIdFromOv2Offset(int table, int offset) const;
    int getOv2OffsetFromId(int table, int id) const;
    bool setOv2Offset(int table, int id, int offset);
    void resetOv2Offsets(int table);
    void clear();

    // Stations
    int addStation(const QString &name, const double &frequency);
    int addStationFromOv2(const QByteArray &record, const QTextCodec *codec);
    bool getStationByIndex(MyStationClass &station, int position) const;
    bool getStationById(MyStationClass &station, int id) const;
    int getStationIdByIndex(int position) const;
    // -1 when no station has that id.
    int getStationIndexById(quint16 id) const;
    bool getStationByFrequency(MyStationClass &station, const double &frequency) const;
    bool getStationFromOv2(MyStationClass &station, const QByteArray &record) const;
    QString getStationName(float frequency) const;
    QStringList getStationNameList() const;
    QStringList getStationDisplayTextList() const;
    bool updateStation(const MyStationClass &station, const int &id);
    bool updateStationByIndex(const MyStationClass &station, const int &position);
    bool removeStation(const int &id);
    static bool fillStationStruct(QByteArray *record, const MyStationClass &station, const QTextCodec *codec);

    // Station groups
    int addStationGroup(const QString &name);
    int addStationGroupFromOv2(const QByteArray &record, int ov2Offset, const QTextCodec *codec);
    bool addStationToGroup(int groupId, int stationId);
    bool getStationGroupByIndex(sStationGroup &group, int position) const;
    bool getStationGroupById(sStationGroup &group, int id) const;
    sStationGroup *getStationGroupPtrById(int id);
    bool updateStationGroup(const sStationGroup &group, const int &id);
    bool updateStationGroupByIndex(const sStationGroup &group, const int &position);
    bool removeStationGroup(const int &id);

    // IR codes
    int addIrCode(const MyCodeIrClass &code);
    int addIrCodeFromOv2(const QByteArray &record, int ov2Offset, const QTextCodec *codec);
    bool getIrCodeById(MyCodeIrClass &code, int id) const;
    bool getIrCodeByOffset(MyCodeIrClass &code, int position) const;
    MyCodeIrClass *getIrCodePtrByOv2Offset(int offset);
    MyCodeIrClass *getIrCodePtrById(int id);
    // The codes themselves, whose addresses the IR emitters keep.
    const QList<MyCodeIrClass> &getIrCodeList() const { return m_irCodes; }
    bool updateIrCode(const MyCodeIrClass &code, int id);

    // Temperature profiles
    int addTempProfile(const QString &name, const QList<MyTempPlageItem> &plages, const int &ov2Offset);
    int addTempProfileFromOv2(const QByteArray &record, int ov2Offset, const QTextCodec *codec);
    bool getTempProfileByIndex(QExplicitlySharedDataPointer<MyTempProfileItem> &profile, int position) const;
    bool getTempProfileById(QExplicitlySharedDataPointer<MyTempProfileItem> &profile, int id) const;
    // The same by a walk of the list, first match in list order.
    bool findTempProfileById(QExplicitlySharedDataPointer<MyTempProfileItem> &profile, int id) const;
    bool getTempProfileByOv2Offset(QExplicitlySharedDataPointer<MyTempProfileItem> &profile, int offset) const;
    QExplicitlySharedDataPointer<MyTempProfileItem> getTempProfile(int id) const;
    int getTempProfileIndexById(int id) const;
    QList<QExplicitlySharedDataPointer<MyTempProfileItem>> getTempProfileList() const;
    bool removeTempProfile(const QExplicitlySharedDataPointer<MyTempProfileItem> &profile);

    // Pictures
    // The id of the picture with that name, added when there is none.
    int getOrAddPicture(const QString &name, int ov2Offset);
    int getPictureOv2OffsetByName(const QString &name) const;
    bool getPictureById(sPictureItem &picture, int id) const;
    bool updatePicture(const sPictureItem &picture, int id);
    void clearPictureList();

    // Analog functions. The pointer getters hand out the stored function
    // itself; it stays valid until the function list next changes.
    int addFunction(const MyFunctionClass &function);
    int addFunctionFromOv2(const QByteArray &record, int ov2Offset, const QTextCodec *codec);
    int addFunctionFromStruct(const QByteArray &record, int ov2Offset, const QTextCodec *codec)
    {
        return addFunctionFromOv2(record, ov2Offset, codec);
    }
    bool getFunctionById(MyFunctionClass &function, int id) const;
    MyFunctionClass *getFunctionByIndex(int position);
    MyFunctionClass *getFunctionPtrById(int id);
    bool updateFunction(const MyFunctionClass &function, int id);
    bool removeFunction(const int &id);

    // Texts
    QExplicitlySharedDataPointer<MyTextItem> getOrAddItemText(const QString &text);
    void addItemText(const QExplicitlySharedDataPointer<MyTextItem> &item);
    QExplicitlySharedDataPointer<MyTextItem> getItemTextFromov2Offset(int offset) const;
    QList<QExplicitlySharedDataPointer<MyTextItem>> getItemTextList() const;

    // Web radios
    QList<QExplicitlySharedDataPointer<MyWebradioItem>> getWebradioList() const;
    void setWebradioList(const QList<QExplicitlySharedDataPointer<MyWebradioItem>> &list);
    void addWebradio(const QExplicitlySharedDataPointer<MyWebradioItem> &item);

private:
    enum KeyKind { KeyId = 0, KeyOffset = 1, KeyKindCount = 2 };

    // Position lookups by id or OV2 offset through a hash of first
    // positions. Items can change their keys through shared or handed-out
    // pointers, so a hit is checked against the item and a miss falls back
    // to a scan of the list.
    int findPosition(int table, KeyKind kind, int key) const;
    bool hasKey(int table, int position, KeyKind kind, int key) const;
    bool keyAt(int table, int position, KeyKind kind, int *key) const;
    void indexPosition(int table, KeyKind kind, int position) const;
    void rebuildIndex(int table, KeyKind kind) const;
    void noteAppended(int table);
    void invalidate(int table);
    int findTextPosition(const QString &text) const;

    int m_nextId[kTableCount];
    QList<MyStationClass> m_stations;
    QList<sStationGroup> m_stationGroups;
    QList<MyCodeIrClass> m_irCodes;
    QList<QExplicitlySharedDataPointer<MyTempProfileItem>> m_tempProfiles;
    QList<sPictureItem> m_pictures;
    QList<MyFunctionClass> m_functions;
    QList<QExplicitlySharedDataPointer<MyTextItem>> m_texts;
    QList<QExplicitlySharedDataPointer<MyWebradioItem>> m_webradios;

    mutable QHash<int, int> m_index[kTableCount][KeyKindCount];
    mutable bool m_indexDirty[kTableCount][KeyKindCount];
    mutable QHash<QString, int> m_textIndex;
    mutable bool m_textIndexDirty = true;
};

#endif // MYGLOBALDATA_H
