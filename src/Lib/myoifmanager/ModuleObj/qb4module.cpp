/*
 * Builds a four-key push-button module: inputs, LEDs and backlight parameters, in that order. Its
 * icons come from one of three sets, picked by the family of the firmware version.
 */
#include "ModuleObj/qb4module.h"

#include <QPair>

namespace {

// Input icons (off, on) of the model line of a family.
QPair<QString, QString> b4InputIcons(int family)
{
    if (family == 3)
        return {QStringLiteral(":/Icons/Vur4IcoOff"), QStringLiteral(":/Icons/Vur4IcoOn")};
    if (family == 4)
        return {QStringLiteral(":/Icons/Ofumz04IcoOff"), QStringLiteral(":/Icons/Ofumz04IcoOn")};
    // Families other than 3 and 4 end here, so an unknown number still has icons.
    return {QStringLiteral(":/Icons/B4IcoOff"), QStringLiteral(":/Icons/B4IcoOn")};
}

} // namespace

QB4Module::QB4Module(const TModule *record, const QTextCodec *codec)
    : MyBxBaseModule(record, codec)
{
    // The base constructor has already stored serial and version, which createIos reads.
    createIos();
}

QB4Module::QB4Module(quint32 serial, QVersionNumber version)
    : MyBxBaseModule(serial, std::move(version))
{
    createIos();
}

QB4Module::~QB4Module() = default;

void QB4Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeB4);
    setPushButtonFamily(QBaseModuleDefs::getPushButtonFamily(getVersion()));
    const QString reference = getReferenceName();
    const QPair<QString, QString> icons = b4InputIcons(getPushButtonFamily());
    for (int k = 1; k <= kKeyCount; ++k)
        addInput(tr("Input %1 %2").arg(reference).arg(k), icons.first, icons.second, 151, 150, true);
    for (int k = 1; k <= kKeyCount; ++k)
        addLed(kKeyCount, tr("Output %1 %2").arg(reference).arg(k));
    createBacklightParam();
}

// Worked out from the current version at each call, not from the family stored in createIos.
QString QB4Module::getNodeIcon() const { return getStaticNodeIcon(getVersion()); }

QString QB4Module::getStaticNodeIcon(const QVersionNumber &version)
{
    return b4InputIcons(QBaseModuleDefs::getPushButtonFamily(version)).first;
}
