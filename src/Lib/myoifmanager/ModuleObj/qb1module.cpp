/*
 * Builds a one-key push-button module: an input, its LED and the backlight parameters, with icons
 * chosen by the push-button family that follows from the firmware version.
 */
#include "ModuleObj/qb1module.h"

#include <QPair>

namespace {

// Input icons (off, on) of the model line of a family.
QPair<QString, QString> b1InputIcons(int family)
{
    if (family == 3)
        return {QStringLiteral(":/Icons/Vur1IcoOff"), QStringLiteral(":/Icons/Vur1IcoOn")};
    return {QStringLiteral(":/Icons/B1IcoOff"), QStringLiteral(":/Icons/B1IcoOn")};
}

} // namespace

QB1Module::QB1Module(const TModule *record, const QTextCodec *codec)
    : MyBxBaseModule(record, codec)
{
    // Inside a constructor the call runs this class's createIos, even for a derived object.
    createIos();
}

QB1Module::QB1Module(quint32 serial, QVersionNumber version)
    : MyBxBaseModule(serial, std::move(version))
{
    createIos();
}

QB1Module::~QB1Module() = default;

void QB1Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeB1);
    // Must come before the icons are chosen below, which reads the family back.
    setPushButtonFamily(QBaseModuleDefs::getPushButtonFamily(getVersion()));
    const QString reference = getReferenceName();
    const QPair<QString, QString> icons = b1InputIcons(getPushButtonFamily());
    // One key, so the names carry no key number, unlike those of the larger modules.
    for (int k = 1; k <= kKeyCount; ++k)
        addInput(tr("Input %1").arg(reference), icons.first, icons.second, 147, 146, true);
    for (int k = 1; k <= kKeyCount; ++k)
        addLed(kKeyCount, tr("Output %1").arg(reference));
    createBacklightParam();
}

QString QB1Module::getNodeIcon() const { return getStaticNodeIcon(getVersion()); }

QString QB1Module::getStaticNodeIcon(const QVersionNumber &version)
{
    return b1InputIcons(QBaseModuleDefs::getPushButtonFamily(version)).first;
}
