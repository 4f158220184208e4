/*
 * Drives the image import dialog against a temporary folder and database, and checks both what its
 * widgets show and what ends up in the images table and the user images folder. A test first
 * stores images or writes source files, then opens the dialog through openDialog(), which also
 * points the widget members at its children. ScriptedPrompts takes the place of message boxes,
 * file choices and popup menus, so nothing waits for a user. Pressing OK only starts the writing
 * on the global thread pool, so a test waits for the pool before it reads the database or the
 * folder.
 */
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include "../Sql/oifdbtestdb.h"
#include "claimedpictures.h"
#include "imgfiledialog.h"
#include "imgimporterdialog.h"
#include "imglistmodel.h"
#include "imglistmodelitem.h"
#include "imgpicturereader.h"
#include "imgsizecheckermodel.h"
#include "oifdbimagesmanager.h"
#include "tableviewselectedchanged.h"

using namespace OifDbTest;

namespace {

// Answers for the user and records what the dialog asked.
class ScriptedPrompts : public ImgImporterPrompts {
public:
    // Title and text are joined with '|' so that one comparison checks both, as in "Duplicated
    // image|Some images...".
    void warning(const QString &title, const QString &text) override { warnings << title + QLatin1Char('|') + text; }
    QStringList chooseImages(QWidget *, const QString &directory) override
    {
        // Recorded even when the scripted answer is empty, so a test can check where the choice
        // would have started without adding a file.
        directories << directory;
        return files;
    }
    void showMenu(QMenu *menu, const QPoint &) override
    {
        // Keeps the entries of the last menu only; otherwise a second menu in the same test would
        // be compared together with the first.
        shownEntries.clear();
        for (QAction *action : menu->actions())
            shownEntries << action->text();
    }

    QStringList warnings;
    // The answer of chooseImages(). It stays set from call to call, so a test that wants a later
    // choice to bring nothing clears it first.
    QStringList files;
    QStringList directories;
    QStringList shownEntries;
};

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each test and around
// each row of a data-driven one. The fixture object itself lives through the whole run, so state
// kept in members has to be set up again in init() or openDialog().
class TestImgImporterDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensEmpty();
    void contextMenuFollowsSelectionAndInstallation();
    void leavingAnEmptyNameRenamesThePreviousRow();
    void nameTypedForTheImageShownAtOpeningIsKept();
    void okChecksNameAndDuplicates();
    void okWritesOnTheWorkerAndCancelWritesNothing();
    void removingShowsTheNextImage();
    void fileDialogPreview();
    void pictureClaimingAHugeSizeIsNeverDecoded();
    void bytesOfAnotherFormatThanTheNameAreNoPicture_data();
    void bytesOfAnotherFormatThanTheNameAreNoPicture();

private:
    // Stores an image without the dialog, so that a dialog opened afterwards finds it as an
    // existing one. The display name is the file name up to its first dot: "first.png" is stored
    // as "first".
    quint32 storeUserImage(const QString &name, int width, int height)
    {
        const QString path = writeImage(m_user, name, width, height, "PNG");
        return OifDbImagesManager().insertHovizImage(path, QFileInfo(name).baseName(), CategoryUserImages);
    }
    // The caller owns the returned dialog, which has no parent. The widget members belong to it
    // and are valid only while it lives; the next call points them at the new dialog. Passing
    // false for installationEmpty stands for an opened application, during which stored images may
    // not be deleted.
    ImgImporterDialog *openDialog(bool installationEmpty = true)
    {
        auto *dialog = new ImgImporterDialog(nullptr, installationEmpty, m_user, &m_prompts);
        // The children are looked up by type and object name, and a lookup that finds nothing
        // gives null. Renaming a widget in the dialog therefore means changing its name here too.
        m_table = dialog->findChild<TableViewSelectedChanged *>("tableViewImageList");
        m_name = dialog->findChild<QLineEdit *>("editName");
        m_properties = dialog->findChild<QGroupBox *>("groupboxImageProperties");
        m_preview = dialog->findChild<QLabel *>("previewImage");
        m_ok = dialog->findChild<QDialogButtonBox *>("okCancelBox")->button(QDialogButtonBox::Ok);
        return dialog;
    }
    void clearName()
    {
        // With everything selected, one Delete press empties the field. A key press makes
        // QLineEdit emit textEdited, which clear() and setText() do not, and the tests depend on
        // that difference.
        m_name->selectAll();
        QTest::keyClick(m_name, Qt::Key_Delete);  // an edit by the user
    }
    QString snapshot()
    {
        // Joins the rows and the file names into one string, so one comparison tells whether
        // either changed. With only old.png stored under id 1 it is "1old.pngold/old.png". File
        // contents are not part of it.
        QStringList files = QDir(m_user).entryList(QDir::Files, QDir::Name);
        return column(QStringLiteral("SELECT pk_imageId || imageName || imageDisplayName FROM images ORDER BY 1"))
                   .join(',')
            + QLatin1Char('/') + files.join(',');
    }

    // Made in init() and deleted in cleanup(), which also removes the folder from the disk with
    // the database and pictures in it.
    QTemporaryDir *m_dir = nullptr;
    // Ends with a separator, unlike m_sources, to which names are added with a slash of their own.
    QString m_user;
    QString m_sources;
    ScriptedPrompts m_prompts;
    TableViewSelectedChanged *m_table = nullptr;
    QLineEdit *m_name = nullptr;
    QGroupBox *m_properties = nullptr;
    QLabel *m_preview = nullptr;
    QPushButton *m_ok = nullptr;
};

void TestImgImporterDialog::init()
{
    m_dir = new QTemporaryDir;
    m_user = m_dir->path() + QStringLiteral("/Lib/Images/");
    m_sources = m_dir->path() + QStringLiteral("/pictures");
    // Only the user folder is made here. A test that writes raw bytes to m_sources before any
    // picture was put there has to create that folder itself.
    QDir().mkpath(m_user);
    createDatabase(m_dir->path() + QStringLiteral("/oifDbImages.db3"));
    // Drops the answers and records of the previous test, which would otherwise be compared again.
    m_prompts = ScriptedPrompts();
}

void TestImgImporterDialog::cleanup()
{
    // A job started by OK may still be using the connection and the folder, so it has to end
    // before either goes away.
    QThreadPool::globalInstance()->waitForDone();
    OifDbConnector::getInstance()->close();
    delete m_dir;
}

void TestImgImporterDialog::opensEmpty()
{
    std::unique_ptr<ImgImporterDialog> dialog(openDialog());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add picture to the OHOVIZ0x library"));
    QCOMPARE(dialog->listModel()->rowCount(), 0);
    QVERIFY(!m_properties->isEnabled());
    QCOMPARE(m_preview->text(), QStringLiteral("No preview available"));
    // Without an image there is no size to compare, so no slot may be marked as fitting.
    QVERIFY(dialog->sizeModel()->fitsNone());
    QCOMPARE(m_name->maxLength(), 64);
    QCOMPARE(m_name->placeholderText(), QStringLiteral("Name of the image"));
    QVERIFY(dialog->findChild<QLineEdit *>("editWidth")->isReadOnly());
}

void TestImgImporterDialog::contextMenuFollowsSelectionAndInstallation()
{
    storeUserImage(QStringLiteral("a.png"), 50, 50);
    // The first pass removes the row only in its dialog's model. That dialog is destroyed without
    // OK, so a.png is still stored and the second pass can select row 0 again.
    for (bool installationEmpty : {true, false}) {
        std::unique_ptr<ImgImporterDialog> dialog(openDialog(installationEmpty));
        // Goes the way of a right click: the scripted showMenu() notes the entries and returns at
        // once, where a real popup would wait for the user.
        dialog->displayImageContextMenu(QPoint(1, 1));
        QCOMPARE(m_prompts.shownEntries, QStringList({"Import a new image"}));  // no row selected

        m_table->selectRow(0);
        // Built without being shown, so the test can look at the actions and trigger them. The
        // caller owns the menu.
        std::unique_ptr<QMenu> menu(dialog->buildImageContextMenu());
        QCOMPARE(menu->actions().size(), 2);
        QAction *remove = menu->actions().at(1);
        QCOMPARE(remove->text(), QStringLiteral("Delete the selected image"));
        QVERIFY(menu->actions().at(0)->isEnabled());
        QCOMPARE(remove->isEnabled(), installationEmpty);
        // QMenu shows no tool tips of its actions unless told to, so they are switched on just
        // when there is a reason to explain.
        QCOMPARE(menu->toolTipsVisible(), !installationEmpty);
        if (!installationEmpty) {
            QCOMPARE(remove->toolTip(),
                     QStringLiteral("Image can not be removed while an application (OIF file) is opened !"));
            // the reason shows briefly, over the entry it disables
            QCOMPARE(menu->toolTipDuration(), 1000);
        }
        if (installationEmpty) {
            remove->trigger();
            QCOMPARE(dialog->listModel()->rowCount(), 0);
        }
    }
}

void TestImgImporterDialog::leavingAnEmptyNameRenamesThePreviousRow()
{
    storeUserImage(QStringLiteral("first.png"), 50, 50);
    storeUserImage(QStringLiteral("second.png"), 60, 40);
    std::unique_ptr<ImgImporterDialog> dialog(openDialog());
    ImgListModel *model = dialog->listModel();
    QCOMPARE(m_name->text(), QStringLiteral("first"));  // row 0 shown, no row current
    // The form shows row 0 while the view has no current row. The next step depends on this state,
    // which ends with the first selection.
    QVERIFY(!m_table->currentIndex().isValid());

    // Right after opening, clicking row 1 renames nothing even with an empty name.
    m_name->clear();
    // clear() is a change by the program, not the user, so row 0 keeps "first". After a real edit
    // in the same state the row is renamed, as nameTypedForTheImageShownAtOpeningIsKept() checks.
    m_table->selectRow(1);
    QCOMPARE(model->item(0)->displayName(), QStringLiteral("first"));
    QCOMPARE(m_name->text(), QStringLiteral("second"));
    QCOMPARE(dialog->findChild<QLineEdit *>("editWidth")->text(), QStringLiteral("60"));

    // From here row 0 is the current row, so the edit and the leaving that follow are those of a
    // normally selected image.
    m_table->selectRow(0);
    clearName();
    // While the row is being edited the empty name is taken over as it is; the generated name
    // comes only when the row is left.
    QCOMPARE(model->item(0)->displayName(), QString());
    QVERIFY(model->item(0)->isPending());
    m_table->selectRow(1);
    QCOMPARE(model->item(0)->displayName(), QStringLiteral("UserImage_0"));
    QVERIFY(model->item(0)->isPending());
    QCOMPARE(model->data(model->index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("Pending..."));
}

// Right after opening the first image is shown without being the current
// row: the name typed for it is its name, and an empty one is not written.
void TestImgImporterDialog::nameTypedForTheImageShownAtOpeningIsKept()
{
    storeUserImage(QStringLiteral("first.png"), 50, 50);
    storeUserImage(QStringLiteral("second.png"), 60, 40);
    {
        std::unique_ptr<ImgImporterDialog> dialog(openDialog());
        QVERIFY(!m_table->currentIndex().isValid());
        // Selecting the old name first makes the typed text replace "first" instead of being added
        // to it.
        m_name->selectAll();
        QTest::keyClicks(m_name, QStringLiteral("porch"));
        // The typed name reaches row 0 although the view has no current row.
        QCOMPARE(dialog->listModel()->item(0)->displayName(), QStringLiteral("porch"));
        QVERIFY(dialog->listModel()->item(0)->isPending());
        QTest::mouseClick(m_ok, Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }
    // The dialog is already accepted and gone here, but its job may still be writing; without the
    // wait the query could read the old names.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(column(QStringLiteral("SELECT imageDisplayName FROM images ORDER BY pk_imageId")),
             QStringList({"porch", "second"}));

    {
        // Starts from what the first dialog stored: row 0 is now "porch", and the edit empties
        // that name.
        std::unique_ptr<ImgImporterDialog> dialog(openDialog());
        clearName();
        m_table->selectRow(1);
        QCOMPARE(dialog->listModel()->item(0)->displayName(), QStringLiteral("UserImage_0"));
        // OK raises no objection: the row shown is "second", and row 0 got its generated name when
        // it was left.
        QTest::mouseClick(m_ok, Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(column(QStringLiteral("SELECT imageDisplayName FROM images ORDER BY pk_imageId")),
             QStringList({"UserImage_0", "second"}));
}

void TestImgImporterDialog::okChecksNameAndDuplicates()
{
    storeUserImage(QStringLiteral("a.png"), 50, 50);
    std::unique_ptr<ImgImporterDialog> dialog(openDialog());
    m_table->selectRow(0);
    clearName();
    QTest::mouseClick(m_ok, Qt::LeftButton);
    QCOMPARE(m_prompts.warnings, QStringList({"Image name not valid|The image name cannot be empty. Please, choose "
                                              "one before submitting the changes."}));
    // A dialog that has not finished also has Rejected as its result, so this only proves that it
    // was not accepted. The model still being there and OK still being enabled show that the user
    // can correct the name and try again.
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(dialog->listModel());
    QVERIFY(m_ok->isEnabled());

    // The field is still empty, so "b" is the whole new name, and from here on only the duplicates
    // can stop OK.
    QTest::keyClicks(m_name, "b");
    const QString file = writeImage(m_sources, QStringLiteral("twice.png"), 30, 30, "PNG");
    // The same path twice in one choice. Both are added, giving 1 + 2 = 3 rows; duplicates are
    // refused on OK, not on adding.
    m_prompts.files = QStringList({file, file});
    dialog->displayImageFileDialog();
    QCOMPARE(dialog->listModel()->rowCount(), 3);
    QCOMPARE(m_table->currentIndex().row(), 2);  // the last added is shown
    QCOMPARE(m_name->text(), QStringLiteral("twice"));
    // Warnings add up during a test, so the one about the empty name is dropped before the next
    // check.
    m_prompts.warnings.clear();
    QTest::mouseClick(m_ok, Qt::LeftButton);
    QCOMPARE(m_prompts.warnings, QStringList({"Duplicated image|Some images in your list are present at least twice. "
                                              "Please remove them before submitting the changes."}));
    QVERIFY(m_ok->isEnabled());

    // The next file dialog starts where the last file came from.
    m_prompts.files.clear();
    dialog->displayImageFileDialog();
    // The first choice had no earlier folder to start from, hence the empty string; the second
    // starts in the folder of twice.png.
    QCOMPARE(m_prompts.directories, QStringList({QString(), m_sources}));
}

void TestImgImporterDialog::okWritesOnTheWorkerAndCancelWritesNothing()
{
    storeUserImage(QStringLiteral("old.png"), 50, 50);
    const QString before = snapshot();
    {
        std::unique_ptr<ImgImporterDialog> dialog(openDialog());
        m_prompts.files = QStringList({writeImage(m_sources, QStringLiteral("new.png"), 30, 30, "PNG")});
        dialog->displayImageFileDialog();
        // Adding makes the new image current, so old.png has to be selected again before it can be
        // removed.
        m_table->selectRow(0);
        dialog->removeSelectedImageFromView();
        // Both an added and a removed image are waiting to be saved at this point, so cancelling
        // has to drop changes of both kinds.
        dialog->reject();
    }
    // Nothing should be running after a cancel. If a job had been started all the same, waiting
    // makes sure its changes show up in the snapshot.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(snapshot(), before);

    {
        // Nothing stored beyond old.png, nothing changed: OK changes nothing.
        std::unique_ptr<ImgImporterDialog> dialog(openDialog());
        // The name check passes because old.png is shown with its stored name, so the dialog is
        // accepted with no change to save.
        QTest::mouseClick(m_ok, Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(snapshot(), before);

    {
        std::unique_ptr<ImgImporterDialog> dialog(openDialog());
        m_prompts.files = QStringList({writeImage(m_sources, QStringLiteral("new.png"), 30, 30, "PNG")});
        dialog->displayImageFileDialog();
        m_table->selectRow(0);
        dialog->removeSelectedImageFromView();
        QTest::mouseClick(m_ok, Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!dialog->listModel());  // handed over to the job
    }
    QThreadPool::globalInstance()->waitForDone();
    // The job both deleted the row of old.png and inserted the one of new.png; the folder has to
    // show the same exchange.
    QCOMPARE(column(QStringLiteral("SELECT imageName FROM images")), QStringList({"new.png"}));
    QCOMPARE(QDir(m_user).entryList(QDir::Files), QStringList({"new.png"}));

    {
        // Removing every row: no name check, the stored images go with their files.
        std::unique_ptr<ImgImporterDialog> dialog(openDialog());
        // new.png, stored by the block before, is the only row left.
        m_table->selectRow(0);
        dialog->removeSelectedImageFromView();
        QTest::mouseClick(m_ok, Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM images")).toInt(), 0);
    QVERIFY(QDir(m_user).entryList(QDir::Files).isEmpty());
}

void TestImgImporterDialog::removingShowsTheNextImage()
{
    storeUserImage(QStringLiteral("a.png"), 10, 10);
    storeUserImage(QStringLiteral("b.png"), 20, 20);
    storeUserImage(QStringLiteral("c.png"), 30, 30);
    std::unique_ptr<ImgImporterDialog> dialog(openDialog());
    m_table->selectRow(2);
    dialog->removeSelectedImageFromView();  // the last row: the new last row is shown
    QCOMPARE(m_name->text(), QStringLiteral("b"));
    // The rows are now a and b. Removing a moves b up to row 0, so the form has to show b again
    // although another row was removed.
    m_table->selectRow(0);
    dialog->removeSelectedImageFromView();
    QCOMPARE(m_name->text(), QStringLiteral("b"));
    // Removes the last image left, after which the form has to look as it does in a dialog opened
    // without images.
    m_table->selectRow(0);
    dialog->removeSelectedImageFromView();
    QCOMPARE(dialog->listModel()->rowCount(), 0);
    QVERIFY(!m_properties->isEnabled());
    QCOMPARE(m_name->text(), QString());
    QCOMPARE(dialog->findChild<QLineEdit *>("editWidth")->text(), QString());
    QCOMPARE(m_preview->text(), QStringLiteral("No preview available"));
    // The model remembers the stored images taken out of the list, since saving still has to
    // delete their rows and files.
    QCOMPARE(dialog->listModel()->removedItems().size(), 3);
}

void TestImgImporterDialog::fileDialogPreview()
{
    ImgFileDialog dialog(nullptr, m_sources);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select one or more images to import"));
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFiles);
    // Qt's own file dialog can hold extra widgets such as the preview and the size label; a native
    // one cannot.
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dialog.nameFilters(), QStringList({"Image Files (*.png *.jpg *.bmp)"}));
    QCOMPARE(dialog.previewLabel()->text(), QStringLiteral("No preview available"));

    // Called directly with a path, so the dialog need not be shown and no file has to be selected
    // in it.
    dialog.onImagePathChanged(writeImage(m_sources, QStringLiteral("wide.png"), 256, 64, "PNG"));
    // The preview is scaled with its proportions kept: 256 is halved to 128, so 64 becomes 32. The
    // size label still gives the size of the file.
    QCOMPARE(dialog.previewLabel()->pixmap(Qt::ReturnByValue).size(), QSize(128, 32));
    QCOMPARE(dialog.sizeLabel()->text(), QStringLiteral("Image size: (256x64)"));

    // A file that exists but holds no picture gives the size (0x0), whereas a missing one, checked
    // further down, leaves the size label empty.
    QFile notImage(m_sources + QStringLiteral("/text.png"));
    QVERIFY(notImage.open(QIODevice::WriteOnly));
    notImage.write("text");
    notImage.close();
    dialog.onImagePathChanged(notImage.fileName());
    QVERIFY(dialog.previewLabel()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(dialog.sizeLabel()->text(), QStringLiteral("Image size: (0x0)"));

    dialog.onImagePathChanged(m_sources + QStringLiteral("/missing.png"));
    QCOMPARE(dialog.previewLabel()->text(), QStringLiteral("No preview available"));
    QCOMPARE(dialog.sizeLabel()->text(), QString());
}

// A few bytes that claim 11000 x 11000 pixels: refused with their size in
// the file dialog, as an item of the list and in the dialog's preview.
void TestImgImporterDialog::pictureClaimingAHugeSizeIsNeverDecoded()
{
    QDir().mkpath(m_sources);
    const QString huge = ClaimedPictures::write(m_sources, QStringLiteral("huge.bmp"), ClaimedPictures::bmp(11000, 11000));
    QVERIFY(!huge.isEmpty());
    // Taken from the reader itself, so the checks below compare the size and the place where the
    // text appears, not its wording.
    const QString refusal = ImgPictureReader::tooLargeText(QSize(11000, 11000));

    ImgFileDialog files(nullptr, m_sources);
    files.onImagePathChanged(huge);
    QCOMPARE(files.previewLabel()->text(), refusal);
    QCOMPARE(files.sizeLabel()->text(), QStringLiteral("Image size: (11000x11000)"));

    ImgListModelItem item(huge, m_user);
    QVERIFY(item.isInvalid());
    QString tooLarge;
    // The null picture comes with its reason in the argument, which lets a caller tell a refusal
    // for size from an unreadable file.
    QVERIFY(item.thumbnail(&tooLarge).isNull());
    QCOMPARE(tooLarge, refusal);
    QVERIFY(item.image().isNull());

    std::unique_ptr<ImgImporterDialog> dialog(openDialog());
    m_prompts.files = QStringList({huge});
    dialog->displayImageFileDialog();
    // The refused picture still gets a row, where the user can see why it is invalid.
    QCOMPARE(m_table->currentIndex().row(), 0);
    QCOMPARE(m_preview->text(), refusal);
    // The width comes from what the file claims, not from decoded pixels: 11000 x 11000 is 121
    // million pixels, about 484 MB at four bytes each.
    QCOMPARE(dialog->findChild<QLineEdit *>("editWidth")->text(), QStringLiteral("11000"));
    QVERIFY(dialog->listModel()->item(0)->isInvalid());

    // on OK it is neither stored nor written
    QTest::mouseClick(m_ok, Qt::LeftButton);
    // An invalid row does not keep the dialog from being accepted; it is left out when the job
    // writes.
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM images")).toInt(), 0);
    QVERIFY(QDir(m_user).entryList(QDir::Files).isEmpty());
}

void TestImgImporterDialog::bytesOfAnotherFormatThanTheNameAreNoPicture_data()
{
    // The column names and types have to match the QFETCH lines of the test function.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // a GIF's blocks without its signature: the GIF decoder, chosen by the
    // name, would allocate the 8192 x 8192 screen they claim
    QByteArray unsignedGif = ClaimedPictures::gif(8192, 8192, 1, 1);
    // A GIF starts with six bytes of signature and version. Six other bytes take their place, so
    // the blocks behind them stay where they were.
    unsignedGif.replace(0, 6, "IMAGE1");
    QTest::newRow("gif without its signature") << QStringLiteral("screen.gif") << unsignedGif;
    // A well-formed drawing, so it is turned away for its format and not because it is damaged.
    QTest::newRow("svg named png") << QStringLiteral("drawing.png") << ClaimedPictures::svg(64, 48);
    QTest::newRow("svgz named png") << QStringLiteral("drawing.png")
                                    << ClaimedPictures::gzip(ClaimedPictures::svg(64, 48));
}

// The format is the bytes' own: bytes that are no picture the screens show
// are no picture, whatever the file is called, and nothing decodes them.
void TestImgImporterDialog::bytesOfAnotherFormatThanTheNameAreNoPicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QDir().mkpath(m_sources);
    const QString path = ClaimedPictures::write(m_sources, name, bytes);
    // An empty path would mean that nothing was written, and the checks for null pictures below
    // would then pass without testing anything.
    QVERIFY(!path.isEmpty());
    ImgFileDialog files(nullptr, m_sources);
    files.onImagePathChanged(path);
    QVERIFY(files.previewLabel()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(files.sizeLabel()->text(), QStringLiteral("Image size: (0x0)"));
    // The list item is checked apart from the file dialog, because both are given the path and
    // have to refuse the bytes.
    ImgListModelItem item(path, m_user);
    QVERIFY(item.thumbnail().isNull());
    QVERIFY(item.image().isNull());
}

// QTEST_MAIN makes the QApplication that the widgets need. The class with Q_OBJECT is declared in
// a .cpp file, so the output of moc is included after it.
QTEST_MAIN(TestImgImporterDialog)
#include "tst_imgimporterdialog.moc"
