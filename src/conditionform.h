#ifndef CONDITIONFORM_H
#define CONDITIONFORM_H

#include <QDialog>
#include <QList>
#include <memory>
#include <vector>

#include "LinkObj/mycondition.h"
#include "Widgets/untoucheddialog.h"

class MyConditionItemData;
class LinkFormPrompts;
class MyOifManager;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QListWidget;
class QListWidgetItem;
class QNodeData;

namespace Ui {
class condition_form;
}

// The condition editor: the installation's objects a condition can test, in
// one list per kind, and one table row per condition. It works on copies;
// its opener takes the rows' conditions after it is accepted. It reads the
// installation and never changes it.
class condition_form : public QDialog {
    Q_OBJECT
public:
    condition_form(QWidget *parent, MyOifManager *installation, LinkFormPrompts *prompts = nullptr);
    ~condition_form() override;

    void setConditions(const QList<MyCondition> &conditions);
    int getConditionCount() const;
    MyCondition *getConditionAt(int row);
    // The row editors, in row order.
    const QList<MyConditionItemData *> &conditionItems() const { return m_conditionItems; }
    // Conditions given to setConditions that no row can show.
    const QList<MyCondition> &droppedConditions() const { return m_dropped; }
    void addConditionFromQNodeData(QNodeData *node);
    QListWidget *listForTitle(int titleKind) const;

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_pushButton_clicked();
    void on_tableCondition_customContextMenuRequested(const QPoint &pos);
    void cb_listWidget_customContextMenuRequested(const QPoint &pos);
    void cb_listWidget_itemDoubleClicked(QListWidgetItem *item);
    void cb_listWidget_keyPressSignal(QKeyEvent *event, QListWidgetItem *item);
    void tableWidgetDrop(QDropEvent *event, QListWidgetItem *item);
    void tableConditionMove(QDragMoveEvent *event);
    void tableConditionKeyPressed(QKeyEvent *event, int row);
    void refreshCell(int row, int height);
    void popupDeleteNode();
    void popupAddCondition();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillLists();
    void rebuildTabs();
    void addItem(QListWidget *list, QNodeData *node);
    void addRow(MyConditionItemData *item);
    void removeRow(int row);
    void checkBetweenCondition();
    QList<QListWidget *> objectLists() const;

    Ui::condition_form *ui;
    MyOifManager *m_oifManager = nullptr;
    LinkFormPrompts *m_prompts = nullptr;
    QList<MyConditionItemData *> m_conditionItems;
    QList<MyCondition> m_dropped;
    std::vector<std::unique_ptr<QNodeData>> m_nodes;
    Untouched::Dialog m_touched;
};

#endif // CONDITIONFORM_H
