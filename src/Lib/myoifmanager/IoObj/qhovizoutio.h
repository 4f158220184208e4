#ifndef QHOVIZOUTIO_H
#define QHOVIZOUTIO_H

#include <QList>
#include <QString>

#include "IoObj/myonoffledio.h"

class QParamHoVizOut;

// One picture of an LCD push-button module's picture list, or of one tile's.
struct HovizPicture {
    static constexpr quint32 kUnresolved = 0xFFFFFFFF;
    quint32 imageId = kUnresolved; // images database key, local to this PC
    int position = 0;              // 1-based place in the module's list as the file keeps it
    bool transparent = false;      // converted to ARGB before the raw conversion
    QString imageName;
    bool operator==(const HovizPicture &o) const
    {
        return imageId == o.imageId && position == o.position && transparent == o.transparent
            && imageName == o.imageName;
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
    QList<HovizPicture> getPictureList() const { return m_pictures; }
    void setPictureList(const QList<HovizPicture> &list) { m_pictures = list; }
    void addPicture(const HovizPicture &entry) { m_pictures.append(entry); }
    void addPicture(const QString &fileName, int fatPosition = 0)
    {
        HovizPicture entry;
        entry.position = fatPosition;
        entry.imageName = fileName;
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
    QList<HovizPicture> m_pictures;
    quint8 m_tileState = 0;

protected:
    ~QHovizOutIo() override;
};

#endif // QHOVIZOUTIO_H
