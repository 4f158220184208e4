#ifndef MYVANESIOEXTRAWIDGET_H
#define MYVANESIOEXTRAWIDGET_H

#include "mybaseioextrawidget.h"

namespace Ui {
class MyVanesIoExtraWidget;
}

// What the vanes of an air conditioner offer: their number of positions, a
// swing state, an automatic position and an off (frozen) state.
class MyVanesIoExtraWidget : public MyBaseIoExtraWidget
{
    Q_OBJECT
public:
    MyVanesIoExtraWidget(QWidget *parent, const QBaseIo *io);
    ~MyVanesIoExtraWidget() override;

    bool hasIssues() const override { return false; }
    void saveDataToIo(QBaseIo *io) const override;
    void loadDataFromIo(const QBaseIo *io) override;

private:
    Ui::MyVanesIoExtraWidget *ui;
};

#endif // MYVANESIOEXTRAWIDGET_H
