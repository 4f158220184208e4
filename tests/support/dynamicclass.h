#ifndef DYNAMICCLASS_H
#define DYNAMICCLASS_H

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

#include <QByteArray>

// The class an object has at run time, as written in the code ("QLinkIoIo");
// empty for a null pointer. Tests of the factories compare it by name.
template <typename T>
QByteArray dynamicClassOf(const T *object)
{
    if (!object)
        return QByteArray();
    int status = 0;
    char *name = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
    const QByteArray result(name ? name : typeid(*object).name());
    std::free(name);
    return result;
}

#endif // DYNAMICCLASS_H
