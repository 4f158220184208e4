#ifndef MYWYZIOLISTWIDGET_H
#define MYWYZIOLISTWIDGET_H

#include "myiolistwidget.h"

#include <QTime>

class QBaseIo;
class QTimeEdit;

namespace Ui {
class MyWyzIoListWidget;
}

// The shutter outputs of a module: name, rise and down time.
// Getters take the index in the list; an index without a row gives a neutral value.
class MyWyzIoListWidget : public MyIoListWidget
{
    Q_OBJECT
public:
    MyWyzIoListWidget(QWidget *parent, const QList<QBaseIo *> &shutters, const QBaseIo *highlightIo);
    ~MyWyzIoListWidget() override;

    QString getName(int index) const { return nameAt(index); }
    QTime getTimeUp(int index) const;
    QTime getTimeDown(int index) const;

private:
    QTimeEdit *travelTimeEdit(const QTime &time);
    Ui::MyWyzIoListWidget *ui;
};

#endif // MYWYZIOLISTWIDGET_H
