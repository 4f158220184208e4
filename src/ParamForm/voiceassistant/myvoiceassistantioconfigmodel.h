#ifndef MYVOICEASSISTANTIOCONFIGMODEL_H
#define MYVOICEASSISTANTIOCONFIGMODEL_H

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QMap>
#include <QStyledItemDelegate>
#include <QVector>

#include "myvoiceassistantioconfig.h"

// The rows of the voice-assistant table as the user edits them: offered or
// not, device type, spoken name. Rows that differ from what was loaded are
// bold. Clearing the name disables a row; enabling a row that never had a
// name gives it the object's name. Nothing reaches the installation here.
class MyVoiceAssistantIoConfigModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColumnId, ColumnObject, ColumnEnabled, ColumnType, ColumnName, ColumnCount };

    MyVoiceAssistantIoConfigModel(QObject *parent, const QList<MyVoiceAssistantIoConfig> &rows);

    void setIoConfigList(const QList<MyVoiceAssistantIoConfig> &rows);
    // The rows by unique id, in id order, which groups them by IO type.
    QMap<qint64, MyVoiceAssistantIoConfig> getIoConfigHash() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool isRowModified(const QModelIndex &index) const;
    // The edits made in another model of the same objects, for each row that
    // was loaded here with the settings it was loaded with there: a row whose
    // object was changed in between keeps that later change.
    void takeEditsFrom(const MyVoiceAssistantIoConfigModel &earlier);

private:
    QVariant editValue(const MyVoiceAssistantIoConfig &row, int column) const;
    const QIcon &iconOf(const QString &path) const;

    // Rows in id order with what was loaded beside each: a view, its proxy's
    // sort and its column sizing ask for cells by row number, many times each.
    QVector<MyVoiceAssistantIoConfig> m_rows;
    QVector<MyParamVoiceControl> m_loaded;
    // Icons by resource path, made once: most rows share a few pictures.
    mutable QHash<QString, QIcon> m_icons;
    QFont m_normalFont;
    QFont m_boldFont;
};

// The device-type editor: only the types offered for the row's IO type,
// sorted by their text.
class MyComboVaTypeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit MyComboVaTypeDelegate(QObject *parent = nullptr) : QStyledItemDelegate(parent) {}
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
};

#endif // MYVOICEASSISTANTIOCONFIGMODEL_H
