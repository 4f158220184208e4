#ifndef MYABSTRACTOBJECT_H
#define MYABSTRACTOBJECT_H

#include <QList>
#include <QString>

class QAmbScene;
class QBaseIo;
class QMemoObj;
class QVarObj;
class QVarSysObj;
class QZoneObj;
class MyRoomObject;

// A reference by value to one object of the installation model, whatever its
// class. Owns nothing: whoever keeps a reference clears it before the object
// goes.
class MyAbstractObject
{
public:
    enum Kind {
        KindIo = 0,
        KindRoom = 1,
        KindVariable = 2,
        KindVarSys = 3,
        KindMemo = 4,
        KindFollowerMemo = 5,
        KindScene = 6,
        KindZone = 7,
        KindNone = 8
    };

    MyAbstractObject() = default;
    explicit MyAbstractObject(QBaseIo *io);
    explicit MyAbstractObject(MyRoomObject *room);
    explicit MyAbstractObject(QVarObj *variable);
    explicit MyAbstractObject(QVarSysObj *varSys);
    explicit MyAbstractObject(QMemoObj *memo);
    explicit MyAbstractObject(QAmbScene *scene);
    explicit MyAbstractObject(QZoneObj *zone);

    void setIo(QBaseIo *io);
    void setVariable(QVarObj *variable);
    void setVarSys(QVarSysObj *varSys);
    void setMemo(QMemoObj *memo);
    void clear();

    int getType() const { return m_kind; }
    void *getObject() const { return m_object; }

    QBaseIo *getIo() const;
    MyRoomObject *getRoom() const;
    QVarObj *getVariable() const;
    QVarSysObj *getVarSys() const;
    QMemoObj *getMemo() const;
    QAmbScene *getScene() const;
    QZoneObj *getZone() const;

    // Type code, serial, identifier, text and icon of the referenced object.
    int getTypeIo() const;
    quint32 getSerial() const;
    qint64 getUid(bool typeFirst) const;
    QString getNodeText() const;
    QString getNodeIcon() const;

    bool operator==(const MyAbstractObject &o) const { return m_kind == o.m_kind && m_object == o.m_object; }
    bool operator!=(const MyAbstractObject &o) const { return !(*this == o); }

    static bool listHasIo(QBaseIo *io, const QList<MyAbstractObject *> &list);
    static bool listHasZone(QZoneObj *zone, const QList<MyAbstractObject *> &list);

private:
    static int memoKind(const QMemoObj *memo);

    int m_kind = KindNone;
    void *m_object = nullptr;
};

#endif // MYABSTRACTOBJECT_H
