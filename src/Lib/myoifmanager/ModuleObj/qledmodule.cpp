/*
 * Fills the shared on/off output base with four LED outputs; both constructors do this through
 * createIos.
 */
#include "ModuleObj/qledmodule.h"

#include "IoObj/qtorio.h"

QLedModule::QLedModule(const TModule *record, const QTextCodec *codec)
    : MyTorBaseModule(record, codec)
{
    createIos();
}

QLedModule::QLedModule(quint32 serial, QVersionNumber version)
    : MyTorBaseModule(serial, std::move(version))
{
    createIos();
}

QLedModule::~QLedModule() = default;

void QLedModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOqaf01);
    setModuleCategory(2);
    // Before translation the names run from "Led 1" to "Led 4".
    for (int i = 1; i <= 4; ++i) {
        QTorIo *io = addOutput(tr("Led %1").arg(i), 115, 114, QStringLiteral(":/Icons/OQafIcoOff"),
                               QStringLiteral(":/Icons/OQafIcoOn"));
        // The flag is set on the IO that addOutput returns, so each LED is hidden as it is made.
        io->setHiddenInHouseLayout(true);
    }
}

QString QLedModule::getNodeIcon() const { return getStaticNodeIcon(); }
QString QLedModule::getStaticNodeIcon() { return QStringLiteral(":/Icons/OQafIcoOff"); }
