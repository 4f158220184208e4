/*
 * Owns its warnings as heap objects: addWarning allocates one, and clear, which the destructor
 * also runs, deletes them. Lookups walk the list in insertion order, and several warnings of one
 * kind may be present.
 */
#include "globalclass/mymigrationwarninglist.h"

MyMigrationWarningList::~MyMigrationWarningList()
{
    clear();
}

void MyMigrationWarningList::addWarning(int kind, QString text, QByteArray data)
{
    auto *w = new sMigrationWarning;
    w->kind = kind;
    w->text = std::move(text);
    w->data = std::move(data);
    m_warnings.append(w);
}

bool MyMigrationWarningList::contains(int kind) const
{
    for (const sMigrationWarning *w : m_warnings) {
        if (w->kind == kind)
            return true;
    }
    return false;
}

QString MyMigrationWarningList::textAt(int index) const
{
    // An index outside the list gives a null string, because at() requires a valid index.
    if (index < 0 || index >= m_warnings.size())
        return QString();
    return m_warnings.at(index)->text;
}

QString MyMigrationWarningList::getDetailedText() const
{
    QString text;
    for (const sMigrationWarning *w : m_warnings)
        text += QStringLiteral("* ") + w->text + QLatin1Char('\n');
    return text;
}

void MyMigrationWarningList::clear()
{
    while (!m_warnings.isEmpty())
        delete m_warnings.takeFirst();
}
