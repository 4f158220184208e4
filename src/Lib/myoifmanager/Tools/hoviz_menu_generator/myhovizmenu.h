#ifndef MYHOVIZMENU_H
#define MYHOVIZMENU_H

#include <QHash>
#include <QList>
#include <QPair>
#include <QRect>
#include <QSharedPointer>
#include <QStringList>

#include "Tools/hoviz_menu_generator/myhovizframe.h"

class QBaseIo;
class QHovizModule;
class QHovizOutIo;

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

protected:
    // The first check every function page makes failed: its message (the
    // module, the output, the screen parameters); null when all hold.
    static const char *checkPage(const QHovizModule *module, const QHovizOutIo *output);

    // One frame of a page's table; the colours are the screen's.
    struct FrameRow {
        int function;
        int menuType;
        QBaseIo *io;
        QRect rect;
        int caps, font, textAlign, imgAlign;
        const char *picture; // found by name prefix, null for none
        QString text;
        quint8 longPush;
    };
    // Adds the rows in order, each with the next ID of the counter.
    void addFrameRows(int &frameCounter, const QHovizModule *module, const QList<FrameRow> &rows);

private:
    int m_type;
    QHash<QBaseIo *, QList<int>> m_framesByIo;
    QList<QPair<int, FramePtr>> m_frames;
    QList<int> m_frameIds;
};

#endif // MYHOVIZMENU_H
