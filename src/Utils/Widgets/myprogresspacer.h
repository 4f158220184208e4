#ifndef MYPROGRESSPACER_H
#define MYPROGRESSPACER_H

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "mydisplayframe.h"

class QProgressBar;

// Shows a progress bar's value at most once per display frame. A bar
// repaints at once each time its percentage changes, and a transfer of a
// hundred messages in a few milliseconds would repaint it for each: the
// first value after a quiet frame shows at once, those that follow within
// the frame show as the last of them when the frame ends.
class MyProgressPacer : public QObject {
    Q_OBJECT
public:
    static constexpr int kFrameMs = kDisplayFrameMs;

    explicit MyProgressPacer(QProgressBar *bar, QObject *parent = nullptr);

    void setValue(int value);
    // A value waiting for its frame is dropped.
    void stop();

private:
    void show(int value);

    QPointer<QProgressBar> m_bar;
    QElapsedTimer m_shown;
    QTimer m_frame;
    int m_waiting = 0;
};

#endif // MYPROGRESSPACER_H
