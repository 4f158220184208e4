/*
 * Models a DMX output as an ordered list of channels, each with a type, limits, a name and a live
 * value and state, placed on the bus by a base address. The settings travel through the legacy
 * table record, while bus reports update the live values and raise the shared m_statusReceived
 * flag. The layout is not stored but worked out from the number and order of the channel types
 * whenever it is needed, so a change to the list also changes how on/off status and conditions are
 * judged. Condition tests give no verdict until a report has arrived.
 */
#include "IoObj/qdmxio.h"

#include <QDebug>
#include <QTextCodec>

#include "IoObj/myioparamstream.h"
#include "ovbytes.h"

QDmxIo::QDmxIo(QBaseModule *module, quint8 index) : QBaseIo(module, index)
{
    m_typeIo = QBaseIoDefs::TypeDmxIo;
    m_ov2Type = 2;
    m_paramTableOv2 = kParamTable;
    m_canFollow = true;
    m_onChangeAllowed = true;

    addConditionActions({MyCondition::CondChannelHigher, MyCondition::CondChannelLower, MyCondition::CondChannelEqual,
                         MyCondition::CondChannelOn, MyCondition::CondChannelOff},
                        m_typeIo);

    setName(tr("DMX output %1").arg(int(index) + 1));
    setNodeIconOff(QStringLiteral(":/Icons/DmxOffIco"));
    setNodeIconOn(QStringLiteral(":/Icons/DmxOnIco"));
    setImage(7, 0);
    setImage(24, 1);

    // A new output starts with one channel, so index 0 can be used before a layout or a record is
    // applied.
    DmxChannel channel;
    channel.name = tr("Chan. 1");
    m_channels.append(channel);
}

QDmxIo::~QDmxIo() = default;

int QDmxIo::getNumberOfActiveChannel() const
{
    int count = 0;
    for (const DmxChannel &c : m_channels)
        if (c.enabled)
            ++count;
    return count;
}

bool QDmxIo::isChannelEnabled(const int &index) const
{
    return isValidIndex(index) && m_channels.at(index).enabled;
}

QString QDmxIo::getChannelName(const int &index) const
{
    return isValidIndex(index) ? m_channels.at(index).name : QString();
}

QDmxIo::EnumChannelType QDmxIo::getChannelType(int index) const
{
    // The getters answer a bad index with neutral values, here intensity, and 0 to 255 for the
    // limits, so callers need no check of their own. The setters ignore a bad index without a
    // message.
    return isValidIndex(index) ? m_channels.at(index).type : DMX_CH_INTENSITY;
}

quint8 QDmxIo::getChannelMin(int index) const
{
    return isValidIndex(index) ? m_channels.at(index).min : 0;
}

quint8 QDmxIo::getChannelMax(const int &index) const
{
    return isValidIndex(index) ? m_channels.at(index).max : 255;
}

void QDmxIo::setChannelEnabled(const int &index, const bool &on)
{
    if (isValidIndex(index))
        m_channels[index].enabled = on;
}

void QDmxIo::setChannelType(const int &index, const EnumChannelType &type)
{
    if (isValidIndex(index))
        m_channels[index].type = type;
}

void QDmxIo::setChannelMin(int index, const quint8 &value)
{
    if (isValidIndex(index))
        m_channels[index].min = value;
}

void QDmxIo::setChannelMax(int index, const quint8 &value)
{
    if (isValidIndex(index))
        m_channels[index].max = value;
}

void QDmxIo::setChannelName(const int &index, const QString &name)
{
    if (isValidIndex(index))
        m_channels[index].name = name;
}

int QDmxIo::addChannel(const DmxChannel &channel)
{
    // A full list is left unchanged and -1 returned; otherwise the result is the index of the new
    // channel.
    if (m_channels.size() >= kMaxChannels)
        return -1;
    m_channels.append(channel);
    return m_channels.size() - 1;
}

void QDmxIo::removeLastChannels(int count)
{
    // A count larger than the list just empties it, and a negative count does nothing.
    for (int i = 0; i < count && !m_channels.isEmpty(); ++i)
        m_channels.removeLast();
}

// Replaces the whole channel list with the standard channels of a layout, so limits, names, live
// values and states of the old channels are lost. For the layouts listed, layoutOf recognises the
// result as the same layout. Any other value gives a single intensity channel, which layoutOf
// reports as DMX_IO_CHANNEL.
void QDmxIo::setChannelsForType(MyOvEnum::EnumDmxIoType layout)
{
    struct Def {
        const char *name;
        EnumChannelType type;
    };
    // The names are only marked for translation here. They are looked up when the channels are
    // built, with the same "QDmxIo" context, so the static tables do not fix the language of the
    // first call.
    static const Def kRed = {QT_TRANSLATE_NOOP("QDmxIo", "Red"), DMX_CH_RED};
    static const Def kGreen = {QT_TRANSLATE_NOOP("QDmxIo", "Green"), DMX_CH_GREEN};
    static const Def kBlue = {QT_TRANSLATE_NOOP("QDmxIo", "Blue"), DMX_CH_BLUE};
    static const Def kWhite = {QT_TRANSLATE_NOOP("QDmxIo", "White"), DMX_CH_WHITE};
    static const Def kIntens = {QT_TRANSLATE_NOOP("QDmxIo", "Intens."), DMX_CH_INTENSITY};
    static const Def kChan1 = {QT_TRANSLATE_NOOP("QDmxIo", "Chan. 1"), DMX_CH_INTENSITY};

    QList<Def> defs;
    switch (layout) {
    case MyOvEnum::DMX_IO_RGB: defs = {kRed, kGreen, kBlue}; break;
    case MyOvEnum::DMX_IO_RGBI: defs = {kRed, kGreen, kBlue, kIntens}; break;
    case MyOvEnum::DMX_IO_RGBW: defs = {kRed, kGreen, kBlue, kWhite}; break;
    case MyOvEnum::DMX_IO_CHANNEL: defs = {kIntens}; break;
    case MyOvEnum::DMX_IO_RGBWI: defs = {kRed, kGreen, kBlue, kWhite, kIntens}; break;
    default: defs = {kChan1}; break;
    }
    m_channels.clear();
    for (const Def &d : defs) {
        DmxChannel c;
        c.name = QCoreApplication::translate("QDmxIo", d.name);
        c.type = d.type;
        m_channels.append(c);
    }
}

void QDmxIo::setBaseAddress(const quint16 &address)
{
    // An address above the limit is lowered to kMaxBaseAddress without notice, also when it comes
    // from a record.
    m_baseAddress = qMin(address, kMaxBaseAddress);
}

// Sets the type in both cases, so a caller may ignore the result; false only tells that the raw
// number was replaced. The range test relies on the enum values from DMX_CH_RED to DMX_CH_WHITE
// being contiguous.
bool QDmxIo::validateChannelType(const int &raw, EnumChannelType &type)
{
    if (raw >= DMX_CH_RED && raw <= DMX_CH_WHITE) {
        type = EnumChannelType(raw);
        return true;
    }
    qDebug() << "Error Bad channel type" << raw << "-> reset to DMX_CH_INTENSITY";
    type = DMX_CH_INTENSITY;
    return false;
}

MyOvEnum::EnumDmxIoType QDmxIo::getDmxLayout() const
{
    return layoutOf(m_channels);
}

MyOvEnum::EnumDmxIoType QDmxIo::layoutOf(const QList<DmxChannel> &channels)
{
    const int n = channels.size();
    auto typeAt = [&channels](int i) { return channels.at(i).type; };
    // The size test comes first so that typeAt never reads past a short list. Order counts: green,
    // red, blue is not taken as RGB and ends as DMX_IO_OTHER.
    const bool rgb = n >= 3 && typeAt(0) == DMX_CH_RED && typeAt(1) == DMX_CH_GREEN && typeAt(2) == DMX_CH_BLUE;
    switch (n) {
    // A lone channel is a plain channel whatever its type.
    case 1:
        return MyOvEnum::DMX_IO_CHANNEL;
    case 3:
        return rgb ? MyOvEnum::DMX_IO_RGB : MyOvEnum::DMX_IO_OTHER;
    case 4:
        if (!rgb)
            return MyOvEnum::DMX_IO_OTHER;
        if (typeAt(3) == DMX_CH_INTENSITY)
            return MyOvEnum::DMX_IO_RGBI;
        if (typeAt(3) == DMX_CH_WHITE)
            return MyOvEnum::DMX_IO_RGBW;
        return MyOvEnum::DMX_IO_OTHER;
    case 5:
        if (!rgb)
            return MyOvEnum::DMX_IO_OTHER;
        if (typeAt(3) != DMX_CH_WHITE)
            return MyOvEnum::DMX_IO_RGBW;
        return typeAt(4) == DMX_CH_INTENSITY ? MyOvEnum::DMX_IO_RGBWI : MyOvEnum::DMX_IO_RGBI;
    default:
        return MyOvEnum::DMX_IO_OTHER;
    }
}

// Needs red followed directly by green and blue in either order, but the group may start anywhere.
// With white, red, blue, green, red is at 1 and 1 + 2 is below 4, so the cycle is allowed; with
// red, white, green, blue it is not.
bool QDmxIo::isColorCycleAllowed() const
{
    if (m_channels.size() <= 1)
        return false;
    const int red = firstIndexOfType(DMX_CH_RED);
    if (red < 0 || red + 2 >= m_channels.size())
        return false;
    const EnumChannelType a = m_channels.at(red + 1).type;
    const EnumChannelType b = m_channels.at(red + 2).type;
    return (a == DMX_CH_GREEN && b == DMX_CH_BLUE) || (a == DMX_CH_BLUE && b == DMX_CH_GREEN);
}

// Unlike layoutOf, this ignores order and duplicates. With onlyRgb, a single channel of another
// type makes the answer false even if all three colours are present.
bool QDmxIo::hasRgbChannels(bool onlyRgb) const
{
    bool red = false, green = false, blue = false;
    for (const DmxChannel &c : m_channels) {
        switch (c.type) {
        case DMX_CH_RED: red = true; break;
        case DMX_CH_GREEN: green = true; break;
        case DMX_CH_BLUE: blue = true; break;
        default:
            if (onlyRgb)
                return false;
            break;
        }
    }
    return red && green && blue;
}

bool QDmxIo::setDmxIoChannelValue(quint8 value, quint8 channel)
{
    if (channel >= m_channels.size()) {
        qDebug() << "Error: bad channel offset";
        return false;
    }
    // m_statusReceived covers the whole output, not one channel. After resetStatus the first
    // report counts as a change even if the value is the same; from then on only a different value
    // does.
    if (m_statusReceived && m_channels.at(channel).value == value)
        return false;
    m_channels[channel].value = value;
    m_statusReceived = true;
    return true;
}

bool QDmxIo::SetDmxIoStatus(const QList<MyDmxChannelData> &channels)
{
    bool changed = false;
    for (const MyDmxChannelData &item : channels) {
        // A bad entry is skipped and the rest of the report still applied.
        if (item.channel >= m_channels.size()) {
            qDebug() << "offset out of range";
            continue;
        }
        // The call stands to the left of || so that it runs even when changed is already true.
        // Swapped round, short-circuiting would drop later updates after the first change.
        changed = setDmxIoChannelValue(item.value, item.channel) || changed;
        changed = setDmxIoChannelState(item.state, item.channel) || changed;
    }
    return changed;
}

bool QDmxIo::setDmxIoChannelState(MyDmxChannelData::DmxStates state, quint8 channel)
{
    if (channel >= m_channels.size()) {
        qDebug() << "Error: bad channel offset";
        return false;
    }
    if (m_statusReceived && m_channels.at(channel).state == state)
        return false;
    m_channels[channel].state = state;
    m_statusReceived = true;
    return true;
}

quint8 QDmxIo::getChannelValue(const int &index) const
{
    if (!isValidIndex(index)) {
        qDebug() << "Error: channel offset out if range";
        return 0;
    }
    return m_channels.at(index).value;
}

MyDmxChannelData::DmxStates QDmxIo::getChanneldmxstate(const int &index) const
{
    if (!isValidIndex(index)) {
        qDebug() << "Error: channel offset out if range";
        return MyDmxChannelData::DmxStates();
    }
    return m_channels.at(index).state;
}

bool QDmxIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec)
{
    // Table 0 is accepted without touching anything, whereas ov2_getParamTable answers false for
    // it.
    if (table == 0)
        return true;
    if (table != kParamTable) {
        qDebug() << "Error bad type for DmxIo parameters";
        return false;
    }
    const QOv2Record *rec = reinterpret_cast<const QOv2Record *>(record);
    if (!rec || rec->size() < SParamDmxIo::kSize)
        return false;
    const QByteArray &b = rec->bytes();
    const int n = OvBytes::getU8(b, SParamDmxIo::kCount);
    if (n == 0) {
        // an output whose channels are all off: the record keeps no channel,
        // the output keeps its own, all off, at the record's address
        setBaseAddress(OvBytes::getLe16(b, SParamDmxIo::kBaseAddress));
        for (DmxChannel &c : m_channels)
            c.enabled = false;
        return true;
    }
    // The count is checked before the list is cleared, so a refused record leaves the output as it
    // was.
    if (n > kMaxChannels) {
        qDebug() << "More Chan used than available slot is param structure" << n << ">" << kMaxChannels;
        return false;
    }
    // The channels are built anew, so their live values and states fall back to the DmxChannel
    // defaults.
    m_channels.clear();
    setBaseAddress(OvBytes::getLe16(b, SParamDmxIo::kBaseAddress));
    for (int i = 0; i < n; ++i) {
        DmxChannel c;
        validateChannelType(OvBytes::getU8(b, SParamDmxIo::kTypes + i), c.type);
        c.min = OvBytes::getU8(b, SParamDmxIo::kMins + i);
        c.max = OvBytes::getU8(b, SParamDmxIo::kMaxs + i);
        // Names sit in fixed-width slots, and one that fills its slot has no terminating zero. The
        // text therefore ends at the first zero byte or at the slot's end. Without a codec it is
        // read as Latin-1.
        const QByteArray raw = b.mid(SParamDmxIo::kNames + SParamDmxIo::kNameWidth * i, SParamDmxIo::kNameWidth);
        const int end = raw.indexOf('\0');
        const QByteArray text = end < 0 ? raw : raw.left(end);
        c.name = codec ? codec->toUnicode(text) : QString::fromLatin1(text);
        m_channels.append(c);
    }
    return true;
}

bool QDmxIo::ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const
{
    if (table == 0)
        return false;
    if (table != kParamTable) {
        qDebug() << "Error Bad DmxIo parameters type";
        return false;
    }
    QOv2Record *rec = reinterpret_cast<QOv2Record *>(record);
    // An output with no channel on has its record too, with a count of 0:
    // without one the output would not come back from the file.
    const int active = getNumberOfActiveChannel();
    if (!rec || rec->size() < SParamDmxIo::kSize)
        return false;
    rec->clear();
    QByteArray &b = rec->bytes();
    OvBytes::putU8(b, SParamDmxIo::kInUse, 1);
    OvBytes::putU8(b, SParamDmxIo::kCount, quint8(active));
    OvBytes::putLe16(b, SParamDmxIo::kBaseAddress, m_baseAddress);
    // Disabled channels are written too, although kCount holds the number of enabled ones. The
    // reader takes the first kCount slots, so the enabled channels are expected at the front of
    // the list.
    for (int j = 0; j < m_channels.size() && j < kMaxChannels; ++j) {
        const DmxChannel &c = m_channels.at(j);
        OvBytes::putU8(b, SParamDmxIo::kTypes + j, quint8(c.type));
        OvBytes::putU8(b, SParamDmxIo::kMins + j, c.min);
        OvBytes::putU8(b, SParamDmxIo::kMaxs + j, c.max);
        rec->putText(SParamDmxIo::kNames + SParamDmxIo::kNameWidth * j, SParamDmxIo::kNameWidth, c.name, codec);
    }
    return true;
}

bool QDmxIo::setParamOv2Offset(int offset)
{
    m_paramOv2Offset = offset;
    return true;
}

bool QDmxIo::getParamOv2Offset(int &offset) const
{
    offset = m_paramOv2Offset;
    return true;
}

bool QDmxIo::hasColorCycle() const
{
    for (const DmxChannel &c : m_channels)
        if (c.state & kColorCycleState)
            return true;
    return false;
}

int QDmxIo::firstIndexOfType(EnumChannelType type) const
{
    for (int i = 0; i < m_channels.size(); ++i)
        if (m_channels.at(i).type == type)
            return i;
    return -1;
}

// A running colour cycle counts as on whatever the values are. Otherwise the layout decides,
// because an intensity channel gates the colours while white can light up by itself. In RGBI, red
// 200 with intensity 0 is off; in RGBWI, white 50 with intensity 0 is on.
bool QDmxIo::isStatusOn() const
{
    if (hasColorCycle())
        return true;
    // Gives 0 for a channel that does not exist, so the colour test below also works on lists
    // shorter than three.
    auto v = [this](int i) { return i < m_channels.size() ? m_channels.at(i).value : quint8(0); };
    const bool anyRgb = v(0) != 0 || v(1) != 0 || v(2) != 0;
    switch (getDmxLayout()) {
    case MyOvEnum::DMX_IO_RGB: return anyRgb;
    case MyOvEnum::DMX_IO_RGBI: return anyRgb && v(3) != 0;
    case MyOvEnum::DMX_IO_RGBW: return anyRgb || v(3) != 0;
    case MyOvEnum::DMX_IO_RGBWI: return v(3) != 0 || (anyRgb && v(4) != 0);
    default: {
        // Looks at as many leading channels as are enabled, which again counts on disabled ones
        // being at the end. getStatusText does the same.
        const int active = getNumberOfActiveChannel();
        for (int i = 0; i < active && i < m_channels.size(); ++i)
            if (m_channels.at(i).value != 0)
                return true;
        return false;
    }
    }
}

QString QDmxIo::getStatusText() const
{
    if (hasColorCycle())
        return tr("Color cycle");
    QStringList parts;
    const int active = getNumberOfActiveChannel();
    // The 10 is the field width, not the number base: each value is right-aligned in ten
    // characters.
    for (int i = 0; i < active && i < m_channels.size(); ++i)
        parts << QStringLiteral("%1").arg(m_channels.at(i).value, 10);
    return parts.join(QLatin1Char(' '));
}

// The condition value is a byte array of at least four bytes: byte 1 is a channel mask and byte 3
// the level to compare with. Data of another type or too short, an output without a report yet,
// and an unlisted action give CondUnknown rather than a failed condition.
MyCondition::ConditionResult QDmxIo::isStatusMatches(MyCondition::EnumConditionAction action,
                                                     const QVariant &value)
{
    if (value.userType() != QMetaType::QByteArray)
        return MyCondition::CondUnknown;
    if (!m_statusReceived) {
        qDebug() << "DMXIO was not yet updated";
        return MyCondition::CondUnknown;
    }
    const QByteArray d = value.toByteArray();
    if (d.size() < 4) {
        qDebug() << "Incomplete condition data for DMXIO";
        return MyCondition::CondUnknown;
    }
    const quint8 mask = quint8(d.at(1));
    int offset = 0;
    // The highest set bit picks the channel: mask 0x06 has bits 1 and 2 set and gives offset 2. An
    // empty mask leaves offset 0.
    for (int bit = 7; bit >= 0; --bit) {
        if (mask & (1 << bit)) {
            offset = bit;
            break;
        }
    }
    // This also ends the test for an output without channels, since offset 0 is not below a size
    // of 0.
    if (offset >= m_channels.size())
        return MyCondition::CondUnknown;
    // The cast keeps levels above 127 positive where char is signed: byte 0xC8 is compared as 200,
    // not -56.
    const int r = quint8(d.at(3));
    const EnumChannelType tested = m_channels.at(offset).type;

    int v = 0;
    if (tested != DMX_CH_INTENSITY) {
        // The value comes from the first channel of the tested type, which may stand before
        // offset. The search cannot return -1, as the channel at offset has that type itself.
        v = m_channels.at(firstIndexOfType(tested)).value;
    } else {
        switch (getDmxLayout()) {
        case MyOvEnum::DMX_IO_RGB:
        case MyOvEnum::DMX_IO_RGBW: {
            int red = 0, green = 0, blue = 0;
            for (const DmxChannel &c : m_channels) {
                if (c.type == DMX_CH_RED) red = c.value;
                else if (c.type == DMX_CH_GREEN) green = c.value;
                else if (c.type == DMX_CH_BLUE) blue = c.value;
            }
            // The strongest colour stands in for the intensity: red 10, green 200, blue 30 gives
            // 200.
            v = qMax(red, qMax(green, blue));
            break;
        }
        case MyOvEnum::DMX_IO_RGBI:
        case MyOvEnum::DMX_IO_RGBWI: {
            const int i = firstIndexOfType(DMX_CH_INTENSITY);
            // A disabled intensity channel gives no verdict, even if it still holds a value.
            if (i < 0 || !m_channels.at(i).enabled)
                return MyCondition::CondUnknown;
            v = m_channels.at(i).value;
            break;
        }
        default: {
            int sum = 0;
            for (const DmxChannel &c : m_channels)
                sum += c.value;
            // Other layouts are judged by the average over all channels, rounded down: 10, 20 and
            // 25 give 55 / 3 = 18. A single channel gives its own value.
            v = m_channels.isEmpty() ? 0 : sum / m_channels.size();
            break;
        }
        }
    }

    bool met = false;
    switch (action) {
    case MyCondition::CondChannelOn: met = v != 0; break;
    case MyCondition::CondChannelOff: met = v == 0; break;
    case MyCondition::CondChannelEqual: met = v == r; break;
    case MyCondition::CondChannelHigher: met = v > r; break;
    case MyCondition::CondChannelLower: met = v < r; break;
    default: return MyCondition::CondUnknown;
    }
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

QDataStream &QDmxIo::serializeParam(QDataStream &s)
{
    // Only a version and the base part go into the stream. The channels and the base address are
    // not written here; they are carried by the table record.
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &QDmxIo::deSerializeParam(QDataStream &s)
{
    // If the version is not accepted, the base part is left unread.
    if (!MyIoParamStream::readVersion(s, "QDmxIo", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

// Clears live data only; channel settings and the base address stay. Until the next report
// isStatusMatches gives CondUnknown, and that report counts as a change.
void QDmxIo::resetStatus()
{
    m_statusReceived = false;
    for (DmxChannel &c : m_channels) {
        c.value = 0;
        c.state = MyDmxChannelData::DmxStates();
    }
}
