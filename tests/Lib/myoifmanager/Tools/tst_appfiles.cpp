/*
 * Checks how QOifTools copies an application file into an output folder as dudeva.oif and writes
 * an md5 companion next to it. The tests that touch files work in a temporary folder, create their
 * input with write() and compare the results through readAll(). They cover the replacement of an
 * old copy, the permissions, a second run and a missing source. The last test takes digests of
 * devices directly.
 */
#include <QtTest>

#include <sys/stat.h>

#include "Tools/qoiftools.h"

// The application file of IP modules and its md5sum companion.
class TestAppFiles : public QObject
{
    Q_OBJECT

private:
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        // QVERIFY returns from this helper only, so after a failed open the test is marked as
        // failed but the caller still runs on.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void copyAndChecksum()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("Villa.oif");
        const QByteArray content = "Version Fichier\r\n*******************\r\n  36 (Version 42.9.0)\r\n";
        write(source, content);
        QDir().mkdir(dir.filePath("out"));
        const QString out = dir.filePath("out");
        // An old read-only copy is replaced.
        write(out + "/dudeva.oif", "old");
        QFile::setPermissions(out + "/dudeva.oif", QFileDevice::ReadOwner);

        // The umask belongs to the whole process, so it is set for this one call and put back
        // before a failing check can leave the function. With 022, mode 0666 becomes the 0644
        // expected below.
        const mode_t old = umask(022);
        QString error;
        const QStringList files = QOifTools::generateAppFiles(source, out, error);
        umask(old);
        QCOMPARE(files, QStringList({out + "/dudeva.oif", out + "/dudeva.oif.md5"}));
        QVERIFY(error.isEmpty());
        QCOMPARE(readAll(files.at(0)), content);
        const QByteArray digest = QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex();
        QCOMPARE(readAll(files.at(1)), digest + "  dudeva.oif\n");
        // Read and write for all as far as the umask allows, also for the
        // read-only copy replaced.
        for (const QString &file : files) {
            struct stat st;
            QCOMPARE(stat(QFile::encodeName(file).constData(), &st), 0);
            QCOMPARE(int(st.st_mode & 0777), 0644);
        }

        // A second run gives the same two files.
        QCOMPARE(QOifTools::generateAppFiles(source, out, error), files);
        QCOMPARE(readAll(files.at(1)), digest + "  dudeva.oif\n");

        QByteArray md5;
        QCOMPARE(QOifTools::md5Line(source, md5), digest + "  Villa.oif\n");
        QCOMPARE(md5.toHex(), digest);
        // Failure is a null array, which a check for emptiness alone would not tell from an empty
        // one.
        QVERIFY(QOifTools::md5Line(dir.filePath("none")).isNull());
    }

    // A source that cannot be read leaves the previous application file in
    // place and says why.
    void missingSourceKeepsTheOldFile()
    {
        QTemporaryDir dir;
        write(dir.filePath("dudeva.oif"), "previous");
        QString error;
        const QString missing = dir.filePath("missing.oif");
        QVERIFY(QOifTools::generateAppFiles(missing, dir.path(), error).isEmpty());
        QCOMPARE(error, QString("Unable to open %1").arg(missing));
        QCOMPARE(readAll(dir.filePath("dudeva.oif")), QByteArray("previous"));
    }

    void digestsOfDevices()
    {
        QVERIFY(QOifTools::computeMd5(nullptr).isNull());
        // An unopened device is refused like a null one, whereas an open device without data has a
        // digest, that of zero bytes.
        QBuffer closed;
        QVERIFY(QOifTools::computeMd5(&closed).isNull());
        QBuffer empty;
        empty.open(QIODevice::ReadOnly);
        QCOMPARE(QOifTools::computeMd5(&empty), QCryptographicHash::hash(QByteArray(), QCryptographicHash::Md5));
    }
};

QTEST_GUILESS_MAIN(TestAppFiles)
#include "tst_appfiles.moc"
