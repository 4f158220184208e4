/*
 * Asks for a user name and password and lets OK through only while both are filled in. Each text
 * change runs isValid again for the OK button, and accepting writes the pair into the shared item
 * before the dialog closes.
 */
#include "mydoorstationbuttonlogindialog.h"
#include "ui_mydoorstationbuttonlogindialog.h"

#include <QPushButton>

#include "containers/mydoorstationitems/mydoorstationitem.h"

MyDoorStationButtonLoginDialog::MyDoorStationButtonLoginDialog(QWidget *parent,
                                                               QSharedPointer<MyDoorStationItem> doorStationItem)
    : QDialog(parent), ui(new Ui::MyDoorStationButtonLoginDialog), m_doorStationItem(doorStationItem)
{
    // The slots are connected by name; the box's own signals end the dialog
    // only through them, so OK stores the credentials first.
    ui->setupUi(this);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    // Without an item the fields are not prefilled, and OK only closes the dialog.
    if (m_doorStationItem) {
        ui->lineEditUsername->setText(m_doorStationItem->getUser(0));
        ui->lineEditPassword->setText(m_doorStationItem->getPassword(0));
    }
    // setText signals only when the text really changes, so the button is set once here from
    // whatever the fields now hold.
    updateOkButton();
}

MyDoorStationButtonLoginDialog::~MyDoorStationButtonLoginDialog()
{
    delete ui;
}

// Blanks at either end are dropped: " bob " gives "bob", and a field of spaces alone counts as
// empty in isValid.
QString MyDoorStationButtonLoginDialog::getUserName() const
{
    return ui->lineEditUsername->text().trimmed();
}

QString MyDoorStationButtonLoginDialog::getPassword() const
{
    return ui->lineEditPassword->text().trimmed();
}

bool MyDoorStationButtonLoginDialog::isValid() const
{
    return !getUserName().isEmpty() && !getPassword().isEmpty();
}

void MyDoorStationButtonLoginDialog::updateOkButton()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(isValid());
}

void MyDoorStationButtonLoginDialog::on_lineEditUsername_textChanged(const QString &)
{
    updateOkButton();
}

void MyDoorStationButtonLoginDialog::on_lineEditPassword_textChanged(const QString &)
{
    updateOkButton();
}

void MyDoorStationButtonLoginDialog::on_buttonBox_accepted()
{
    if (m_doorStationItem)
        m_doorStationItem->setUsers({MyDoorStationItem::User(getUserName(), getPassword())});
    accept();
}

void MyDoorStationButtonLoginDialog::on_buttonBox_rejected()
{
    reject();
}
