#ifndef FIELDSTYLES_H
#define FIELDSTYLES_H

#include <QString>

// The colours of a line edit being typed in and of one holding an entry its
// check refuses; a valid field has an empty style sheet.
namespace FieldStyle {
inline QString editing() { return QStringLiteral("QLineEdit {background-color:#FFEFD5;}"); }
inline QString invalid() { return QStringLiteral("QLineEdit {background-color:#FFA07A;}"); }
} // namespace FieldStyle

#endif // FIELDSTYLES_H
