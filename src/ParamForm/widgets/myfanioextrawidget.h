#ifndef MYFANIOEXTRAWIDGET_H
#define MYFANIOEXTRAWIDGET_H

#include "mybaseioextrawidget.h"

namespace Ui {
class MyFanIoExtraWidget;
}

// What the fan of an air conditioner offers: its number of speeds, an off
// state and an automatic state.
class MyFanIoExtraWidget : public MyBaseIoExtraWidget
{
    Q_OBJECT
public:
    MyFanIoExtraWidget(QWidget *parent, const QBaseIo *io);
    ~MyFanIoExtraWidget() override;

    bool hasIssues() const override { return false; }
    void saveDataToIo(QBaseIo *io) const override;
    void loadDataFromIo(const QBaseIo *io) override;

private:
    Ui::MyFanIoExtraWidget *ui;
};

#endif // MYFANIOEXTRAWIDGET_H
