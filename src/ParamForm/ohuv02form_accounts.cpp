// The accounts of the Ethernet master: the editor, add, edit and remove.
// Passwords travel in records that are only compressed, so over a link that
// is not encrypted nothing is read or sent before the installer agrees.
#include "ohuv02form.h"
#include "ui_ohuv02form.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "myovftdi.h"
#include "paramformprompts.h"

namespace {

// A function-local static is built on its first use, so the setter and editAccount() share one
// hook whatever order the program's statics start in. An empty function means no hook is set.
std::function<void(QDialog *)> &editorHook()
{
    static std::function<void(QDialog *)> hook;
    return hook;
}

// Tells whether the text survives toLatin1() unchanged, which editAccount() relies on when it
// stores the password. "é" (0xE9) passes, "€" (0x20AC) does not, and empty text passes.
bool ohuv02formAccountsIsLatin1(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

} // namespace

void ohuv02form::setAccountEditorHook(const std::function<void(QDialog *)> &hook)
{
    editorHook() = hook;
}

// Counts over m_accounts, the accounts as the master last sent them. Changes still waiting in
// m_accountRequests are not in it, and the map is empty between an acknowledged change and the
// read that follows.
int ohuv02form::adminCount() const
{
    int count = 0;
    for (const MyAceItem &item : m_accounts)
        count += (item.getService() & Ohuv02Steps::kProgramRight) ? 1 : 0;
    return count;
}

// Looks at the scheme of the current port's address on each call. Without an engine or a port the
// link counts as not encrypted, so the callers fall back to asking.
bool ohuv02form::isLinkEncrypted() const
{
    return m_com && m_com->getOhuvPort()
        && m_com->getOhuvPort()->getComDevice().getUrl(false).scheme() == QLatin1String("wss");
}

// Older masters speak nothing but plain links: the installer decides once.
bool ohuv02form::mayAccountsTravel()
{
    if (isLinkEncrypted())
        return true;
    // The answer is kept in m_plainLinkAgreed for the life of the dialog, so the status read and
    // later account changes share it. Anything but Yes is stored as -1 and is not asked again.
    if (m_plainLinkAgreed == 0) {
        const bool yes =
            ParamFormPrompts::current().ask(
                this, tr("Unencrypted link"),
                tr("The link to the master is not encrypted: account names and passwords would cross the network "
                   "readable.%1Read and change the accounts anyway?")
                    .arg(QStringLiteral("<br>")),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
        m_plainLinkAgreed = yes ? 1 : -1;
    }
    return m_plainLinkAgreed == 1;
}

// The three references carry the starting values in and the accepted ones out. On cancel it
// returns false and leaves them and m_accountRecord untouched; on success m_accountRecord also
// holds the finished record for the caller to queue.
bool ohuv02form::editAccount(QString &user, QString &password, qint32 &flags, bool lockProgramAccess)
{
    QDialog editor(this);
    auto *form = new QFormLayout(&editor);
    auto *userEdit = new QLineEdit(user, &editor);
    userEdit->setObjectName(QStringLiteral("accountUser"));
    auto *passwordEdit = new QLineEdit(password, &editor);
    passwordEdit->setObjectName(QStringLiteral("accountPassword"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    form->addRow(tr("Username"), userEdit);
    form->addRow(tr("Password"), passwordEdit);
    auto *rights = new QGroupBox(&editor);
    auto *rightsLayout = new QVBoxLayout(rights);
    auto *pilota = new QCheckBox(tr("Control using %1").arg(QStringLiteral("Orvanta Pilota")), rights);
    pilota->setObjectName(QStringLiteral("accountPilota"));
    pilota->setChecked(flags & Ohuv02Steps::kPilotaRight);
    auto *program = new QCheckBox(tr("Modify using %1").arg(QStringLiteral("Brisalto")), rights);
    program->setObjectName(QStringLiteral("accountProgram"));
    // With the lock the box is ticked whatever the flags say and then disabled, so the program
    // right cannot be taken from an account that has to stay admin.
    program->setChecked((flags & Ohuv02Steps::kProgramRight) || lockProgramAccess);
    program->setEnabled(!lockProgramAccess);
    rightsLayout->addWidget(pilota);
    rightsLayout->addWidget(program);
    form->addRow(rights);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &editor);
    connect(buttons, &QDialogButtonBox::accepted, &editor, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &editor, &QDialog::reject);
    form->addRow(buttons);

    ParamFormPrompts &prompts = ParamFormPrompts::current();
    // A refused entry goes round again with the same editor, so what was typed is still there.
    // Leaving the loop takes either a cancel or an entry that passes each check.
    for (;;) {
        // exec() below blocks, so the hook is queued first and runs inside the editor's own event
        // loop, once per round. With the editor as context object the call is dropped if the
        // editor is gone.
        if (editorHook())
            QMetaObject::invokeMethod(&editor, [&editor] { editorHook()(&editor); }, Qt::QueuedConnection);
        if (editor.exec() != QDialog::Accepted)
            return false;
        const QString name = userEdit->text();
        const QString typed = passwordEdit->text();
        const bool anyRight = pilota->isChecked() || program->isChecked();
        if (name.isEmpty()) {
            prompts.critical(this, tr("Error"), tr("You must specify a username !"));
            continue;
        }
        if (!ohuv02formAccountsIsLatin1(name) || !ohuv02formAccountsIsLatin1(typed)) {
            prompts.critical(this, tr("Error"),
                             tr("The username and the password may only hold Western European (Latin-1) "
                                "characters."));
            continue;
        }
        // This check comes before the confirmations: past it, an empty password can only belong to
        // an account without rights. The installer therefore gets one question at most, about the
        // missing password or about the missing rights.
        if (typed.isEmpty() && anyRight) {
            prompts.critical(this, tr("Error"), tr("An account with access rights needs a password !"));
            continue;
        }
        // a disabled account may go without a password, once confirmed
        if (typed.isEmpty()) {
            if (prompts.ask(this, tr("Warning"), tr("Are you sure you do not want to set a password for this user ?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes)
                continue;
        } else if (!anyRight
                   && prompts.ask(this, tr("Warning"),
                                  tr("No services are selected. The user will be disabled. Do you want to continue ?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                       != QMessageBox::Yes) {
            continue;
        }
        user = name;
        password = typed;
        // Only the two rights edited here are replaced; other bits in flags pass through. With
        // just the Pilota box ticked, both bits are cleared first and kPilotaRight alone is set
        // again.
        flags = (flags & ~(Ohuv02Steps::kPilotaRight | Ohuv02Steps::kProgramRight))
            | (pilota->isChecked() ? Ohuv02Steps::kPilotaRight : 0)
            | (program->isChecked() ? Ohuv02Steps::kProgramRight : 0);
        MyAceItem record;
        record.setUser(user);
        record.setPassword(password.toLatin1(), QByteArray());
        record.setService(flags);
        m_accountRecord = record;
        return true;
    }
}

// The record and the step that sends it wait in separate lists. addPendingStep() keeps a step
// once, so three queued edits may share one pending entry; cb_formEndOfTask() adds the step again
// while requests remain. The check is queued and does nothing while a task runs.
void ohuv02form::queueAccountRequest(int entry, const MyAceItem &record)
{
    m_accountRequests.append({entry, record});
    addPendingStep(m_accountRequests.first().first);
    QMetaObject::invokeMethod(this, "cb_checkPendingTask", Qt::QueuedConnection);
}

// The request at the front becomes the record the running task sends; false
// when there is none or the installer keeps accounts off a plain link.
bool ohuv02form::takeAccountRequest()
{
    if (m_accountRequests.isEmpty())
        return false;
    if (!mayAccountsTravel()) {
        // The whole queue goes, not just its front: a request left behind would be put back among
        // the pending steps at the end of this task and refused again.
        m_accountRequests.clear();
        ParamFormPrompts::current().warning(
            this, tr("Unencrypted link"),
            tr("The account was not changed: the link to the master is not encrypted and the accounts are kept "
               "off it."));
        return false;
    }
    // The record comes from the queue because the editor may have left a later request's record in
    // m_accountRecord meanwhile.
    m_accountRecord = m_accountRequests.takeFirst().second;
    return true;
}

void ohuv02form::on_pbAddAccount_clicked()
{
    QString user;
    QString password;
    const bool hasAdmin = adminCount() > 0;
    qint32 flags = hasAdmin ? Ohuv02Steps::kPilotaRight : Ohuv02Steps::kPilotaRight | Ohuv02Steps::kProgramRight;
    // the first account is always an admin
    if (editAccount(user, password, flags, !hasAdmin))
        queueAccountRequest(Ohuv02Steps::WriteAccount, m_accountRecord);
}

void ohuv02form::on_pbEditAccount_clicked()
{
    const QModelIndex current = ui->tvPasswords->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    QString user = m_accountModel->index(row, 0).data(Qt::DisplayRole).toString();
    // fillAccountsTable() stores each right as a bool under Qt::UserRole. A cell without it yields
    // an invalid variant, which does not convert, and the edit is dropped rather than started with
    // guessed rights.
    const QVariant pilota = m_accountModel->index(row, 1).data(Qt::UserRole);
    const QVariant program = m_accountModel->index(row, 2).data(Qt::UserRole);
    if (user.isEmpty() || !pilota.canConvert<bool>() || !program.canConvert<bool>())
        return;
    qint32 flags = (pilota.toBool() ? Ohuv02Steps::kPilotaRight : 0) | (program.toBool() ? Ohuv02Steps::kProgramRight : 0);
    // The password field starts empty, so the stored password is not shown. An account that keeps
    // any right must be given a password again on each edit, as editAccount() refuses an empty
    // one.
    QString password;
    const bool onlyAdmin = program.toBool() && adminCount() == 1;
    if (editAccount(user, password, flags, onlyAdmin))
        queueAccountRequest(Ohuv02Steps::WriteAccount, m_accountRecord);
}

void ohuv02form::on_pbRemoveAccount_clicked()
{
    const QModelIndex current = ui->tvPasswords->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    const QVariant program = m_accountModel->index(row, 2).data(Qt::UserRole);
    if (!program.canConvert<bool>())
        return;
    ParamFormPrompts &prompts = ParamFormPrompts::current();
    // The only admin may go when it is also the last account. With two rows and one admin the
    // removal is refused; with a single row it goes on to the confirmation.
    if (program.toBool() && adminCount() == 1 && m_accountModel->rowCount() >= 2) {
        prompts.critical(this, tr("Error"), tr("You can not remove the only admin account !"));
        return;
    }
    const QString user = m_accountModel->index(row, 0).data(Qt::DisplayRole).toString();
    if (user.isEmpty())
        return;
    if (prompts.ask(this, tr("Confirmation"),
                    tr("Do you really want to remove this account : %1 ?%2This operation can not be undone !%3")
                        .arg(user.toHtmlEscaped(), QStringLiteral("<br><font color=red>"), QStringLiteral("</font>")),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // the master needs the name alone: no password travels with a removal
    MyAceItem record;
    record.setUser(user);
    queueAccountRequest(Ohuv02Steps::RemoveAccount, record);
}
