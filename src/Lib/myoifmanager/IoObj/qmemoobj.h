/*
 * Declares the legacy memo record and the memo built from it, a list of IOs handled as one object.
 * The memo keeps its member list beside two per-module tables, one for hardware groups and one for
 * DMX groups, and members should join and leave through the add, remove and replace methods, which
 * keep the tables in step for the kinds that need it. Its kind steers grouping, icons and
 * conditions. Part of its state travels in the fixed record, part in the versioned parameter
 * stream.
 */
#ifndef QMEMOOBJ_H
#define QMEMOOBJ_H

#include <QCoreApplication>
#include <QDataStream>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

#include "LinkObj/mycondition.h"
#include "ParamObj/qbaseparam.h"

class QBaseIo;
class QBaseModule;
class QTextCodec;
class MyRoomObject;

// Row of the legacy "Memo" table (table 9, 84 bytes).
class SMemo : public QOv2Record
{
public:
    // The name fills the end of the record: 20 + 64 = 84. The two images are little-endian 16-bit
    // values at 10 and 12.
    static constexpr int kSize = 84;
    static constexpr int kFlags = 6;
    static constexpr int kKind = 8;
    static constexpr int kOptions = 9;
    static constexpr int kImage0 = 10;
    static constexpr int kImage1 = 12;
    static constexpr int kName = 20;
    static constexpr int kNameWidth = 64;
    SMemo() : QOv2Record(kSize) {}
};

// A named group of IOs that links, conditions and scenes treat as one object.
// Refers to its members; never owns or deletes them.
class QMemoObj
{
    Q_GADGET
    Q_DECLARE_TR_FUNCTIONS(QMemoObj)
public:
    // The values are stored in the record's kind byte and index the kind table in the source file,
    // so existing numbers must not move and a new kind needs its own row there.
    enum EnumMemoType : int { // fixed type: an out-of-range raw value can be held, then refused
        MemoMixed = 0,
        MemoShutters = 1,
        MemoDimmers = 2,
        MemoAudio = 3,
        MemoOwej = 4,
        MemoFollower = 5,
        MemoDmx = 6,
        MemoNone7 = 7,
        MemoVideo = 8,
        MemoColorLed = 9,
        MemoFan = 10,
        MemoDali = 11,
        MemoNone12 = 12,
        MemoXw = 13,
        MemoRgbw = 14
    };

    // Each option is a separate bit, so they can be combined, except the two hardware-group
    // options, which exclude each other.
    enum MemoOption : qint32 {
        None = 0,
        AvoidAsHwGroup = 1,
        PriorAsHwGroup = 2,
        DirectDim = 4
    };
    Q_DECLARE_FLAGS(MemoOptions, MemoOption)
    Q_FLAG(MemoOptions)

    static constexpr quint32 kSerialMark = 0xFC000000u;

    explicit QMemoObj(EnumMemoType type);
    // `record` is only read during construction and not kept. It may be null, in which case `type`
    // decides the kind.
    QMemoObj(SMemo *record, EnumMemoType type, const QTextCodec *codec);
    ~QMemoObj();

    // Registers MemoOption and MemoOptions with their stream operators.
    static void registerMetaTypes();

    // --- members
    bool addIo(QBaseIo *io);
    bool addIoList(const QList<QBaseIo *> &ios);
    // False for null or for an IO that is not a member.
    bool removeIo(QBaseIo *io);
    bool removeIoList(const QList<QBaseIo *> &ios);
    // Both IOs must have the same record type and the old one must be a member; otherwise nothing
    // changes.
    bool replaceIo(QBaseIo *oldIo, QBaseIo *newIo);
    bool clearIo();
    QBaseIo *getIo(int i) const;
    int getNumberOfIo() const { return m_ios.size(); }
    // Returns a copy of the list, so a caller can loop over it while removing members from the
    // memo.
    QList<QBaseIo *> getIoList() const { return m_ios; }
    bool containsIo(QBaseIo *io) const { return m_ios.contains(io); }
    bool containsLedOutput() const;
    bool containsLedIo() const { return containsLedOutput(); }
    bool isOnSingleModule() const;

    // --- identity, texts, icons
    quint32 getSerial() const { return kSerialMark | quint32(m_ov2Offset); }
    int getOv2Offset() const { return m_ov2Offset; }
    // Also changes the serial and the address text, as both are derived from it: offset 0x12 gives
    // serial 0xFC000012.
    void setOv2Offset(int offset) { m_ov2Offset = offset; }
    QString getAbsoluteAdrInString(bool hex) const;
    QString getAbsoluteNumberInString(bool hex) const { return getAbsoluteAdrInString(hex); }
    QString getNameWithAddress(bool hex) const;
    static QString getMemoTypeText(EnumMemoType type);
    static QString getTypeIcon(EnumMemoType type, bool on, bool hardware);
    QString getNodeIcon(bool withState) const;
    static bool isDimmerType(EnumMemoType type) { return type == MemoDimmers || type == MemoDali; }
    bool isDimmerMemo() const { return isDimmerType(m_memoType); }

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    EnumMemoType getMemoType() const { return m_memoType; }
    // Changes the kind alone; images, condition texts and groups keep their present values.
    void setMemoType(EnumMemoType type) { m_memoType = type; }
    MyRoomObject *getRoom() const { return m_room; }
    void setRoom(MyRoomObject *room) { m_room = room; }
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool on) { m_expanded = on; }
    bool isVisibleOnScreen() const { return m_visibleOnScreen; }
    void setVisibleOnScreen(bool on) { m_visibleOnScreen = on; }
    bool isHwGroupAssigned() const { return m_hwGroupAssigned; }
    // Sets the flag only. It selects the hardware icons of a DALI memo and makes removeIo take a
    // DALI member out of its group.
    void setHwGroupAssigned(bool on) { m_hwGroupAssigned = on; }
    QString getParamNg() const { return m_paramNg; }
    void setParamNg(const QString &text) { m_paramNg = text; }

    // Valid indexes are 0 to 3; others read as 0, and the setter ignores them.
    quint16 getImage(int i) const;
    void setImage(quint16 value, int i);
    qint32 getDbImageId(int i) const;
    void setDbImageId(qint32 value, int i);

    quint8 getOv2Flags() const;
    void setOv2Flags(quint8 flags);

    MemoOptions getOptionFlags() const { return m_options; }
    void setOptionFlags(const MemoOptions &options);
    void setOptionFlag(const MemoOptions &bits, bool on);
    MemoOptions checkOptionFlags();

    QHash<QString, int> getConditionTexts() const { return m_conditionTexts; }
    // For each module, the group number and the members in that group, returned as a copy.
    QHash<QBaseModule *, QPair<int, QList<QBaseIo *>>> getHardwareGroups() const { return m_hwGroups; }
    QHash<QBaseModule *, QList<int>> getDmxGroups() const { return m_dmxGroups; }

    // --- hardware groups of DALI (kind 11) and light-bus (kind 13) memos
    bool setIoInHwGroup(QBaseIo *io);
    void removeIoFromHwGroup(QBaseIo *io);
    bool assignToNextFreeHwGroup();
    void dropHardwareGroup();

    // --- DMX groups of DMX memos (kind 6) on OKYB02 modules
    void setIoInDmxGroup(QBaseIo *io);
    void removeIoFromDmxGroup(QBaseIo *io);
    // Eight bytes, big-endian, bit i set for IO index i of the module.
    QByteArray getHardwareGroupMask(QBaseModule *module) const;
    QList<QBaseModule *> getDmxGroupModules() const { return m_dmxGroups.keys(); }
    bool validateKyb0XMemo() const;
    int getDmxLayoutKind() const;

    // --- status and conditions
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction &action,
                                                 const QVariant &value) const;

    // --- parameter stream
    QDataStream &serializeParam(QDataStream &s) const;
    // Replaces the text and, for version 2, renumbers existing groups; call it after the members
    // have been added. Failures show in the stream's status.
    QDataStream &deSerializeParam(QDataStream &s);

private:
    void readLightBusGroups(QDataStream &s);
    Q_DISABLE_COPY(QMemoObj)
    void setDefaultImages();
    void fillConditionTexts();

    // Not owned. The order counts, since the first member decides the node icon.
    QList<QBaseIo *> m_ios;
    EnumMemoType m_memoType = MemoMixed;
    int m_ov2Offset = 0;
    QString m_name;
    bool m_expanded = false;
    bool m_visibleOnScreen = false;
    // A record supplies only the first two; the last two start at 0 and change through setImage.
    quint16 m_images[4] = {0, 0, 0, 0};
    qint32 m_dbImageIds[4] = {0, 0, 0, 0};
    QHash<QString, int> m_conditionTexts;
    bool m_hwGroupAssigned = false;
    MemoOptions m_options;
    MyRoomObject *m_room = nullptr;
    // The number in each pair is what the version 2 stream saves, keyed there by module serial
    // because pointers mean nothing in a later run.
    QHash<QBaseModule *, QPair<int, QList<QBaseIo *>>> m_hwGroups;
    QHash<QBaseModule *, QList<int>> m_dmxGroups;
    QString m_paramNg;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QMemoObj::MemoOptions)
Q_DECLARE_METATYPE(QMemoObj::MemoOption)
Q_DECLARE_METATYPE(QMemoObj::MemoOptions)

QDataStream &operator<<(QDataStream &s, const QMemoObj::MemoOption &option);
QDataStream &operator>>(QDataStream &s, QMemoObj::MemoOption &option);
QDataStream &operator<<(QDataStream &s, const QMemoObj::MemoOptions &options);
QDataStream &operator>>(QDataStream &s, QMemoObj::MemoOptions &options);

#endif // QMEMOOBJ_H
