#include "mycontactform.h"
#include "ui_mycontactform.h"

#include <QGuiApplication>
#include <QDebug>
#include <QIcon>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include "IoObj/qgsmoutput.h"
#include "ModuleObj/qgsmmodule.h"
#include "filereader/ovtable.h"
#include "Widgets/mycheckboxdelegate.h"
#include "mainwindowdialogs.h"
#include "myphonelineeditdelegate.h"

namespace {

// The name cell's editor takes what a contact line of the file keeps.
class ContactNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            edit->setMaxLength(OvTextFields::kNameChars);
        return editor;
    }
};

enum Column { ColAccept = 0, ColPhone = 1, ColName = 2 };

void setAcceptCell(QStandardItemModel *model, int row, bool accepted)
{
    // the icon shows the state at opening; editing the value leaves it
    QStandardItem *cell = model->item(row, ColAccept);
    if (!cell) {
        cell = new QStandardItem;
        model->setItem(row, ColAccept, cell);
    }
    cell->setData(accepted, Qt::EditRole);
    cell->setIcon(QIcon(accepted ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed")));
}

} // namespace

MyContactForm::MyContactForm(QWidget *parent, QGsmModule *module, MainWindowDialogs *dialogs)
    : QDialog(parent), ui(new Ui::MyContactForm), m_module(module), m_dialogs(dialogs)
{
    ui->setupUi(this);
    if (!m_dialogs)
        m_dialogs = m_ownDialogs = new MessageBoxDialogs;
    if (!m_module) {
        m_dialogs->critical(this, tr("No GSM"), tr("Error no GSM module provided"));
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return;
    }
    fillTable();
}

MyContactForm::~MyContactForm()
{
    delete ui;
    delete m_ownDialogs;
}

void MyContactForm::fillTable()
{
    m_model = new QStandardItemModel(m_module->getContactCount(), 3, this);
    m_phoneDelegate = new MyPhoneLineEditDelegate(this);
    m_acceptDelegate = new MyCheckBoxDelegate(this, false);
    ui->tableViewGsmList->setModel(m_model);
    for (int i = 0; i < m_module->getContactCount(); ++i) {
        sContactItem *contact = m_module->getContact(i);
        m_rowContacts.append(contact);
        setAcceptCell(m_model, i, contact->accept != 0);
        m_model->setItem(i, ColPhone, new QStandardItem(contact->phoneNumber));
        m_model->setItem(i, ColName, new QStandardItem(contact->name));
    }
    ui->tableViewGsmList->setItemDelegateForColumn(ColAccept, m_acceptDelegate);
    ui->tableViewGsmList->setItemDelegateForColumn(ColPhone, m_phoneDelegate);
    ui->tableViewGsmList->setItemDelegateForColumn(ColName, new ContactNameDelegate(this));
    m_model->setHorizontalHeaderLabels({tr("Accept"), tr("Phone number"), tr("Name")});
    // the default column is narrower than its title and an international number
    ui->tableViewGsmList->resizeColumnToContents(ColPhone);
    m_selectedRow = -1;
}

int MyContactForm::firstSelectedRow() const
{
    const QItemSelectionModel *selection = ui->tableViewGsmList->selectionModel();
    if (!selection)
        return -1;
    const QModelIndexList cells = selection->selectedIndexes();
    return cells.isEmpty() ? -1 : cells.first().row();
}

void MyContactForm::on_pushButtonNew_clicked()
{
    if (!m_model)
        return;
    const int row = m_model->rowCount();
    m_model->appendRow({new QStandardItem(QStringLiteral("true")), new QStandardItem(QStringLiteral("+")),
                        new QStandardItem(tr("New contact"))});
    setAcceptCell(m_model, row, true);
}

void MyContactForm::on_pushButtonDelete_clicked()
{
    const int row = firstSelectedRow();
    if (row < 0)
        return;
    m_selectedRow = row;
    sContactItem *contact = m_rowContacts.value(row, nullptr);
    if (contact && m_module->isContactUsed(contact)) {
        // the SMS outputs that send to the contact, by name
        QStringList users;
        for (int i = 0; i < m_module->getGsmOutputCount(); ++i)
            if (const QGsmOutput *output = m_module->getGsmOutput(i); output && output->getContact() == contact)
                users << tr("SMS output \"%1\"").arg(output->getName());
        m_dialogs->information(nullptr, QGuiApplication::applicationDisplayName(),
                               tr("Contact is used in a link") + QLatin1Char('\n') + tr("Unable to delete")
                                   + QLatin1Char('\n') + users.join(QLatin1Char('\n')));
        return;
    }
    ui->tableViewGsmList->setRowHidden(row, true);
}

// The table is written back even when no cell is selected: the caller marks
// the installation modified on Ok, and the user's changes must not be lost
// only because nothing was picked.
void MyContactForm::on_buttonBox_accepted()
{
    if (!m_model)
        return;
    const int row = firstSelectedRow();
    m_selectedRow = writeBack(row);
    m_written = true;
}

int MyContactForm::positionAfterOk(int position) const
{
    if (!m_written)
        return position;
    sContactItem *contact = m_rowContacts.value(position, nullptr);
    if (!contact || ui->tableViewGsmList->isRowHidden(position))
        return -1;
    for (int i = 0; i < m_module->getContactCount(); ++i)
        if (m_module->getContact(i) == contact)
            return i;
    return -1;
}

int MyContactForm::writeBack(int selectedRow)
{
    int selectedPosition = -1;
    sContactItem *selectedContact = nullptr;
    QStringList refused;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        sContactItem *contact = m_rowContacts.value(row, nullptr);
        const bool accepted = m_model->index(row, ColAccept).data(Qt::EditRole).toBool();
        const QString phone = m_model->index(row, ColPhone).data(Qt::EditRole).toString();
        const QString name = m_model->index(row, ColName).data(Qt::EditRole).toString();
        if (ui->tableViewGsmList->isRowHidden(row)) {
            if (contact)
                m_module->deleteContact(contact);
            continue;
        }
        if (contact) {
            contact->accept = accepted ? 1 : 0;
            contact->phoneNumber = phone;
            contact->name = name;
            qDebug() << "Phone:" << phone;
            qDebug() << "Name: " << name;
            if (row == selectedRow)
                selectedContact = contact;
            continue;
        }
        // a new row left at its "+" is no contact
        if (phone.size() <= 1)
            continue;
        sContactItem added;
        added.phoneNumber = phone;
        added.accept = accepted ? 1 : 0;
        added.name = name;
        const bool taken = m_module->getContactByNumber(phone) != nullptr;
        if (!m_module->addContact(added)) {
            refused << (taken ? tr("%1 (%2): another contact has this number") : tr("%1 (%2): the number must start with +"))
                           .arg(name, phone);
            continue;
        }
        if (row == selectedRow)
            selectedContact = m_module->getContact(m_module->getContactCount() - 1);
    }
    if (!refused.isEmpty())
        m_dialogs->information(nullptr, QGuiApplication::applicationDisplayName(),
                               tr("These contacts were not added:") + QLatin1Char('\n')
                                   + refused.join(QLatin1Char('\n')));
    for (int i = 0; selectedContact && i < m_module->getContactCount(); ++i) {
        if (m_module->getContact(i) == selectedContact)
            selectedPosition = i;
    }
    return selectedPosition;
}
