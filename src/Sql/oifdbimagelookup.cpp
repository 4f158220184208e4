/*
 * Answers two questions, name to key and key to name, along one path: check the hash, and on a
 * miss run lookUp and store whatever it gives. A missing row or a failed select is stored as well,
 * so it is neither asked nor warned about a second time. The output arguments are written only
 * when a row was found.
 */
#include "oifdbimagelookup.h"

#include <QDebug>

#include "oifdbconnector.h"
#include "oifdbimagesmanager.h"
#include "oifdbimagesmanager_p.h"

using namespace OifDbQuery;

OifDbImageLookup::Found OifDbImageLookup::lookUp(QSqlQuery &query, bool &prepared, const QString &statement,
                                                 const QString &parameter, const QVariant &key, int column,
                                                 const QString &what)
{
    // The database parses the statement on the first miss only; later misses just bind another
    // key.
    if (!prepared) {
        query = OifDbQuery::prepared(statement);
        prepared = true;
    }
    query.bindValue(parameter, key);
    Found result;
    if (!OifDbConnector::run(query)) {
        qWarning() << what << key.toString() << " in database: " << errorText(query);
    } else if (query.next()) {
        result.found = true;
        result.value = query.value(column);
    }
    // Ends the result but keeps the statement prepared for the next key; the value was copied out
    // above.
    query.finish();
    return result;
}

bool OifDbImageLookup::idOfName(const QString &name, quint32 &id)
{
    auto it = m_names.constFind(name);
    if (it == m_names.constEnd())
        it = m_names.insert(name, lookUp(m_byName, m_byNamePrepared, OifDbImagesManager::selectImageByNameStatement(),
                                         QStringLiteral(":imageName"), name, OifDbImagesManager::ColumnId,
                                         QStringLiteral("Can't select the image with the name")));
    if (!it->found)
        return false;
    id = it->value.toUInt();
    return true;
}

bool OifDbImageLookup::nameOfId(quint32 id, QString &name)
{
    auto it = m_ids.constFind(id);
    if (it == m_ids.constEnd())
        it = m_ids.insert(id, lookUp(m_byId, m_byIdPrepared, OifDbImagesManager::selectImageByIdStatement(),
                                     QStringLiteral(":imageId"), id, OifDbImagesManager::ColumnName,
                                     QStringLiteral("Can't select the image with the primary key")));
    if (!it->found)
        return false;
    name = it->value.toString();
    return true;
}
