/*
 * Sets up an output that takes no part in memos, restores, conditions or scenes, and streams the
 * base IO data behind a version header.
 */
#include "IoObj/qzevoveio.h"

#include "IoObj/myioparamstream.h"

QZevOveIo::QZevOveIo(QBaseModule *module, quint8 index) : QBaseIo(module, index)
{
    m_typeIo = QBaseIoDefs::TypeZevOveIo;
    m_ov2Type = 6;
    m_memoAllowed = false;
    m_restoreAllowed = false;
    m_conditionAllowed = false;
    m_sceneAllowed = false;
}

QZevOveIo::~QZevOveIo() = default;

MyCondition::ConditionResult QZevOveIo::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

QDataStream &QZevOveIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &QZevOveIo::deSerializeParam(QDataStream &s)
{
    // A failed version check returns before the base part is read, so the object keeps its values.
    if (!MyIoParamStream::readVersion(s, "QZevOveIo", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}
