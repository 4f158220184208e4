/*
 * Sets up a screen module on top of the shared QHovizModule code, which holds the collection and
 * theme. Both constructors go through build and differ in its one flag; the getters and setters
 * then pass straight to the stored values.
 */
#include "ModuleObj/qjemvot02module.h"

QJemvot02Module::QJemvot02Module(const TModule *record, const QTextCodec *codec) : QHovizModule(record, codec)
{
    build(false);
}

QJemvot02Module::QJemvot02Module(quint32 serial, QVersionNumber version) : QHovizModule(serial, std::move(version))
{
    build(true);
}

QJemvot02Module::~QJemvot02Module() = default;

void QJemvot02Module::build(bool withScreenLayout)
{
    // Collection, theme, sensor flag and type are stored before the IOs and the screen layout are
    // made, so both steps already find the final values.
    storeCollection(QJemvotCollection::Flat);
    storeTheme(QStringLiteral("Eggplant"));
    setHasSensor(true);
    setModuleType(QBaseModuleDefs::TypeOjemvot02);
    createIos();
    if (withScreenLayout)
        rebuildScreenLayout();
}

QString QJemvot02Module::getStaticNodeIcon() { return QStringLiteral(":/Icons/JemvotTemp"); }
QString QJemvot02Module::getNodeIcon() const { return getStaticNodeIcon(); }
// Both update checks come down to the same rule: a virtual module cannot be updated.
bool QJemvot02Module::isUpdatable() const { return !isVirtualModule() && isStm32Updatable(); }
bool QJemvot02Module::isStm32Updatable() const { return !isVirtualModule(); }
bool QJemvot02Module::hasTemperatureSensor() const { return true; }
QJemvotCollection::EnumType QJemvot02Module::getCollection() const { return storedCollection(); }
void QJemvot02Module::setCollection(const QJemvotCollection::EnumType &collection) { storeCollection(collection); }
QString QJemvot02Module::getColorTheme() const { return storedTheme(); }
void QJemvot02Module::setColorTheme(const QString &theme) { storeTheme(theme); }
