#ifndef MYCONTACTFORM_H
#define MYCONTACTFORM_H

#include <QDialog>
#include <QList>
#include <QStringList>

class MainWindowDialogs;
class MyCheckBoxDelegate;
class MyOifManager;
class MyPhoneLineEditDelegate;
class QGsmModule;
class QStandardItemModel;
struct sContactItem;

namespace Ui {
class MyContactForm;
}

// The phone book of a GSM module: contacts are added, edited and deleted in
// a table and written into the module on Ok. It also tells its caller which
// contact was selected, so the link editor uses it as a contact picker.
//
// Rows are never removed or reordered while the dialog is open: the rows
// built at opening stand for the module's contacts in order, a deleted row
// is only hidden, and rows added here stand for no contact until Ok.
class MyContactForm : public QDialog {
    Q_OBJECT
public:
    // `dialogs` shows the boxes; null means the real ones. `installation`,
    // the one that holds the module, names what keeps a contact it refuses
    // to delete.
    MyContactForm(QWidget *parent, QGsmModule *module, MainWindowDialogs *dialogs = nullptr,
                  MyOifManager *installation = nullptr);
    ~MyContactForm() override;

    // After Ok: the position in the module's list of the contact shown on
    // the selected row, -1 when no row was selected or its contact is gone.
    // After Cancel: the row last picked for deletion, -1 when none.
    int getSelectedRow() const { return m_selectedRow; }
    // The position in the module's list of the contact that stood at
    // `position` when the dialog opened: after Ok as written (-1 when it
    // was deleted), otherwise `position` itself.
    int positionAfterOk(int position) const;

private slots:
    void on_pushButtonNew_clicked();
    void on_pushButtonDelete_clicked();
    void on_buttonBox_accepted();

private:
    void fillTable();
    int firstSelectedRow() const;
    // Writes the table into the module; returns the new position of the
    // contact shown on `row`, -1 when that row has none.
    int writeBack(int row);
    // The links that send an SMS to the contact, each with its SMS output,
    // or the output alone when no link sends it.
    QStringList contactUsers(const sContactItem *contact) const;

    Ui::MyContactForm *ui;
    QGsmModule *m_module;
    MyOifManager *m_installation;
    MainWindowDialogs *m_dialogs;
    MainWindowDialogs *m_ownDialogs = nullptr;
    int m_selectedRow = -1;
    bool m_written = false;
    QStandardItemModel *m_model = nullptr;
    MyPhoneLineEditDelegate *m_phoneDelegate = nullptr;
    MyCheckBoxDelegate *m_acceptDelegate = nullptr;
    // The contact of each row built at opening, in row order.
    QList<sContactItem *> m_rowContacts;
};

#endif // MYCONTACTFORM_H
