#ifndef OIFDBIMAGELOOKUP_H
#define OIFDBIMAGELOOKUP_H

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// Image rows looked up for one pass over many pictures: each of the two
// selects of whole rows (by name, by key) is prepared once, and each name or
// key asked once; later asks give the row the first one found. The database
// must not change during the pass. Failures warn as the query layer's own
// selects do and count as no row.
class OifDbImageLookup {
public:
    // Column 0 (the key) of the first row named `name`.
    bool idOfName(const QString &name, quint32 &id);
    // Column 3 (the image name) of the row whose key is `id`.
    bool nameOfId(quint32 id, QString &name);

private:
    struct Found {
        bool found = false;
        QVariant value;
    };
    Found lookUp(QSqlQuery &query, bool &prepared, const QString &statement, const QString &parameter,
                 const QVariant &key, int column, const QString &what);

    QSqlQuery m_byName;
    QSqlQuery m_byId;
    bool m_byNamePrepared = false;
    bool m_byIdPrepared = false;
    QHash<QString, Found> m_names;
    QHash<quint32, Found> m_ids;
};

#endif // OIFDBIMAGELOOKUP_H
