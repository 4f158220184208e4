/*
 * Builds a two-key push-button module: first the inputs, then the LEDs, then the backlight
 * parameters. The family derived from the firmware version decides the icons.
 */
#include "ModuleObj/qb2module.h"

#include <QPair>

namespace {

// Input icons (off, on) of the model line of a family.
QPair<QString, QString> b2InputIcons(int family)
{
    // Family 3 has icons of its own; any other family number, unknown ones included, gets the B2
    // set.
    if (family == 3)
        return {QStringLiteral(":/Icons/Vur2IcoOff"), QStringLiteral(":/Icons/Vur2IcoOn")};
    return {QStringLiteral(":/Icons/B2IcoOff"), QStringLiteral(":/Icons/B2IcoOn")};
}

} // namespace

QB2Module::QB2Module(const TModule *record, const QTextCodec *codec)
    : MyBxBaseModule(record, codec)
{
    createIos();
}

QB2Module::QB2Module(quint32 serial, QVersionNumber version)
    : MyBxBaseModule(serial, std::move(version))
{
    createIos();
}

QB2Module::~QB2Module() = default;

void QB2Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeB2);
    // Stored first, since getPushButtonFamily() is read back for the icons.
    setPushButtonFamily(QBaseModuleDefs::getPushButtonFamily(getVersion()));
    const QString reference = getReferenceName();
    const QPair<QString, QString> icons = b2InputIcons(getPushButtonFamily());
    for (int k = 1; k <= kKeyCount; ++k)
        addInput(tr("Input %1 %2").arg(reference).arg(k), icons.first, icons.second, 149, 148, true);
    for (int k = 1; k <= kKeyCount; ++k)
        addLed(kKeyCount, tr("Output %1 %2").arg(reference).arg(k));
    createBacklightParam();
}

QString QB2Module::getNodeIcon() const { return getStaticNodeIcon(getVersion()); }

// Works from a version alone, so the icon can be asked for without a module.
QString QB2Module::getStaticNodeIcon(const QVersionNumber &version)
{
    return b2InputIcons(QBaseModuleDefs::getPushButtonFamily(version)).first;
}
