#ifndef OVJSON_H
#define OVJSON_H

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

// JSON text from outside the program (device descriptions, answers of web
// services and devices). Qt's parser loses the memory of a non-empty array
// or object that a later member of the same name replaces; such a document
// is refused before it reaches the parser.
namespace OvJson {

// The document, or a null document with `error` telling why not.
QJsonDocument parse(const QByteArray &text, QString *error = nullptr);

// Whether an object of the text gives a name twice before the text breaks
// off; the first such name and the offset of its second use when so.
bool findRepeatedName(const QByteArray &text, QString *name = nullptr, int *offset = nullptr);

} // namespace OvJson

#endif // OVJSON_H
