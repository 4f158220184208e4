#include "myiolistwidget.h"

#include "IoObj/qbaseio.h"
#include "filereader/ovtable.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTimer>

void MyIoListWidget::addRow(int index, const QBaseIo *io, const QBaseIo *highlightIo, QWidget *second,
                            QWidget *third, bool centred)
{
    const int row = index + 1;
    auto *number = new QLabel(QStringLiteral("#%1").arg(row), this);
    auto *name = new QLineEdit(this);
    // the box takes what the IO's record keeps of a name
    name->setMaxLength(OvTextFields::kNameChars);
    name->setText(io ? io->getNameAndStatus(false) : QString());
    m_grid->addWidget(number, row, 0);
    m_grid->addWidget(name, row, 1);
    m_grid->addWidget(second, row, 2, centred ? Qt::AlignCenter : Qt::Alignment());
    m_grid->addWidget(third, row, 3, centred ? Qt::AlignCenter : Qt::Alignment());
    if (io && io == highlightIo) {
        number->setStyleSheet(QStringLiteral("color: red;"));
        // the grid has its sizes only once the widget is laid out
        QScrollArea *area = m_area;
        QTimer::singleShot(0, number, [area, number] { area->ensureWidgetVisible(number, 0, -50); });
        name->setFocus(Qt::OtherFocusReason);
    }
}

void MyIoListWidget::addClosingSpacer(int count)
{
    m_grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), count + 1, 0);
}

QWidget *MyIoListWidget::cell(int index, int column) const
{
    // row 0 is the caption row; past the last IO sits the spacer, which has no widget
    if (index < 0 || !m_grid)
        return nullptr;
    QLayoutItem *item = m_grid->itemAtPosition(index + 1, column);
    return item ? item->widget() : nullptr;
}

QString MyIoListWidget::nameAt(int index) const
{
    const auto *name = cellAs<QLineEdit>(index, 1);
    return name ? name->text() : QString();
}

void MyIoListWidget::setRowEnabled(int index, bool enabled)
{
    for (int column = 0; column < 4; ++column)
        if (QWidget *widget = cell(index, column))
            widget->setEnabled(enabled);
}
