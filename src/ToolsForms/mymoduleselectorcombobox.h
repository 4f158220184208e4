#ifndef MYMODULESELECTORCOMBOBOX_H
#define MYMODULESELECTORCOMBOBOX_H

#include <QDialog>
#include <QList>

class QBaseModule;

namespace Ui {
class MyModuleSelectorComboBox;
}

// Lets the user pick one module of a list the caller gives; the current
// index of the combo box is the chosen module's index in that list. With
// nothing to pick the dialog rejects itself as soon as it runs.
class MyModuleSelectorComboBox : public QDialog {
    Q_OBJECT
public:
    MyModuleSelectorComboBox(QWidget *parent, const QList<QBaseModule *> &modules);
    ~MyModuleSelectorComboBox() override;

private:
    Ui::MyModuleSelectorComboBox *ui;
    QList<QBaseModule *> m_modules; // not owned
};

#endif // MYMODULESELECTORCOMBOBOX_H
