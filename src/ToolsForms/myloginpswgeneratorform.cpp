#include "myloginpswgeneratorform.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QHash>
#include <QPushButton>

#include "myovftdi.h"
#include "ui_myloginpswgeneratorform.h"

MyLoginPswGeneratorForm::MyLoginPswGeneratorForm(QWidget *parent)
    : QDialog(parent), ui(new Ui::MyLoginPswGeneratorForm)
{
    ui->setupUi(this);
    // The first hash answers every later nonce: as secret as the password.
    ui->lineEditShaStage1->setEchoMode(QLineEdit::Password);
    ui->lineEditShaStage1->setContextMenuPolicy(Qt::NoContextMenu);
    // Return in a field generates the answer; it must not also close the
    // dialog through a default button.
    for (QAbstractButton *button : ui->buttonBox->buttons())
        if (auto *push = qobject_cast<QPushButton *>(button))
            push->setAutoDefault(false);
}

MyLoginPswGeneratorForm::~MyLoginPswGeneratorForm()
{
    clearSecrets();
    delete ui;
}

void MyLoginPswGeneratorForm::done(int result)
{
    clearSecrets();
    QDialog::done(result);
}

void MyLoginPswGeneratorForm::clearSecrets()
{
    ui->lineEditPassword->clear();
    ui->lineEditShaStage1->clear();
    ui->lineEditShaStage2->clear();
    ui->lineEditLoginPsw->clear();
}

// The reply looks like "INFO:REQUESTSALT:USERNAME=u:NONCE=n:SALT=s:INFO";
// anything else is ignored.
void MyLoginPswGeneratorForm::on_lineEditRequestSalt_textChanged(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() < 6 || parts.first() != QLatin1String("INFO") || parts.last() != QLatin1String("INFO")
        || parts.at(1) != QLatin1String("REQUESTSALT"))
        return;
    QHash<QString, QString> values;
    for (int i = 2; i < parts.size() - 1; ++i) {
        const QStringList pieces = parts.at(i).split(QLatin1Char('='), Qt::KeepEmptyParts);
        if (pieces.size() >= 2)
            values.insert(pieces.at(0), pieces.at(1));
    }
    const struct {
        const char *key;
        QLineEdit *field;
    } targets[] = {{"NONCE", ui->lineEditNonce}, {"SALT", ui->lineEditSalt}, {"USERNAME", ui->lineEditUsername}};
    for (const auto &target : targets) {
        const auto found = values.constFind(QLatin1String(target.key));
        if (found != values.constEnd())
            target.field->setText(found.value());
    }
    ui->lineEditPassword->setFocus();
}

void MyLoginPswGeneratorForm::on_pushButtonGenLoginPsw_clicked()
{
    const QString password = ui->lineEditPassword->text();
    const QString salt = ui->lineEditSalt->text();
    const QString nonce = ui->lineEditNonce->text();
    ui->lineEditShaStage1->setText(QString::fromLatin1(
        QCryptographicHash::hash((password + salt).toUtf8(), QCryptographicHash::Sha512).toHex()));
    // The same answer the program's own master link sends.
    const QString stage2 = QString::fromLatin1(MyOvFtdi::saltedLoginAnswer(password, salt, nonce));
    ui->lineEditShaStage2->setText(stage2);
    ui->lineEditLoginPsw->setText(QStringLiteral("LOGINPSW@%1:%2").arg(ui->lineEditUsername->text(), stage2));
    ui->lineEditLoginPsw->setCursorPosition(1);
}

void MyLoginPswGeneratorForm::on_pushButtonCopyCliplboard_clicked()
{
    QApplication::clipboard()->setText(ui->lineEditLoginPsw->text());
}

void MyLoginPswGeneratorForm::on_lineEditUsername_returnPressed() { ui->pushButtonGenLoginPsw->click(); }
void MyLoginPswGeneratorForm::on_lineEditPassword_returnPressed() { ui->pushButtonGenLoginPsw->click(); }
void MyLoginPswGeneratorForm::on_lineEditNonce_returnPressed() { ui->pushButtonGenLoginPsw->click(); }
void MyLoginPswGeneratorForm::on_lineEditSalt_returnPressed() { ui->pushButtonGenLoginPsw->click(); }
