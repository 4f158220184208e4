#include "imglistmodel.h"

#include <QBrush>
#include <QColor>
#include <QSqlQuery>

#include "imglistmodelexception.h"
#include "oifdbimagesmanager.h"

ImgListModel::ImgListModel(const QString &userImagesPath, QObject *parent)
    : QAbstractTableModel(parent)
    , m_userImagesPath(userImagesPath)
{
    OifDbImagesManager manager;
    QSqlQuery query = manager.selectUserImages();
    while (query.next()) {
        m_items.append(new ImgListModelItem(query.value(OifDbImagesManager::ColumnId).toUInt(),
                                            query.value(OifDbImagesManager::ColumnDisplayName).toString(),
                                            query.value(OifDbImagesManager::ColumnPath).toString(),
                                            m_userImagesPath));
    }
}

ImgListModel::~ImgListModel()
{
    qDeleteAll(m_items);
    qDeleteAll(m_removed);
}

int ImgListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

int ImgListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ImgListModel::data(const QModelIndex &index, int role) const
{
    const ImgListModelItem *entry = item(index.row());
    if (!index.isValid() || !entry)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 0)
            return entry->statusText();
        if (index.column() == 1)
            return entry->displayName();
        if (index.column() == 2)
            return entry->sourcePath();
        return QVariant();
    case Qt::DecorationRole:
        return index.column() == 0 ? QVariant(entry->statusIcon()) : QVariant();
    case Qt::ForegroundRole:
        return entry->isInvalid() ? QVariant(QBrush(QColor(255, 0, 0))) : QVariant();
    default:
        return QVariant();
    }
}

QVariant ImgListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return tr("Status");
    case 1:
        return tr("Display name");
    case 2:
        return tr("File location");
    default:
        return QVariant();
    }
}

ImgListModelItem *ImgListModel::addFile(const QString &path)
{
    // New items of one import must not share a target: the later one takes
    // the time-stamped name, as it would for a file already in the folder.
    QStringList reserved;
    for (const ImgListModelItem *entry : qAsConst(m_items)) {
        if (entry->isNew())
            reserved << entry->targetPath();
    }
    auto *entry = new ImgListModelItem(path, m_userImagesPath, reserved);
    beginInsertRows(QModelIndex(), m_items.size(), m_items.size());
    m_items.append(entry);
    endInsertRows();
    return entry;
}

void ImgListModel::removeItem(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    ImgListModelItem *entry = m_items.takeAt(row);
    endRemoveRows();
    entry->markRemoved();
    m_removed.append(entry);
}

void ImgListModel::itemChanged(int row)
{
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ImgListModel::checkDuplicates() const
{
    for (int i = 0; i < m_items.size(); ++i) {
        for (int j = 0; j < i; ++j) {
            if (m_items.at(i)->sourcePath() == m_items.at(j)->sourcePath())
                throw DuplicatedImage;
        }
    }
}

namespace {
QStringList runPass(const QList<ImgListModelItem *> &visible, const QList<ImgListModelItem *> &removed,
                    bool (ImgListModelItem::*step)())
{
    QStringList failed;
    for (const QList<ImgListModelItem *> *list : {&visible, &removed}) {
        for (ImgListModelItem *entry : *list) {
            if (!(entry->*step)())
                failed << entry->fileName();
        }
    }
    return failed;
}
} // namespace

QStringList ImgListModel::saveToDatabase()
{
    return runPass(m_items, m_removed, &ImgListModelItem::writeToDatabase);
}

QStringList ImgListModel::saveFiles()
{
    return runPass(m_items, m_removed, &ImgListModelItem::writeFile);
}
