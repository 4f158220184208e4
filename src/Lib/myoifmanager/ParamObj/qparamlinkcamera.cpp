/*
 * Tags each block as a camera link and copies only the camera pointer, so an original and its
 * copies refer to the same camera object.
 */
#include "ParamObj/qparamlinkcamera.h"

QParamLinkCamera::QParamLinkCamera()
{
    setParamType(PcParamLinkCamera);
    setParamTypeOv2(TableParam16);
}

QParamLinkCamera::QParamLinkCamera(const QParamLinkCamera &other) : QBaseParam(other), m_camera(other.m_camera)
{
    setParamType(PcParamLinkCamera);
    setParamTypeOv2(TableParam16);
}

QParamLinkCamera &QParamLinkCamera::operator=(const QParamLinkCamera &other)
{
    QBaseParam::operator=(other);
    m_camera = other.m_camera;
    return *this;
}
