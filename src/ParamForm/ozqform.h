#ifndef OZQFORM_H
#define OZQFORM_H

#include <QDialog>

class QBaseIo;
class QLineEdit;
class QOzqModule;

namespace Ui {
class ozqform;
}

// The ventilation module OZQ01: the names of the module, of its fan output
// and of its two auxiliary outputs.
class ozqform : public QDialog
{
    Q_OBJECT
public:
    ozqform(QWidget *parent, QBaseIo *io);
    ~ozqform() override;

    QLineEdit *getLineEdit(int index) const;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected() { reject(); }

private:
    // The IO a row names: the fan, then the two auxiliary outputs.
    QBaseIo *rowIo(int row) const;

    Ui::ozqform *ui;
    QBaseIo *mIo;
    QOzqModule *m_module = nullptr;
};

#endif // OZQFORM_H
