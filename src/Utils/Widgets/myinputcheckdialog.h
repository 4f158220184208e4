/*
 * Offers the dialog's answer in two ways: by asking for the current values, or by signals sent
 * while the user edits. The remembered text and check state serve only to keep repeated values
 * from being announced.
 */
#ifndef MYINPUTCHECKDIALOG_H
#define MYINPUTCHECKDIALOG_H

#include <QDialog>
#include <QLineEdit>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QVBoxLayout;

// Asks for one line of text and one yes/no option.
class MyInputCheckDialog : public QDialog {
    Q_OBJECT
public:
    MyInputCheckDialog(QWidget *parent, const QString &title, const QString &label, QLineEdit::EchoMode mode,
                       const QString &text, const QString &checkText, bool checked,
                       Qt::WindowFlags flags = Qt::WindowFlags());

    QString textValue() const;
    bool checkValue() const;
    // The widgets handed out here are children of the dialog and die with it: a caller may adjust
    // them but must not delete them or keep the pointers longer.
    QLabel *getLabel() const { return m_label; }
    QDialogButtonBox *getButtonBox() const { return m_buttonBox; }
    QLineEdit *getLineEdit() const { return m_lineEdit; }
    QCheckBox *getCheckBox() const { return m_checkBox; }

signals:
    void textValueChanged(const QString &text);
    void checkValueChanged(bool checked);

public slots:
    void cb_lineEdit_textChanged(const QString &text);
    void cb_checkBox_toggled(bool checked);

private:
    QLabel *m_label = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QLineEdit *m_lineEdit = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QCheckBox *m_checkBox = nullptr;
    QString m_text;
    bool m_checkState = false;
};

#endif // MYINPUTCHECKDIALOG_H
