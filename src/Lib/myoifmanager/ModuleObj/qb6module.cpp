/*
 * Builds a six-key push-button module: six inputs, six LEDs and the backlight parameters, with
 * icons that depend on the push-button family of the firmware version.
 */
#include "ModuleObj/qb6module.h"

#include <QPair>

namespace {

// Input icons (off, on) of the model line of a family. No six-key module
// exists in the Vur line: family 3 keeps the B icons.
QPair<QString, QString> b6InputIcons(int family)
{
    if (family == 4)
        return {QStringLiteral(":/Icons/Ofumz06IcoOff"), QStringLiteral(":/Icons/Ofumz06IcoOn")};
    return {QStringLiteral(":/Icons/B6IcoOff"), QStringLiteral(":/Icons/B6IcoOn")};
}

} // namespace

QB6Module::QB6Module(const TModule *record, const QTextCodec *codec)
    : MyBxBaseModule(record, codec)
{
    createIos();
}

QB6Module::QB6Module(quint32 serial, QVersionNumber version)
    : MyBxBaseModule(serial, std::move(version))
{
    // Runs after the base has the version, from which the family and so the icons are derived.
    createIos();
}

QB6Module::~QB6Module() = default;

void QB6Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeB6);
    setPushButtonFamily(QBaseModuleDefs::getPushButtonFamily(getVersion()));
    const QString reference = getReferenceName();
    const QPair<QString, QString> icons = b6InputIcons(getPushButtonFamily());
    // Here k only numbers the names, from 1 to 6; the inputs are all added before the first LED.
    for (int k = 1; k <= kKeyCount; ++k)
        addInput(tr("Input %1 %2").arg(reference).arg(k), icons.first, icons.second, 153, 152, true);
    for (int k = 1; k <= kKeyCount; ++k)
        addLed(kKeyCount, tr("Output %1 %2").arg(reference).arg(k));
    createBacklightParam();
}

QString QB6Module::getNodeIcon() const { return getStaticNodeIcon(getVersion()); }

QString QB6Module::getStaticNodeIcon(const QVersionNumber &version)
{
    // Of the pair, the off icon serves as the node icon.
    return b6InputIcons(QBaseModuleDefs::getPushButtonFamily(version)).first;
}
