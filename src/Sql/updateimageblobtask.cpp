/*
 * Carries encoded images from pool threads to a writer: run() decodes and encodes outside the
 * lock, push() appends under the shared mutex, and take() empties the list in one go.
 */
#include "updateimageblobtask.h"

#include <QFileInfo>
#include <QImage>

#include "oifdbimagesmanager.h"

OifDbImageBlobQueue::OifDbImageBlobQueue(QMutex *mutex)
    : m_mutex(mutex)
{
}

void OifDbImageBlobQueue::push(OifDbImageBlob blob)
{
    QMutexLocker lock(m_mutex);
    m_blobs.append(std::move(blob));
    m_ready.wakeAll();
}

QList<OifDbImageBlob> OifDbImageBlobQueue::take(bool wait)
{
    QMutexLocker lock(m_mutex);
    // The wait releases the mutex so that push() can get in; the loop checks again because a
    // wake-up may find the list empty.
    while (wait && m_blobs.isEmpty())
        m_ready.wait(m_mutex);
    QList<OifDbImageBlob> ready;
    ready.swap(m_blobs);
    return ready;
}

UpdateImageBlobTask::UpdateImageBlobTask(OifDbImageBlobQueue *queue, quint32 imageId,
                                         const QString &imagePath)
    : m_queue(queue)
    , m_imageId(imageId)
    , m_imagePath(imagePath)
{
}

void UpdateImageBlobTask::run()
{
    // QImage may be used outside the GUI thread, QPixmap may not.
    const QImage image(m_imagePath);
    // An image that fails to decode is pushed too, so each run yields one result.
    OifDbImageBlob result;
    result.imageId = m_imageId;
    result.size = image.size();
    result.pixelDepth = image.depth();
    result.blob = OifDbImagesManager::getBlobFromImage(image, QFileInfo(m_imagePath).suffix().toUpper());
    m_queue->push(std::move(result));
}
