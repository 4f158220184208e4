// The pictures the program shows: every icon the forms and the code name is
// in a resource file, no picture is a flat square of one or two colours, and
// an "On" icon differs from its "Off" twin in shape, not only in colour.
#include <QtTest>

#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

const QString kRoot = QStringLiteral(SOURCE_ROOT);

// Every image of the resource files, by its resource path (":/Icons/Name"),
// with the file on disk it is made from.
QMap<QString, QString> resourceImages()
{
    QMap<QString, QString> images;
    for (const QString &top : {QStringLiteral("resources"), QStringLiteral("src")}) {
        QDirIterator it(kRoot + QLatin1Char('/') + top, {QStringLiteral("*.qrc")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString qrc = it.next();
            QFile file(qrc);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QXmlStreamReader xml(&file);
            QString prefix;
            while (!xml.atEnd()) {
                if (!xml.readNextStartElement())
                    continue;
                if (xml.name() == QLatin1String("qresource")) {
                    prefix = xml.attributes().value(QStringLiteral("prefix")).toString();
                } else if (xml.name() == QLatin1String("file")) {
                    const QString alias = xml.attributes().value(QStringLiteral("alias")).toString();
                    const QString path = xml.readElementText();
                    if (!path.endsWith(QLatin1String(".png")))
                        continue;
                    QString name = prefix;
                    if (!name.endsWith(QLatin1Char('/')))
                        name += QLatin1Char('/');
                    if (name.startsWith(QLatin1Char('/')))
                        name.remove(0, 1);
                    images.insert(QStringLiteral(":/") + name + (alias.isEmpty() ? path : alias),
                                  QFileInfo(qrc).absolutePath() + QLatin1Char('/') + path);
                }
            }
        }
    }
    return images;
}

// The icon paths the forms and the code name literally.
QStringList namedIcons()
{
    static const QRegularExpression named(QStringLiteral(R"(:/(?:Icons|PrgIcons)/[A-Za-z0-9_]+)"));
    QSet<QString> names;
    QDirIterator it(kRoot + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h"),
                                                     QStringLiteral("*.ui")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        auto match = named.globalMatch(text);
        while (match.hasNext()) {
            const QRegularExpressionMatch m = match.next();
            // a name followed by an argument is a pattern, not a picture
            if (m.capturedEnd() < text.size() && text.at(m.capturedEnd()) == QLatin1Char('%'))
                continue;
            names.insert(m.captured());
        }
    }
    QStringList sorted = names.values();
    sorted.sort();
    return sorted;
}

int colourCount(const QImage &image, int enough)
{
    QSet<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height() && colours.size() < enough; ++y)
        for (int x = 0; x < argb.width() && colours.size() < enough; ++x)
            colours.insert(argb.pixel(x, y));
    return colours.size();
}

// The shape of a picture without its colours: where it covers its ground,
// and where it is dark once laid on white (outlines and dark parts). A change
// of one light colour for another leaves both as they were.
QVector<int> shapeMask(const QImage &image, const QSize &size)
{
    const QImage argb = image.scaled(size).convertToFormat(QImage::Format_ARGB32);
    QImage flat(size, QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, argb);
    }
    QVector<int> mask;
    mask.reserve(size.width() * size.height());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            mask.append((qAlpha(argb.pixel(x, y)) >= 128 ? 1 : 0) | (qGray(flat.pixel(x, y)) < 128 ? 2 : 0));
    return mask;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void everyNamedIconIsAPicture();
    void noPictureIsFlat_data();
    void noPictureIsFlat();
    void onAndOffTwinsDifferInShape_data();
    void onAndOffTwinsDifferInShape();
    void neighbouringActionsDifferAtToolbarSize_data();
    void neighbouringActionsDifferAtToolbarSize();
};

void TestPictures::everyNamedIconIsAPicture()
{
    const QMap<QString, QString> images = resourceImages();
    QStringList missing;
    for (const QString &name : namedIcons()) {
        const QString file = images.value(name);
        if (file.isEmpty() || QImage(file).isNull())
            missing << name;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no picture for: ") + missing.join(QLatin1Char(' '))));
}

void TestPictures::noPictureIsFlat_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &top : {QStringLiteral("resources"), QStringLiteral("src")}) {
        QDirIterator it(kRoot + QLatin1Char('/') + top, {QStringLiteral("*.png")}, QDir::Files,
                        QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        files.sort();
        for (const QString &file : files)
            QTest::newRow(qPrintable(file.mid(kRoot.size() + 1))) << file;
    }
}

void TestPictures::noPictureIsFlat()
{
    QFETCH(QString, file);
    const QImage image(file);
    QVERIFY2(!image.isNull(), "the file does not decode");
    QVERIFY2(colourCount(image, 3) > 2, "one or two colours only");
}

void TestPictures::onAndOffTwinsDifferInShape_data()
{
    QTest::addColumn<QString>("off");
    QTest::addColumn<QString>("on");
    const QMap<QString, QString> images = resourceImages();
    QMap<QString, QString> byLowerName;
    for (auto it = images.cbegin(); it != images.cend(); ++it)
        byLowerName.insert(it.key().toLower(), it.value());
    int twins = 0;
    for (auto it = images.cbegin(); it != images.cend(); ++it) {
        const QString lower = it.key().toLower();
        const int at = lower.lastIndexOf(QLatin1String("off"));
        if (at < 0)
            continue;
        const QString onName = QString(lower).replace(at, 3, QStringLiteral("on"));
        if (!byLowerName.contains(onName))
            continue;
        QTest::newRow(qPrintable(it.key())) << it.value() << byLowerName.value(onName);
        ++twins;
    }
    QVERIFY2(twins > 0, "the resource files hold no On/Off twins: the names are read wrongly");
}

void TestPictures::onAndOffTwinsDifferInShape()
{
    QFETCH(QString, off);
    QFETCH(QString, on);
    const QImage offImage(off), onImage(on);
    QVERIFY(!offImage.isNull() && !onImage.isNull());
    const QSize size = offImage.size();
    const QVector<int> a = shapeMask(offImage, size), b = shapeMask(onImage, size);
    int differing = 0;
    for (int i = 0; i < a.size(); ++i)
        differing += a.at(i) != b.at(i);
    // a few pixels of anti-aliasing do not make a different shape
    QVERIFY2(differing * 100 >= a.size() * 2,
             qPrintable(QStringLiteral("%1 of %2 pixels differ once the colours are taken away")
                            .arg(differing).arg(a.size())));
}

// Actions that sit side by side in the toolbar, or whose pictures an
// installer could take for one another, are not told apart by a detail: at
// the sizes the toolbar draws them, a good part of the picture differs plainly.
void TestPictures::neighbouringActionsDifferAtToolbarSize_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("size");
    const struct {
        const char *tag, *first, *second;
    } pairs[] = {
        {"read and write application", ":/PrgIcons/OhuvReadIco", ":/PrgIcons/OhuvWriteIco"},
        {"PC active and update and diagnosis", ":/PrgIcons/PcActiveOnIco", ":/PrgIcons/MonitoringIco"},
        {"PC active off and update and diagnosis", ":/PrgIcons/PcActiveOffIco", ":/PrgIcons/MonitoringIco"},
        {"restore/simulation and settings", ":/PrgIcons/Simul2Ico", ":/Icons/SettingsVertIco"},
    };
    const QMap<QString, QString> images = resourceImages();
    for (const auto &pair : pairs) {
        for (int size : {16, 22})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 px").arg(QLatin1String(pair.tag)).arg(size)))
                << images.value(QLatin1String(pair.first)) << images.value(QLatin1String(pair.second)) << size;
    }
}

void TestPictures::neighbouringActionsDifferAtToolbarSize()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, size);
    const QSize box(size, size);
    // as the toolbar shows them: scaled down smoothly, on a light ground
    auto shown = [&box](const QString &file) {
        QImage flat(box, QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, QImage(file).scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return flat;
    };
    const QImage a = shown(first), b = shown(second);
    int differing = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = qMax(qAbs(qRed(p) - qRed(q)), qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))));
            differing += d > 96;
        }
    }
    // an arrow turned round and recoloured changes about a seventh of the
    // picture; a tiny arrow or a badge on the same body changes far less
    QVERIFY2(differing * 100 >= size * size * 12,
             qPrintable(QStringLiteral("only %1 of %2 pixels differ plainly").arg(differing).arg(size * size)));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
