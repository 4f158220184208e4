#ifndef MYMODBUSLUACONFIGDIALOG_H
#define MYMODBUSLUACONFIGDIALOG_H

#include <QDialog>
#include <QList>

#include "mymodbusmodel.h"

namespace Ui {
class MyModBusLuaConfigDialog;
}
class QTreeWidgetItem;
class QWidget;
class UserPrompts;

// Defines the device registers one Lua script may use, one at a time, on a
// copy of the script's list: unique names and addresses, item counts within
// the format's range, the extension registers multi-word registers need, and
// at most five registers in all.
class MyModBusLuaConfigDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxRegisters = 5;

    MyModBusLuaConfigDialog(const MyModBusModel &selected, bool &registerRequired, QWidget *parent,
                            const QList<MyModBusModel> &registers, UserPrompts *prompts = nullptr);
    ~MyModBusLuaConfigDialog() override;

    QList<MyModBusModel> getRegisters() const { return m_registers; }
    bool isModified() const { return m_modified; }

    // Words a register of `nbrItems` items takes: coils pack 16 to a word.
    static int wordCount(int registerType, int nbrItems);

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void on_cbRegType_currentIndexChanged(int index);
    void on_addressLineEdit_textChanged(const QString &text);
    void on_nameLineEdit_textChanged(const QString &text);
    void on_descriptionPlainTextEdit_textChanged();
    void on_treeWidgetRegister_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_pbSave_clicked();
    void on_pbNew_clicked();
    void on_pbDelete_clicked();
    void on_pbRevert_clicked();
    void on_okButton_clicked();
    void on_cancelButton_clicked();
    void cb_rbRegAccess_toggled(bool checked);
    void cb_sbNbrItems_valueChanged(int value);
    void cb_cbDataFormat_currentIndexChanged(int index);

private:
    bool save();
    int registerCount() const;
    QString editorError() const;
    static QString maxRegistersText();
    QTreeWidgetItem *fillRegisterTree(const QList<MyModBusModel> &registers);
    void loadRegister(const MyModBusModel &model);
    void clearEditor();
    void fillDataFormatCombo();
    void adjustExtensionReg(int count);
    bool checkConflicts(int row);
    void updateControls();
    void updateFunctionLabel();
    void setEditorEnabled(bool enabled);
    int shownRegisterType() const;
    int currentTreeRow() const;
    bool isNewRegister() const { return m_savedModel == MyModBusModel(); }
    void setInvalid(QWidget *field, const QString &toolTip = QString());
    void setValid(QWidget *field);
    bool isInvalid(const QWidget *field) const;
    void warn(const QString &text);

    QString m_invalidColor = QStringLiteral("#FFA07A");
    Ui::MyModBusLuaConfigDialog *ui;
    UserPrompts *m_prompts;
    MyModBusModel m_currentModel;
    MyModBusModel m_savedModel;
    int m_currentIndex = -1;
    QList<MyModBusModel> m_registers;
    bool m_modified = false;
    bool m_loading = false;
    bool &m_registerRequired;
};

#endif // MYMODBUSLUACONFIGDIALOG_H
