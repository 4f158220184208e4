#ifndef MYTRANSFORMFROM_H
#define MYTRANSFORMFROM_H

#include <QDialog>
#include <QList>
#include <QMetaType>

class MainWindowDialogs;
class MyOifManager;
class QBaseModule;
class QListWidget;
class QListWidgetItem;

namespace Ui {
class MyTransformFrom;
}

// Replaces modules of the installation by modules of another model that
// offer the same kind of IOs. The installer picks a category, then the
// modules to replace and their replacements by double-clicking them between
// four lists; OK is offered only while the replacements have room for every
// used IO, and the conversion itself is a ModuleConversion.
class MyTransformFrom : public QDialog {
    Q_OBJECT
public:
    enum ModuleCategory {
        DryContacts = 1,
        Relays = 3,
        Displays = 4,
        MasterNewDimmerDriver = 5,
        MasterAttachDimmerDriver = 6,
        MasterDetachDimmerDriver = 7
    };

    MyTransformFrom(QWidget *parent, MyOifManager *oifManager, MainWindowDialogs *dialogs);
    ~MyTransformFrom() override;

    ModuleCategory category() const { return m_category; }

private slots:
    void on_cbTfoType_currentIndexChanged(int index);
    void on_treeUsed_itemDoubleClicked(QListWidgetItem *item);
    void on_treeUnused_itemDoubleClicked(QListWidgetItem *item);
    void on_treeSourceItems_itemDoubleClicked(QListWidgetItem *item);
    void on_treeDestItems_itemDoubleClicked(QListWidgetItem *item);
    void on_buttonBox_accepted();

private:
    static QBaseModule *moduleOf(QObject *sender, QListWidgetItem *item);
    void clearLists();
    void classifyCandidates();
    // One side of the choice: the chosen modules, the list they come from,
    // the list of the other side that may show them too, and what that
    // other side has chosen.
    struct Side {
        QList<QBaseModule *> &chosen;
        QList<QBaseModule *> &home;
        QList<QBaseModule *> &across;
        const QList<QBaseModule *> &acrossClass;
        const QList<QBaseModule *> &chosenAcross;
    };
    Side sourceSide();
    Side destinationSide();
    void pick(const Side &side, QBaseModule *module);
    void release(const Side &side, QBaseModule *module);
    void releaseAll(const Side &side);
    void giveBack(const Side &side, QBaseModule *module);
    void refreshLists();
    void countIos();
    void updateOkButton();
    bool isDebugEntry() const;

    Ui::MyTransformFrom *ui;
    MyOifManager *m_oifManager;
    MainWindowDialogs *m_dialogs;
    ModuleCategory m_category = DryContacts;
    QList<QBaseModule *> m_usedModules;
    QList<QBaseModule *> m_unusedModules;
    QList<QBaseModule *> m_sourceModules;
    QList<QBaseModule *> m_destModules;
    // Where each candidate was listed when the category was chosen, so a
    // module given back returns to each list it came from.
    QList<QBaseModule *> m_usedClass;
    QList<QBaseModule *> m_roomyClass;
    int m_totalIos = 0;
    int m_requiredIos = 0;
    int m_availableIos = 0;
};

Q_DECLARE_METATYPE(MyTransformFrom::ModuleCategory)

#endif // MYTRANSFORMFROM_H
