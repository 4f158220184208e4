/*
 * Holds the last gesture reported and offers the gesture names for selection. Nearly all general
 * IO abilities are switched off in the constructor, and a condition on it is answered as unknown.
 * Its saved record is a version followed by the base fields; the gesture itself is not written
 * here.
 */
#include "IoObj/mygestureio.h"

#include "IoObj/myioparamstream.h"

MyGestureIo::MyGestureIo(QBaseModule *parent, quint8 ioIndex) : QBaseIo(parent, ioIndex)
{
    m_typeIo = QBaseIoDefs::TypeGestureIo;
    m_ov2Type = 1;
    m_displayable = false;
    m_memoAllowed = false;
    m_simulationAllowed = false;
    m_restoreAllowed = false;
    m_conditionAllowed = false;
    m_sceneAllowed = false;
}

MyGestureIo::~MyGestureIo() = default;

QString MyGestureIo::getStatusText() const { return QString(); }

MyCondition::ConditionResult MyGestureIo::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

QDataStream &MyGestureIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &MyGestureIo::deSerializeParam(QDataStream &s)
{
    // The base fields follow the version, so they are not read when the version is not accepted.
    if (!MyIoParamStream::readVersion(s, "MyGestureIo", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void MyGestureIo::resetStatus() { m_gesture = MyOvEnum::GestureType(0); }

bool MyGestureIo::setGesture(const MyOvEnum::GestureType &gesture)
{
    m_gesture = gesture;
    return true;
}

QMap<QString, MyOvEnum::GestureType> MyGestureIo::getGestureTexts()
{
    // QMap sorts by key, so the entries come in the order of the translated texts and not of the
    // codes. Two equal translations would share one entry.
    QMap<QString, MyOvEnum::GestureType> map;
    map.insert(tr("No gesture"), MyOvEnum::GestureType(0));
    map.insert(tr("Up"), MyOvEnum::GestureType(4));
    map.insert(tr("Down"), MyOvEnum::GestureType(5));
    return map;
}

QList<QPair<QString, MyOvEnum::GestureType>> MyGestureIo::getSelectableGestures()
{
    const QMap<QString, MyOvEnum::GestureType> texts = getGestureTexts();
    QList<QPair<QString, MyOvEnum::GestureType>> list;
    // The explicit codes fix the order as up, then down, in every language, and leave out "No
    // gesture". key() looks the text up backwards from the code.
    for (int code : {4, 5})
        list.append(qMakePair(texts.key(MyOvEnum::GestureType(code)), MyOvEnum::GestureType(code)));
    return list;
}
