/*
 * Packs the two LED colours into one byte with a bit per channel and unpacks them again. Both
 * directions share the same shifts, so a change to one side's layout must be made on the other.
 * Shades are lost on the way, as each channel comes back as 0 or 255.
 */
#include "IoObj/qoutputc8io.h"

#include <QDebug>


namespace {
constexpr int kColor1Shift = 4;
constexpr int kColor2Shift = 1;

// Red is bit 0, green bit 1 and blue bit 2: (200, 100, 128) gives 1 + 4 = 5, which applyBits turns
// into (255, 0, 255).
quint8 channelBits(const QColor &c)
{
    return quint8((c.red() >= 128 ? 1 : 0) | (c.green() >= 128 ? 2 : 0) | (c.blue() >= 128 ? 4 : 0));
}

void applyBits(QColor &c, quint8 bits)
{
    c.setRed(bits & 1 ? 255 : 0);
    c.setGreen(bits & 2 ? 255 : 0);
    c.setBlue(bits & 4 ? 255 : 0);
}
} // namespace

QOutputC8Io::QOutputC8Io(QBaseModule *parent, quint8 ioIndex) : MyOnOffLedIo(parent, ioIndex, "QOutputC8Io")
{
    m_typeIo = QBaseIoDefs::TypeOutputC8Io;
    m_ov2Type = 2;
    m_restoreAllowed = false;
    m_hiddenInHouseLayout = true;
    m_autoFollow = true;
    m_onChangeAllowed = true;
    addOnOffConditionActions();
}

QOutputC8Io::~QOutputC8Io() = default;

quint8 QOutputC8Io::colorByte(const QColor &color1, const QColor &color2)
{
    // The default colours red and blue give 1 << 4 and 4 << 1, together 0x18.
    return quint8((channelBits(color1) << kColor1Shift) | (channelBits(color2) << kColor2Shift));
}

bool QOutputC8Io::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *)
{
    if (!record) {
        qDebug() << "Error param QOutputC8Io = NULL";
        return false;
    }
    if (table != 0)
        return false;
    // like every IO's inline parameters, the two bytes of its record; the
    // colour byte is the first
    const QByteArray &inlineBytes = *reinterpret_cast<const QByteArray *>(record);
    if (inlineBytes.isEmpty())
        return false;
    const quint8 byte = quint8(inlineBytes.at(0));
    // The mask with 7 cuts off the other colour's bits. Bits 0 and 7 belong to neither colour and
    // are ignored.
    applyBits(m_ledColor1, (byte >> kColor1Shift) & 7);
    applyBits(m_ledColor2, (byte >> kColor2Shift) & 7);
    return true;
}

bool QOutputC8Io::ov2_getParamTable(char table, qintptr record, const QTextCodec *) const
{
    if (table != 0 || !record)
        return false;
    QByteArray &inlineBytes = *reinterpret_cast<QByteArray *>(record);
    if (inlineBytes.size() < 2)
        inlineBytes.resize(2);
    inlineBytes[0] = char(colorByte(m_ledColor1, m_ledColor2));
    return true;
}
