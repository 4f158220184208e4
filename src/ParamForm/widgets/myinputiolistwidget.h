#ifndef MYINPUTIOLISTWIDGET_H
#define MYINPUTIOLISTWIDGET_H

#include "myiolistwidget.h"

#include <QTime>

class QBaseIo;

namespace Ui {
class MyInputIoListWidget;
}

// The push-button inputs of a module: name, long push and inverted per input.
// Getters take the index in the list; an index without a row gives a neutral value.
class MyInputIoListWidget : public MyIoListWidget
{
    Q_OBJECT
public:
    MyInputIoListWidget(QWidget *parent, const QList<QBaseIo *> &inputs, const QBaseIo *highlightIo, bool longPushEditable, bool invertedEditable);
    ~MyInputIoListWidget() override;

    QString getName(int index) const { return nameAt(index); }
    bool isLongPush(int index) const;
    bool isInverted(int index) const;

private:
    Ui::MyInputIoListWidget *ui;
};

#endif // MYINPUTIOLISTWIDGET_H
