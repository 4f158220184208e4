#include "Tools/hoviz_menu_generator/myhovizscreenlayout.h"

#include <QDebug>

void MyHovizScreenLayout::addMenu(MenuPtr menu, QBaseIo *io, const int &frameCounter)
{
    if (!menu) {
        qWarning() << "Unable to add a null menu";
        return;
    }
    MenuList list = m_functionMenuList.value(menu->getType());
    if (MenuPtr replaced = list.value(io))
        m_menuOrder.removeAll(replaced);
    list.insert(io, menu);
    m_functionMenuList.insert(menu->getType(), list);
    m_menuOrder.append(menu);
    m_lastFrameId = frameCounter;
    if (!m_current)
        setCurrentMenuShown(menu);
    for (const QPair<int, MyHovizMenu::FramePtr> &entry : menu->getFrameList()) {
        m_framesById.insert(entry.first, entry.second);
        if (QBaseIo *linked = entry.second->getLinkedIo())
            m_framesByIo.insert(linked, entry.second);
    }
}

QList<int> MyHovizScreenLayout::setCurrentMenuShown(const MenuPtr &menu)
{
    if (!menu) {
        qWarning() << "Given menu is null";
        return m_shownFrameIds;
    }
    m_current = menu;
    m_shownFrameIds = menu->getFrameIdList();
    return m_shownFrameIds;
}

bool MyHovizScreenLayout::isServingIo(QBaseIo *io) const
{
    for (auto it = m_functionMenuList.constBegin(); it != m_functionMenuList.constEnd(); ++it) {
        if (it.value().contains(io))
            return true;
    }
    return false;
}

MyHovizScreenLayout::MenuPtr MyHovizScreenLayout::getMenuBehindFrame(MyHovizMenu::FramePtr frame) const
{
    if (!frame) {
        qWarning() << "Given frame is null";
        return MenuPtr();
    }
    if (m_functionMenuList.isEmpty()) {
        qWarning() << "functionMenuList is empty";
        return MenuPtr();
    }
    const int function = frame->getFunction();
    if (function >= 2 && function <= 7) {
        const int type = frame->getMenuType();
        if (type != MyHovizMenu::MenuThermostat && type != MyHovizMenu::MenuAmpli && type != MyHovizMenu::MenuFanCoil
            && type != MyHovizMenu::MenuFan && type != MyHovizMenu::MenuHvac)
            return MenuPtr();
        const MenuList list = m_functionMenuList.value(type);
        if (list.isEmpty() || !frame->getLinkedIo())
            return MenuPtr();
        return list.value(frame->getLinkedIo());
    }
    switch (function) {
    case 9:
    case 17:
    case 19:
    case 31:
    case 40:
    case 46: {
        if (!m_functionMenuList.contains(MyHovizMenu::MenuMain)) {
            qInfo() << "Main menu not in functionMenuList ! One special menu only.";
            return MenuPtr();
        }
        const MenuList list = m_functionMenuList.value(MyHovizMenu::MenuMain);
        if (list.isEmpty()) {
            qWarning() << "Main menu not in menuList !";
            return MenuPtr();
        }
        return list.value(nullptr);
    }
    default:
        return MenuPtr();
    }
}
