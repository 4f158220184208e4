#include "ojyw01accounteditor.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

Ojyw01AccountEditor::Ojyw01AccountEditor(QWidget *parent, const QString &user, const QString &password, int service)
    : QDialog(parent), m_user(new QLineEdit(user, this)), m_password(new QLineEdit(password, this))
{
    m_user->setObjectName(QStringLiteral("lineEditUser"));
    m_password->setObjectName(QStringLiteral("lineEditPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Username"), m_user);
    layout->addRow(tr("Password"), m_password);
    auto *services = new QGroupBox(this);
    auto *servicesLayout = new QVBoxLayout(services);
    m_control = new QCheckBox(tr("Control using %1").arg(QStringLiteral("Orvanta Pilota/BeamTalk")), services);
    m_control->setObjectName(QStringLiteral("checkBoxControl"));
    m_control->setChecked(service & kServicePilota);
    servicesLayout->addWidget(m_control);
    layout->addRow(services);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
    setMinimumWidth(m_control->sizeHint().width() + 400);
    adjustSize();
}

QString Ojyw01AccountEditor::user() const
{
    return m_user->text();
}

QString Ojyw01AccountEditor::password() const
{
    return m_password->text();
}

bool Ojyw01AccountEditor::controlsInstallation() const
{
    return m_control->isChecked();
}
