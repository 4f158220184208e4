#ifndef MYTASKBARBUTTON_H
#define MYTASKBARBUTTON_H

#include <QObject>
#include <QPointer>
#include <QWindow>

// The progress a long bus task shows on the program's taskbar button. The
// desktop shows it where it can; everywhere the state is kept, so the task
// dialogs drive it the same way on every platform and tests read it back.
class MyTaskbarProgress : public QObject {
    Q_OBJECT
public:
    explicit MyTaskbarProgress(QObject *parent = nullptr) : QObject(parent) {}

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int value() const { return m_value; }
    bool isVisible() const { return m_visible; }
    bool isStopped() const { return m_stopped; }

public slots:
    void setValue(int value);
    void setRange(int minimum, int maximum);
    void setVisible(bool visible) { m_visible = visible; }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // A task that failed leaves its progress shown in the stopped state.
    void stop() { m_stopped = true; }
    void resume() { m_stopped = false; }
    void reset();

private:
    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
    bool m_visible = false;
    bool m_stopped = false;
};

// The taskbar button of one top-level window and its progress.
class MyTaskbarButton : public QObject {
    Q_OBJECT
public:
    explicit MyTaskbarButton(QObject *parent = nullptr);

    void setWindow(QWindow *window) { m_window = window; }
    QWindow *window() const { return m_window; }
    MyTaskbarProgress *progress() const { return m_progress; }

private:
    QPointer<QWindow> m_window;
    MyTaskbarProgress *m_progress;
};

#endif // MYTASKBARBUTTON_H
