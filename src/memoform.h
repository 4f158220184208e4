#ifndef MEMOFORM_H
#define MEMOFORM_H

#include <QDialog>
#include <QList>
#include <functional>

#include "IoObj/qmemoobj.h"

class MainWindowDialogs;
class MyOifManager;
class MyTreeWidget;
class QAction;
class QAmbGroupObj;
class QBaseIo;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QMenu;
class QTreeWidgetItem;
class QZoneObj;

namespace Ui {
class Memo_Form;
}

// Composes a set of objects of the installation by moving items between
// the member tree (left) and the candidate trees (right): an output group,
// the IOs of a scene group, or the sensors of a temperature zone. The model
// is written on Ok only; a new object is created then and read back through
// the getter of its mode.
class Memo_Form : public QDialog {
    Q_OBJECT
public:
    // Output group of kind `type`; `memo` null for a new group.
    Memo_Form(QWidget *parent, MyOifManager *manager, QMemoObj *memo, QMemoObj::EnumMemoType type,
              MainWindowDialogs *dialogs = nullptr);
    // IOs of a scene group; `group` null for a new one.
    Memo_Form(QWidget *parent, MyOifManager *manager, QAmbGroupObj *group, MainWindowDialogs *dialogs = nullptr);
    // Sensors of a temperature zone; `zone` null for a new one.
    Memo_Form(QWidget *parent, MyOifManager *manager, QZoneObj *zone, MainWindowDialogs *dialogs = nullptr);
    ~Memo_Form() override;

    QMemoObj *getMemo() const { return m_memo; }
    QAmbGroupObj *getAmbGroup() const { return m_ambGroup; }
    QZoneObj *getZone() const { return m_zone; }

    void insertMemoItem(QTreeWidgetItem *item, QTreeWidgetItem *before);
    void deleteMemoItem(QTreeWidgetItem *item);
    void refreshHwGroupOption();
    bool areItemsOnSameModule() const;
    void fillTreesMemo();
    void fillTreesAmbiance();

    // Runs the member tree's context menu; empty: QMenu::exec. Tests choose
    // the entry here.
    std::function<QAction *(QMenu *, const QPoint &globalPos)> execMenu;

public slots:
    void cb_outputTreeEnterDrag(QDragEnterEvent *event);
    void cb_variableTreeEnterDrag(QDragEnterEvent *event);
    void cb_ledTreeEnterDrag(QDragEnterEvent *event);
    void cb_memoTreeEnterDrag(QDragEnterEvent *event);
    void cb_outputTreeMoveDrag(QTreeWidgetItem *target, QDragMoveEvent *event);
    void cb_variableTreeMoveDrag(QTreeWidgetItem *target, QDragMoveEvent *event);
    void cb_ledTreeMoveDrag(QTreeWidgetItem *target, QDragMoveEvent *event);
    void cb_memoTreeMoveDrag(QTreeWidgetItem *target, QDragMoveEvent *event);
    void cb_outputTreeDropDrag(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void cb_variableTreeDropDrag(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void cb_ledTreeDropDrag(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void cb_memoTreeDropDrag(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void cb_memoTreeDropDragAmbiance(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void cb_deleteInTree();

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_buttonBox_helpRequested();
    void on_memoTree_customContextMenuRequested(const QPoint &pos);
    void on_memoTree_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current);
    void on_outputTree_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current);
    void on_variableTree_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current);
    void on_ledTree_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current);

private:
    enum FormKind { KindMemo = 5, KindAmbGroup = 14, KindZone = 22 };

    bool setUp(MainWindowDialogs *dialogs);
    void setTabTitle(int tab, int titleKind);
    void connectDrags();
    void setFirstCurrent();
    void candidateKeyPressed(QKeyEvent *event, QTreeWidgetItem *current);
    bool acceptsDrag(QDragMoveEvent *event, const std::function<bool(int nodeType, QBaseIo *io)> &rule);
    QTreeWidgetItem *draggedItem(QDragMoveEvent *event) const;
    void dropOnCandidates(QDropEvent *event, QTreeWidgetItem *source);
    MyTreeWidget *treeOf(QTreeWidgetItem *item) const;
    MyTreeWidget *homeTreeOf(int nodeType, QBaseIo *io) const;
    QList<QBaseIo *> memberIos() const;
    bool writeMemo();
    bool writeAmbGroup();
    bool writeZone();
    void fillTreesZone();

    Ui::Memo_Form *ui;
    int m_formKind = KindMemo;
    QMemoObj *m_memo = nullptr;
    QAmbGroupObj *m_ambGroup = nullptr;
    QZoneObj *m_zone = nullptr;
    MyOifManager *m_manager = nullptr;
    QMemoObj::EnumMemoType m_memoType = QMemoObj::MemoMixed;
    QList<int> m_removedIndexes;
    QList<QBaseIo *> m_memoIos;
    QList<QBaseIo *> m_removedIos;
    MainWindowDialogs *m_dialogs = nullptr;
    MainWindowDialogs *m_ownDialogs = nullptr;
};

#endif // MEMOFORM_H
