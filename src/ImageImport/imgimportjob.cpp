#include "imgimportjob.h"

#include <QDebug>

#include "imglistmodel.h"
#include "oifdbconnector.h"

ImgImportJob::ImgImportJob(ImgListModel *model)
    : m_model(model)
{
}

ImgImportJob::~ImgImportJob()
{
    delete m_model;
}

void ImgImportJob::run()
{
    if (!m_model)
        return;
    m_failed = m_model->saveToDatabase();
    for (const QString &name : m_model->saveFiles()) {
        if (!m_failed.contains(name))
            m_failed << name;
    }
    delete m_model;
    m_model = nullptr;
    // A pool thread keeps its connection until it ends; close it now so the
    // write-ahead log is checkpointed.
    OifDbConnector::getInstance()->close();
    if (m_failed.isEmpty())
        qInfo() << "Image import done";
    else
        qWarning() << "Image import failed for:" << m_failed;
}
