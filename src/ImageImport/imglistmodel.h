#ifndef IMGLISTMODEL_H
#define IMGLISTMODEL_H

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include "imglistmodelitem.h"

// The image list of the import dialog: the stored user images, the files
// the user added, and the images taken out of the list. It owns its items
// and writes them in two passes (database, then files).
class ImgListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Loads the stored user images.
    explicit ImgListModel(const QString &userImagesPath, QObject *parent = nullptr);
    ~ImgListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const QList<ImgListModelItem *> &items() const { return m_items; }
    const QList<ImgListModelItem *> &removedItems() const { return m_removed; }
    ImgListModelItem *item(int row) const { return m_items.value(row, nullptr); }
    // Appends a new item for an image file and returns it.
    ImgListModelItem *addFile(const QString &path);
    void removeItem(int row);
    // Tells the views that an item of `row` changed.
    void itemChanged(int row);

    // Throws DuplicatedImage when one file is listed twice.
    void checkDuplicates() const;
    // Each pass answers the images whose part of it failed, by name.
    QStringList saveToDatabase();
    QStringList saveFiles();

    QString userImagesPath() const { return m_userImagesPath; }

private:
    QString m_userImagesPath;
    QList<ImgListModelItem *> m_items;
    QList<ImgListModelItem *> m_removed;
};

#endif // IMGLISTMODEL_H
