// The accounts of the network gateway: added, edited and removed in the
// device itself by the dialog's account tasks.
#include "ojyw01form.h"
#include "ui_ojyw01form.h"


#include "ojyw01accounteditor.h"
#include "paramformprompts.h"

namespace {
bool ojyw01formAccountsIsLatin1(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}
} // namespace

bool ojyw01form::editAccount(QString &user, QString &password, int &service, MyAceItem &account)
{
    ParamFormPrompts &prompts = ParamFormPrompts::current();
    Ojyw01AccountEditor editor(this, user, password, service);
    for (;;) {
        if (editor.exec() != QDialog::Accepted)
            return false;
        if (editor.user().isEmpty()) {
            prompts.critical(this, tr("Error"), tr("You must specify a username !"));
            continue;
        }
        // The module takes the password as Latin-1 bytes: another character
        // would become "?" and the account could not be reached.
        if (!ojyw01formAccountsIsLatin1(editor.password())) {
            prompts.critical(this, tr("Error"),
                             tr("The password may only hold characters of the Latin-1 set (Western European)."));
            continue;
        }
        if (editor.password().isEmpty()) {
            // An account that controls the installation needs a password.
            if (editor.controlsInstallation()) {
                prompts.critical(this, tr("Error"),
                                 tr("A user allowed to control the installation needs a password."));
                continue;
            }
            if (prompts.ask(this, tr("Warning"), tr("Are you sure you do not want to set a password for this user ?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes)
                continue;
        } else if (!editor.controlsInstallation()
                   && prompts.ask(this, tr("Warning"),
                                  tr("No services are selected. The user will be disabled. Do you want to continue ?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                          != QMessageBox::Yes) {
            continue;
        }
        break;
    }
    user = editor.user();
    password = editor.password();
    service = editor.controlsInstallation() ? (service | Ojyw01AccountEditor::kServicePilota)
                                            : (service & ~Ojyw01AccountEditor::kServicePilota);
    account = MyAceItem();
    account.setUser(user);
    account.setPassword(password.toLatin1(), QByteArray());
    account.setService(service);
    return true;
}

// A task may be running: the account waits in the queue with its task.
void ojyw01form::queueAccountTask(int code, const MyAceItem &account)
{
    m_pendingTasks.addAccountTask(code, account);
    QMetaObject::invokeMethod(this, "cb_checkPendingTask", Qt::QueuedConnection);
}

void ojyw01form::on_pbAddAccount_clicked()
{
    QString user, password;
    int service = Ojyw01AccountEditor::kServicePilota;
    MyAceItem account;
    if (editAccount(user, password, service, account))
        queueAccountTask(Ojyw01Exchange::TaskWriteAccount, account);
}

bool ojyw01form::currentAccount(QString &user, int *service) const
{
    const QModelIndex current = ui->tvPasswords->currentIndex();
    const QAbstractItemModel *model = ui->tvPasswords->model();
    if (!current.isValid() || !model)
        return false;
    const QVariant name = model->index(current.row(), 0).data(Qt::DisplayRole);
    if (!name.canConvert<QString>())
        return false;
    user = name.toString();
    if (service) {
        const QVariant right = model->index(current.row(), 1).data(Qt::UserRole);
        if (!right.canConvert<bool>())
            return false;
        *service = right.toBool() ? Ojyw01AccountEditor::kServicePilota : 0;
    }
    return true;
}

void ojyw01form::on_pbEditAccount_clicked()
{
    QString user, password;
    int service = 0;
    MyAceItem account;
    if (currentAccount(user, &service) && editAccount(user, password, service, account))
        queueAccountTask(Ojyw01Exchange::TaskWriteAccount, account);
}

void ojyw01form::on_pbRemoveAccount_clicked()
{
    QString user;
    if (!currentAccount(user, nullptr))
        return;
    const QString question = tr("Do you really want to remove this account : %1 ?%2This operation can not be undone !%3")
                                 .arg(user.toHtmlEscaped(), QStringLiteral("<br><font color=red>"),
                                      QStringLiteral("</font>"));
    if (ParamFormPrompts::current().ask(this, tr("Confirmation"), question, QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::No)
        != QMessageBox::Yes)
        return;
    MyAceItem account;
    account.setUser(user);
    queueAccountTask(Ojyw01Exchange::TaskRemoveAccount, account);
}
