#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include "claimedpictures.h"
#include "imgpicturereader.h"

namespace {

QByteArray encoded(int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

class TestImgPictureReader : public QObject {
    Q_OBJECT

private slots:
    void sizeIsCheckedBeforeDecoding_data();
    void sizeIsCheckedBeforeDecoding();
};

void TestImgPictureReader::sizeIsCheckedBeforeDecoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("declared");
    QTest::addColumn<bool>("tooLarge");
    QTest::addColumn<QSize>("whole");    // read(); invalid: no picture
    QTest::addColumn<QSize>("fitted");   // readToFit(128 x 128)
    QTest::addColumn<QSize>("within");   // readWithin(64 x 64)

    QTest::newRow("png") << encoded(300, 200, "PNG") << QSize(300, 200) << false << QSize(300, 200) << QSize(128, 85)
                         << QSize(64, 42);
    QTest::newRow("small png is enlarged to fit, not within")
        << encoded(40, 30, "PNG") << QSize(40, 30) << false << QSize(40, 30) << QSize(128, 96) << QSize(40, 30);
    QTest::newRow("jpeg") << encoded(1000, 500, "JPG") << QSize(1000, 500) << false << QSize(1000, 500)
                          << QSize(128, 64) << QSize(64, 32);
    QTest::newRow("bmp at the bound") << encoded(ImgPictureReader::kMaxSide, 2, "BMP")
                                      << QSize(ImgPictureReader::kMaxSide, 2) << false
                                      << QSize(ImgPictureReader::kMaxSide, 2) << QSize(128, 1) << QSize(64, 1);
    // 54 bytes that would take 484 MB decoded
    QTest::newRow("bmp header of 11000 x 11000") << ClaimedPictures::bmp(11000, 11000) << QSize(11000, 11000)
                                                 << true << QSize() << QSize() << QSize();
    QTest::newRow("bmp header one past the bound")
        << ClaimedPictures::bmp(ImgPictureReader::kMaxSide + 1, 1) << QSize(ImgPictureReader::kMaxSide + 1, 1)
        << true << QSize() << QSize() << QSize();
    QTest::newRow("svg of 100000 x 10") << ClaimedPictures::svg(100000, 10) << QSize(100000, 10) << true << QSize()
                                        << QSize() << QSize();
    QTest::newRow("no picture") << QByteArray("just some text") << QSize() << false << QSize() << QSize()
                                << QSize();
}

// From the file and from the bytes alike: a picture past the bound is
// refused with its size, whatever is asked of it; one within is decoded at
// the size asked.
void TestImgPictureReader::sizeIsCheckedBeforeDecoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, declared);
    QFETCH(bool, tooLarge);
    QFETCH(QSize, whole);
    QFETCH(QSize, fitted);
    QFETCH(QSize, within);
    QTemporaryDir dir;
    const QString path = ClaimedPictures::write(dir.path(), QStringLiteral("picture"), bytes);
    QVERIFY(!path.isEmpty());
    const QString refusal = tooLarge ? ImgPictureReader::tooLargeText(declared)
                                     : !whole.isValid() ? QStringLiteral("The file holds no readable picture.")
                                                        : QString();

    for (int source = 0; source < 2; ++source) {
        const auto reader = [&] {
            return source == 0 ? std::make_unique<ImgPictureReader>(path) : std::make_unique<ImgPictureReader>(bytes);
        };
        QCOMPARE(reader()->declaredSize(), declared);
        QCOMPARE(reader()->isTooLarge(), tooLarge);
        const auto check = [&](const QImage &image, const QSize &expected, const ImgPictureReader &used) {
            QCOMPARE(image.isNull() ? QSize() : image.size(), expected);
            QCOMPARE(used.refusal(), refusal);
        };
        auto first = reader();
        check(first->read(), whole, *first);
        auto second = reader();
        check(second->readToFit(ImgPictureReader::thumbnailBox()), fitted, *second);
        auto third = reader();
        check(third->readWithin(QSize(64, 64)), within, *third);
    }
    if (tooLarge)
        QVERIFY(refusal.contains(QStringLiteral("%1x%2").arg(declared.width()).arg(declared.height())));
}

QTEST_MAIN(TestImgPictureReader)
#include "tst_imgpicturereader.moc"
