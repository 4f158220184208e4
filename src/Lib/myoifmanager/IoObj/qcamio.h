#ifndef QCAMIO_H
#define QCAMIO_H

#include "IoObj/qbaseio.h"
#include "IoObj/qcameraobj.h"

class MyDoorBirdItem;

// The camera IO of a door-station module: an IO that embeds the station's
// camera. The IO and its camera keep one name.
class QCamIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QCamIo)
public:
    QCamIo(QBaseModule *module, quint8 index, const QCameraObj &camera);

    void setName(const QString &name) override;
    bool fillParamFromStruct(TIn *record, const QTextCodec *codec) override;
    bool setParamOv2Offset(int offset) override;
    bool getParamOv2Offset(int &offset) const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    QCameraObj *getCameraObj() { return &m_camera; }
    const QCameraObj *getCameraObj() const { return &m_camera; }
    int getStatus() const { return m_status; }
    bool setStatus(const int &status)
    {
        m_status = status;
        return true;
    }
    // Takes the video URL a DoorBird station gives; false when it is the one
    // the camera already has.
    bool updateCameraObj(const MyDoorBirdItem &station);

private:
    int m_paramOv2Offset = 0;
    QCameraObj m_camera;
    int m_status = 0;

protected:
    ~QCamIo() override;
};

#endif // QCAMIO_H
