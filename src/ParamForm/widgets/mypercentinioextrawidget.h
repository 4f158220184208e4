#ifndef MYPERCENTINIOEXTRAWIDGET_H
#define MYPERCENTINIOEXTRAWIDGET_H

#include "mybaseioextrawidget.h"

namespace Ui {
class MyPercentInIoExtraWidget;
}

// The colour scale of a percentage input, over 0 to 100 %.
class MyPercentInIoExtraWidget : public MyBaseIoExtraWidget
{
    Q_OBJECT
public:
    MyPercentInIoExtraWidget(QWidget *parent, const QBaseIo *io);
    ~MyPercentInIoExtraWidget() override;

    bool hasIssues() const override { return false; }
    void saveDataToIo(QBaseIo *io) const override;
    void loadDataFromIo(const QBaseIo *io) override;

private slots:
    void cb_sbLow_valueChanged(int value);
    void cb_sbHigh_valueChanged(int value);
    void cb_cbLow_currentIndexChanged(int index);
    void cb_cbMiddle_currentIndexChanged(int index);
    void cb_cbHigh_currentIndexChanged(int index);

private:
    void applyMiddleRule(int low, int high);

    Ui::MyPercentInIoExtraWidget *ui;
};

#endif // MYPERCENTINIOEXTRAWIDGET_H
