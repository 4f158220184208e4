#ifndef SCROLLINGBODY_H
#define SCROLLINGBODY_H

#include <QScrollArea>

class QDialog;

// The body of a form that would be taller than a small screen, in a scroll
// area: as wide as the body, as high as the body or the screen allows, and
// able to shrink to half of the smallest screen; the dialog's buttons stay in
// sight below it.
class ScrollingBody : public QScrollArea
{
    Q_OBJECT
public:
    // Moves everything `dialog` lays out but `buttons` into a scroll area.
    static ScrollingBody *wrap(QDialog *dialog, QWidget *buttons);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // the smallest screen the program is used on, and what the window frame,
    // the buttons and the margins take of it
    static constexpr int kScreenHeight = 768;
    static constexpr int kFrameAllowance = 150;
    // what the window frame and the desktop's panels take
    static constexpr int kWindowFrame = 60;

    // The height a dialog shown on `widget`'s screen can take, frame apart.
    static int windowRoom(const QWidget *widget);

private:
    ScrollingBody(QWidget *body, QWidget *parent);
    int extraWidth() const;
    int screenRoom() const;
};

#endif // SCROLLINGBODY_H
