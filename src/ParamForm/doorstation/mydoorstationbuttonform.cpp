#include "mydoorstationbuttonform.h"
#include "ui_mydoorstationbuttonform.h"

MyDoorStationButtonForm::MyDoorStationButtonForm(QWidget *parent, quint16 index, QBaseIoDefs::TypeIo type,
                                                 const QString &name, const QString &userName,
                                                 const QString &password)
    : QWidget(parent), ui(new Ui::MyDoorStationButtonForm), m_index(index)
{
    ui->setupUi(this);
    ui->labelInputName->setText(QStringLiteral("%1").arg(QBaseIoDefs::getTypeIoText(type)));
    ui->lineEditInputName->setText(name);
    ui->lineEditUserName->setText(userName);
    ui->lineEditPassword->setText(password);
    ui->lineEditPassword->setEchoMode(QLineEdit::Password);
}

MyDoorStationButtonForm::~MyDoorStationButtonForm()
{
    delete ui;
}

QString MyDoorStationButtonForm::getName() const
{
    return ui->lineEditInputName->text().trimmed();
}

QString MyDoorStationButtonForm::getUserName() const
{
    return ui->lineEditUserName->text().trimmed();
}

QString MyDoorStationButtonForm::getPassword() const
{
    return ui->lineEditPassword->text().trimmed();
}

bool MyDoorStationButtonForm::isNameFilled() const
{
    return !ui->lineEditInputName->text().isEmpty();
}

bool MyDoorStationButtonForm::isCredentialMissing() const
{
    return ui->lineEditUserName->text().isEmpty() || ui->lineEditPassword->text().isEmpty();
}

void MyDoorStationButtonForm::cb_myDoorStationForm_showPasswords(bool show)
{
    ui->lineEditPassword->setEchoMode(show ? QLineEdit::Normal : QLineEdit::Password);
}
