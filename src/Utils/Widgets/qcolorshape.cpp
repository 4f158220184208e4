/*
 * Shows a colour as a label's background and lets the user replace it. The style sheet holds the
 * shown colour: setColor writes it and getColor reads it back through the palette. The edit
 * methods load that colour, pass it by reference to a select method and write it back only when
 * that returns true, so a cancel leaves the box as it was.
 */
#include "qcolorshape.h"

#include <QColorDialog>
#include <QCursor>
#include <QDebug>
#include <QDialog>
#include <QGridLayout>
#include <QPushButton>

QColorShape::QColorShape(QWidget *parent)
    : QLabel(parent)
{
}

QColorShape::QColorShape(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

void QColorShape::setColor(const QColor &color)
{
    // name() gives #rrggbb, so an alpha part is not kept.
    setStyleSheet(QStringLiteral("background-color: %1;\nborder: 1px solid black;").arg(color.name()));
}

QColor QColorShape::getColor() const
{
    // The style sheet reaches the palette when the widget is polished.
    ensurePolished();
    return palette().brush(QPalette::Window).color();
}

void QColorShape::mousePressEvent(QMouseEvent *event)
{
    emit clicked(this, event);
}

namespace {
// The function-local static is built on first use, and the returned reference lets the setter
// replace it for every QColorShape at once.
QColorShape::AnyColorChooser &anyColorChooser()
{
    static QColorShape::AnyColorChooser chooser;
    return chooser;
}
QColorShape::NamedColorChooser &namedColorChooser()
{
    static QColorShape::NamedColorChooser chooser;
    return chooser;
}
} // namespace

void QColorShape::setNamedColorChooser(const NamedColorChooser &chooser)
{
    namedColorChooser() = chooser;
}

void QColorShape::setAnyColorChooser(const AnyColorChooser &chooser)
{
    anyColorChooser() = chooser;
}

bool QColorShape::selectAnyColor(QColor &color)
{
    if (anyColorChooser())
        return anyColorChooser()(color);
    QColorDialog dialog(color);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return false;
    color = dialog.selectedColor();
    return true;
}

QColor QColorShape::editColor()
{
    QColor color = getColor();
    if (selectAnyColor(color))
        setColor(color);
    return getColor();
}

QStringList QColorShape::basicColorNames()
{
    return {"red", "green", "blue", "white", "cyan", "magenta", "yellow", "black"};
}

// With no chooser set, `color` goes in as the current choice, whose swatch gets the thicker
// border, and changes only when a swatch is clicked; Cancel or an empty list leaves it alone and
// gives false.
bool QColorShape::selectCustomColor(const QStringList &names, QColor &color)
{
    if (namedColorChooser())
        return namedColorChooser()(names, color);
    if (names.isEmpty())
        return false;
    auto *dialog = new QDialog(parentWidget(), Qt::Popup);
    auto *layout = new QGridLayout(dialog);
    int placed = 0;
    for (const QString &name : names) {
        if (!QColor::isValidColor(name)) {
            qDebug().noquote() << "Unknown color " + name;
            continue;
        }
        auto *swatch = new QColorShape(dialog);
        swatch->setFixedSize(40, 20);
        const bool current = QColor(name) == color;
        swatch->setStyleSheet(QStringLiteral("background-color: %1;\nborder: %2px double black")
                                  .arg(name, current ? QStringLiteral("3") : QStringLiteral("1")));
        connect(swatch, &QColorShape::clicked, this, &QColorShape::selectCustomColor_clicked);
        // Columns fill from the top, four swatches each: the sixth (placed 5) lands in row 1,
        // column 1. Skipped names leave no gap, since only shown ones are counted.
        layout->addWidget(swatch, placed % 4, placed / 4);
        ++placed;
    }
    auto *cancel = new QPushButton(tr("Cancel"), dialog);
    connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    layout->addWidget(cancel, 4, 0, 1, 2);
    dialog->adjustSize();
    dialog->move(QCursor::pos());

    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (accepted)
        color = m_selectedColor;

    // takeAt hands over the item, and an item does not own its widget, so both are deleted here.
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    delete layout;
    delete dialog;
    return accepted;
}

QColor QColorShape::editCustomColor(const QStringList &names)
{
    QColor color = getColor();
    if (selectCustomColor(names, color))
        setColor(color);
    return getColor();
}

bool QColorShape::selectBasicColor(QColor &color)
{
    return selectCustomColor(basicColorNames(), color);
}

QColor QColorShape::editBasicColor()
{
    QColor color = getColor();
    if (selectBasicColor(color))
        setColor(color);
    return getColor();
}

// Runs on the shape that opened the popup, during its exec(): the swatch's colour waits in
// m_selectedColor until accept() ends the loop and selectCustomColor reads it.
void QColorShape::selectCustomColor_clicked(QColorShape *shape, QMouseEvent *)
{
    if (!shape)
        return;
    m_selectedColor = shape->getColor();
    if (auto *dialog = qobject_cast<QDialog *>(shape->parentWidget()))
        dialog->accept();
}
