#ifndef MYMODBUSLUASCRIPTFORM_H
#define MYMODBUSLUASCRIPTFORM_H

#include <QList>
#include <QString>

#include "mymodbusmodel.h"

// The text a device script is stored and run in: the marker line, the
// constants of the bus register kind, a header binding the script's inputs,
// then the body the user wrote.
namespace MyModBusLuaScriptForm {

QString inputHeader(const QList<MyModBusModel> &registers);
QString outputHeader(const QString &busRegisterName);
// An empty body is stored as an empty text.
QString compose(const QString &body, const QString &constants, const QString &header);

struct Split {
    bool ok = false;
    QString body;
    // the stored text lacked its header or held nothing after the marker, so
    // it is to be stored again
    bool needsRewrite = false;
};
Split split(const QString &stored);

} // namespace MyModBusLuaScriptForm

#endif // MYMODBUSLUASCRIPTFORM_H
