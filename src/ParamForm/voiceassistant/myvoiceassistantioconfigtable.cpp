#include "myvoiceassistantioconfigtable.h"
#include "ui_myvoiceassistantioconfigtable.h"

#include <QHash>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStyle>

#include "Widgets/mycheckboxdelegate.h"
#include "mydocshelper.h"

using Model = MyVoiceAssistantIoConfigModel;

namespace {

// What the size of a cell depends on once the delegate has read it from the
// model: its text, font, picture size and layout; the cell's width only when
// its text wraps.
struct CellLook {
    explicit CellLook(const QStyleOptionViewItem &option)
        : text(option.text), font(option.font), decoration(option.decorationSize), features(int(option.features)),
          position(int(option.decorationPosition)), direction(int(option.direction)),
          wrapWidth(option.features & QStyleOptionViewItem::WrapText ? option.rect.width() : -1),
          style(option.widget ? option.widget->style() : nullptr)
    {
    }
    bool operator==(const CellLook &other) const
    {
        return text == other.text && font == other.font && decoration == other.decoration
            && features == other.features && position == other.position && direction == other.direction
            && wrapWidth == other.wrapWidth && style == other.style;
    }

    QString text;
    QFont font;
    QSize decoration;
    int features;
    int position;
    int direction;
    int wrapWidth;
    const QStyle *style;
};

uint qHash(const CellLook &look, uint seed = 0)
{
    return ::qHash(look.text, seed) ^ ::qHash(look.font, seed) ^ ::qHash(look.decoration.width() * 31 + look.features, seed);
}

// The columns size themselves to their contents: at each layout pass the
// view asks the delegate for the size of up to a thousand cells of each
// column, and laying out their texts is most of the time the dialog takes
// to open on a large installation. Most cells repeat a look ("Enabled", a
// device type) and the passes ask for the same cells again, so each look is
// measured once; a cell that turns bold or gets another text is a new look.
template <typename Delegate> class MeasureOnceDelegate : public Delegate
{
public:
    using Delegate::Delegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QVariant given = index.data(Qt::SizeHintRole);
        if (given.isValid())
            return qvariant_cast<QSize>(given);
        QStyleOptionViewItem shown = option;
        this->initStyleOption(&shown, index);
        const CellLook look(shown);
        auto it = m_sizes.constFind(look);
        if (it == m_sizes.constEnd())
            it = m_sizes.insert(look, Delegate::sizeHint(option, index));
        return *it;
    }

private:
    mutable QHash<CellLook, QSize> m_sizes;
};

// Until the installer searches, the filter is the wildcard that every text
// matches: each row is accepted without matching its texts one by one.
class SearchProxy : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override
    {
        const QRegExp filter = filterRegExp();
        if (filter.patternSyntax() == QRegExp::Wildcard && filter.pattern() == QLatin1String("*"))
            return true;
        return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    }
};

} // namespace

MyVoiceAssistantIoConfigTable::MyVoiceAssistantIoConfigTable(QWidget *parent)
    : QWidget(parent),
      m_model(new Model(this, {})),
      m_proxy(new SearchProxy(this)),
      ui(new Ui::MyVoiceAssistantIoConfigTable)
{
    m_proxy->setSourceModel(m_model);
    m_proxy->setFilterKeyColumn(Model::ColumnId);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setFilterWildcard(QStringLiteral("*"));
    m_proxy->setDynamicSortFilter(true);
    m_proxy->setRecursiveFilteringEnabled(true);

    ui->setupUi(this);
    QHeaderView *header = ui->tableView->horizontalHeader();
    header->setTextElideMode(Qt::ElideMiddle);
    ui->tableView->setModel(m_proxy);
    sortById();
    ui->tableView->setColumnHidden(Model::ColumnId, true);
    ui->tableView->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->tableView->setItemDelegate(new MeasureOnceDelegate<QStyledItemDelegate>(this));
    // Every cell the current cell passes opens its editor (a click, the
    // arrow keys, Tab, a search that hides the row): the enabled box shows
    // the row's own state, so only a click on the box switches it.
    ui->tableView->setItemDelegateForColumn(Model::ColumnEnabled, new MeasureOnceDelegate<MyCheckBoxDelegate>(this, false));
    ui->tableView->setItemDelegateForColumn(Model::ColumnType, new MeasureOnceDelegate<MyComboVaTypeDelegate>(this));

    ui->cbFilterType->addItem(
        //: This term is used to tell to search the word in all columns of the table
        tr("Everywhere"), -1);
    for (int column : {int(Model::ColumnObject), int(Model::ColumnType), int(Model::ColumnName)})
        ui->cbFilterType->addItem(m_model->headerData(column, Qt::Horizontal).toString(), column);
    ui->leFilter->setPlaceholderText(tr("Search"));
}

MyVoiceAssistantIoConfigTable::~MyVoiceAssistantIoConfigTable()
{
    delete ui;
}

void MyVoiceAssistantIoConfigTable::sortById()
{
    m_proxy->sort(Model::ColumnId, Qt::AscendingOrder);
    ui->tableView->horizontalHeader()->setSortIndicator(m_proxy->sortColumn(), m_proxy->sortOrder());
}

// A search that hides the current row would make a neighbour current and
// open its editor, which takes the focus, and the next letters, from the
// search box: the search starts with no current cell.
void MyVoiceAssistantIoConfigTable::leaveCurrentCell()
{
    ui->tableView->setCurrentIndex(QModelIndex());
}

void MyVoiceAssistantIoConfigTable::on_leFilter_textChanged(const QString &text)
{
    leaveCurrentCell();
    m_proxy->setFilterFixedString(text);
}

void MyVoiceAssistantIoConfigTable::on_cbFilterType_currentIndexChanged(int index)
{
    leaveCurrentCell();
    m_proxy->setFilterKeyColumn(ui->cbFilterType->itemData(index).toInt());
}

// The id's top bits are the IO type: id order groups the rows by type, then
// by module, then by IO index.
void MyVoiceAssistantIoConfigTable::on_pbSortId_clicked()
{
    sortById();
}

void MyVoiceAssistantIoConfigTable::on_buttonBoxCloudVoice_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::DocCloudVoice);
}
