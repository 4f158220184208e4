#include "Tools/hoviz_menu_generator/myhovizmenu.h"

MyHovizMenu::MyHovizMenu(int type) : m_type(type) {}

MyHovizMenu::~MyHovizMenu() = default;

void MyHovizMenu::addFrame(FramePtr frame)
{
    if (!frame)
        return;
    const int id = frame->getId();
    m_frames.append(qMakePair(id, frame));
    m_frameIds.append(id);
    if (QBaseIo *io = frame->getLinkedIo()) {
        QList<int> ids = m_framesByIo.value(io);
        if (!ids.contains(id))
            ids.append(id);
        m_framesByIo.insert(io, ids);
    }
}

QStringList MyHovizMenu::getLogoNameList()
{
    static const QStringList kLogos{QStringLiteral("01-orvlogo"), QStringLiteral("02-orvlogo_bw_light"),
                                    QStringLiteral("03-orvlogo_tiny")};
    return kLogos;
}
