#ifndef MYOIFQTDATARECORDS_H
#define MYOIFQTDATARECORDS_H

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

#include "ParamObj/myparamokvong.h"

class MyDoorStationItem;

// The QtData records that belong to the installation file itself: each ties
// a piece of newer model data to its owner by the owner's 32-bit serial.
// Every record streams an int32 version first; writers write version 1.

// The door-station item of a door-station module.
class MyDoorStationItemForOif
{
public:
    MyDoorStationItemForOif();
    static QString typeName() { return QStringLiteral("MyDoorStationItemForOif"); }
    int getSerial() const { return m_serial; }
    void setSerial(int serial) { m_serial = serial; }
    QSharedPointer<MyDoorStationItem> getDoorStationItem() const { return m_item; }
    QSharedPointer<MyDoorStationItem> getItem() const { return m_item; }
    void setDoorStationItem(const QSharedPointer<MyDoorStationItem> &item) { m_item = item; }

    friend QDataStream &operator<<(QDataStream &s, const MyDoorStationItemForOif &r);
    friend QDataStream &operator>>(QDataStream &s, MyDoorStationItemForOif &r);

private:
    int m_serial = 0;
    QSharedPointer<MyDoorStationItem> m_item;
};

// Older files: the modules associated with a network module.
class MyJyw01AssociateModuleListOif
{
public:
    static QString typeName() { return QStringLiteral("MyJyw01AssociateModuleListOif"); }
    int getSerial() const { return m_serial; }
    void setSerial(int serial) { m_serial = serial; }
    const QList<int> &getModuleList() const { return m_modules; }
    void setModuleList(const QList<int> &modules) { m_modules = modules; }

    friend QDataStream &operator<<(QDataStream &s, const MyJyw01AssociateModuleListOif &r);
    friend QDataStream &operator>>(QDataStream &s, MyJyw01AssociateModuleListOif &r);

private:
    int m_serial = 0;
    QList<int> m_modules;
};

// The versioned parameters of one owner: a module (IO type 0), one of its
// IOs (by IO type and index within the kind), or a virtual object whose
// serial carries its kind in the top byte.
class MyParamNgForOif
{
public:
    MyParamNgForOif();
    static QString typeName() { return QStringLiteral("MyParamNgForOif"); }
    // IO types a record may name: 0 to 57 but 43, 47 and 48.
    static bool isAcceptedIoType(int type);
    // In place of an IO type: the record holds a floor or room of the
    // owner's own touch-screen layout, and the IO offset is the index of its
    // "OKVO02 Screen" record. Readers that know only IO types refuse such a
    // record as a whole, so they never give it to an IO.
    static constexpr int kScreenRoom = 48;

    int getSerial() const { return m_serial; }
    void setSerial(int serial) { m_serial = serial; }
    int getIoType() const { return m_ioType; }
    void setIoType(int type) { m_ioType = type; }
    int getIoOffset() const { return m_ioOffset; }
    void setIoOffset(int offset) { m_ioOffset = offset; }
    const QByteArray &getData() const { return m_data; }
    void setData(const QByteArray &data) { m_data = data; }

    // The record from the `size` bytes of its stream form, as operator>>
    // reads it but without a stream: a file holds one for nearly every IO.
    // False where operator>> would leave its stream in error; bytes after
    // the record are not looked at.
    static bool fromStreamBytes(const char *bytes, int size, MyParamNgForOif &r);

    friend QDataStream &operator<<(QDataStream &s, const MyParamNgForOif &r);
    friend QDataStream &operator>>(QDataStream &s, MyParamNgForOif &r);

private:
    int m_serial = 0;
    int m_ioType = 0;
    int m_ioOffset = 0;
    QByteArray m_data;
};

// Older files: the parameters of one IO, the same fields as MyParamNgForOif.
class MyParamNgIoOif : public MyParamNgForOif
{
public:
    static QString typeName() { return QStringLiteral("MyParamNgIoOif"); }

    friend QDataStream &operator<<(QDataStream &s, const MyParamNgIoOif &r);
    friend QDataStream &operator>>(QDataStream &s, MyParamNgIoOif &r);
};

// Older files: the parameters of one module.
class MyParamNgModuleOif
{
public:
    static QString typeName() { return QStringLiteral("MyParamNgModuleOif"); }
    int getSerial() const { return m_serial; }
    void setSerial(int serial) { m_serial = serial; }
    const QByteArray &getData() const { return m_data; }
    void setData(const QByteArray &data) { m_data = data; }

    friend QDataStream &operator<<(QDataStream &s, const MyParamNgModuleOif &r);
    friend QDataStream &operator>>(QDataStream &s, MyParamNgModuleOif &r);

private:
    int m_serial = 0;
    QByteArray m_data;
};

// The parameters of a touch screen of the newer kind.
class MyParamOkvo0xOif
{
public:
    static QString typeName() { return QStringLiteral("MyParamOkvo0xOif"); }
    int getSerial() const { return m_serial; }
    void setSerial(int serial) { m_serial = serial; }
    const MyParamOkvoNg &getParam() const { return m_param; }
    void setParam(const MyParamOkvoNg &param) { m_param = param; }

    friend QDataStream &operator<<(QDataStream &s, const MyParamOkvo0xOif &r);
    friend QDataStream &operator>>(QDataStream &s, MyParamOkvo0xOif &r);

private:
    int m_serial = 0;
    MyParamOkvoNg m_param;
};

namespace MyOifQtDataRecords {
// Registers the record kinds above with their stream operators, once.
void registerMetaTypes();
} // namespace MyOifQtDataRecords

Q_DECLARE_METATYPE(MyDoorStationItemForOif)
Q_DECLARE_METATYPE(MyJyw01AssociateModuleListOif)
Q_DECLARE_METATYPE(MyParamNgForOif)
Q_DECLARE_METATYPE(MyParamNgIoOif)
Q_DECLARE_METATYPE(MyParamNgModuleOif)
Q_DECLARE_METATYPE(MyParamOkvo0xOif)

#endif // MYOIFQTDATARECORDS_H
