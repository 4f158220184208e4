#ifndef OIFDBIMAGESMANAGER_P_H
#define OIFDBIMAGESMANAGER_P_H

#include <QSqlQuery>
#include <QString>

// Shared by the source files of the query layer only.
namespace OifDbQuery {
// A query on the calling thread's connection, prepared with `statement`; a
// statement that does not prepare fails when it is run.
QSqlQuery prepared(const QString &statement);
// Prepares `query` anew with `statement`.
void prepare(QSqlQuery &query, const QString &statement);
// The database's error of the last statement prepared here: a statement that
// did not prepare reports why, not the parameter mismatch its run gives.
QString errorText(const QSqlQuery &query);
// The eleven columns of the standard image row.
QString imageColumns();
} // namespace OifDbQuery

#endif // OIFDBIMAGESMANAGER_P_H
