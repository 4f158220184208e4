#ifndef MYMODBUSMODEL_H
#define MYMODBUSMODEL_H

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include "containers/mymodbusitems/mymodbusregitem.h"
#include "mymodbusluaenums.h"
#include "mymodbusnamevalidator.h"
#include "myquintvalidator.h"

// One device register a Lua script may use: its script name, first address,
// table, access, content format and span, with the extension registers that
// stand for the further 16-bit words it occupies.
class MyModBusModel {
public:
    MyModBusModel();
    MyModBusModel(const MyModBusModel &other);
    MyModBusModel &operator=(const MyModBusModel &other);

    const quint16 &getAddress() const { return m_address; }
    const QString &getName() const { return m_name; }
    const int &getRegisterType() const { return m_registerType; }
    const quint8 &getAccess() const { return m_access; }
    const quint8 &getDataFormat() const { return m_dataFormat; }
    const QString &getDescription() const { return m_description; }
    int getNbrItems() const { return m_nbrItems; }

    void setAddress(const quint16 &address) { m_address = address; }
    void setName(const QString &name) { m_name = name; }
    void setRegisterType(const int &type) { m_registerType = type; }
    void setAccess(const quint8 &access) { m_access = access; }
    void setDataFormat(const quint8 &format) { m_dataFormat = format; }
    void setDescription(const QString &description) { m_description = description; }
    void setNbrItems(const int &nbrItems) { m_nbrItems = nbrItems; }

    QList<MyModBusModel> &getExtensionRegs() { return m_extensionRegs; }
    const QList<MyModBusModel> &getExtensionRegs() const { return m_extensionRegs; }
    void addExtensionReg(const MyModBusModel &reg) { m_extensionRegs.append(reg); }

    // A name the script can use, an address, and a table chosen.
    bool isValid() const;
    QString getAddressText() const;

    bool isWritable() const;
    bool isReadable() const;

    bool operator==(const MyModBusModel &other) const;
    bool operator!=(const MyModBusModel &other) const { return !(*this == other); }

    // The k-th (from 1) extension register of this one.
    MyModBusModel makeExtensionReg(int k) const;

    static QString getRegisterLabel(const MyModbusRegItem::EnumModbusRegType &type, const quint16 &address);
    static QString getDataFormatText(const MyModbusLuaEnums::DataFormat &format);
    static int getMinNbrItems(const MyModbusLuaEnums::DataFormat &format);
    static int getMaxNbrItems(const MyModbusLuaEnums::DataFormat &format);
    static void registerModBusModelMetaType();

private:
    quint16 m_address = 0;
    QString m_name;
    int m_registerType = 0;
    quint8 m_access = MyModbusLuaEnums::RegisterAccessNormal;
    quint8 m_dataFormat = MyModbusLuaEnums::DataFormat16Bits;
    QString m_description;
    MyModBusNameValidator m_nameValidator;
    MyQUIntValidator m_addressValidator;
    int m_nbrItems = 1;
    QList<MyModBusModel> m_extensionRegs;
};

Q_DECLARE_METATYPE(MyModBusModel)

// A register definition with the values a script test feeds it: index 0 is
// its own word, index n the n-th extension register's.
class MyModBusValueModel : public MyModBusModel {
public:
    explicit MyModBusValueModel(const MyModBusModel &definition);
    MyModBusValueModel(const MyModBusValueModel &other) = default;
    MyModBusValueModel &operator=(const MyModBusValueModel &other) = default;

    QVariant getValue(const int &position) const;
    void setValue(const int &position, const QVariant &value);
    bool isComplete() const;

    QList<MyModBusValueModel> &getExtensionValues() { return m_extensionValues; }
    const QList<MyModBusValueModel> &getExtensionValues() const { return m_extensionValues; }

private:
    QList<MyModBusValueModel> m_extensionValues;
    QVariant m_value;
};

// The installation keeps a script's registers as one flat list in which an
// extension register follows its owner.
QList<MyModBusModel> modBusModelsFromRegItems(const QList<MyModbusRegItem> &items);
QList<MyModbusRegItem> modBusModelsToRegItems(const QList<MyModBusModel> &models);

#endif // MYMODBUSMODEL_H
