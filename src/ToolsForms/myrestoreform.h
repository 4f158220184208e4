#ifndef MYRESTOREFORM_H
#define MYRESTOREFORM_H

#include <QDialog>
#include <QHash>
#include <QPair>
#include <QScopedPointer>

class MainWindowDialogs;
class MyOifManager;
class MyTreeWidget;
class QBaseIo;
class QBaseModule;
class QTreeWidgetItem;
class QVarObj;

namespace Ui {
class MyRestoreForm;
}

// Chooses, IO by IO, which outputs take their last state back after a power
// failure and which take part in the simulation. The choices are kept here
// and written into the IOs on OK only; Cancel leaves every IO as it was.
// Everything that can be listed is gathered once in a tree that is never
// shown; both views (sorted by name, or under their modules) are rebuilt
// from it and from the edited states, so switching views loses nothing.
class MyRestoreForm : public QDialog {
    Q_OBJECT
public:
    // `dialogs` shows the boxes; null means the real ones.
    MyRestoreForm(QWidget *parent, MyOifManager *oif, MainWindowDialogs *dialogs = nullptr);
    ~MyRestoreForm() override;

    // The edited state of `io`: restore and simulation, off when unknown.
    bool getEditedState(QBaseIo *io, bool *restore, bool *simulation) const;

public slots:
    void accept() override;

private slots:
    void on_treeRestored_itemClicked(QTreeWidgetItem *item, int column);
    void on_lineEdit_textEdited(const QString &text);
    void on_byName_clicked();
    void on_byModule_clicked();

private:
    // One edited state: the simulation flag, then the restore flag.
    using EditedState = QPair<quint8, quint8>;

    void refuse(const QString &text);
    void fillByModule(const QList<QBaseModule *> &modules);
    void fillVariables(const QList<QVarObj *> &variables);
    void showByName();
    void onLoadByModule();
    QTreeWidgetItem *addIoRow(QTreeWidgetItem *parent, QBaseIo *io);
    void decorateRow(QTreeWidgetItem *item, QBaseIo *io);
    void storeIoState(QBaseIo *io);
    void setEditedState(QBaseIo *io, bool restore, bool simulation);
    quint8 rowState(QBaseIo *io) const;

    Ui::MyRestoreForm *ui;
    MyOifManager *m_oif;
    MainWindowDialogs *m_dialogs;
    QScopedPointer<MainWindowDialogs> m_ownDialogs;
    QScopedPointer<MyTreeWidget> m_hiddenTree;
    QHash<QBaseIo *, EditedState> m_editedStates;
};

#endif // MYRESTOREFORM_H
