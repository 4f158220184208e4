/*
 * Presents the master and slave relations as a tree of inheritance items beside a list of sensors,
 * and turns the tree back into slave lists on OK. Until then a click changes only the items: the
 * sensors keep their lists until the accepted signal reaches saveInOif, which walks the tree from
 * its root.
 */
#include "mytemperatureslavedialog.h"
#include "ui_mytemperatureslavedialog.h"

#include "IoObj/qtempio.h"
#include "myoifmanager.h"
#include "mytemperatureinheritanceitem.h"
#include "mytemperatureinheritancemodel.h"
#include "mytemperatureprofilesaver.h"
#include "mytemperatureslavemodel.h"

// Both models get the dialog as QObject parent and are freed with it; `ui` is no QObject child, so
// the destructor deletes it.
MyTemperatureSlaveDialog::MyTemperatureSlaveDialog(MyOifManager *oif, QTempIo *current, QWidget *parent)
    : QDialog(parent), ui(new Ui::MyTemperatureSlaveDialog), m_oif(oif),
      m_inheritance(new MyTemperatureInheritanceModel(oif, current, this)),
      m_sensors(new MyTemperatureSlaveModel(tr("Sensor list"), oif, this))
{
    ui->setupUi(this);
    ui->treeViewInheritance->setModel(m_inheritance);
    ui->treeViewInheritance->expandAll();
    connect(ui->treeViewInheritance, &QAbstractItemView::clicked, this,
            &MyTemperatureSlaveDialog::changeTreeViewItemOption);
    ui->listviewSlaves->setModel(m_sensors);
    ui->listviewSlaves->verticalHeader()->setDefaultSectionSize(8);
    connect(ui->buttonOkCancelBox, &QDialogButtonBox::accepted, this, &MyTemperatureSlaveDialog::saveInOif);
}

MyTemperatureSlaveDialog::~MyTemperatureSlaveDialog()
{
    delete ui;
}

void MyTemperatureSlaveDialog::changeTreeViewItemOption(const QModelIndex &index)
{
    // The cast gives null for a master or slave row, so only a click on an option row toggles
    // something.
    auto *option = dynamic_cast<MyTemperatureInheritanceItemOption *>(MyTemperatureInheritanceModel::itemOf(index));
    if (!option)
        return;
    option->toggle();
    // The toggle bypasses the model, so the view must be told to paint the new state.
    emit m_inheritance->layoutChanged();
}

// Every slave list is replaced by the tree; the installation is marked, so
// that New or Open asks before dropping the change.
void MyTemperatureSlaveDialog::saveInOif()
{
    const MyTemperatureInheritanceItem *root = m_inheritance->getRootItem();
    // All lists are emptied before one is filled: a sensor whose slaves were all removed from the
    // tree ends with an empty list.
    for (QTempIo *sensor : getTempIoList(m_oif))
        sensor->getSlaveList().clear();
    for (int m = 0; m < root->childCount(); ++m) {
        const MyTemperatureInheritanceItem *master = root->child(m);
        for (int s = 0; s < master->childCount(); ++s) {
            const auto *slave = dynamic_cast<const MyTemperatureInheritanceItemSlave *>(master->child(s));
            if (!slave || !master->getSensor())
                continue;
            // The three flags go in the order set-point, temperature mode, regulation mode.
            master->getSensor()->addSlave(MyTempSlaveItem(slave->getSensor(), slave->getSetpointOption()->isChecked(),
                                                          slave->getTemperatureModeOption()->isChecked(),
                                                          slave->getRegulationModeOption()->isChecked()));
        }
    }
    m_oif->setModified(true);
}
