#ifndef MYROOMOBJECT_H
#define MYROOMOBJECT_H

#include <QDataStream>
#include <QDebug>
#include <QString>

// One floor or one room of the house layout. Rooms belong to a floor through
// their parent id; IOs, scenes, zones and touch-screen layouts refer to rooms
// by id.
class MyRoomObject
{
public:
    enum RoomType { TypeFloor = 0, TypeRoom = 1 };

    // Kind byte of a room's pseudo serial.
    static constexpr quint32 kSerialKind = 0xF4000000u;

    MyRoomObject() = default;
    MyRoomObject(const MyRoomObject &other) = default;
    MyRoomObject &operator=(const MyRoomObject &other) = default;
    virtual ~MyRoomObject();

    int getType() const { return m_type; }
    void setType(const int &type) { m_type = type; }
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    int getPicId() const { return m_picId; }
    void setPicId(const int &id) { m_picId = id; }
    QString getImgOkvo05() const { return m_imgOkvo05; }
    void setImgOkvo05(const QString &image) { m_imgOkvo05 = image; }
    int getPicDbIdx() const { return m_picDbIdx; }
    void setPicDbIdx(const int &index) { m_picDbIdx = index; }
    int getOv2Offset() const { return m_ov2Offset; }
    void setOv2Offset(const int &offset) { m_ov2Offset = offset; }
    int getFloorNumber() const { return m_floorNumber; }
    void setFloorNumber(const int &number) { m_floorNumber = number; }
    int getId() const { return m_id; }
    void setId(const int &id) { m_id = id; }
    int getLayoutPlace() const { return m_layoutPlace; }
    void setLayoutPlace(const int &place) { m_layoutPlace = place; }
    bool isHidden() const { return m_isHidden; }
    void setHidden(bool hidden) { m_isHidden = hidden; }
    int getParentId() const { return m_parentId; }
    void setParentId(const int &id) { m_parentId = id; }

    QString getIcon(bool selected = false) const;
    quint32 getSerial() const { return quint32(m_id) | kSerialKind; }
    QString getAddressInString(bool hex) const;

    bool operator==(const MyRoomObject &other) const;
    bool operator!=(const MyRoomObject &other) const { return !(*this == other); }

    // The touch-screen image name and the hidden flag travel in their own
    // versioned form: version 1 holds the image of a shown floor or room,
    // version 2 the image and the hidden flag.
    virtual QDataStream &serializeParam(QDataStream &s) const;
    virtual QDataStream &deSerializeParam(QDataStream &s);

    friend QDataStream &operator<<(QDataStream &s, const MyRoomObject &room);
    friend QDataStream &operator>>(QDataStream &s, MyRoomObject &room);
    friend QDebug operator<<(QDebug d, const MyRoomObject &room);

private:
    int m_type = TypeRoom;
    QString m_name;
    int m_picId = -1;
    QString m_imgOkvo05;
    int m_picDbIdx = -1;
    int m_ov2Offset = -1;
    int m_floorNumber = -1;
    int m_id = -1;
    int m_layoutPlace = -1;
    bool m_isHidden = false;
    int m_parentId = -1;
};

Q_DECLARE_METATYPE(MyRoomObject)

#endif // MYROOMOBJECT_H
