#ifndef IMGLISTMODELITEM_H
#define IMGLISTMODELITEM_H

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QStringList>

#include <memory>

class ImgPictureReader;

// One image of the import list: a user image stored in the database, or an
// image file the user added. The file name of the QFile base is the source
// path; `fileName` answers the name alone.
class ImgListModelItem : public QFile {
public:
    enum State { Invalid = 0, Pending = 1, Ok = 2, Removed = 3 };

    // A stored image: its key, display name and stored path.
    ImgListModelItem(quint32 key, const QString &displayName, const QString &storedPath,
                     const QString &userImagesPath);
    // A file the user added. `reservedTargets` are the target paths of the
    // other new items of the same import, which its own must not take.
    ImgListModelItem(const QString &sourcePath, const QString &userImagesPath,
                     const QStringList &reservedTargets = QStringList());
    // An image file already in the user images folder: stored as it is, its
    // own path the target (no file is written for it).
    struct InFolder {};
    ImgListModelItem(const QString &filePath, const QString &userImagesPath, InFolder);

    QString fileName() const override;

    quint32 key() const { return m_key; }
    QString sourcePath() const { return QFile::fileName(); }
    QString targetPath() const { return m_targetPath; }
    QString displayName() const { return m_displayName; }
    QString initialName() const { return m_initialName; }
    int state() const { return m_state; }

    void setDisplayName(const QString &text);
    bool isInvalid() const { return m_state == Invalid; }
    bool isPending() const { return m_state == Pending; }
    bool isRemoved() const { return m_state == Removed; }
    bool isNew() const { return m_key == 0; }
    void markInvalid() { m_state = Invalid; }
    void markPending() { m_state = Pending; }
    void markRemoved() { m_state = Removed; }

    QString statusText() const;
    QIcon statusIcon() const;

    // The full image; null when it cannot be read or is larger than any
    // screen shows (see ImgPictureReader). `image` may be used on any
    // thread, `pixmap` and `thumbnail` on the GUI thread only.
    QImage image() const;
    QPixmap pixmap() const;
    // The image decoded at the size of the import's previews; `tooLarge`,
    // when given, gets the refusal of an image past the bound, or nothing.
    QPixmap thumbnail(QString *tooLarge = nullptr) const;
    // The image's size, invalid when it cannot be read.
    QSize imageSize() const;

    void checkSize();

    // The two write steps of the import; false when this item's part of the
    // import failed.
    bool writeToDatabase();
    bool writeFile();

    static QString defaultDisplayName(const QString &fileName);
    static QString makeUniqueTargetPath(const QString &candidate, const QString &userImagesPath,
                                        const QString &suffix, const QStringList &reserved = QStringList());

private:
    bool insertIntoDatabase();
    // The reader of the stored picture, or of the source file of a new item.
    std::unique_ptr<ImgPictureReader> pictureReader() const;

    quint32 m_key = 0;
    QString m_initialName;
    QString m_targetPath;
    int m_state = Pending;
    QString m_displayName;
    QString m_userImagesPath;
    quint32 m_insertedKey = 0;  // the row a new item got; kept apart so the item stays new
};

#endif // IMGLISTMODELITEM_H
