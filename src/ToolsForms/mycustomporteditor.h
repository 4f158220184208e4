#ifndef MYCUSTOMPORTEDITOR_H
#define MYCUSTOMPORTEDITOR_H

#include <QDialog>
#include <QHash>
#include <QList>
#include <memory>

#include "myovcomdevice.h"

class QLineEdit;
class QListWidgetItem;
class UserPrompts;

namespace Ui {
class MyCustomPortEditor;
}

// The user's own communication ports (UDP, secure WebSocket or serial
// endpoints of a master), each under a unique alias. Every edit changes a
// working copy of the selected port; Save puts it in the list. New,
// Duplicate, Save and Remove reach the caller through getPortList() however
// the dialog is closed.
class MyCustomPortEditor : public QDialog {
    Q_OBJECT
public:
    MyCustomPortEditor(QWidget *parent, QList<MyOvComDevice> ports, UserPrompts *prompts = nullptr);
    ~MyCustomPortEditor() override;

    // The saved ports, by alias regardless of case.
    QList<MyOvComDevice> getPortList() const;
    // The model of the installation's master is the type of a new port; a
    // model the list does not offer changes nothing.
    void setInstallationMasterType(MyOvComDevice::ftModType type);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_lwPorts_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_cbType_currentIndexChanged(int index);
    void on_leAlias_textChanged(const QString &text);
    void on_leHost_textChanged(const QString &text);
    void on_lePort_textChanged(const QString &text);
    void on_leUser_textChanged(const QString &text);
    void on_lePsw_textChanged(const QString &text);
    void on_leMtu_textChanged(const QString &text);
    void on_pbNew_clicked();
    void on_pbDuplicate_clicked();
    void on_pbRemove_clicked();
    void on_pbSave_clicked();
    void on_pbRevert_clicked();

private:
    void refreshForm();
    void setBrowsingState();
    void setEditingState();

    QString uniqueAlias(const QString &wanted) const;
    QListWidgetItem *addPortRow(const MyOvComDevice &port);
    void storeAndSelect(const MyOvComDevice &port);
    // The saved port of the current row, or null (and a log line when
    // `warn`) without one.
    bool currentRowPort(MyOvComDevice *saved, bool warn) const;
    void fillFormFromRow(QListWidgetItem *item);
    bool confirm(const QString &question);
    void setUrlKeepingQuery(const QUrl &url);

    Ui::MyCustomPortEditor *ui;
    QHash<QString, MyOvComDevice> m_ports;
    QHash<MyOvComDevice::ftModType, QString> m_typeLabels;
    MyOvComDevice m_currentPort;
    MyOvComDevice::ftModType m_newPortType = MyOvComDevice::MODCUSTOM;
    UserPrompts *m_prompts;
    std::unique_ptr<UserPrompts> m_ownPrompts;
};

#endif // MYCUSTOMPORTEDITOR_H
