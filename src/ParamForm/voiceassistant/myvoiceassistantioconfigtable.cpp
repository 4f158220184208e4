#include "myvoiceassistantioconfigtable.h"
#include "ui_myvoiceassistantioconfigtable.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>

#include "Widgets/mycheckboxdelegate.h"
#include "mydocshelper.h"

using Model = MyVoiceAssistantIoConfigModel;

MyVoiceAssistantIoConfigTable::MyVoiceAssistantIoConfigTable(QWidget *parent)
    : QWidget(parent),
      m_model(new Model(this, {})),
      m_proxy(new QSortFilterProxyModel(this)),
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
    // one opening of the enabled cell's editor turns the row on or off
    ui->tableView->setItemDelegateForColumn(Model::ColumnEnabled, new MyCheckBoxDelegate(this, true));
    ui->tableView->setItemDelegateForColumn(Model::ColumnType, new MyComboVaTypeDelegate(this));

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

void MyVoiceAssistantIoConfigTable::on_leFilter_textChanged(const QString &text)
{
    m_proxy->setFilterFixedString(text);
}

void MyVoiceAssistantIoConfigTable::on_cbFilterType_currentIndexChanged(int index)
{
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
