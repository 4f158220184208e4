#ifndef OIFDBCONSOLIDATE_H
#define OIFDBCONSOLIDATE_H

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

// The start-up consolidation: brings an existing images database in line
// with the installed program (the tables and default rows it lacks, new
// system images, the listed order of the touch-screen images of the category
// Various). One object per job; it
// connects the calling thread and closes that connection when destroyed.
class OifDbConsolidate {
public:
    explicit OifDbConsolidate(const QString &dbPath);
    ~OifDbConsolidate();
    OifDbConsolidate(const OifDbConsolidate &) = delete;
    OifDbConsolidate &operator=(const OifDbConsolidate &) = delete;

    // Key and file name of every touch-screen image.
    QList<QPair<quint32, QString>> getOkvo0xImages();
    void sortOkvo0xVariousImages(QList<QPair<unsigned int, QString>> &images);

    static void consolidateDatabase(const QString &dbPath, const QString &systemImagesPath);
    // The job of the start-up: the program's database and system images.
    static void consolidateDatabase();

private:
    QSqlDatabase m_db;
};

#endif // OIFDBCONSOLIDATE_H
