/*
 * Builds the dialog in its constructor and reports edits through two signals. The text box and the
 * check box each have a slot that compares the new value with the last one announced and emits
 * only on a difference. The two value methods read the widgets themselves, so they stay usable
 * after the dialog has closed, as long as the object lives.
 */
#include "myinputcheckdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "recordtext.h"

MyInputCheckDialog::MyInputCheckDialog(QWidget *parent, const QString &title, const QString &label,
                                       QLineEdit::EchoMode mode, const QString &text, const QString &checkText,
                                       bool checked, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setWindowTitle(title);

    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setEchoMode(mode);
    m_lineEdit->setText(text);
    // a name for the installation's records, of any length: the caller
    // refuses one too long
    RecordTextGuard::guard(m_lineEdit);
    // Starting text and remembered text are set before the connection is made, so filling the box
    // announces nothing.
    m_text = text;
    connect(m_lineEdit, &QLineEdit::textChanged, this, &MyInputCheckDialog::cb_lineEdit_textChanged);

    m_label = new QLabel(label, this);
    // With a buddy, an "&" shortcut in the label text moves the focus to the line edit.
    m_label->setBuddy(m_lineEdit);
    m_label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_checkBox = new QCheckBox(checkText, this);
    m_checkBox->setChecked(checked);
    m_checkState = checked;
    connect(m_checkBox, &QCheckBox::toggled, this, &MyInputCheckDialog::cb_checkBox_toggled);

    m_layout = new QVBoxLayout(this);
    // The dialog is held at its layout's size hint: the user cannot resize it, and it follows when
    // a label or the check text changes.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    m_layout->addWidget(m_label);
    m_layout->addWidget(m_lineEdit);
    m_layout->addWidget(m_checkBox);
    m_layout->addWidget(m_buttonBox);
}

QString MyInputCheckDialog::textValue() const
{
    return m_lineEdit->text();
}

bool MyInputCheckDialog::checkValue() const
{
    return m_checkBox->isChecked();
}

void MyInputCheckDialog::cb_lineEdit_textChanged(const QString &text)
{
    // The slot is public and can be called directly; a text equal to the last announced one stops
    // here and emits nothing.
    if (text == m_text)
        return;
    m_text = text;
    emit textValueChanged(text);
}

void MyInputCheckDialog::cb_checkBox_toggled(bool checked)
{
    if (checked == m_checkState)
        return;
    m_checkState = checked;
    emit checkValueChanged(checked);
}
