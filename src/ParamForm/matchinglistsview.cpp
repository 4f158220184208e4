#include "matchinglistsview.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

void MatchingListsView::create(QGridLayout *layout, QWidget *page)
{
    const QStringList titles = {tr("Present Items"), tr("Missing Items"), tr("New Items")};
    for (int column = 0; column < titles.size(); ++column) {
        auto *title = new QLabel(titles.at(column), page);
        auto *list = new QListWidget(page);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        layout->addWidget(title, 0, column);
        layout->addWidget(list, 1, column);
        m_widgets << title << list;
        m_lists << list;
    }
    m_ok = new QPushButton(QStringLiteral("Ok"), page);
    layout->addWidget(m_ok, 2, New);
    m_widgets << m_ok;
}

void MatchingListsView::destroy(QGridLayout *layout, QObject *receiver)
{
    for (QWidget *w : qAsConst(m_widgets)) {
        w->disconnect(receiver);
        layout->removeWidget(w);
        w->hide();
        w->deleteLater();
    }
    m_widgets.clear();
    m_lists.clear();
    m_ok = nullptr;
}
