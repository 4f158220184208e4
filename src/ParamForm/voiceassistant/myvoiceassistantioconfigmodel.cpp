/*
 * Keeps the rows of the voice-assistant table together with the settings they were loaded with,
 * serves them to views and applies edits to the rows' copies. m_rows and m_loaded run in parallel,
 * in ascending id order, and the code relies on equal positions meaning the same object. Editing
 * goes through setData, which links name and enabled state by calling itself for the neighbouring
 * cell. isRowModified compares the two lists to choose the font, and takeEditsFrom uses the same
 * comparison to find edits worth moving. The delegate at the end edits the device type with a
 * combo box.
 */
#include "myvoiceassistantioconfigmodel.h"

#include "IoObj/qbaseio.h"
#include "Tools/myovenum.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QIcon>
#include <QStandardItemModel>

#include <algorithm>


MyVoiceAssistantIoConfigModel::MyVoiceAssistantIoConfigModel(QObject *parent,
                                                             const QList<MyVoiceAssistantIoConfig> &rows)
    : QAbstractTableModel(parent), m_normalFont(QApplication::font()), m_boldFont(QApplication::font())
{
    m_normalFont.setWeight(QFont::Normal);
    m_boldFont.setWeight(QFont::Bold);
    setIoConfigList(rows);
}

// Merges instead of replacing: with ids 5 and 9 present, loading 7 and 9 gives 5, 7, 9. Row 5
// keeps its edits and its loaded settings, while row 9 takes both from the new list, so earlier
// edits to it are dropped. If an id occurs twice in the new list, the last one wins.
void MyVoiceAssistantIoConfigModel::setIoConfigList(const QList<MyVoiceAssistantIoConfig> &rows)
{
    emit layoutAboutToBeChanged();
    // A row of an id already there replaces it; the rows stay in id order.
    QMap<qint64, QPair<MyVoiceAssistantIoConfig, MyParamVoiceControl>> byId;
    for (int i = 0; i < m_rows.size(); ++i)
        byId.insert(m_rows.at(i).getUniqueId(), qMakePair(m_rows.at(i), m_loaded.at(i)));
    for (const MyVoiceAssistantIoConfig &row : rows)
        byId.insert(row.getUniqueId(), qMakePair(row, row.getParamVoiceControl()));
    m_rows.clear();
    m_loaded.clear();
    m_rows.reserve(byId.size());
    m_loaded.reserve(byId.size());
    // A QMap is walked in ascending key order. Filling both lists in the same pass keeps them
    // aligned and sorted, as the binary search in takeEditsFrom needs.
    for (const auto &entry : byId) {
        m_rows.append(entry.first);
        m_loaded.append(entry.second);
    }
    emit layoutChanged();
}

QMap<qint64, MyVoiceAssistantIoConfig> MyVoiceAssistantIoConfigModel::getIoConfigHash() const
{
    QMap<qint64, MyVoiceAssistantIoConfig> rows;
    for (const MyVoiceAssistantIoConfig &row : m_rows)
        rows.insert(row.getUniqueId(), row);
    return rows;
}

// The returned reference points into the hash and may not survive a later insertion, so use or
// copy it at once, as data() does.
const QIcon &MyVoiceAssistantIoConfigModel::iconOf(const QString &path) const
{
    auto it = m_icons.find(path);
    if (it == m_icons.end())
        it = m_icons.insert(path, QIcon(path));
    return *it;
}

int MyVoiceAssistantIoConfigModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : m_rows.size();
}

int MyVoiceAssistantIoConfigModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// These are the raw values, not the shown texts. setData compares new input with them to detect a
// change, and the type editor uses them to select its entry.
QVariant MyVoiceAssistantIoConfigModel::editValue(const MyVoiceAssistantIoConfig &row, int column) const
{
    const MyParamVoiceControl &param = row.getParamVoiceControl();
    switch (column) {
    case ColumnEnabled:
        return param.isEnabled();
    case ColumnType:
        return param.getType();
    case ColumnName:
        return param.getName();
    default:
        return QVariant();
    }
}

QVariant MyVoiceAssistantIoConfigModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const MyVoiceAssistantIoConfig &row = m_rows.at(index.row());
    const MyParamVoiceControl &param = row.getParamVoiceControl();
    const int column = index.column();
    // The answer depends on the row alone, so one changed setting makes every cell of that row
    // bold.
    if (role == Qt::FontRole)
        return isRowModified(index) ? m_boldFont : m_normalFont;
    if (role == Qt::EditRole)
        return editValue(row, column);
    // Passes the IO type to the combo delegate, which needs it to list the matching device types.
    if (role == Qt::UserRole && column == ColumnType)
        return row.getIoType();
    if (role == Qt::TextAlignmentRole) {
        if (column == ColumnObject || column == ColumnName)
            return int(Qt::AlignVCenter);
        if (column == ColumnEnabled || column == ColumnType)
            return int(Qt::AlignCenter);
        return QVariant();
    }
    if (role == Qt::DecorationRole) {
        if (column == ColumnObject)
            return iconOf(row.getAbstractObject().getNodeIcon());
        if (column == ColumnEnabled)
            return iconOf(param.isEnabled() ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed"));
        return QVariant();
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (column) {
    case ColumnId:
        // Returned as a number so that a proxy sorts by value and not by text, where 10 would come
        // before 9. For ids from 0 up this agrees with the order of m_rows; an id of -1 would
        // become 18446744073709551615 and sort last.
        return quint64(row.getUniqueId());
    case ColumnObject:
        return row.getAbstractObject().getNodeText();
    case ColumnEnabled:
        return param.isEnabled() ? tr("Enabled") : tr("Disabled");
    case ColumnType:
        return MyOvEnum::getVoiceAssistantTypeString(param.getType());
    case ColumnName:
        return param.getName();
    default:
        return QVariant();
    }
}

QVariant MyVoiceAssistantIoConfigModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The id column and the vertical header get no text. The table also uses these titles as the
    // entries of its search-column box.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case ColumnObject:
        return QStringLiteral("Orvanta");
    case ColumnEnabled:
        return tr("Enabled");
    case ColumnType:
        return tr("Type");
    case ColumnName:
        return QStringLiteral("Name for voice assistant");
    default:
        return QVariant();
    }
}

Qt::ItemFlags MyVoiceAssistantIoConfigModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = QAbstractTableModel::flags(index) & ~Qt::ItemIsUserCheckable;
    if (index.column() == ColumnEnabled || index.column() == ColumnType || index.column() == ColumnName)
        f |= Qt::ItemIsEditable;
    return f;
}

bool MyVoiceAssistantIoConfigModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_rows.size())
        return false;
    // Besides skipping edits that change nothing, this ends the nested calls below: clearing the
    // name of a row that is already disabled asks for "disabled" again and returns here.
    if (data(index, Qt::EditRole) == value)
        return false;
    MyVoiceAssistantIoConfig &row = m_rows[index.row()];
    MyParamVoiceControl param = row.getParamVoiceControl();
    switch (index.column()) {
    case ColumnType: {
        bool ok = false;
        // a type the assistant does not know becomes "none", then the row's default
        param.setType(MyOvEnum::validateVoiceAssistantType(quint8(value.toInt() & 0xFF), &ok));
        row.setParamVoiceControl(param);
        break;
    }
    case ColumnName:
        param.setName(value.toString());
        // Stored before the nested call, because that call takes its own copy of the row's
        // settings. For the same reason param must not be stored again afterwards, or it would
        // undo what the nested call wrote.
        row.setParamVoiceControl(param);
        if (param.getName().isEmpty())
            setData(index.siblingAtColumn(ColumnEnabled), false, Qt::EditRole);
        break;
    case ColumnEnabled: {
        param.setEnabled(value.toBool());
        row.setParamVoiceControl(param);
        // Looks at the loaded name, not the current one. A row loaded as "Lamp" whose name was
        // then cleared can be enabled again without getting a name filled in. A row loaded without
        // a name, for an IO called "Kitchen", becomes "Kitchen" when enabled.
        const bool neverNamed = m_loaded.at(index.row()).getName().isEmpty();
        if (neverNamed && param.isEnabled() && param.getName().isEmpty()) {
            const MyAbstractObject &object = row.getAbstractObject();
            const QString name = object.getType() == MyAbstractObject::KindIo && object.getIo()
                                     ? object.getIo()->getName()
                                     : object.getNodeText();
            setData(index.siblingAtColumn(ColumnName), name, Qt::EditRole);
        }
        break;
    }
    default:
        break;
    }
    emit dataChanged(index, index, {Qt::FontRole});
    return true;
}

bool MyVoiceAssistantIoConfigModel::isRowModified(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return false;
    // The settings are compared as a whole, so putting the old values back by hand makes the row
    // count as unmodified again.
    return !(m_rows.at(index.row()).getParamVoiceControl() == m_loaded.at(index.row()));
}

void MyVoiceAssistantIoConfigModel::takeEditsFrom(const MyVoiceAssistantIoConfigModel &earlier)
{
    for (int i = 0; i < earlier.m_rows.size(); ++i) {
        const MyParamVoiceControl &edited = earlier.m_rows.at(i).getParamVoiceControl();
        // Rows that were not edited in the other model have nothing to hand over.
        if (edited == earlier.m_loaded.at(i))
            continue;
        // both tables are in id order
        const qint64 id = earlier.m_rows.at(i).getUniqueId();
        const auto it = std::lower_bound(m_rows.cbegin(), m_rows.cend(), id,
                                         [](const MyVoiceAssistantIoConfig &row, qint64 key) {
                                             return row.getUniqueId() < key;
                                         });
        // lower_bound gives the first id that is not smaller, which need not be the one sought:
        // among 3, 7 and 9, a search for 8 lands on 9. Such a row is skipped.
        if (it == m_rows.cend() || it->getUniqueId() != id)
            continue;
        // Turned into a row number before the write below, since non-const access to a shared
        // QVector may detach it and invalidate the iterator.
        const int row = int(it - m_rows.cbegin());
        if (!(m_loaded.at(row) == earlier.m_loaded.at(i)))
            continue;
        // m_loaded stays as it is, so the row still counts as modified here. If both models loaded
        // "Lamp" and the other was edited to "Desk lamp", this row becomes "Desk lamp" beside a
        // loaded "Lamp".
        m_rows[row].setParamVoiceControl(edited);
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
}

// ---- device-type editor ------------------------------------------------------

QWidget *MyComboVaTypeDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    auto *combo = new QComboBox(parent);
    const auto ioType = QBaseIoDefs::TypeIo(index.data(Qt::UserRole).toInt());
    for (int type : MyVoiceAssistantIoConfig::getCompatibleVoiceTypes(ioType)) {
        // The type number travels as the entry's data, because sorting by text below breaks any
        // link between an entry's position and its type.
        combo->addItem(QIcon(), MyOvEnum::getVoiceAssistantTypeString(type), type);
        combo->setItemData(combo->count() - 1, int(option.decorationAlignment), Qt::TextAlignmentRole);
    }
    combo->model()->sort(0);
    return combo;
}

void MyComboVaTypeDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // findData returns -1 for a type that is not in the list, which leaves the combo box without a
    // current entry; setModelData relies on that.
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        combo->setCurrentIndex(combo->findData(index.data(Qt::EditRole).toInt()));
}

void MyComboVaTypeDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // a stored type the row's IO is not offered opens with no entry: left
    // so, the installer chose nothing and the type stays
    auto *combo = qobject_cast<QComboBox *>(editor);
    // Without the index test, an empty selection would pass an invalid QVariant, which setData
    // would read as type 0 in place of the stored one.
    if (combo && combo->currentIndex() >= 0)
        model->setData(index, combo->currentData(), Qt::EditRole);
}

void MyComboVaTypeDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                 const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
