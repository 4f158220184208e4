#ifndef MYSEARCHFORM_H
#define MYSEARCHFORM_H

#include <QDialog>
#include <QList>

class MyCloudNotificationObj;
class MyIoLinkSearch;
class MyOifManager;
class MyRoomObject;
class QAmbGroupObj;
class QBaseIo;
class QBaseLink;
class QBaseModule;
class QMemoObj;
class QNodeData;
class QRegulationLink;
class QTempIo;
class QTreeWidgetItem;
class QZoneObj;

namespace Ui {
class MySearchForm;
}

// Where one object of the installation is used: every link, regulation link,
// group, atmosphere, condition, zone, follower and module that refers to it,
// as a tree of titled groups under a root naming the object's room. The form
// keeps raw pointers into the installation and rebuilds them on each search;
// it owns nothing of the model. Clicking a result hands its node on through
// `selectedLink`, so the main window can select the item in its own trees.
class MySearchForm : public QDialog {
    Q_OBJECT
public:
    MySearchForm(QWidget *parent, QNodeData *node, MyOifManager *oif, Qt::WindowFlags f = Qt::WindowFlags());
    ~MySearchForm() override;

    // One search of `node` (null: the form's own node). `clear` empties the
    // previous results first, otherwise the new ones are added to them.
    // False when the node has no object of its kind or is not searchable.
    bool performSearch(const QNodeData *node, bool clear);

    // False once a search met a node kind it cannot search.
    bool isSearchSupported() const { return m_supported; }
    // The window shows a page only when the search could be drawn: a node
    // of a searchable kind that held an object of that kind.
    bool hasResult() const { return isSearchSupported() && rootItem(); }
    // The form's own copy of the searched node.
    QNodeData *getSearchedNode() const { return m_node; }
    QNodeData *getNode() const { return getSearchedNode(); }
    void setButtonBoxVisible(bool visible);

    // The result tree (for the window's tests and its tab).
    QTreeWidgetItem *rootItem() const;

signals:
    // A result row was clicked; the node stays the form's.
    void selectedLink(QNodeData *node);

private slots:
    void on_treeWidget_itemClicked(QTreeWidgetItem *item, int column);

private:
    void collectFollowersOf(QBaseIo *io);
    void displaySearchResult();
    QList<QBaseLink *> linksWithOutput(QBaseIo *io) const;
    QList<QBaseLink *> linksWithCondition(QBaseIo *io) const;

    Ui::MySearchForm *ui;
    MyRoomObject *m_room = nullptr;
    QList<QBaseLink *> m_links;
    QList<QRegulationLink *> m_regulationLinks;
    QList<QMemoObj *> m_memos;
    QList<QAmbGroupObj *> m_sceneGroups;
    QList<QBaseLink *> m_conditionLinks;
    QList<QZoneObj *> m_zones;
    QList<QBaseIo *> m_followers;
    QList<QBaseIo *> m_onChangeIos;
    QList<QTempIo *> m_slaveSensors;
    QList<QBaseModule *> m_relatedModules;
    bool m_supported = true;
    QNodeData *m_node = nullptr;
    MyOifManager *m_oifManager = nullptr;
    // While a module is searched: the link, regulation and follower searches
    // of all its IOs at once.
    const MyIoLinkSearch *m_moduleLinks = nullptr;
};

#endif // MYSEARCHFORM_H
