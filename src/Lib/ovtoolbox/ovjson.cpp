#include "ovjson.h"

#include <QJsonArray>
#include <QJsonParseError>
#include <QSet>
#include <QVector>

namespace OvJson {

namespace {
// Qt refuses a document nested deeper than this without reading on.
constexpr int kMaxDepth = 1024;

struct Container {
    bool object = false;
    bool expectsName = false;
    QSet<QString> names;
};

// The offset just past the closing quote of the string that opens at `from`,
// or -1 when the text ends inside it.
int stringEnd(const QByteArray &text, int from)
{
    for (int i = from + 1; i < text.size(); ++i) {
        if (text.at(i) == '\\')
            ++i;
        else if (text.at(i) == '"')
            return i + 1;
    }
    return -1;
}

// A name as the parser reads it; false when the parser would stop at it.
bool nameOf(const QByteArray &token, QString *name)
{
    if (!token.contains('\\')) {
        *name = QString::fromUtf8(token.mid(1, token.size() - 2));
        return true;
    }
    // escapes as the parser reads them: a one-string array has no names
    const QJsonArray decoded = QJsonDocument::fromJson('[' + token + ']').array();
    if (decoded.size() != 1 || !decoded.at(0).isString())
        return false;
    *name = decoded.at(0).toString();
    return true;
}
} // namespace

bool findRepeatedName(const QByteArray &text, QString *name, int *offset)
{
    QVector<Container> open;
    for (int i = 0; i < text.size(); ++i) {
        switch (text.at(i)) {
        case '"': {
            const int end = stringEnd(text, i);
            if (end < 0)
                return false;
            if (!open.isEmpty() && open.last().object && open.last().expectsName) {
                QString found;
                if (!nameOf(text.mid(i, end - i), &found))
                    return false;
                if (open.last().names.contains(found)) {
                    if (name)
                        *name = found;
                    if (offset)
                        *offset = i;
                    return true;
                }
                open.last().names.insert(found);
                open.last().expectsName = false;
            }
            i = end - 1;
            break;
        }
        case '{':
        case '[':
            if (open.size() >= kMaxDepth)
                return false;
            open.append(Container());
            open.last().object = open.last().expectsName = text.at(i) == '{';
            break;
        case '}':
        case ']':
            if (open.isEmpty())
                return false;
            open.removeLast();
            break;
        case ',':
            if (!open.isEmpty() && open.last().object)
                open.last().expectsName = true;
            break;
        default:
            break;
        }
    }
    return false;
}

QJsonDocument parse(const QByteArray &text, QString *error)
{
    QString repeated;
    int offset = 0;
    if (findRepeatedName(text, &repeated, &offset)) {
        if (error)
            *error = QStringLiteral("the name \"%1\" is given twice in one object (at byte %2)").arg(repeated).arg(offset);
        return QJsonDocument();
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (error)
        *error = document.isNull() ? parseError.errorString() : QString();
    return document;
}

} // namespace OvJson
