/*
 * Measures the pace from the last time a value was shown. A running timer means that a value is
 * waiting, and a newer one simply replaces it.
 */
#include "myprogresspacer.h"

#include <QProgressBar>

MyProgressPacer::MyProgressPacer(QProgressBar *bar, QObject *parent) : QObject(parent), m_bar(bar)
{
    m_frame.setSingleShot(true);
    connect(&m_frame, &QTimer::timeout, this, [this] { show(m_waiting); });
}

void MyProgressPacer::setValue(int value)
{
    if (m_frame.isActive()) {
        m_waiting = value;
        return;
    }
    if (!m_shown.isValid() || m_shown.elapsed() >= kFrameMs) {
        show(value);
        return;
    }
    m_waiting = value;
    // Only the rest of the frame is waited: for a frame of 16 ms and a value shown 5 ms ago, the
    // timer runs 11 ms.
    m_frame.start(int(kFrameMs - m_shown.elapsed()));
}

void MyProgressPacer::stop()
{
    m_frame.stop();
}

void MyProgressPacer::show(int value)
{
    m_shown.start();
    if (m_bar)
        m_bar->setValue(value);
}
