/*
 * Checks the list of images to import and the size slots on their own, without the dialog: which
 * slots an image fits, what name, state and target path a new file gets, and what saving changes.
 * A test builds an ImgListModel on the user images folder, edits it by adding, removing or
 * renaming items, and saves with saveToDatabase() followed by saveFiles(). Both run in the test's
 * own thread, so the results can be read at once. The clock is fixed for each test, which makes
 * time-stamped file names predictable.
 */
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "../Sql/oifdbtestdb.h"
#include "imglistmodel.h"
#include "imglistmodelexception.h"
#include "imgsizecheckermodel.h"
#include "logcapture.h"
#include "oifdbimagesmanager.h"
#include "ovclock.h"

using namespace OifDbTest;

class TestImgListModel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void slotsAnImageFits_data();
    void slotsAnImageFits();
    void newItemNameAndState_data();
    void newItemNameAndState();
    void targetPathIsUniqueOnDiskAndInTheList();
    void duplicatesAreTheSameSourcePath();
    void importWritesRenamesAndRemoves();
    void removedRowOutsideTheUserFolderKeepsItsFile();
    void failedImagesAreReportedByName();

private:
    // Call it before the model is made: ImgListModel loads the stored images when it is
    // constructed. The returned id is the pk_imageId the queries look for.
    quint32 storeUserImage(const QString &name, int width, int height)
    {
        const QString path = writeImage(m_user, name, width, height, "PNG");
        return OifDbImagesManager().insertHovizImage(path, QFileInfo(name).baseName(), CategoryUserImages);
    }

    QTemporaryDir *m_dir = nullptr;
    QString m_user;     // the user images folder, with its final separator
    QString m_sources;  // where the user picks files
};

void TestImgListModel::init()
{
    m_dir = new QTemporaryDir;
    m_user = m_dir->path() + QStringLiteral("/Lib/Images/");
    m_sources = m_dir->path() + QStringLiteral("/pictures");
    QDir().mkpath(m_user);
    createDatabase(m_dir->path() + QStringLiteral("/oifDbImages.db3"));
    // File names that are already taken get the current second added, so with this time the suffix
    // is "_1700000000".
    OvClock::setFixed(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
}

void TestImgListModel::cleanup()
{
    // The fixed time is set through a static call, not on the fixture, so it has to be undone here
    // to keep it from lasting beyond the test.
    OvClock::reset();
    // The database file lies in the temporary folder, and some platforms refuse to delete a file
    // that is still open.
    OifDbConnector::getInstance()->close();
    delete m_dir;
}

void TestImgListModel::slotsAnImageFits_data()
{
    QTest::addColumn<QSize>("size");
    // Holds the indexes of the slots in rising order, from 0 for B1 (318x238) to 4 for the
    // screensaver (320x240).
    QTest::addColumn<QList<int>>("fitting");
    // The limits themselves still fit: 320x240 fills slot 4 exactly, but it is 2 pixels too wide
    // and too high for B1.
    QTest::newRow("screen") << QSize(320, 240) << QList<int>{4};
    QTest::newRow("B1 at most") << QSize(318, 238) << QList<int>{0, 4};
    QTest::newRow("small") << QSize(100, 100) << QList<int>{0, 1, 2, 3, 4};
    // The largest size in these rows that still fits all five slots.
    QTest::newRow("B6 at most") << QSize(104, 118) << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("B2 not B4") << QSize(158, 200) << QList<int>{0, 1, 4};
    // One pixel over the widest slot is enough to fit nowhere. The height of 10 does not help, as
    // both sides have to fit.
    QTest::newRow("too wide") << QSize(321, 10) << QList<int>{};
}

void TestImgListModel::slotsAnImageFits()
{
    QFETCH(QSize, size);
    QFETCH(QList<int>, fitting);
    ImgSizeCheckerModel model;
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    model.checkSize(size);
    // A view repaints the marks on this signal, so one check of a size has to send it exactly
    // once.
    QCOMPARE(layout.count(), 1);
    QList<int> marked;
    // Asks slot by slot in rising order, so the collected list can be compared directly with the
    // expected one.
    for (int slot = 0; slot < 5; ++slot) {
        if (model.fits(slot))
            marked << slot;
    }
    QCOMPARE(marked, fitting);
    QCOMPARE(model.fitsNone(), fitting.isEmpty());
    // The static function answers without a model and has to agree with the marks, or an image
    // could be shown as fitting one set of slots and saved with another.
    QCOMPARE(ImgSizeCheckerModel::fittingSlots(size.width(), size.height()), fitting);
    QCOMPARE(model.data(model.index(0), Qt::DisplayRole).toString(), QStringLiteral("B1 (318x238)"));
    QCOMPARE(model.data(model.index(4), Qt::DisplayRole).toString(), QStringLiteral("Screensaver (320x240)"));
    // Enabled but not selectable: the list of slots shows a result and takes no choice.
    QCOMPARE(model.flags(model.index(1)), Qt::ItemIsEnabled);
}

void TestImgListModel::newItemNameAndState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<int>("state");
    QTest::newRow("photo") << "photo.png" << QSize(100, 100) << "photo" << int(ImgListModelItem::Pending);
    // Only the last extension is cut off, and the dot that remains is dropped: "logo.dark.png"
    // becomes "logo.dark" and then "logodark".
    QTest::newRow("two dots") << "logo.dark.png" << QSize(50, 50) << "logodark" << int(ImgListModelItem::Pending);
    // 321 is one pixel wider than the largest slot. The item is invalid but still gets its name.
    QTest::newRow("too large") << "wide.png" << QSize(321, 10) << "wide" << int(ImgListModelItem::Invalid);
}

void TestImgListModel::newItemNameAndState()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QString, displayName);
    QFETCH(int, state);
    ImgListModel model(m_user);
    // The item stays in the model, which looks after it; the returned pointer is only used to
    // inspect it.
    ImgListModelItem *item = model.addFile(writeImage(m_sources, name, size.width(), size.height(), "PNG"));
    QCOMPARE(item->displayName(), displayName);
    QCOMPARE(item->state(), state);
    QVERIFY(item->isNew());
    QCOMPARE(item->fileName(), name);
    QCOMPARE(item->sourcePath(), m_sources + QLatin1Char('/') + name);
    // The user folder is still empty, so the name is free and is kept without a time stamp.
    QCOMPARE(item->targetPath(), m_user + name);
    QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(), displayName);
    QCOMPARE(model.data(model.index(0, 2), Qt::DisplayRole).toString(), item->sourcePath());
    // Only an invalid row sets a text colour; for the others the empty QVariant leaves the view's
    // own colour in use.
    const QVariant foreground = model.data(model.index(0, 2), Qt::ForegroundRole);
    QCOMPARE(foreground.isValid(), state == ImgListModelItem::Invalid);
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(),
             state == ImgListModelItem::Invalid ? QStringLiteral("Invalid image") : QStringLiteral("Pending..."));
    // A name without a dot yields an empty default name, not the whole file name.
    QCOMPARE(ImgListModelItem::defaultDisplayName(QStringLiteral("README")), QString());
}

void TestImgListModel::targetPathIsUniqueOnDiskAndInTheList()
{
    // Ten pixels wide, while the sources are twenty, so the width tells later whether a file was
    // overwritten.
    writeImage(m_user, QStringLiteral("logo.png"), 10, 10, "PNG");
    ImgListModel model(m_user);
    const QString first = writeImage(m_sources, QStringLiteral("logo.png"), 20, 20, "PNG");
    const QString second = writeImage(m_sources + QStringLiteral("/other"), QStringLiteral("photo.png"), 20, 20, "PNG");
    const QString third = writeImage(m_sources + QStringLiteral("/third"), QStringLiteral("photo.png"), 20, 20, "PNG");
    // logo.png is taken on the disk by the file written above, so the new one moves aside at the
    // moment it is added.
    QCOMPARE(model.addFile(first)->targetPath(), m_user + QStringLiteral("logo_1700000000.png"));
    // Nothing has been copied yet; this path is only promised to the item. The next one has to
    // avoid it although the disk shows no such file.
    QCOMPARE(model.addFile(second)->targetPath(), m_user + QStringLiteral("photo.png"));
    // The same name twice in one import: the second is time-stamped too.
    QCOMPARE(model.addFile(third)->targetPath(), m_user + QStringLiteral("photo_1700000000.png"));
    // Taken within the same second: the seconds are appended once more.
    writeImage(m_user, QStringLiteral("logo_1700000000.png"), 10, 10, "PNG");
    // logo.png is taken, and so is logo_1700000000.png. The suffix is then added to the name
    // already extended, not to the original one.
    QCOMPARE(ImgListModelItem::makeUniqueTargetPath(m_user + "logo.png", m_user, "png"),
             m_user + QStringLiteral("logo_1700000000_1700000000.png"));

    model.saveToDatabase();
    model.saveFiles();
    // Only the file names carry the time stamp; the display names stay those of the picked files,
    // so two images may both be called "photo".
    QCOMPARE(column(QStringLiteral("SELECT imageName || '|' || imageDisplayName FROM images ORDER BY pk_imageId")),
             QStringList({"logo_1700000000.png|logo", "photo.png|photo", "photo_1700000000.png|photo"}));
    QCOMPARE(scalar(QStringLiteral("SELECT imagePath FROM images WHERE pk_imageId = 1")).toString(),
             m_user + QStringLiteral("logo_1700000000.png"));
    QCOMPARE(QImage(m_user + QStringLiteral("logo.png")).width(), 10);  // the file already there stays
    QCOMPARE(QImage(m_user + QStringLiteral("photo_1700000000.png")).width(), 20);
}

void TestImgListModel::duplicatesAreTheSameSourcePath()
{
    ImgListModel model(m_user);
    const QString file = writeImage(m_sources, QStringLiteral("a.png"), 20, 20, "PNG");
    model.addFile(file);
    // The same file name in another folder is another source path.
    model.addFile(writeImage(m_sources + QStringLiteral("/b"), QStringLiteral("a.png"), 20, 20, "PNG"));
    model.checkDuplicates();  // same name, other file: fine
    model.addFile(file);
    QVERIFY_EXCEPTION_THROWN(model.checkDuplicates(), ImgListModelException);
    // The macro above checks only the type of the exception, so the call is repeated to look at
    // its value.
    try {
        model.checkDuplicates();
    } catch (ImgListModelException e) {
        QCOMPARE(e, DuplicatedImage);
    }
    // Row 2 is the second entry of the same file. Taking it out leaves each path once.
    model.removeItem(2);
    model.checkDuplicates();  // removed items do not count
}

void TestImgListModel::importWritesRenamesAndRemoves()
{
    const quint32 renamed = storeUserImage(QStringLiteral("kept.png"), 100, 100);
    const quint32 removed = storeUserImage(QStringLiteral("gone.png"), 100, 100);
    const quint32 unchanged = storeUserImage(QStringLiteral("same.png"), 50, 50);
    // Gives the image that will be renamed a filter of its own, to show that a rename leaves the
    // links alone.
    OifDbImagesManager().insertFilterForThisImage(renamed, FilterB6);

    ImgListModel model(m_user);
    // The stored images come in the order they were inserted: kept.png, gone.png and same.png are
    // rows 0, 1 and 2.
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("File location"));
    QCOMPARE(model.item(0)->state(), int(ImgListModelItem::Ok));
    model.item(0)->setDisplayName(QStringLiteral("Kept"));
    // same.png moves up to row 1, so the three files added next become rows 2, 3 and 4.
    model.removeItem(1);
    ImgListModelItem *fits = model.addFile(writeImage(m_sources, QStringLiteral("new.png"), 100, 100, "PNG"));
    // 321 pixels fit no slot, so the item is invalid, yet unlike an unreadable file it is still
    // saved.
    ImgListModelItem *none = model.addFile(writeImage(m_sources, QStringLiteral("huge.png"), 321, 10, "PNG"));
    model.addFile(writeImage(m_sources, QStringLiteral("dropped.png"), 10, 10, "PNG"));
    // dropped.png, which was never stored, so taking it out must leave nothing to insert or
    // delete.
    model.removeItem(4);
    QVERIFY(fits->isPending());
    QVERIFY(none->isInvalid());

    // Read right before saving, so that the inserts that prepared the test do not count as writes
    // of the model.
    const quint64 writesBefore = OifDbConnector::writeCount();
    // The list returned names the images that failed; an empty one means that all went well.
    QCOMPARE(model.saveToDatabase(), QStringList());
    QCOMPARE(model.saveFiles(), QStringList());
    QVERIFY(OifDbConnector::writeCount() > writesBefore);

    // The renamed image: only its display name, its filters as they were.
    QCOMPARE(scalar(QStringLiteral("SELECT imageDisplayName FROM images WHERE pk_imageId = %1").arg(renamed)).toString(),
             QStringLiteral("Kept"));
    // Still the single link made above. Linking the image again by its size, as for a new one,
    // would give five, since 100x100 fits all slots.
    QCOMPARE(column(QStringLiteral("SELECT fk_imageFilterId FROM imageFilters_Images WHERE fk_imageId = %1")
                        .arg(renamed)),
             QStringList({"7"}));
    // The removed stored image: row, links and file gone.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM images WHERE pk_imageId = %1").arg(removed)).toInt(), 0);
    // The links are counted apart from the image row, since they would otherwise be left pointing
    // at an image that is gone.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories_Images WHERE fk_imageId = %1").arg(removed)).toInt(), 0);
    QVERIFY(!QFileInfo::exists(m_user + QStringLiteral("gone.png")));
    QVERIFY(QFileInfo::exists(m_user + QStringLiteral("same.png")));
    QCOMPARE(scalar(QStringLiteral("SELECT imageDisplayName FROM images WHERE pk_imageId = %1").arg(unchanged)).toString(),
             QStringLiteral("same"));

    // The new images: row, device, category, one filter per fitting slot, a copy.
    const QString newId = scalar(QStringLiteral("SELECT pk_imageId FROM images WHERE imageName = 'new.png'")).toString();
    QCOMPARE(scalar(QStringLiteral("SELECT imageDirectory || '|' || imagePath FROM images WHERE pk_imageId = ") + newId)
                 .toString(),
             m_user + QLatin1Char('|') + m_user + QStringLiteral("new.png"));
    QCOMPARE(column(QStringLiteral("SELECT fk_deviceId FROM devices_Images WHERE fk_imageId = ") + newId),
             QStringList({"2"}));
    QCOMPARE(column(QStringLiteral("SELECT fk_categoryId FROM categories_Images WHERE fk_imageId = ") + newId),
             QStringList({"8"}));
    // 100x100 fits slots 0 to 4, which gives five filters, 4 to 8.
    QCOMPARE(column(QStringLiteral("SELECT fk_imageFilterId FROM imageFilters_Images WHERE fk_imageId = %1 ORDER BY 1")
                        .arg(newId)),
             QStringList({"4", "5", "6", "7", "8"}));
    QCOMPARE(QImage(m_user + QStringLiteral("new.png")).size(), QSize(100, 100));
    const QString hugeId = scalar(QStringLiteral("SELECT pk_imageId FROM images WHERE imageName = 'huge.png'")).toString();
    QVERIFY(!hugeId.isEmpty());
    // No slot fits, so there is no filter, but the row and its category are there and the image
    // still belongs to the user's images.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM imageFilters_Images WHERE fk_imageId = ") + hugeId).toInt(), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories_Images WHERE fk_imageId = ") + hugeId).toInt(), 1);
    // Added and removed before the import: nothing at all.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM images WHERE imageName = 'dropped.png'")).toInt(), 0);
    QVERIFY(!QFileInfo::exists(m_user + QStringLiteral("dropped.png")));
}

void TestImgListModel::removedRowOutsideTheUserFolderKeepsItsFile()
{
    // Lies in the temporary folder but beside the user images folder, so it stands for a file that
    // the import did not put there.
    const QString outside = writeImage(m_dir->path() + QStringLiteral("/elsewhere"), QStringLiteral("keep.png"), 20,
                                       20, "PNG");
    OifDbImagesManager().insertHovizImage(outside, QStringLiteral("keep"), CategoryUserImages);
    // A row that points back into the folder through ".." is outside as well.
    OifDbImagesManager().insertHovizImage(m_user + QStringLiteral("../../elsewhere/keep.png"), QStringLiteral("up"),
                                          CategoryUserImages);
    ImgListModel model(m_user);
    QCOMPARE(model.rowCount(), 2);
    // Removed from the end, so that index 0 still means the same row after the first removal.
    model.removeItem(1);
    model.removeItem(0);
    // Made before saving, because it has to be there when the message is logged.
    LogCapture log;
    model.saveToDatabase();
    // Leaving a file alone for lying outside the folder is not a failure, so no name is reported.
    QCOMPARE(model.saveFiles(), QStringList());
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM images")).toInt(), 0);
    // Both rows lead to this one file: the user folder is Lib/Images/ in the temporary folder, so
    // two steps up and then elsewhere/keep.png end at the same place.
    QVERIFY(QFileInfo::exists(outside));
    QVERIFY(log.containsPart(QStringLiteral("not in the user images folder")));
}

void TestImgListModel::failedImagesAreReportedByName()
{
    ImgListModel model(m_user);
    // The file below is opened directly, and QFile does not create missing folders.
    QDir().mkpath(m_sources);
    QFile broken(m_sources + QStringLiteral("/broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    // Adding a broken file raises no error; it is reported by name only when saving.
    model.addFile(broken.fileName());
    model.addFile(writeImage(m_sources, QStringLiteral("fine.png"), 20, 20, "PNG"));
    LogCapture log;
    // One failure does not stop the rest: fine.png, added after it, is still stored.
    QCOMPARE(model.saveToDatabase(), QStringList({"broken.png"}));
    // The same name is reported by this step too, so a caller that joins both lists has it twice.
    QCOMPARE(model.saveFiles(), QStringList({"broken.png"}));
    QVERIFY(!QFileInfo::exists(m_user + QStringLiteral("broken.png")));  // no file without its row
    QVERIFY(QFileInfo::exists(m_user + QStringLiteral("fine.png")));
    QCOMPARE(column(QStringLiteral("SELECT imageName FROM images")), QStringList({"fine.png"}));
}

QTEST_MAIN(TestImgListModel)
#include "tst_imglistmodel.moc"
