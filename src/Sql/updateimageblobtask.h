#ifndef UPDATEIMAGEBLOBTASK_H
#define UPDATEIMAGEBLOBTASK_H

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QRunnable>
#include <QSize>
#include <QString>
#include <QWaitCondition>

// The stored form of one system image, computed on a pool thread.
struct OifDbImageBlob {
    quint32 imageId = 0;
    QSize size;
    int pixelDepth = 0;
    QByteArray blob;  // null when the image could not be decoded or encoded
};

// Hands the blobs of the pool threads to the one thread that writes them, so
// every write of the system-image step goes through one connection and can
// be batched in transactions. Its mutex is the step's one write lock.
class OifDbImageBlobQueue {
public:
    explicit OifDbImageBlobQueue(QMutex *mutex);
    void push(OifDbImageBlob blob);
    // The blobs ready so far; with `wait`, waits until there is at least one.
    QList<OifDbImageBlob> take(bool wait);

private:
    QMutex *m_mutex;
    QWaitCondition m_ready;
    QList<OifDbImageBlob> m_blobs;
};

// Decodes one system image file and encodes it again in the format of its
// suffix; the pool deletes the task after it has run.
class UpdateImageBlobTask : public QRunnable {
public:
    UpdateImageBlobTask(OifDbImageBlobQueue *queue, quint32 imageId, const QString &imagePath);
    void run() override;

private:
    OifDbImageBlobQueue *m_queue;
    quint32 m_imageId;
    QString m_imagePath;
};

#endif // UPDATEIMAGEBLOBTASK_H
