#ifndef MYTEMPERATURESLAVEDIALOG_H
#define MYTEMPERATURESLAVEDIALOG_H

#include <QDialog>

class MyOifManager;
class MyTemperatureInheritanceModel;
class MyTemperatureSlaveModel;
class QTempIo;

namespace Ui {
class MyTemperatureSlaveDialog;
}

// Edits the master and slave relations of every temperature sensor at once;
// OK writes the whole tree back into the sensors' slave lists.
class MyTemperatureSlaveDialog : public QDialog
{
    Q_OBJECT
public:
    MyTemperatureSlaveDialog(MyOifManager *oif, QTempIo *current, QWidget *parent = nullptr);
    ~MyTemperatureSlaveDialog() override;

    MyTemperatureInheritanceModel *getInheritanceModel() const { return m_inheritance; }

public slots:
    void changeTreeViewItemOption(const QModelIndex &index);
    void saveInOif();

private:
    Ui::MyTemperatureSlaveDialog *ui;
    MyOifManager *m_oif = nullptr;
    MyTemperatureInheritanceModel *m_inheritance = nullptr;
    MyTemperatureSlaveModel *m_sensors = nullptr;
};

#endif // MYTEMPERATURESLAVEDIALOG_H
