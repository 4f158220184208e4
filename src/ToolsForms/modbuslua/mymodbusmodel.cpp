/*
 * Holds the register definitions of the script editor, checks and labels them, and converts them
 * to and from the flat item list. modBusModelsFromRegItems folds an extension item into the model
 * before it, and modBusModelsToRegItems lays the models out again with the extensions behind their
 * owner. Names and limits of the data formats come from one table indexed by the enum value.
 * MyModBusValueModel adds test values that mirror the extension list found at construction.
 */
#include "mymodbusmodel.h"

#include <QDebug>

namespace {
constexpr int kExtensionType = MyModbusRegItem::RegTypeExtension;

struct FormatRow {
    const char *text;
    int minItems;
    int maxItems;
};
// Fewest items: the words one value takes; the largest counts are those of
// one Write Multiple Coils (0x0F) and Write Multiple Registers (0x10) request.
const FormatRow kFormats[] = {
    {"1 bit", 1, 1968},
    {"16 bits register", 1, 1},
    {"32 bits (4321)", 2, 2},
    {"32 bits (2143)", 2, 2},
    {"32 bits Float (IEEE-754)", 2, 2},
    {"Raw/ASCII data", 1, 123},
};
// The enum value is the row index, so the rows of kFormats must stay in the order of the enum. A
// value outside the table gives null, which the callers turn into an empty text or 0.
const FormatRow *formatRow(MyModbusLuaEnums::DataFormat format)
{
    const int index = int(format);
    return index >= 0 && index < int(std::size(kFormats)) ? &kFormats[index] : nullptr;
}

QString labelLetter(int type)
{
    switch (type) {
    case MyModbusRegItem::RegTypeNone: return QStringLiteral("?");
    case MyModbusRegItem::RegTypeHolding: return QStringLiteral("H");
    case MyModbusRegItem::RegTypeInput: return QStringLiteral("I");
    case MyModbusRegItem::RegTypeCoil: return QStringLiteral("C");
    case MyModbusRegItem::RegTypeDiscreteInput: return QStringLiteral("D");
    case MyModbusRegItem::RegTypeExtension: return QStringLiteral("E");
    default: return QString();
    }
}
} // namespace

MyModBusModel::MyModBusModel()
    : m_addressValidator(0, 65535, nullptr, 10)
{
}

// The validators are QObjects, which cannot be copied, so the new model gets its own with the same
// address range. A new field has to be added here, in operator= and in operator==, or copies lose
// it without notice.
MyModBusModel::MyModBusModel(const MyModBusModel &other)
    : m_address(other.m_address)
    , m_name(other.m_name)
    , m_registerType(other.m_registerType)
    , m_access(other.m_access)
    , m_dataFormat(other.m_dataFormat)
    , m_description(other.m_description)
    , m_addressValidator(0, 65535, nullptr, 10)
    , m_nbrItems(other.m_nbrItems)
    , m_extensionRegs(other.m_extensionRegs)
{
}

MyModBusModel &MyModBusModel::operator=(const MyModBusModel &other)
{
    m_address = other.m_address;
    m_name = other.m_name;
    m_registerType = other.m_registerType;
    m_access = other.m_access;
    m_dataFormat = other.m_dataFormat;
    m_description = other.m_description;
    m_nbrItems = other.m_nbrItems;
    m_extensionRegs = other.m_extensionRegs;
    return *this;
}

bool MyModBusModel::isValid() const
{
    int pos = 0;
    // validate takes a non-const reference, so it works on local copies. A name of up to three
    // characters is only Intermediate and makes the model invalid.
    QString name = m_name;
    QString address = QString::number(m_address);
    return m_nameValidator.validate(name, pos) == QValidator::Acceptable
           && m_addressValidator.validate(address, pos) == QValidator::Acceptable && m_registerType != 0;
}

QString MyModBusModel::getAddressText() const
{
    const auto type = MyModbusRegItem::EnumModbusRegType(m_registerType);
    QString text = getRegisterLabel(type, m_address);
    // Holding registers from address 10 with 3 items read H0010-H0012: the last address is the
    // first plus the count minus one. A single item shows no range.
    if (m_nbrItems > 1)
        text += QLatin1Char('-') + getRegisterLabel(type, quint16(m_address + m_nbrItems - 1));
    return text;
}

bool MyModBusModel::isWritable() const
{
    return (m_registerType == MyModbusRegItem::RegTypeHolding || m_registerType == MyModbusRegItem::RegTypeCoil)
           && m_access != MyModbusLuaEnums::RegisterAccessReadOnly;
}

bool MyModBusModel::isReadable() const
{
    return m_access != MyModbusLuaEnums::RegisterAccessWriteOnly;
}

bool MyModBusModel::operator==(const MyModBusModel &other) const
{
    return m_address == other.m_address && m_name == other.m_name && m_registerType == other.m_registerType
           && m_access == other.m_access && m_description == other.m_description
           && m_nbrItems == other.m_nbrItems && m_dataFormat == other.m_dataFormat
           && m_extensionRegs == other.m_extensionRegs;
}

// For mb_temp at address 100, k = 1 gives mb_tempext1 at address 101. The item count of an
// extension made here holds its index k, not a span; the description stays empty.
MyModBusModel MyModBusModel::makeExtensionReg(int k) const
{
    MyModBusModel ext;
    ext.m_registerType = kExtensionType;
    ext.m_name = QStringLiteral("%1ext%2").arg(m_name).arg(k);
    ext.m_address = quint16(m_address + k);
    ext.m_dataFormat = m_dataFormat;
    ext.m_access = m_access;
    ext.m_nbrItems = k;
    return ext;
}

QString MyModBusModel::getRegisterLabel(const MyModbusRegItem::EnumModbusRegType &type, const quint16 &address)
{
    const QString letter = labelLetter(type);
    if (letter.isEmpty())
        return QString();
    // Four digits is the least width: 7 becomes H0007, while 65535 keeps its five digits.
    return letter + QStringLiteral("%1").arg(address, 4, 10, QLatin1Char('0'));
}

QString MyModBusModel::getDataFormatText(const MyModbusLuaEnums::DataFormat &format)
{
    const FormatRow *row = formatRow(format);
    return row ? QString::fromLatin1(row->text) : QString();
}

int MyModBusModel::getMinNbrItems(const MyModbusLuaEnums::DataFormat &format)
{
    const FormatRow *row = formatRow(format);
    return row ? row->minItems : 0;
}

int MyModBusModel::getMaxNbrItems(const MyModbusLuaEnums::DataFormat &format)
{
    const FormatRow *row = formatRow(format);
    return row ? row->maxItems : 0;
}

// Registers the type under its name, which queued signals need to copy the model. The check turns
// the repeated calls made by further widgets into no-ops.
void MyModBusModel::registerModBusModelMetaType()
{
    if (QMetaType::type("MyModBusModel") == QMetaType::UnknownType)
        qRegisterMetaType<MyModBusModel>("MyModBusModel");
}

// An extension definition becomes a value model of its own, with no value yet. The list is built
// once, so an extension register added later has no slot for a value.
MyModBusValueModel::MyModBusValueModel(const MyModBusModel &definition)
    : MyModBusModel(definition)
{
    for (const MyModBusModel &ext : definition.getExtensionRegs())
        m_extensionValues.append(MyModBusValueModel(ext));
}

QVariant MyModBusValueModel::getValue(const int &position) const
{
    if (position == 0)
        return m_value;
    // Position 1 is list index 0. A position out of range reads as an invalid QVariant, and
    // setValue ignores it.
    if (position >= 1 && position <= m_extensionValues.size())
        return m_extensionValues.at(position - 1).m_value;
    return QVariant();
}

void MyModBusValueModel::setValue(const int &position, const QVariant &value)
{
    if (position == 0)
        m_value = value;
    else if (position >= 1 && position <= m_extensionValues.size())
        m_extensionValues[position - 1].m_value = value;
}

bool MyModBusValueModel::isComplete() const
{
    // A value of 0 counts as present; only an invalid QVariant counts as missing.
    if (!isValid() || !m_value.isValid())
        return false;
    for (const MyModBusValueModel &ext : m_extensionValues)
        if (!ext.m_value.isValid())
            return false;
    return true;
}

namespace {
MyModBusModel modelFromItem(const MyModbusRegItem &item)
{
    MyModBusModel model;
    model.setName(item.getRegisterName());
    model.setAddress(item.getAddress());
    model.setRegisterType(item.getRegisterType());
    model.setDescription(item.getUserDescription());
    model.setNbrItems(item.getNbrItem());
    // An access byte above the known values falls back to normal access, and a format byte above
    // them to 16 bits, so no unknown value enters the model from a stored item.
    const quint8 access = item.getRegisterAccess();
    model.setAccess(access <= MyModbusLuaEnums::RegisterAccessWriteOnly ? access
                                                                        : quint8(MyModbusLuaEnums::RegisterAccessNormal));
    const quint8 format = item.getDataFormat();
    model.setDataFormat(format <= MyModbusLuaEnums::DataFormatRaw ? format
                                                                  : quint8(MyModbusLuaEnums::DataFormat16Bits));
    return model;
}

MyModbusRegItem itemFromModel(const MyModBusModel &model)
{
    MyModbusRegItem item;
    // type before access: the record's access wins over the read-only access
    // the item forces for input tables
    item.setRegisterType(MyModbusRegItem::EnumModbusRegType(model.getRegisterType()));
    item.setRegisterAccess(MyModbusRegItem::RegisterAccess(model.getAccess()));
    item.setRegisterName(model.getName());
    item.setAddress(model.getAddress());
    item.setUserDescription(model.getDescription());
    item.setDataFormat(MyModbusRegItem::DataFormat(model.getDataFormat()));
    item.setNbrItem(quint16(model.getNbrItems()));
    return item;
}
} // namespace

QList<MyModBusModel> modBusModelsFromRegItems(const QList<MyModbusRegItem> &items)
{
    // every record is shown, whatever its name: an extension goes with the
    // register before it
    QList<MyModBusModel> models;
    // Items H, E, E, C give two models, the first with two extensions. An extension with nothing
    // before it has no owner and is dropped with a warning.
    for (const MyModbusRegItem &item : items) {
        if (item.getRegisterType() != MyModbusRegItem::RegTypeExtension)
            models.append(modelFromItem(item));
        else if (!models.isEmpty())
            models.last().addExtensionReg(modelFromItem(item));
        else
            qWarning() << "Error. Extension register is the first of the list !";
    }
    return models;
}

QList<MyModbusRegItem> modBusModelsToRegItems(const QList<MyModBusModel> &models)
{
    QList<MyModbusRegItem> items;
    for (const MyModBusModel &model : models) {
        items.append(itemFromModel(model));
        for (const MyModBusModel &ext : model.getExtensionRegs())
            items.append(itemFromModel(ext));
    }
    return items;
}
