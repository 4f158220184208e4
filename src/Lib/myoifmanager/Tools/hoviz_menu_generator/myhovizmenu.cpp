/*
 * Holds what the page classes share: turning a table of rows into frames and indexing them. A page
 * constructor calls checkPage first and, when no check failed, addFrameRows, which creates the
 * frames and hands each to addFrame.
 */
#include "Tools/hoviz_menu_generator/myhovizmenu.h"

#include "ModuleObj/qhovizmodule.h"
#include "ParamObj/qparamhoviz.h"

MyHovizMenu::MyHovizMenu(int type) : m_type(type) {}

MyHovizMenu::~MyHovizMenu() = default;

// Reads the ID and the linked IO once, so both must be set before the call; later changes to them
// do not reach the indexes. A null frame is ignored.
void MyHovizMenu::addFrame(FramePtr frame)
{
    if (!frame)
        return;
    const int id = frame->getId();
    m_frames.append(qMakePair(id, frame));
    m_frameIds.append(id);
    if (QBaseIo *io = frame->getLinkedIo()) {
        QList<int> ids = m_framesByIo.value(io);
        // An ID is listed once per IO even if it is added twice, while the frame list keeps both
        // entries.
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

const char *MyHovizMenu::checkPage(const QHovizModule *module, const QHovizOutIo *output)
{
    if (!module)
        return "hovizModule null";
    if (!output)
        return "hovizOutIo null";
    if (!module->getScreenParam())
        return "No paramHoViz associated to QHovizModule";
    return nullptr;
}

// The counter holds the last ID given, hence the increment before use: from -1, three rows get 0,
// 1 and 2 and leave it at 2. The module and its screen parameters must not be null, which
// checkPage establishes.
void MyHovizMenu::addFrameRows(int &frameCounter, const QHovizModule *module, const QList<FrameRow> &rows)
{
    const QParamHoViz *screen = module->getScreenParam();
    for (const FrameRow &row : rows) {
        FramePtr frame(new MyHovizFrame);
        frame->setId(++frameCounter);
        frame->setMenuType(row.menuType);
        frame->setFunction(row.function);
        frame->setLinkedIo(row.io);
        frame->setCaps(row.caps);
        frame->setFont(row.font);
        frame->setTextAlign(row.textAlign);
        frame->setLongPush(row.longPush);
        frame->setText(row.text);
        frame->setPosition(row.rect.topLeft());
        frame->setSize(row.rect.size());
        frame->setBG(screen->getBgColor());
        frame->setFG(screen->getTextColor());
        frame->setImgAlign(row.imgAlign);
        if (row.picture)
            frame->setImgFatOffset(module->getImageFatOffset(QLatin1String(row.picture)));
        addFrame(frame);
    }
}
