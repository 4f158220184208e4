#include "myoifmanager.h"

#include "IoObj/qcamio.h"
#include "ModuleObj/qbasemodule.h"

QList<QCamIo *> MyOifManager::getCamIoList() const
{
    QList<QCamIo *> cameras;
    for (QBaseModule *module : getModuleList()) {
        if (!module)
            continue;
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            if (io && io->getTypeIo() == QBaseIoDefs::TypeIo(14))
                if (auto *camera = dynamic_cast<QCamIo *>(io))
                    cameras << camera;
        }
    }
    return cameras;
}

void MyOifManager::setCameraList(const QList<QCameraObj *> &cameras)
{
    for (QCameraObj *old : qAsConst(m_cameras))
        if (!cameras.contains(old) && !old->getCamIo())
            delete old;
    m_cameras.clear();
    for (QCameraObj *camera : cameras)
        appendCamera(camera);
}
