#ifndef MYLOGINPSWGENERATORFORM_H
#define MYLOGINPSWGENERATORFORM_H

#include <QDialog>

namespace Ui {
class MyLoginPswGeneratorForm;
}

// Works out by hand the answer a master's salted login expects: the
// installer pastes the master's salt reply, types the password and copies
// the "LOGINPSW@" line. The first hash alone answers any later nonce, so it
// is shown masked and every secret field is emptied when the dialog closes.
class MyLoginPswGeneratorForm : public QDialog {
    Q_OBJECT
public:
    explicit MyLoginPswGeneratorForm(QWidget *parent = nullptr);
    ~MyLoginPswGeneratorForm() override;

    void done(int result) override;

private slots:
    void on_pushButtonGenLoginPsw_clicked();
    void on_pushButtonCopyCliplboard_clicked();
    void on_lineEditRequestSalt_textChanged(const QString &text);
    void on_lineEditUsername_returnPressed();
    void on_lineEditPassword_returnPressed();
    void on_lineEditNonce_returnPressed();
    void on_lineEditSalt_returnPressed();

private:
    void clearSecrets();

    Ui::MyLoginPswGeneratorForm *ui;
};

#endif // MYLOGINPSWGENERATORFORM_H
