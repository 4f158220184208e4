#ifndef MYSTATUSDATA_H
#define MYSTATUSDATA_H

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QSharedPointer>
#include <QVariant>

// One live status update: the object it addresses (kind and address) and one
// (key, value) entry per IO or object value. Travels from the bus into the
// model and, as the answer of a module, from the model to the windows.
class MyStatusData {
public:
    typedef QPair<int, QVariant> Entry;
    typedef QList<Entry> ValueList;

    MyStatusData();
    explicit MyStatusData(const QByteArray &streamForm);

    qint8 getLeadingByte() const;
    void setLeadingByte(const qint8 &value);

    int getStatusType() const;
    void setStatusType(const int &type);

    quint32 getAddress() const;
    void setAddress(const quint32 &address);

    const ValueList &getValueList() const;
    ValueList &getValueList();
    void setValueList(const ValueList &values);
    void appendValue(int key, const QVariant &value);

    bool operator==(const MyStatusData &other) const;
    bool operator!=(const MyStatusData &other) const;

    // Value types a status of the given kind may carry on the stream (registered
    // type names for user types, plain scalars otherwise). Anything else makes
    // the reader refuse the stream before a value is built.
    static bool isAcceptedValueType(int statusKind, int typeId, const QByteArray &typeName);
    // Lets the owner of a status record type admit it on the stream, for every
    // module kind (statusKind -1) or for one kind.
    static void acceptValueType(const QByteArray &typeName, int statusKind = -1);

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyStatusData &v);
    friend QDataStream &operator>>(QDataStream &s, MyStatusData &v);

private:
    qint8 m_leadingByte = 0;
    int m_statusType = 0;
    quint32 m_address = 0;
    ValueList m_valueList;
};

Q_DECLARE_METATYPE(MyStatusData)
Q_DECLARE_METATYPE(MyStatusData *)
Q_DECLARE_METATYPE(const MyStatusData *)
Q_DECLARE_METATYPE(QSharedPointer<MyStatusData>)

#endif // MYSTATUSDATA_H
