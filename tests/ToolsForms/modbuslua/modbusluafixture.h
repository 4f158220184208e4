#ifndef MODBUSLUAFIXTURE_H
#define MODBUSLUAFIXTURE_H

#include "mymodbusmodel.h"

// A register definition in one line.
inline MyModBusModel makeRegister(const QString &name, int type, quint16 address,
                                  quint8 format = MyModbusLuaEnums::DataFormat16Bits, int nbrItems = 1,
                                  quint8 access = MyModbusLuaEnums::RegisterAccessNormal)
{
    MyModBusModel m;
    m.setName(name);
    m.setRegisterType(type);
    m.setAddress(address);
    m.setDataFormat(format);
    m.setNbrItems(nbrItems);
    m.setAccess(access);
    return m;
}

// The same with its extension registers, one per further word.
inline MyModBusModel withExtensions(MyModBusModel m, int count)
{
    for (int k = 1; k <= count; ++k)
        m.addExtensionReg(m.makeExtensionReg(k));
    return m;
}

// A named child a test must find: a missing one stops the test at once.
template <typename T>
T *namedChild(const QObject *root, const char *name)
{
    T *w = root->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no %s", name);
    return w;
}

#endif // MODBUSLUAFIXTURE_H
