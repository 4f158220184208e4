#ifndef QAMBSCENE_H
#define QAMBSCENE_H

#include <QCoreApplication>
#include <QDataStream>
#include <QHash>
#include <QList>
#include <QString>

#include "IoObj/qbaseio.h"
#include "ParamObj/myparamvoicecontrol.h"
#include "ParamObj/qbaseparam.h"

class QAmbGroupObj;
class QTextCodec;
class MyRoomObject;
class MySceneItemData;

// Record of the "Ambiance" table (table 11, 88 bytes).
class SAmbiance : public QOv2Record
{
public:
    static constexpr int kSize = 88;
    static constexpr int kFlags = 6;
    static constexpr int kImages = 10;
    static constexpr int kName = 24;
    static constexpr int kNameWidth = 64;
    SAmbiance() : QOv2Record(kSize) {}
};

// Record of the "AmbianceAct" table (table 26, 20 bytes): what a scene does
// to one IO.
class SAmbianceAct : public QOv2Record
{
public:
    static constexpr int kSize = 20;
    SAmbianceAct() : QOv2Record(kSize) {}
};

// One scene of an atmosphere, defined over the atmosphere's IOs: item i says
// what the scene does to IO i. Owns its items.
class QAmbScene
{
    Q_DECLARE_TR_FUNCTIONS(QAmbScene)
public:
    static constexpr quint32 kSerialMark = 0xFB000000u;

    QAmbScene(SAmbiance *record, QAmbGroupObj *group, const QTextCodec *codec);
    virtual ~QAmbScene();
    virtual QString getNodeIcon(bool withState) const;

    QAmbGroupObj *getGroup() const { return m_group; }
    int getNumberOfIo() const;
    QBaseIo *getIo(int index) const;
    QList<QBaseIo *> getIoList() const;

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    quint8 getFlags() const { return m_flags; }
    quint16 getImage(int i) const;
    MyRoomObject *getRoom() const { return m_room; }
    void setRoom(MyRoomObject *room) { m_room = room; }
    int getOv2Offset() const { return m_ov2Offset; }
    void setOv2Offset(int offset) { m_ov2Offset = offset; }
    quint32 getSerial() const { return kSerialMark | quint32(m_ov2Offset); }

    QHash<QString, int> getConditionActions() const { return m_conditionActions; }

    int getNumberOfSceneItem() const { return m_items.size(); }
    MySceneItemData *getSceneItemData(int index) const;
    void setAmbianceData(int index, const MySceneItemData &item);
    void setAmbianceData(int index, const SAmbianceAct *record);
    void addSceneItem();
    void removeSceneItem(int index);

    // The embedded record, which the voice-assistant widgets edit in place.
    MyParamVoiceControl *getParamVoiceControl() { return &m_voiceControl; }
    const MyParamVoiceControl *getParamVoiceControl() const { return &m_voiceControl; }
    void setParamVoiceControl(const MyParamVoiceControl &v) { m_voiceControl = v; }

    QDataStream &serializeParam(QDataStream &s) const;
    QDataStream &deSerializeParam(QDataStream &s);

private:
    Q_DISABLE_COPY(QAmbScene)

    MyRoomObject *m_room = nullptr;
    QList<MySceneItemData *> m_items;
    quint8 m_flags = 0;
    quint16 m_images[4] = {118, 0, 0, 0};
    QAmbGroupObj *m_group = nullptr;
    QString m_name;
    int m_ov2Offset = 0;
    QHash<QString, int> m_conditionActions;
    MyParamVoiceControl m_voiceControl;
};

#endif // QAMBSCENE_H
