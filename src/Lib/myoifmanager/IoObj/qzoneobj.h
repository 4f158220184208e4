#ifndef QZONEOBJ_H
#define QZONEOBJ_H

#include <QCoreApplication>
#include <QList>
#include <QString>

#include "ParamObj/qbaseparam.h"

class MyRoomObject;
class QBaseIo;
class QDataStream;
class QTextCodec;

// Legacy record of the "Zone" table: flag byte 1 (bit 7 expanded, bit 2
// shown on touch screens), images at 4-11, the name from byte 20.
class SZone : public QOv2Record
{
public:
    static constexpr int kSize = 84;
    static constexpr int kFlagsOffset = 1;
    static constexpr int kImagesOffset = 4;
    static constexpr int kNameOffset = 20;
    static constexpr int kNameWidth = 64;
    SZone() : QOv2Record(kSize) {}
};

// A named group of temperature sensors that links can drive as one output.
// Owned by the installation; it does not own its sensors.
class QZoneObj
{
    Q_DECLARE_TR_FUNCTIONS(QZoneObj)
public:
    static constexpr quint32 kSerialMark = 0xF7000000u;
    static constexpr int kImageCount = 4;

    QZoneObj();
    QZoneObj(const SZone *record, const QTextCodec *codec);

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    int getOv2Offset() const { return m_ov2Offset; }
    void setOv2Offset(int offset) { m_ov2Offset = offset; }
    quint32 getSerial() const { return quint32(m_ov2Offset) | kSerialMark; }
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool on) { m_expanded = on; }
    bool isVisibleOnScreen() const { return m_visibleOnScreen; }
    void setVisibleOnScreen(bool on) { m_visibleOnScreen = on; }
    // Images of states 0 to 3; other indexes read 0 and are not stored.
    quint16 getImage(int index) const;
    void setImage(quint16 value, int index);
    MyRoomObject *getRoom() const { return m_room; }
    void setRoom(MyRoomObject *room) { m_room = room; }
    QString getParamNg() const { return m_paramNg; }
    void setParamNg(const QString &text) { m_paramNg = text; }

    QString getNodeIcon(bool useStatus) const;
    QString getAbsoluteAdrInString(bool hex) const;
    QString getAbsoluteNumberInString(bool hex) const { return getAbsoluteAdrInString(hex); }
    QString getNameWithAddress(bool hex) const;

    QList<QBaseIo *> getTempIoList() const { return m_tempIoList; }
    void setTempIoList(const QList<QBaseIo *> &ios) { m_tempIoList = ios; }
    void clearTempIo() { m_tempIoList.clear(); }
    int getNumberOfTempIo() const { return m_tempIoList.size(); }
    // Null at or past the end of the list.
    QBaseIo *getTempIo(int index) const;
    void addTempIo(QBaseIo *io);
    bool removeTempIo(QBaseIo *io);
    bool isInList(const QBaseIo *io) const;
    void replaceTempIo(QBaseIo *oldIo, QBaseIo *newIo);

    QDataStream &serializeParam(QDataStream &s) const;
    QDataStream &deSerializeParam(QDataStream &s);

private:
    QList<QBaseIo *> m_tempIoList;
    QString m_name;
    quint16 m_images[kImageCount] = {212, 211, 0, 0};
    bool m_expanded = false;
    bool m_visibleOnScreen = true;
    int m_ov2Offset = 0;
    MyRoomObject *m_room = nullptr;
    QString m_paramNg;
};

#endif // QZONEOBJ_H
