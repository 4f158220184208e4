#ifndef QNODEDATA_H
#define QNODEDATA_H

#include <QMetaType>
#include <QSharedPointer>
#include <QString>

class MyCloudNotificationObj;
class MyRoomObject;
class QAmbGroupObj;
class QAmbScene;
class QBaseIo;
class QBaseLink;
class QBaseModule;
class QCameraObj;
class QHorlObj;
class QMemoObj;
class QPeriodicObj;
class QRegulationLink;
class QVarObj;
class QVarSysObj;
class QZoneObj;

// The handle every tree item carries: what kind of node the item is, which
// model object it stands for (never owned), an optional extra value and the
// serial of the module the object belongs to. Copies share the extra-value
// cell; the last node that refers to it releases it.
class QNodeData
{
public:
    enum EnumDataType : int {
        DataNone = 0,
        DataIo = 1,
        DataModule = 2,
        DataMemo = 3,
        DataVariable = 4,
        DataClock = 5,
        DataAmbGroup = 6,
        DataAmbScene = 7,
        DataLink = 8,
        DataRegulationLink = 9,
        DataRoom = 11,
        DataPeriodic = 12,
        DataZone = 13,
        DataCamera = 16,
        DataVarSys = 17,
        DataCloudNotification = 18
    };

    enum EnumExtraDataType : int {
        ExtraNone = 0,
        ExtraBool = 1,
        ExtraUInt8 = 2,
        ExtraInt = 3,
        ExtraTranslateRoomId = 4,
        ExtraString = 5
    };

    // The defaults of a new floor or room of the house layout.
    struct structTranslateRoomId {
        int a = -1;
        int b = -1;
        int c = -1;
        QString text;
        bool operator==(const structTranslateRoomId &o) const
        {
            return a == o.a && b == o.b && c == o.c && text == o.text;
        }
        bool operator!=(const structTranslateRoomId &o) const { return !(*this == o); }
    };

    // One object each; the node kind is fixed by the object.
    explicit QNodeData(QBaseIo *io);
    explicit QNodeData(QBaseModule *module);
    explicit QNodeData(QVarObj *variable);
    explicit QNodeData(QBaseLink *link);
    explicit QNodeData(QRegulationLink *link);
    explicit QNodeData(QMemoObj *memo);
    explicit QNodeData(QAmbScene *scene);
    explicit QNodeData(QAmbGroupObj *group);
    explicit QNodeData(QZoneObj *zone);
    explicit QNodeData(QCameraObj *camera);
    explicit QNodeData(QVarSysObj *varSys);

    // An explicit node kind and extra-data kind.
    QNodeData(int nodeKind, QBaseIo *io, int extraDataKind);
    QNodeData(int nodeKind, QBaseModule *module, int extraDataKind);
    QNodeData(int nodeKind, QMemoObj *memo, int extraDataKind);
    QNodeData(int nodeKind, QVarObj *variable, int extraDataKind);
    QNodeData(int nodeKind, QVarSysObj *varSys, int extraDataKind);
    QNodeData(int nodeKind, QHorlObj *clock, int extraDataKind);
    QNodeData(int nodeKind, QAmbGroupObj *group, int extraDataKind);
    QNodeData(int nodeKind, QAmbScene *scene, int extraDataKind);
    QNodeData(int nodeKind, QBaseLink *link, int extraDataKind);
    QNodeData(int nodeKind, QRegulationLink *link, int extraDataKind);
    QNodeData(int nodeKind, MyRoomObject *room, int extraDataKind);
    QNodeData(int nodeKind, QPeriodicObj *periodic, int extraDataKind);
    QNodeData(int nodeKind, QZoneObj *zone, int extraDataKind);
    QNodeData(int nodeKind, MyCloudNotificationObj *notification, int extraDataKind);
    QNodeData(int nodeKind, int extraDataKind);
    // A copy of `other` with another node kind.
    QNodeData(int nodeKind, const QNodeData &other);

    QNodeData(const QNodeData &other) = default;
    QNodeData &operator=(const QNodeData &other) = default;
    ~QNodeData() = default;
    // Copies `other` but gives this node a cell of its own with the same value.
    QNodeData &assignWithOwnExtraData(const QNodeData &other);

    static void registerMetaTypes();

    int getNodeType() const { return m_nodeType; }
    EnumDataType getDataType() const { return m_dataType; }
    int getExtraDataType() const { return m_extraDataType; }
    quint32 getModuleSerial() const { return m_moduleSerial; }
    void setModuleSerial(quint32 serial) { m_moduleSerial = serial; }

    // True and the object when the data kind fits; `out` is left alone otherwise.
    bool getData(QBaseIo **out) const;
    bool getData(QBaseModule **out) const;
    bool getData(QMemoObj **out) const;
    bool getData(QVarObj **out) const;
    bool getData(QHorlObj **out) const;
    bool getData(QAmbGroupObj **out) const;
    bool getData(QAmbScene **out) const;
    bool getData(QBaseLink **out) const;
    bool getData(QRegulationLink **out) const;
    bool getData(MyRoomObject **out) const;
    bool getData(QPeriodicObj **out) const;
    bool getData(QZoneObj **out) const;
    bool getData(QCameraObj **out) const;
    bool getData(QVarSysObj **out) const;
    bool getData(MyCloudNotificationObj **out) const;
    // The object whatever its kind (may be null).
    bool getData(void **out) const;
    void *object() const { return m_object; }

    bool setExtraData(bool value);
    bool setExtraData(quint8 value);
    bool setExtraData(int value);
    bool setExtraData(const structTranslateRoomId &value);
    bool setExtraData(const QString &value);
    bool getExtraData(bool *out) const;
    bool getExtraData(quint8 *out) const;
    bool getExtraData(int *out) const;
    bool getExtraData(structTranslateRoomId *out) const;
    bool getExtraData(QString *out) const;

    // A fresh cell for kinds 0 to 5; other kinds change nothing.
    void allocExtraData(const int &kind);
    void copyExtraData(const QNodeData &other);
    bool isSameExtraData(const QNodeData &other) const;

    QString getNodeText(bool hex, bool number) const;

    // Same node: kinds and object equal and the very same extra cell.
    bool operator==(const QNodeData &other) const;
    bool operator!=(const QNodeData &other) const { return !(*this == other); }
    bool isSameNode(const QNodeData &other) const { return *this == other; }
    // Equal values: kinds, object, extra contents and module serial.
    bool isEqual(const QNodeData &other) const;
    bool isEqualNode(const QNodeData &other) const { return isEqual(other); }

private:
    struct ExtraCell {
        bool b = false;
        quint8 u8 = 0;
        int i = 0;
        structTranslateRoomId room;
        QString text;
    };

    void init(int nodeKind, EnumDataType dataKind, void *object, int extraDataKind);
    static EnumDataType ioDataType(const QBaseIo *io);
    bool extraFits(int kind) const { return m_extraDataType == kind && m_extra; }
    QString ioText(bool hex, bool number, bool withAddress) const;
    QString moduleText(bool hex, bool number) const;

    int m_nodeType = 0;
    EnumDataType m_dataType = DataNone;
    void *m_object = nullptr;
    QSharedPointer<ExtraCell> m_extra;
    int m_extraDataType = ExtraNone;
    quint32 m_moduleSerial = 0;
};

Q_DECLARE_METATYPE(QNodeData *)

#endif // QNODEDATA_H
