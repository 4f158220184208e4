#ifndef MYSCENEITEMDATA_H
#define MYSCENEITEMDATA_H

#include <QByteArray>
#include <QExplicitlySharedDataPointer>

#include "globalclass/mytextitem.h"

class QAmbScene;
class SAmbianceAct;

// One act of a scene: what the scene does with one IO of its atmosphere.
// Besides the action and its parameter bytes it carries what some acts need
// outside their record: the radio station, the DMX channel values and mask,
// and the shared text.
class MySceneItemData
{
public:
    static constexpr quint8 kActionText = 18;
    static constexpr quint8 kActionStation = 37;
    // Both radio-station actions, 36 and 37, name a station by its id.
    static bool playsStation(quint8 action) { return action == kActionStation - 1 || action == kActionStation; }
    static constexpr quint8 kActionDmx = 71;
    static constexpr int kParamCount = 4;
    static constexpr int kExtraParamCount = 3;

    MySceneItemData() = default;
    explicit MySceneItemData(QAmbScene *scene);

    QAmbScene *getScene() const { return m_scene; }

    // Takes the action, parameters and the two words of an act record; the
    // references the file reader resolves itself are left as they are.
    bool ov2_setDataValue(const SAmbianceAct *record);

    quint8 getAction() const { return m_action; }
    void setAction(const quint8 &action) { m_action = action; }

    void setParam(quint8 value, int position);
    quint8 getParam(int position) const;
    quint8 getParam0() const { return m_params[0]; }
    quint8 getParam1() const { return m_params[1]; }
    quint8 getParam2() const { return m_params[2]; }
    quint8 getParam3() const { return m_params[3]; }
    quint8 getExtraParam(int position) const;

    int getStationId() const { return m_stationId; }
    void setStationId(int id) { m_stationId = id; }

    quint16 getWord1() const { return m_word1; }
    void setWord1(const quint16 &value) { m_word1 = value; }
    quint16 getWord2() const { return m_word2; }
    void setWord2(const quint16 &value) { m_word2 = value; }
    quint8 getByte1() const { return m_byte1; }
    void setByte1(const quint8 &value) { m_byte1 = value; }
    quint8 getByte2() const { return m_byte2; }
    void setByte2(const quint8 &value) { m_byte2 = value; }

    QByteArray getExtraData() const { return m_extraData; }
    void setExtraData(const QByteArray &data) { m_extraData = data; }
    quint8 getDmxChannelMask() const { return m_dmxChannelMask; }
    void setDmxChannelMask(const quint8 &mask) { m_dmxChannelMask = mask; }

    QExplicitlySharedDataPointer<MyTextItem> getTextItem() const { return m_textItem; }
    void setTextItem(const QExplicitlySharedDataPointer<MyTextItem> &item) { m_textItem = item; }

private:
    QAmbScene *m_scene = nullptr;
    int m_stationId = 0;
    quint8 m_action = 0;
    quint8 m_params[kParamCount] = {0, 0, 0, 0};
    quint8 m_extraParams[kExtraParamCount] = {0, 0, 0};
    quint16 m_word1 = 0;
    quint16 m_word2 = 0;
    quint8 m_byte1 = 0;
    quint8 m_byte2 = 0;
    QByteArray m_extraData;
    quint8 m_dmxChannelMask = 0;
    QExplicitlySharedDataPointer<MyTextItem> m_textItem;
};

#endif // MYSCENEITEMDATA_H
