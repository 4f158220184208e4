/*
 * Fills an item from fixed offsets of an act record and guards indexed access to its parameters.
 * An out-of-range write is logged and dropped, and an out-of-range read gives 0, a value that a
 * stored parameter may also hold.
 */
#include "globalclass/mysceneitemdata.h"

#include <QDebug>

#include "AmbianceObj/qambscene.h"
#include "ovbytes.h"

namespace {
constexpr int kActionOffset = 1;
constexpr int kParamsOffset = 2;
constexpr int kExtraParamsOffset = 6;
constexpr int kWord1Offset = 10;
constexpr int kWord2Offset = 12;
} // namespace

MySceneItemData::MySceneItemData(QAmbScene *scene) : m_scene(scene) {}

bool MySceneItemData::ov2_setDataValue(const SAmbianceAct *record)
{
    // Without a record the item keeps its present values.
    if (!record)
        return false;
    const QByteArray &b = record->bytes();
    m_action = OvBytes::getU8(b, kActionOffset);
    // Parameters come from bytes 2 to 5 and extra parameters from bytes 6 to 8; byte 9 is not read
    // here.
    for (int i = 0; i < kParamCount; ++i)
        m_params[i] = OvBytes::getU8(b, kParamsOffset + i);
    for (int i = 0; i < kExtraParamCount; ++i)
        m_extraParams[i] = OvBytes::getU8(b, kExtraParamsOffset + i);
    m_word1 = OvBytes::getLe16(b, kWord1Offset);
    m_word2 = OvBytes::getLe16(b, kWord2Offset);
    return true;
}

void MySceneItemData::setParam(quint8 value, int position)
{
    if (position < 0 || position >= kParamCount) {
        qDebug() << "offset out of range";
        return;
    }
    m_params[position] = value;
}

quint8 MySceneItemData::getParam(int position) const
{
    return (position >= 0 && position < kParamCount) ? m_params[position] : 0;
}

quint8 MySceneItemData::getExtraParam(int position) const
{
    return (position >= 0 && position < kExtraParamCount) ? m_extraParams[position] : 0;
}
