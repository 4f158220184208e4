/*
 * Queues rows and gives them to the list in batches. The first add starts a single-shot timer and
 * later ones join the wait; flush, run by the timer or called directly, empties the queue.
 */
#include "mylistrowpacer.h"

#include <QListWidget>

#include <utility>

MyListRowPacer::MyListRowPacer(QListWidget *list, QObject *parent) : QObject(parent), m_list(list)
{
    m_frame.setSingleShot(true);
    m_frame.setInterval(kFrameMs);
    connect(&m_frame, &QTimer::timeout, this, &MyListRowPacer::flush);
}

MyListRowPacer::~MyListRowPacer()
{
    qDeleteAll(m_waiting);
}

void MyListRowPacer::add(QListWidgetItem *row)
{
    m_waiting.append(row);
    if (!m_frame.isActive())
        m_frame.start();
}

void MyListRowPacer::flush()
{
    m_frame.stop();
    // The list is gone, so the rows still belong to the pacer and are deleted here.
    if (!m_list) {
        qDeleteAll(m_waiting);
        m_waiting.clear();
        return;
    }
    if (m_waiting.isEmpty())
        return;
    // The queue is emptied before the first insertion, so a row added by a slot that reacts to it
    // waits for the next frame instead of changing the vector under the loop.
    const QVector<QListWidgetItem *> rows = std::exchange(m_waiting, {});
    for (QListWidgetItem *row : rows)
        m_list->addItem(row);
    m_list->scrollToBottom();
}
