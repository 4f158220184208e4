#ifndef MYTEMPERATURESLAVEINHERITANCEVIEW_H
#define MYTEMPERATURESLAVEINHERITANCEVIEW_H

#include <QTreeView>
#include <memory>
#include <vector>

class MyTemperatureInheritanceItem;

// The inheritance tree of the slave dialog: sensors are dropped on masters;
// a slave row is removed with Delete or the context menu.
class MyTemperatureSlaveInheritanceView : public QTreeView
{
    Q_OBJECT
public:
    explicit MyTemperatureSlaveInheritanceView(QWidget *parent = nullptr);
    ~MyTemperatureSlaveInheritanceView() override;
    bool isRemovable() const;

public slots:
    void displayDeleteItemContextMenu(const QPoint &pos);
    void removeThisSlaveSensor();
    void selectThisIndexForDeletion(const QModelIndex &index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;

private:
    QModelIndex m_remembered;
    // Removed rows, kept while the view may still paint from old indexes.
    std::vector<std::unique_ptr<MyTemperatureInheritanceItem>> m_removed;
};

#endif // MYTEMPERATURESLAVEINHERITANCEVIEW_H
