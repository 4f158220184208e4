#ifndef MYTORIOLISTWIDGET_H
#define MYTORIOLISTWIDGET_H

#include "myiolistwidget.h"

#include <QTime>

#include "Widgets/untouched.h"

class QBaseIo;

namespace Ui {
class MyTorIoListWidget;
}

// The relay outputs of a module: name, consumption and the operating time
// the dialog reads from the module.
// Getters take the index in the list; an index without a row gives a neutral value.
class MyTorIoListWidget : public MyIoListWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxConsumption = 34463;
    MyTorIoListWidget(QWidget *parent, const QList<QBaseIo *> &relays, const QBaseIo *highlightIo, bool consumptionEditable, bool operatingTimeEnabled);
    ~MyTorIoListWidget() override;

    QString getName(int index) const { return nameAt(index); }
    // what OK stores: the relay's own consumption while its box is untouched
    int getConsumption(int index) const;
    // Shows the relay's operating time as days and hh:mm:ss; an index without a row is ignored.
    void setOperatingTime(int index, int minutes);

private:
    Ui::MyTorIoListWidget *ui;
    // the consumption each relay holds; one beyond the boxes stays until edited
    QList<quint16> m_stored;
    Untouched::Edits m_edits;
};

#endif // MYTORIOLISTWIDGET_H
