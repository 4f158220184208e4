#ifndef QDMXIO_H
#define QDMXIO_H

#include <QList>

#include "IoObj/qbaseio.h"
#include "ParamObj/qbaseparam.h"
#include "Tools/myovenum.h"
#include "status/mystatusdata.h"

// Parameters of one DMX output, OV2 table 45 (100 bytes).
class SParamDmxIo : public QOv2Record {
public:
    static constexpr int kSize = 100;
    static constexpr int kInUse = 0;
    static constexpr int kCount = 1;
    static constexpr int kBaseAddress = 2;   // word, little-endian
    static constexpr int kTypes = 12;        // one byte per channel
    static constexpr int kMins = 20;
    static constexpr int kMaxs = 28;
    static constexpr int kNames = 36;        // 8 bytes per channel
    static constexpr int kNameWidth = 8;
    SParamDmxIo() : QOv2Record(kSize) {}
};

// One output of a DMX module: a fixture driven through up to eight
// consecutive DMX channels starting at a base address.
class QDmxIo : public QBaseIo {
    Q_DECLARE_TR_FUNCTIONS(QDmxIo)
public:
    enum EnumChannelType {
        DMX_CH_RED = 0,
        DMX_CH_GREEN = 1,
        DMX_CH_BLUE = 2,
        DMX_CH_INTENSITY = 3,
        DMX_CH_WHITE = 4
    };

    // One channel; its position in the list is its offset from the base address.
    struct DmxChannel {
        bool enabled = true;
        EnumChannelType type = DMX_CH_INTENSITY;
        quint8 max = 255;
        quint8 min = 0;
        QString name = QStringLiteral("Chan.");
        quint8 value = 0;
        MyDmxChannelData::DmxStates state;
    };

    static constexpr int kMaxChannels = 8;
    static constexpr quint16 kMaxBaseAddress = 512;
    static constexpr int kParamTable = 45;
    // state bit of a channel on which a colour cycle runs
    static constexpr int kColorCycleState = 0x04;

    QDmxIo(QBaseModule *module, quint8 index);

    // Channel configuration; the channels are to read here, as they change
    // through the installation's changes
    const QList<DmxChannel> &getChannelList() const { return m_channels; }
    int getNumberOfActiveChannel() const;
    bool isChannelEnabled(const int &index) const;
    QString getChannelName(const int &index) const;
    EnumChannelType getChannelType(int index) const;
    quint8 getChannelMin(int index) const;
    quint8 getChannelMax(const int &index) const;
    void setChannelMin(int index, const quint8 &value);
    void setChannelMax(int index, const quint8 &value);
    void setChannelName(const int &index, const QString &name);
    quint16 getBaseAddress() const { return m_baseAddress; }
    void setBaseAddress(const quint16 &address);
    static bool validateChannelType(const int &raw, EnumChannelType &type);

    // Derived views
    MyOvEnum::EnumDmxIoType getDmxLayout() const;
    // the layout an output of these channels reports
    static MyOvEnum::EnumDmxIoType layoutOf(const QList<DmxChannel> &channels);
    bool isColorCycleAllowed() const;
    bool hasRgbChannels(bool onlyRgb) const;

    // Live status
    bool setDmxIoChannelValue(quint8 value, quint8 channel);
    // Applies a status update, one item per channel; true when a value or a
    // state changed.
    bool SetDmxIoStatus(const QList<MyDmxChannelData> &channels);
    bool setDmxIoChannelState(MyDmxChannelData::DmxStates state, quint8 channel);
    quint8 getChannelValue(const int &index) const;
    MyDmxChannelData::DmxStates getChanneldmxstate(const int &index) const;

    // QBaseIo
    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const override;
    bool setParamOv2Offset(int offset) override;
    bool getParamOv2Offset(int &offset) const override;
    bool isStatusOn() const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

private:
    // The channels of another layout: what names the output names another
    // kind of output, so the layout changes through the installation's
    // changes (an output a module makes takes its layout as it is made).
    // The same holds for the channels one by one: what turns one on or off,
    // changes its type, adds or removes one may change the layout. The DMX
    // dialog's scratch output, which no installation holds, takes them
    // directly.
    friend class MyOifChanges;
    friend class MyKyb02Module;
    friend class DmxChannelsModel;
    friend class DmxChannelsModelDelegate;
    friend struct MyOifManagerTestAccess;
    void setChannelsForType(MyOvEnum::EnumDmxIoType layout);
    void setChannelEnabled(const int &index, const bool &on);
    void setChannelType(const int &index, const EnumChannelType &type);
    // the index of the channel added, -1 with eight channels already
    int addChannel(const DmxChannel &channel);
    void removeLastChannels(int count);
    // The channels to change in place, for the same friends.
    QList<DmxChannel> &editChannelList() { return m_channels; }

    bool isValidIndex(int index) const { return index >= 0 && index < m_channels.size(); }
    bool hasColorCycle() const;
    int firstIndexOfType(EnumChannelType type) const;

    QList<DmxChannel> m_channels;
    quint16 m_baseAddress = 1;
    int m_paramOv2Offset = 0;

protected:
    ~QDmxIo() override;
};

#endif // QDMXIO_H
