#ifndef QVARIABLEFORM_H
#define QVARIABLEFORM_H

#include <QDialog>

#include "Widgets/untouched.h"

class MyOifManager;
class QVarObj;

namespace Ui {
class qvariableform;
}

// Creates or edits one variable: its name, whether it is true/false or a
// value up to a limit, its default value, its loop option and whether only
// the master may change it. A variable something uses keeps its type.
class qvariableform : public QDialog
{
    Q_OBJECT
public:
    // A null variable: OK creates one and adds it to the installation.
    qvariableform(QWidget *parent, QVarObj *variable, MyOifManager *oif);
    ~qvariableform() override;

    QVarObj *getVariable() const { return m_variable; }
    // OK created the variable or changed what it holds.
    bool changedVariable() const { return m_changed; }

private slots:
    void on_radioButtonTrueFalse_clicked();
    void on_radioButtonValue_clicked();
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    void applyTypeRule();
    QString proposedName() const;

    Ui::qvariableform *ui;
    MyOifManager *m_oif;
    QVarObj *m_variable;
    // the installer's edits of the limit and default of a value variable
    Untouched::Edits m_edits;
    bool m_changed = false;
};

#endif // QVARIABLEFORM_H
