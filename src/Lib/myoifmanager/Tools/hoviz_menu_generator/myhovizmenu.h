#ifndef MYHOVIZMENU_H
#define MYHOVIZMENU_H

#include <QHash>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QStringList>

#include "Tools/hoviz_menu_generator/myhovizframe.h"

class QBaseIo;

// One page of an LCD push-button screen: its frames in drawing order and,
// per IO shown, the IDs of the frames that show it.
class MyHovizMenu
{
public:
    enum MenuType { MenuThermostat = 2, MenuAmpli = 3, MenuFanCoil = 6, MenuFan = 9, MenuHvac = 10, MenuMain = 11 };
    typedef QSharedPointer<MyHovizFrame> FramePtr;

    explicit MyHovizMenu(int type);
    virtual ~MyHovizMenu();

    int getType() const { return m_type; }
    void addFrame(FramePtr frame);
    QList<QPair<int, FramePtr>> getFrameList() const { return m_frames; }
    QList<int> getFrameIdList() const { return m_frameIds; }
    QHash<QBaseIo *, QList<int>> getFrameIdsByIo() const { return m_framesByIo; }

    static QStringList getLogoNameList();

private:
    int m_type;
    QHash<QBaseIo *, QList<int>> m_framesByIo;
    QList<QPair<int, FramePtr>> m_frames;
    QList<int> m_frameIds;
};

#endif // MYHOVIZMENU_H
