#ifndef WHENSHOWN_H
#define WHENSHOWN_H

#include <QTimer>
#include <QWidget>
#include <functional>

// Runs `answer` on the first dialog of type T that `window` opens, once it
// is shown by its own event loop (a modal exec() the test cannot return
// from otherwise).
template<typename T>
void whenShown(QWidget *window, std::function<void(T *)> answer)
{
    auto *poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [window, poll, answer] {
        T *dialog = window->findChild<T *>();
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(dialog);
    });
    poll->start(10);
}

#endif // WHENSHOWN_H
