#ifndef MYHOVIZSCREENLAYOUT_H
#define MYHOVIZSCREENLAYOUT_H

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QWeakPointer>

#include "Tools/hoviz_menu_generator/myhovizmenu.h"

class QBaseIo;

// Every page of one LCD push-button module: by menu type and served IO, all
// frames by ID and by IO, and the page shown now.
class MyHovizScreenLayout
{
public:
    typedef QSharedPointer<MyHovizMenu> MenuPtr;
    typedef QHash<QBaseIo *, MenuPtr> MenuList;

    void addMenu(MenuPtr menu, QBaseIo *io, const int &frameCounter);
    QList<int> setCurrentMenuShown(const MenuPtr &menu);
    MenuPtr getMenuBehindFrame(MyHovizMenu::FramePtr frame) const;

    QHash<int, MenuList> getFunctionMenuList() const { return m_functionMenuList; }
    // The pages in the order they were added (hash order varies by run).
    QList<MenuPtr> getMenusInOrder() const { return m_menuOrder; }
    // True when some page is filed under `io`.
    bool isServingIo(QBaseIo *io) const;
    MyHovizMenu::FramePtr getFrame(int id) const { return m_framesById.value(id); }
    MyHovizMenu::FramePtr getFrameOfIo(QBaseIo *io) const { return m_framesByIo.value(io); }
    QWeakPointer<MyHovizMenu> getCurrentMenuShown() const { return m_current; }
    QList<int> getShownFrameIdList() const { return m_shownFrameIds; }
    bool isFrameShown(int id) const { return m_shownFrameIds.contains(id); }
    int getLastFrameId() const { return m_lastFrameId; }

private:
    QHash<int, MenuList> m_functionMenuList;
    QList<MenuPtr> m_menuOrder;
    QHash<int, MyHovizMenu::FramePtr> m_framesById;
    QHash<QBaseIo *, MyHovizMenu::FramePtr> m_framesByIo;
    QWeakPointer<MyHovizMenu> m_current;
    QList<int> m_shownFrameIds;
    int m_lastFrameId = -1;
};

#endif // MYHOVIZSCREENLAYOUT_H
