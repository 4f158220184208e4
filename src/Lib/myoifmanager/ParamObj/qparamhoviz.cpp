#include "ParamObj/qparamhoviz.h"

#include <QDebug>

#include "ovbytes.h"

namespace {
constexpr quint8 kScreenRecordType = 1;
constexpr int kQParamHoVizFlags = 10;
constexpr quint8 kFlagNoSoftDimming = 0x01;
constexpr quint8 kFlagPushInScreensaver = 0x04;
constexpr int kDisabledIntensity = 11;
constexpr int kActiveIntensity = 12;
constexpr int kDisabledDelay = 13;
constexpr int kSpareLevel = 14;
constexpr int kQParamHoVizTextColor = 16;
constexpr int kPartitionColor = 20;
constexpr int kQParamHoVizBgColor = 24;
constexpr int kScreensaverOn = 28;
constexpr int kScreensaverType = 29;
constexpr int kScreensaverIntensity = 30;
constexpr int kScreensaverDelay = 34;
constexpr int kNightMode = 37;
constexpr int kNightIntensity = 38;
constexpr int kModuleByte = 39;
constexpr int kQParamHoVizNightBegin = 40;
constexpr int kQParamHoVizNightEnd = 44;
constexpr int kScreensaverData = 48;
constexpr int kModuleByteUsed = 50;

// An invalid colour is written as black.
void putHovizRgb(QByteArray &b, int offset, const QColor &c)
{
    const bool ok = c.isValid();
    OvBytes::putU8(b, offset, quint8(ok ? c.red() : 0));
    OvBytes::putU8(b, offset + 1, quint8(ok ? c.green() : 0));
    OvBytes::putU8(b, offset + 2, quint8(ok ? c.blue() : 0));
}

void putHovizTime(QByteArray &b, int offset, const QTime &t)
{
    OvBytes::putU8(b, offset, quint8(t.hour()));
    OvBytes::putU8(b, offset + 1, quint8(t.minute()));
    OvBytes::putU8(b, offset + 2, quint8(t.second()));
}

QTime getHovizTime(const QByteArray &b, int offset)
{
    return QTime(OvBytes::getU8(b, offset), OvBytes::getU8(b, offset + 1), OvBytes::getU8(b, offset + 2));
}
} // namespace

QParamHoViz::QParamHoViz()
{
    setParamType(PcParamHoViz);
    setParamTypeOv2(TableParam48);
}

QParamHoViz::QParamHoViz(const QParamHoViz &other) : QParamHoViz()
{
    *this = other;
}

QParamHoViz &QParamHoViz::operator=(const QParamHoViz &other)
{
    QBaseParam::operator=(other);
    m_bgColor = other.m_bgColor;
    m_partitionColor = other.m_partitionColor;
    m_textColor = other.m_textColor;
    m_pushInScreensaver = other.m_pushInScreensaver;
    m_softDimming = other.m_softDimming;
    m_moduleByte = other.m_moduleByte;
    m_backlight = other.m_backlight;
    return *this;
}

QParamHoViz::~QParamHoViz() = default;

bool QParamHoViz::fillOv2Table(SParamHOVIZ01 *rec, const QTextCodec *) const
{
    if (!rec)
        return false;
    rec->startRecord(kScreenRecordType);
    QByteArray &b = rec->bytes();
    quint8 flags = 0;
    if (!m_softDimming)
        flags |= kFlagNoSoftDimming;
    if (m_pushInScreensaver)
        flags |= kFlagPushInScreensaver;
    OvBytes::putU8(b, kQParamHoVizFlags, flags);
    const QParamBacklightHoviz &bl = m_backlight;
    OvBytes::putU8(b, kDisabledIntensity, bl.getDisabledIntensity());
    OvBytes::putU8(b, kActiveIntensity, bl.getDayOnIntensity());
    OvBytes::putU8(b, kDisabledDelay,
                   quint8(qMin<quint16>(bl.getDisabledDelay(), QParamBacklightHoviz::kMaxDisabledDelay)));
    OvBytes::putU8(b, kSpareLevel, bl.getSpareLevel());
    putHovizRgb(b, kQParamHoVizTextColor, m_textColor);
    putHovizRgb(b, kPartitionColor, m_partitionColor);
    putHovizRgb(b, kQParamHoVizBgColor, m_bgColor);
    OvBytes::putU8(b, kScreensaverOn, bl.getScreensaverDelay() != 0 ? 1 : 0);
    OvBytes::putU8(b, kScreensaverType, quint8(bl.getScreensaverType()));
    OvBytes::putU8(b, kScreensaverIntensity, bl.getScreensaverIntensity());
    OvBytes::putLe16(b, kScreensaverDelay, bl.getScreensaverDelay());
    OvBytes::putU8(b, kNightMode, quint8(bl.getNightIntensityMode()));
    OvBytes::putU8(b, kNightIntensity, bl.getNightOnIntensity());
    OvBytes::putU8(b, kModuleByte, m_moduleByte);
    putHovizTime(b, kQParamHoVizNightBegin, bl.getNightBeginTime());
    putHovizTime(b, kQParamHoVizNightEnd, bl.getNightEndTime());
    const QList<quint8> data = bl.getScreensaverData();
    for (int i = 0; i < 2 && i < data.size(); ++i)
        OvBytes::putU8(b, kScreensaverData + i, data.at(i));
    OvBytes::putU8(b, kModuleByteUsed, m_moduleByte != 0 ? 1 : 0);
    return true;
}

bool QParamHoViz::fillParamFromStruct(const SParamHOVIZ01 *rec, const QTextCodec *)
{
    if (!rec) {
        qDebug() << "Error param SParamHOVIZ01 = NULL";
        return false;
    }
    const QByteArray &b = rec->bytes();
    QParamBacklightHoviz &bl = m_backlight;
    const quint8 type = OvBytes::getU8(b, kScreensaverType);
    if (type > QParamBacklightHoviz::Temperature) {
        qWarning("Unhandled value from Ov2 structure for Standby_Mode %d. Forced to AnalogClock.", int(type));
        bl.setScreensaverType(QParamBacklightHoviz::AnalogClock);
    } else {
        bl.setScreensaverType(QParamBacklightHoviz::ScreensaverType(type));
    }
    bl.setScreensaverData({OvBytes::getU8(b, kScreensaverData), OvBytes::getU8(b, kScreensaverData + 1)});
    bl.setNightIntensityModeFromRaw(OvBytes::getU8(b, kNightMode));
    const quint8 flags = OvBytes::getU8(b, kQParamHoVizFlags);
    m_softDimming = !(flags & kFlagNoSoftDimming);
    m_pushInScreensaver = (flags & kFlagPushInScreensaver) != 0;
    bl.setNightOnIntensity(OvBytes::getU8(b, kNightIntensity));
    bl.setDisabledIntensity(OvBytes::getU8(b, kDisabledIntensity));
    bl.setDayOnIntensity(OvBytes::getU8(b, kActiveIntensity));
    bl.setDisabledDelay(OvBytes::getU8(b, kDisabledDelay));
    // The background and text colours come back with the tile records.
    m_partitionColor.setRed(OvBytes::getU8(b, kPartitionColor));
    m_partitionColor.setGreen(OvBytes::getU8(b, kPartitionColor + 1));
    m_partitionColor.setBlue(OvBytes::getU8(b, kPartitionColor + 2));
    bl.setScreensaverDelay(OvBytes::getLe16(b, kScreensaverDelay));
    bl.setScreensaverIntensity(OvBytes::getU8(b, kScreensaverIntensity));
    bl.setNightBeginTime(getHovizTime(b, kQParamHoVizNightBegin));
    bl.setNightEndTime(getHovizTime(b, kQParamHoVizNightEnd));
    m_moduleByte = OvBytes::getU8(b, kModuleByte);
    bl.setSpareLevel(OvBytes::getU8(b, kSpareLevel));
    return true;
}
