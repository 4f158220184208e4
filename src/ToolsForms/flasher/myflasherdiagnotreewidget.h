#ifndef MYFLASHERDIAGNOTREEWIDGET_H
#define MYFLASHERDIAGNOTREEWIDGET_H

#include <QIcon>
#include <QList>
#include <QTreeWidget>
#include <QVersionNumber>

#include "containers/myreplacedcardinfo.h"

class MyBaseIpModule;
class MyCachedSizeDelegate;
class MyFlasherDiagnoTreeModel;
class QBaseModule;

// The diagnostic tree: one node per module under Missing, Virtual, New or
// the present group, with lines for type, version, address, cloud state and
// the last status an IP module reported.
class MyFlasherDiagnoTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int kDataRole = Qt::UserRole + 1;

    MyFlasherDiagnoTreeWidget(QWidget *parent, MyFlasherDiagnoTreeModel *model);
    ~MyFlasherDiagnoTreeWidget() override;

    static QString getVersionText(QBaseModule *module);
    static QIcon getIconFromSerial(quint32 serial, const QVersionNumber &version);
    // The resource behind getIconFromSerial; empty when the type has none.
    static QString iconPathFromSerial(quint32 serial, const QVersionNumber &version);

    QTreeWidgetItem *missingGroup() const { return m_missing; }
    QTreeWidgetItem *virtualGroup() const { return m_virtual; }
    QTreeWidgetItem *newGroup() const { return m_new; }
    QTreeWidgetItem *presentGroup() const { return m_present; }

public slots:
    void cb_refreshDiagnoList();
    void cb_addModule(QBaseModule *module);
    void cb_addNewModules(QList<MyReplacedCardInfo> newModules);
    void cb_setConnected(bool isConnected);
    void cb_updateStatusDisplay(MyBaseIpModule *ipModule, QString str);
    void cb_resetModuleNodes();
    void cb_showUsedNodes();
    void cb_expandNodes();
    void cb_setScannedCardInfo(MyReplacedCardInfo cardInfo);
    void cb_setScannedCardInfos(QList<MyReplacedCardInfo> cardInfo);
    void cb_setModuleInfo(QBaseModule *myMod);
    void cb_addModules(QList<QBaseModule *> modules);

private:
    QTreeWidgetItem *addGroup(const QString &icon, const QString &text);
    void addCloudLines(QTreeWidgetItem *node, MyBaseIpModule *ip);

    QTreeWidgetItem *m_missing = nullptr;
    QTreeWidgetItem *m_virtual = nullptr;
    QTreeWidgetItem *m_new = nullptr;
    QTreeWidgetItem *m_present = nullptr;
    MyFlasherDiagnoTreeModel *m_model;
    // thousands of lines laid out again and again as the window opens
    MyCachedSizeDelegate *m_sizes;
};

// Deletes the module nodes of every group with the node data they own.
void deleteModuleNodes(QTreeWidget *tree);

#endif // MYFLASHERDIAGNOTREEWIDGET_H
