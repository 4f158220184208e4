#include "AmbianceObj/qambgroupobj.h"
#include "filereader/ovtable.h"

#include <QDebug>

#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "ovbytes.h"

QAmbGroupObj::QAmbGroupObj() = default;

QAmbGroupObj::QAmbGroupObj(SAmbianceGroup *record, const QTextCodec *codec)
{
    if (!record)
        return;
    m_flags = OvBytes::getU8(record->bytes(), SAmbianceGroup::kFlags);
    const OvTextField field = OvTextFields::ofTable(OvTableAmbianceGroup);
    m_name = record->getText(field.offset, field.width, codec);
}

QAmbGroupObj::~QAmbGroupObj()
{
    while (!m_scenes.isEmpty())
        delete m_scenes.takeFirst();
}

QString QAmbGroupObj::getNodeIcon(bool) const
{
    return QStringLiteral(":/Icons/AmbIco");
}

void QAmbGroupObj::setExpanded(bool on)
{
    if (on)
        m_flags |= kExpandedBit;
    else
        m_flags &= quint8(~kExpandedBit);
}

QAmbScene *QAmbGroupObj::getScene(int index) const
{
    return (index >= 0 && index < m_scenes.size()) ? m_scenes.at(index) : nullptr;
}

QBaseIo *QAmbGroupObj::getIo(int index) const
{
    return (index >= 0 && index < m_ios.size()) ? m_ios.at(index) : nullptr;
}

int QAmbGroupObj::addScene(QAmbScene *scene)
{
    m_scenes.append(scene);
    return m_scenes.size() - 1;
}

QAmbScene *QAmbGroupObj::addNewScene()
{
    QAmbScene *scene = new QAmbScene(nullptr, this, nullptr);
    m_scenes.append(scene);
    scene->setName(tr("%1 - Scene #%2").arg(m_name).arg(m_scenes.size()));
    return scene;
}

bool QAmbGroupObj::deleteScene(QAmbScene *scene)
{
    const int index = m_scenes.indexOf(scene);
    if (index < 0)
        return false;
    delete m_scenes.takeAt(index);
    return true;
}

void QAmbGroupObj::addIo(QBaseIo *io)
{
    m_ios.append(io);
    for (QAmbScene *scene : qAsConst(m_scenes))
        scene->addSceneItem();
}

bool QAmbGroupObj::removeIo(int index)
{
    if (index >= m_ios.size()) {
        qWarning() << "Can't delete io, offset out of range" << index;
        return false;
    }
    if (index >= 0) {
        m_ios.removeAt(index);
        for (QAmbScene *scene : qAsConst(m_scenes))
            scene->removeSceneItem(index);
    }
    return true;
}

bool QAmbGroupObj::removeIoOccurrences(QBaseIo *io)
{
    // highest position first, so that the positions still to go stay valid
    QList<int> positions;
    for (int i = m_ios.size() - 1; i >= 0; --i) {
        if (m_ios.at(i) == io)
            positions.append(i);
    }
    for (int position : qAsConst(positions))
        m_ios.removeAt(position);
    for (QAmbScene *scene : qAsConst(m_scenes)) {
        for (int position : qAsConst(positions))
            scene->removeSceneItem(position);
    }
    return true;
}

void QAmbGroupObj::replaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    if (!oldIo || !newIo)
        return;
    if (oldIo->getOv2Type() != newIo->getOv2Type()) {
        qWarning() << oldIo->getIoText(false, false, false) << "(" << oldIo->getOv2Type()
                   << ") does not have the same type as" << newIo->getIoText(false, false, false) << "("
                   << newIo->getOv2Type() << ")";
        return;
    }
    const int index = m_ios.indexOf(oldIo);
    if (index < 0) {
        qWarning() << oldIo->getIoText(false, false, false) << "does not belong to" << m_name;
        return;
    }
    m_ios[index] = newIo;
}
