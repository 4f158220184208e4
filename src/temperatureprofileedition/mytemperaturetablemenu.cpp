/*
 * Offers removal of the selected time slot: popupAt opens the menu, and a click on its action
 * changes the profile model behind the view.
 */
#include "mytemperaturetablemenu.h"

#include "mytemperatureprofilemodel.h"
#include "mytemperaturetableview.h"

// The view builds this menu as a member while it is itself under construction, so the pointer is
// only stored here, not used.
MyTemperatureTableMenu::MyTemperatureTableMenu(MyTemperatureTableView *view) : QMenu(nullptr), m_view(view)
{
    m_remove = addAction(tr("Remove"));
    connect(m_remove, &QAction::triggered, this, &MyTemperatureTableMenu::removeThisRowOnClick);
}

bool MyTemperatureTableMenu::hasSelection() const
{
    // A view has no selection model until a model is set on it.
    return m_view->selectionModel() && m_view->selectionModel()->hasSelection();
}

void MyTemperatureTableMenu::popupAt(const QPoint &viewportPosition)
{
    if (hasSelection())
        popup(m_view->viewport()->mapToGlobal(viewportPosition));
}

QModelIndex MyTemperatureTableMenu::getSelectedIndex() const
{
    const QModelIndexList selected = m_view->selectionModel() ? m_view->selectionModel()->selectedIndexes()
                                                              : QModelIndexList();
    // Without a selection the index is invalid and its row is -1.
    return selected.isEmpty() ? QModelIndex() : selected.last();
}

void MyTemperatureTableMenu::removeThisRowOnClick(bool)
{
    MyTemperatureProfileModel *model = m_view->getProfileModel();
    if (!model)
        return;
    // A lone range has no other to merge with, so the whole profile is reset instead.
    if (model->getNumberOfSeries() < 2)
        model->resetProfile();
    else
        model->mergeWithPreviousSeries(getSelectedIndex().row());
}
