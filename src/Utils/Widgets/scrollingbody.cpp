#include "scrollingbody.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

ScrollingBody::ScrollingBody(QWidget *body, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(body);
    // the scroll area does not pass on what the body's layout asks for
    body->installEventFilter(this);
}

bool ScrollingBody::eventFilter(QObject *watched, QEvent *event)
{
    // a body filled after the wrap (names, pages) makes the dialog's layout
    // ask again, so the window grows to the body's new width
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

ScrollingBody *ScrollingBody::wrap(QDialog *dialog, QWidget *buttons)
{
    QLayout *top = dialog->layout();
    if (!top)
        return nullptr;
    auto *body = new QWidget;
    body->setObjectName(dialog->objectName() + QStringLiteral("Body"));
    // setLayout takes a layout off the widget that holds it, with its widgets
    body->setLayout(top);
    if (buttons)
        top->removeWidget(buttons);
    auto *scroll = new ScrollingBody(body, dialog);
    auto *outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, top->contentsMargins().bottom());
    outer->addWidget(scroll, 1);
    if (buttons) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(top->contentsMargins().left(), 0, top->contentsMargins().right(), 0);
        row->addWidget(buttons);
        outer->addLayout(row);
    }
    // the size the form was drawn at may still be taller than the screen
    const QSize hint = dialog->sizeHint();
    dialog->resize(qMax(dialog->width(), hint.width()), qMin(dialog->height(), hint.height()));
    return scroll;
}

int ScrollingBody::extraWidth() const
{
    return verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

int ScrollingBody::windowRoom(const QWidget *widget)
{
    const QScreen *screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().height() : kScreenHeight;
    return qMax(available, kScreenHeight) - kWindowFrame;
}

// What the screen the dialog shows on leaves for the body.
int ScrollingBody::screenRoom() const
{
    return windowRoom(window()) + kWindowFrame - kFrameAllowance;
}

QSize ScrollingBody::sizeHint() const
{
    const QSize body = widget() ? widget()->sizeHint() : QSize();
    return {body.width() + extraWidth(), qMin(body.height() + 2 * frameWidth(), screenRoom())};
}

QSize ScrollingBody::minimumSizeHint() const
{
    const QSize body = widget() ? widget()->minimumSizeHint() : QSize();
    return {body.width() + extraWidth(), qMin(body.height() + 2 * frameWidth(), kScreenHeight / 2)};
}
