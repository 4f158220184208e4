/*
 * Keeps a sorted snapshot of profile names and ids as list rows and answers the view's queries
 * from it. The snapshot fixes a row's place and id, while the name is looked up again by id on
 * request and the colour is worked out against the day model given to setCurrentProfileModel.
 * Setting that model announces nothing by itself, so the caller has to emit layoutChanged, and a
 * changed profile list needs refreshProfileList.
 */
#include "mytemperaturesensorprofilemodel.h"

#include <QColor>
#include <QImage>
#include <algorithm>

#include "myglobaldata.h"
#include "myoifmanager.h"
#include "mytemperatureprofilemodel.h"

MyTemperatureSensorProfileModel::MyTemperatureSensorProfileModel(MyOifManager *oif, QObject *parent)
    : QAbstractListModel(parent), m_oif(oif)
{
    refreshProfileList();
}

void MyTemperatureSensorProfileModel::refreshProfileList()
{
    if (!m_rows.isEmpty())
        removeRows(0, rowCount());
    QList<QPair<QString, int>> rows;
    if (m_oif)
        for (const auto &profile : m_oif->getGlobalData()->getTempProfileList())
            if (profile)
                rows.append({profile->getName(), profile->getId()});
    // Two profiles may share a name: each keeps its row, so either can be
    // given to a day.
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // An empty list would ask beginInsertRows for rows 0 to -1, which is not a valid range.
    if (rows.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, rows.size() - 1);
    m_rows = rows;
    endInsertRows();
}

QModelIndex MyTemperatureSensorProfileModel::getIndexOfProfile(const int &id) const
{
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row).second == id)
            return index(row, 0);
    return QModelIndex();
}

int MyTemperatureSensorProfileModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant MyTemperatureSensorProfileModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const int id = m_rows.at(index.row()).second;
    if (role == Qt::DisplayRole || role == Qt::UserRole) {
        QExplicitlySharedDataPointer<MyTempProfileItem> profile;
        if (!m_oif || !m_oif->getGlobalData()->getTempProfileById(profile, id))
            return QVariant();
        return role == Qt::DisplayRole ? QVariant(profile->getName()) : QVariant(id);
    }
    if (role != Qt::DecorationRole)
        return QVariant();
    if (!m_current)
        return QColor(Qt::white);
    const bool heating = id == m_current->getHeatingProfileId();
    const bool cooling = id == m_current->getCoolingProfileId();
    if (heating && cooling) {
        // Used for both on this day: the left 13 columns are blue for cooling, the right 13 red
        // for heating.
        QImage both(26, 26, QImage::Format_RGBA8888);
        for (int y = 0; y < 26; ++y)
            for (int x = 0; x < 26; ++x)
                both.setPixelColor(x, y, x < 13 ? QColor(0, 0, 255) : QColor(255, 0, 0));
        return both;
    }
    if (heating)
        return QColor(255, 0, 0);
    if (cooling)
        return QColor(0, 0, 255);
    return QColor(255, 255, 255);
}

bool MyTemperatureSensorProfileModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (row < 0 || row >= m_rows.size() || count <= 0)
        return false;
    // Clamps to the end of the list and gives the last row, inclusive: row 2 and count 5 in a list
    // of 4 give min(7, 4) - 1 = 3. erase wants the row after it, hence the + 1 below.
    const int last = qMin(row + count, m_rows.size()) - 1;
    beginRemoveRows(parent, row, last);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + last + 1);
    endRemoveRows();
    return true;
}
