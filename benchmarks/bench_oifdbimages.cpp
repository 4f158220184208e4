// Creation of the images database from 2,000 system images, then the
// consolidation of that unchanged database: times and statement counts.
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

#include "oifdbconnector.h"
#include "oifdbconsolidate.h"
#include "oifdbcreator.h"

namespace {

// The jobs log every image they add; the figures are what counts here.
void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Goes to stderr, so that the figures on stdout stay free of messages.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << message << '\n';
}

// Writes PNG files whose colour follows from the index, so each run starts from the same pictures.
// Hue and brightness repeat together after 1,800 images, more than any folder here gets. Seed 2
// and index 3 give hue 23, value 53 and the name 2_0003.png.
void writeImages(const QString &folder, int count, int width, int height, int seed)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((seed + i * 7) % 360, 200, 50 + i % 200));
        // One pixel in every fourth row, along a diagonal; the remainder keeps x inside the
        // picture: with width 96, index 95 and y 4 it is 3.
        for (int y = 0; y < height; y += 4)
            image.setPixel((i + y) % width, y, qRgb(i % 256, y % 256, 128));
        image.save(QStringLiteral("%1/%2_%3.png").arg(folder).arg(seed).arg(i, 4, 10, QLatin1Char('0')), "PNG");
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString images = dir.path() + QStringLiteral("/Img/");
    // The three counts add up to the 2000 that the output below states as fixed text.
    writeImages(images + QStringLiteral("okvo0x"), 1000, 96, 96, 1);
    writeImages(images + QStringLiteral("hoviz/B4"), 500, 158, 118, 2);
    writeImages(images + QStringLiteral("jemvot/B2-B4"), 500, 158, 118, 3);
    const QString db = dir.path() + QStringLiteral("/oifDbImages.db3");
    qInstallMessageHandler(quietHandler);

    QTextStream out(stdout);
    QElapsedTimer timer;
    // The counters are running totals, so each job is measured as the difference from the values
    // noted just before it.
    quint64 statements = OifDbConnector::statementCount();
    quint64 writes = OifDbConnector::writeCount();
    timer.start();
    OifDbCreator::createImagesDatabase(db, images);
    out << "create from 2000 images: " << timer.elapsed() << " ms, "
        << (OifDbConnector::statementCount() - statements) << " statements, "
        << (OifDbConnector::writeCount() - writes) << " row writes\n";

    statements = OifDbConnector::statementCount();
    writes = OifDbConnector::writeCount();
    timer.restart();
    // Needs the database just created and the untouched folder; a change to either in between
    // would measure repairs instead of the plain comparison.
    OifDbConsolidate::consolidateDatabase(db, images);
    out << "consolidate unchanged: " << timer.elapsed() << " ms, "
        << (OifDbConnector::statementCount() - statements) << " statements, "
        << (OifDbConnector::writeCount() - writes) << " row writes\n";
    out << "database size: " << QFileInfo(db).size() / 1024 << " KiB\n";
    return 0;
}
