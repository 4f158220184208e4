#include "mywyziolistwidget.h"
#include "ui_mywyziolistwidget.h"

#include "IoObj/qwyzio.h"
#include <QTimeEdit>

MyWyzIoListWidget::MyWyzIoListWidget(QWidget *parent, const QList<QBaseIo *> &shutters, const QBaseIo *highlightIo)
    : MyIoListWidget(parent), ui(new Ui::MyWyzIoListWidget)
{
    ui->setupUi(this);
    setGrid(ui->scrollAreaShutter, ui->gridLayout);
    for (int i = 0; i < shutters.size(); ++i) {
        const auto *shutter = dynamic_cast<const QWyzIo *>(shutters.at(i));
        auto *up = travelTimeEdit(shutter ? shutter->getTimeUp() : QTime());
        auto *down = travelTimeEdit(shutter ? shutter->getTimeDown() : QTime());
        addRow(i, shutters.at(i), highlightIo, up, down, false);
    }
    addClosingSpacer(shutters.size());
}

MyWyzIoListWidget::~MyWyzIoListWidget()
{
    delete ui;
}

// A travel time of at most ten minutes; a time the editor cannot take leaves
// it at its starting value, the longest travel.
QTimeEdit *MyWyzIoListWidget::travelTimeEdit(const QTime &time)
{
    auto *edit = new QTimeEdit(this);
    edit->setDisplayFormat(QStringLiteral("mm:ss"));
    edit->setTimeRange(QTime(0, 0), QTime(0, 10));
    edit->setTime(QTime(0, 10));
    if (time.isValid())
        edit->setTime(time);
    return edit;
}

QTime MyWyzIoListWidget::getTimeUp(int index) const
{
    const auto *edit = cellAs<QTimeEdit>(index, 2);
    return edit ? edit->time() : QTime();
}

QTime MyWyzIoListWidget::getTimeDown(int index) const
{
    const auto *edit = cellAs<QTimeEdit>(index, 3);
    return edit ? edit->time() : QTime();
}
