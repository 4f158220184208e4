#ifndef USERIMAGESSYNCHRONIZER_H
#define USERIMAGESSYNCHRONIZER_H

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "abstractprogresstask.h"

// Start-up task: the image files of the user images folder against the
// user images of the database, first by count, then by name and picture.
// A difference is asked by onTaskErrorTriggered and the task waits for
// handleActionError: QMessageBox::ApplyRole (8) makes the folder what the
// database holds, QMessageBox::DestructiveRole (2) makes the database's
// user images what the folder holds, any other answer changes nothing.
// The work runs on the worker thread, on a database connection of its own.
class UserImagesSynchronizer : public AbstractProgressTask {
    Q_OBJECT

public:
    // The program's database and user images folder.
    explicit UserImagesSynchronizer(const QString &title, QObject *parent = nullptr);
    // `userImagesPath` ends with its separator, as the program gives it.
    UserImagesSynchronizer(const QString &title, const QString &dbPath, const QString &userImagesPath,
                           QObject *parent = nullptr);

    void run() override;

    // The files the folder's user images are: the extensions the database takes.
    static QStringList imageFileFilters();

public slots:
    void handleActionError(int action);

private:
    struct StoredImage {
        quint32 id = 0;
        QString name;
        QString displayName;
        QByteArray blob;
        QString checksum;
    };

    bool readStoredImages(QList<StoredImage> &images) const;
    QStringList folderFiles() const;
    // Whether the folder's file `name` holds the stored picture.
    bool fileHolds(const QString &name, const StoredImage &image) const;
    QString difference(const QList<StoredImage> &images, const QStringList &files) const;
    void updateLocalFiles(const QList<StoredImage> &images);
    void updateDatabase(const QList<StoredImage> &images);

    QString m_dbPath;
    QString m_userImagesPath;
};

#endif // USERIMAGESSYNCHRONIZER_H
