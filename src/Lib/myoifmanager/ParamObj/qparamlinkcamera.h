#ifndef QPARAMLINKCAMERA_H
#define QPARAMLINKCAMERA_H

#include "ParamObj/qbaseparam.h"

class QCameraObj;

// The camera a camera link shows. The camera belongs to the installation or
// to its camera IO; the block only points at it.
class QParamLinkCamera : public QBaseParam
{
public:
    QParamLinkCamera();
    QParamLinkCamera(const QParamLinkCamera &other);
    QParamLinkCamera &operator=(const QParamLinkCamera &other);

    void setCamera(QCameraObj *camera) { m_camera = camera; }
    QCameraObj *getCamera() const { return m_camera; }

    bool operator==(const QParamLinkCamera &other) const { return m_camera == other.m_camera; }
    bool operator!=(const QParamLinkCamera &other) const { return !(*this == other); }

private:
    QCameraObj *m_camera = nullptr;
};

#endif // QPARAMLINKCAMERA_H
