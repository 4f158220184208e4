/*
 * Shows a semicolon-separated table in a dialog and narrows it as the user types. The constructor
 * makes the columns first, then puts a sorting and filtering proxy between model and view, and
 * reads the file last, so the rows arrive in a model the view already follows. The search field
 * changes nothing but the proxy's filter; the rows themselves stay as loaded. One static array
 * supplies the headers and also decides how many fields of a line are used.
 */
#include "myversionsummaryform.h"

#include <QDebug>
#include <QFile>
#include <QIcon>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QVersionNumber>

#include "ui_myversionsummaryform.h"
#include "userprompts.h"

namespace {

struct VersionColumn {
    const char *icon;
    const char *title;
};

// In the order of the table's fields.
const VersionColumn kVersionColumns[] = {
    {":/Icons/ovicon", "Brisalto"},        {":/PrgIcons/OifFileIco", "OIF"},
    {":/Icons/Ohuv02", "OHUV02"},          {":/Icons/Ohuv04", "OHUV04"},
    {":/Icons/Ohuv03", "OHUV05"},          {":/Icons/OKVO0xInputIco", "OKVO05"},
    {":/Icons/Jyw01IcoOn", "OJYW02"},      {":/Icons/OKVO0xInputIco", "OKVO02"},
    {":/Icons/OKVO0xInputIco", "OKVO04"},  {":/Icons/DefaultIco", "OHUV01"},
};
constexpr int kVersionColumnCount = int(sizeof(kVersionColumns) / sizeof(kVersionColumns[0]));

// "30.09.03" shows as 30.9.3; a field without a leading number is empty.
QString versionCellText(const QByteArray &field)
{
    const int nul = field.indexOf('\0');
    const QString text = QString::fromLatin1(nul < 0 ? field : field.left(nul));
    // Parsing stops after the leading numeric segments, so the line end still hanging on a line's
    // last field is dropped: "2.01\r\n" gives "2.1".
    return QVersionNumber::fromString(text).toString();
}

} // namespace

MyVersionSummaryForm::MyVersionSummaryForm(QWidget *parent, UserPrompts *prompts, const QString &tablePath)
    : QDialog(parent),
      ui(new Ui::MyVersionSummaryForm),
      m_model(new QStandardItemModel(this)),
      m_proxy(new QSortFilterProxyModel(this))
{
    // Qt needs this call when resources are linked in from a static library, and it has to come
    // before anything in them is opened.
    Q_INIT_RESOURCE(utilsdata);
    ui->setupUi(this);
    // The columns exist before the proxy is asked to sort on the first.
    setHeaders();
    m_proxy->setSourceModel(m_model);
    // With -1 the filter looks at all columns, so a row stays when any of its cells matches.
    m_proxy->setFilterKeyColumn(-1);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setFilterWildcard(QStringLiteral("*"));
    m_proxy->setDynamicSortFilter(true);
    m_proxy->setRecursiveFilteringEnabled(true);
    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->sort(0, Qt::AscendingOrder);
    ui->tvVersions->setModel(m_proxy);

    // This fallback lives only until the constructor ends, so loadTable may use the reference but
    // not keep it.
    MessageBoxPrompts boxes;
    loadTable(tablePath, prompts ? *prompts : boxes);
}

MyVersionSummaryForm::~MyVersionSummaryForm()
{
    delete ui;
}

void MyVersionSummaryForm::setHeaders()
{
    for (int column = 0; column < kVersionColumnCount; ++column)
        m_model->setHorizontalHeaderItem(column, new QStandardItem(QIcon(QLatin1String(kVersionColumns[column].icon)),
                                                                   QLatin1String(kVersionColumns[column].title)));
}

void MyVersionSummaryForm::loadTable(const QString &path, UserPrompts &prompts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Unable to open" << file.fileName() << file.errorString();
        prompts.tell(this, QMessageBox::Critical, tr("Error"),
                     tr("Unable to open %1 (%2) !").arg(file.fileName(), file.errorString()));
        return;
    }
    file.readLine(); // the column names
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().split(';');
        QList<QStandardItem *> row;
        // The loop runs over the columns, not the fields: a short line is filled up with empty
        // cells and surplus fields are ignored.
        for (int column = 0; column < kVersionColumnCount; ++column) {
            auto *item = new QStandardItem(column < fields.size() ? versionCellText(fields.at(column)) : QString());
            item->setEditable(false);
            row << item;
        }
        // The model takes ownership of the items.
        m_model->appendRow(row);
    }
}

void MyVersionSummaryForm::on_leSearch_textChanged(const QString &text)
{
    // The text is taken literally, so "*" or "." are ordinary characters here; an empty text shows
    // all rows again.
    m_proxy->setFilterFixedString(text);
}

void MyVersionSummaryForm::on_buttonBox_accepted() { accept(); }
void MyVersionSummaryForm::on_buttonBox_rejected() { accept(); }
