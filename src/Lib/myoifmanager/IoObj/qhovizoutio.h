#ifndef QHOVIZOUTIO_H
#define QHOVIZOUTIO_H

#include <QList>
#include <QString>

#include "IoObj/myonoffledio.h"

class QParamHoVizOut;

// One picture of an LCD tile in the module's picture table.
struct MyHovizPictureEntry {
    int imageId = -1;       // images database id, -1 until looked up
    int pictureIndex = 0;   // index in the picture table
    int flag = 0;
    QString fileName;
    bool operator==(const MyHovizPictureEntry &o) const
    {
        return imageId == o.imageId && pictureIndex == o.pictureIndex && flag == o.flag && fileName == o.fileName;
    }
};

// One tile of an LCD push-button screen: an on/off output with a kind that
// tells what the tile shows, the IO it shows or drives, its pictures and its
// display parameters (record of table 41).
class QHovizOutIo : public MyOnOffLedIo
{
public:
    enum HovizOutType {
        OutNone = 0, OutPictures = 1, OutTemperature = 2, OutSound = 3, OutClock = 5, OutFanCoil = 6,
        OutAnyIo7 = 7, OutAnyIo8 = 8, OutFan = 9, OutHvac = 10
    };

    QHovizOutIo(QBaseModule *parent, quint8 ioIndex);
    ~QHovizOutIo() override;

    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    QBaseParam *getParam() const override;
    bool setParamOv2Offset(int offset) override;
    bool getParamOv2Offset(int &offset) const override;
    using QBaseIo::fillOv2Table;
    bool fillOv2Table(SParamHOVIZOUT *record, const QTextCodec *codec) const override;

    int getHovizOutType() const { return m_hovizOutType; }
    // Kind 4 and values outside 0..10 are stored as 0; the tree icons follow
    // the kind for the LCD module types.
    void setHovizOutType(int type);
    bool isHovizOutTypeSet() const { return m_hovizOutType != OutNone; }
    QBaseIo *getLinkedIo() const { return m_linkedIo; }
    void setLinkedIo(QBaseIo *io) { m_linkedIo = io; }
    quint32 getDbImageId1() const { return m_dbImageId1; }
    quint32 getDbImageId2() const { return m_dbImageId2; }
    void setDbImageId1(quint32 id) { m_dbImageId1 = id; }
    void setDbImageId2(quint32 id) { m_dbImageId2 = id; }
    QList<MyHovizPictureEntry> getPictureList() const { return m_pictures; }
    void setPictureList(const QList<MyHovizPictureEntry> &list) { m_pictures = list; }
    void addPicture(const MyHovizPictureEntry &entry) { m_pictures.append(entry); }
    void addPicture(const QString &fileName, int fatPosition = 0)
    {
        MyHovizPictureEntry entry;
        entry.pictureIndex = fatPosition;
        entry.fileName = fileName;
        m_pictures.append(entry);
    }
    QParamHoVizOut *getTileParam() const { return m_tileParam; }

    // Runtime state of the tile as the module reports it (not saved).
    quint8 getTileState() const { return m_tileState; }
    void setTileState(quint8 state) { m_tileState = state; }

private:
    void applyIcons();

    QParamHoVizOut *m_tileParam = nullptr;
    quint32 m_dbImageId1 = 0;
    quint32 m_dbImageId2 = 0;
    int m_hovizOutType = OutNone;
    QBaseIo *m_linkedIo = nullptr;
    QList<MyHovizPictureEntry> m_pictures;
    quint8 m_tileState = 0;
};

#endif // QHOVIZOUTIO_H
