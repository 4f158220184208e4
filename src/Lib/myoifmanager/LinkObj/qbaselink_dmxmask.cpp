// The channels a DMX or RGBW link acts on, as the link texts show them.
#include "LinkObj/qbaselink.h"

#include <QDebug>

#include "IoObj/qbaseio.h"
#include "IoObj/qdmxio.h"
#include "ParamObj/qparamlinkdmx.h"

// The letter a mask bit stands for depends on the target's type and, for an RGBW target, on the
// link's command as well. A null target, or one of another type, gives an empty string.
QString QBaseLink::dmxChannelMaskTextFor(const QBaseIo *target) const
{
    if (!target)
        return QString();
    const QParamLinkDmx *dmxParam =
        getParamType() == PcParamLinkDmx ? dynamic_cast<const QParamLinkDmx *>(m_paramLink) : nullptr;
    // Without a matching DMX parameter object, m_paramValue1 serves as the mask.
    const quint8 mask = dmxParam ? dmxParam->getChannelMask() : m_paramValue1;
    const QString label = tr("channels:");

    if (target->getTypeIo() == QBaseIoDefs::TypeDmxIo) {
        const QDmxIo *dmx = dynamic_cast<const QDmxIo *>(target);
        if (!dmx) {
            qDebug() << "outputIo is not a QDmxIo *";
            return QString();
        }
        if (dmx->getNumberOfActiveChannel() == 1)
            return tr("channel:") + QStringLiteral("I");
        const MyOvEnum::EnumDmxIoType layout = dmx->getDmxLayout();
        QString letters;
        if (mask & 0x01)
            letters += QLatin1Char('R');
        if (mask & 0x02)
            letters += QLatin1Char('G');
        if (mask & 0x04)
            letters += QLatin1Char('B');
        if (mask & 0x08) {
            if (layout == MyOvEnum::DMX_IO_RGB || layout == MyOvEnum::DMX_IO_RGBI)
                letters += QLatin1Char('I');
            else if (layout == MyOvEnum::DMX_IO_RGBW || layout == MyOvEnum::DMX_IO_RGBWI)
                letters += QLatin1Char('W');
        }
        if ((mask & 0x10) && (layout == MyOvEnum::DMX_IO_RGBW || layout == MyOvEnum::DMX_IO_RGBWI))
            letters += QLatin1Char('I');
        return label + letters;
    }

    if (target->getTypeIo() == QBaseIoDefs::TypeRgbwIo) {
        QString letters;
        switch (m_command) {
        case QBaseLinkDefs::CmdDmxOnOff:
        case QBaseLinkDefs::CmdDmxOn:
        case QBaseLinkDefs::CmdDmxOff:
        case QBaseLinkDefs::CmdDmxMaintain:
        case QBaseLinkDefs::CmdDmxDimmerFunction:
        case QBaseLinkDefs::CmdDmxRaise:
        case QBaseLinkDefs::CmdDmxDrop:
            if (mask & 0x01)
                letters += QStringLiteral("RGB");
            if (mask & 0x02)
                letters += QLatin1Char('W');
            return label + letters;
        // The value commands order their bits differently from the group above: mask 0x05 reads
        // RGBI here, while above it reads RGB because 0x04 is not tested there.
        case QBaseLinkDefs::CmdDmxValue:
        case QBaseLinkDefs::CmdDmxValueOff:
            if (mask & 0x04)
                letters += QStringLiteral("RGB");
            if (mask & 0x02)
                letters += QLatin1Char('W');
            if (mask & 0x01)
                letters += QLatin1Char('I');
            return label + letters;
        // Other commands get no label either, just an empty string.
        default:
            return QString();
        }
    }
    return QString();
}
