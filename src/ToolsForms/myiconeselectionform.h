#ifndef MYICONESELECTIONFORM_H
#define MYICONESELECTIONFORM_H

#include <QDialog>
#include <QList>
#include <QString>

#include "oifdbkeys.h"

class MyOifManager;
class MyRoomObject;
class QAbstractButton;
class QBaseIo;
class QHorlObj;
class QLabel;
class QMemoObj;
class QNodeData;
class QTableWidget;
class QTreeWidgetItem;
class QVarObj;
class QZoneObj;
class myCustomLabel;

namespace Ui {
class MyIconeSelectionForm;
}

// The pictures OKVO02 and OKVO04 touch screens show for the installation's
// objects, dragged from the images database onto the object's picture
// slots, and whether each object is shown on the screens by default. Every
// change is written into the objects at once; OK accepts, while closing the
// window or Escape rejects, and the opener takes the changes only on OK.
class MyIconeSelectionForm : public QDialog
{
    Q_OBJECT
public:
    enum EnumTableType {
        TableInputs = 0,
        TableOutputs = 1,
        TableLeds = 2,
        TableTemperature = 3,
        TableVariables = 4,
        TableRooms = 5,
        TableGroups = 6,
        TableClocks = 7,
        TableNone = 8
    };

    // The installation form: every object of `manager`.
    MyIconeSelectionForm(QWidget *parent, MyOifManager *manager);
    // The floors and rooms given; `screens` only tells which touch screens
    // the installation has.
    MyIconeSelectionForm(QWidget *parent, const QList<MyRoomObject *> &rooms, const MyOifManager *screens = nullptr);
    ~MyIconeSelectionForm() override;

    int tableType() const { return m_tableType; }
    // Whether a drop or a visibility click changed an object; closing the
    // window leaves such changes in place, so the opener must take them too.
    bool hasChanges() const { return m_changed; }

public slots:
    void ImageDropped(myCustomLabel *item, QString imgName, int imgDbIdx);
    void on_comboBoxTableSelect_currentIndexChanged(int index);
    void on_treeWidgetItemsList_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_treeWidgetItemsList_itemClicked(QTreeWidgetItem *item, int column);
    void on_buttonBox_clicked(QAbstractButton *button);
    void on_okvo05RB_toggled(bool checked);
    void on_okvo0204RB_toggled(bool checked);

private:
    void buildCommon();
    void updateTreeWidget(EnumTableType type);
    void updateImages(QTreeWidgetItem *item);
    void fillTableWidgetWithImg(QTableWidget *table, ImageCategoriesPK category);
    void updateImageTabs(int moduleType);
    void initImageTables();
    void showDbImage(QLabel *label, quint32 imageId);
    void showOkvo05Image(QLabel *label, const QString &imageName);
    void addRow(QNodeData *node, const QString &text, bool hidden);
    int screenCount(bool okvo05) const;
    QTableWidget *tableOfCategory(int category) const;
    QWidget *pageOfCategory(int category) const;

    int m_imageSize = 80;
    QString m_okvo05Folder;
    Ui::MyIconeSelectionForm *ui = nullptr;
    QList<QBaseIo *> m_inputs;
    QList<QBaseIo *> m_outputs;
    QList<QBaseIo *> m_tempIos;
    QList<QZoneObj *> m_zones;
    QList<QVarObj *> m_variables;
    QList<QMemoObj *> m_groups;
    QList<QHorlObj *> m_clocks;
    QList<MyRoomObject *> m_rooms;
    MyOifManager *m_manager = nullptr;
    const MyOifManager *m_screens = nullptr;
    bool m_busy = true;
    bool m_changed = false;
    int m_tableType = TableNone;
};

// Loads the icons of the layout dialogs once.
void initLayoutFormResources();

#endif // MYICONESELECTIONFORM_H
