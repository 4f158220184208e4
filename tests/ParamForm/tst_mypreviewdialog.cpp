/*
 * Drives a file chooser with picture preview, and the import built on it, without a user. The
 * dialog blocks while its chooser is open, so a test first queues a callback, then makes the
 * dialog or starts the import, and the callback acts on the chooser from inside that call. Results
 * are gathered in locals or recorded prompts and checked once the call has returned. The import
 * cases are table rows that differ in what already lies at the target path and in the answer given
 * to the overwrite question.
 */
#include <QtTest>

#include "../ImageImport/claimedpictures.h"
#include "imgpicturereader.h"
#include "mypreviewdialog.h"
#include "paramformfixture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTimer>

#include <functional>

namespace {

// Plays the user in the chooser the dialog runs inside its constructor.
void whenChooserRuns(const std::function<void(QFileDialog *)> &act)
{
    // Must be queued before the blocking call: the timer fires only when an event loop runs, and
    // here that is the chooser's own. The function object is copied, but what it captures by
    // reference has to live until that call returns.
    QTimer::singleShot(0, [act] {
        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!chooser) {
            qWarning("no chooser");
            return;
        }
        act(chooser);
    });
}

// Gives the path of the saved picture, or an empty string if saving failed, so callers test for
// emptiness.
QString picture(const QString &dir, const QString &name, int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir + QLatin1Char('/') + name;
    return image.save(path, "BMP") ? path : QString();
}

// A file that is missing or cannot be opened, a directory included, gives an empty array, the same
// as an empty file.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Tells under which sign each question was asked, and its title.
class SignedPrompts : public RecordingPrompts
{
public:
    QStringList signs;
    QMessageBox::StandardButton askInformation(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton) override
    {
        signs << QStringLiteral("information: ") + title;
        return ask(parent, title, text, buttons, defaultButton);
    }
};

QString text(QWidget *w, const char *name)
{
    return child<QLabel>(*w, name)->text();
}

} // namespace

class TestMyPreviewDialog : public QObject
{
    Q_OBJECT
private slots:
    void previewFollowsTheCursor();
    void choiceIsKept();
    void importImage_data();
    void importImage();
};

void TestMyPreviewDialog::previewFollowsTheCursor()
{
    QTemporaryDir dir;
    const QString path = picture(dir.path(), QStringLiteral("small.bmp"), 40, 30, Qt::red);
    QVERIFY(!path.isEmpty());
    QFile notPicture(dir.path() + QStringLiteral("/notes.bmp"));
    QVERIFY(notPicture.open(QIODevice::WriteOnly) && notPicture.write("text") > 0);
    notPicture.close();
    // 54 bytes that claim 11000 x 11000 pixels: refused, with its size
    const QString huge = ClaimedPictures::write(dir.path(), QStringLiteral("huge.bmp"), ClaimedPictures::bmp(11000, 11000));
    QString hugePreview;
    QStringList seen;
    bool innerNotNative = false;
    // Only collects values: a failing QVERIFY or QCOMPARE in here would leave just the lambda, and
    // the chooser would stay open.
    whenChooserRuns([&](QFileDialog *chooser) {
        // The preview labels are looked up as child widgets of the chooser, which a native dialog
        // could not hold.
        innerNotNative = chooser->testOption(QFileDialog::DontUseNativeDialog);
        const auto show = [&](const QString &at) {
            // Stands in for moving the cursor; the labels are read right after, so the preview has
            // to be updated within the emit.
            emit chooser->currentChanged(at);
            seen << text(chooser, "labelName") + '|' + text(chooser, "labelWidth") + '|'
                    + text(chooser, "labelHeight") + '|'
                    + (!child<QLabel>(*chooser, "labelPreview")->pixmap(Qt::ReturnByValue).isNull() ? "picture" : "none");
        };
        // The directory and the unreadable file each follow a good picture, so values left over
        // from it would show up in seen. The huge file comes last because its message is read from
        // labelPreview afterwards.
        show(path);
        show(dir.path());
        show(path);
        show(notPicture.fileName());
        show(huge);
        hugePreview = text(chooser, "labelPreview");
        // Ends the chooser's event loop; without it the constructor below would not return.
        chooser->reject();
    });
    MyPreviewDialog d(nullptr, QStringLiteral("Pick"), dir.path(), QStringLiteral("image/bmp (*.bmp);;"));
    QVERIFY(innerNotNative);
    QCOMPARE(d.objectName(), QStringLiteral("QPreviewDialog"));
    QCOMPARE(seen, (QStringList{"small.bmp|Width 40px|Height 30px|picture", "Preview|||none",
                                "small.bmp|Width 40px|Height 30px|picture", "Preview|||none",
                                "huge.bmp|Width 11000px|Height 11000px|none"}));
    QCOMPARE(hugePreview, ImgPictureReader::tooLargeText(QSize(11000, 11000)));
    QVERIFY(!d.isAccepted());
    QCOMPARE(d.getSelectedFile(), QString());
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

void TestMyPreviewDialog::choiceIsKept()
{
    QTemporaryDir dir;
    const QString path = picture(dir.path(), QStringLiteral("pick.bmp"), 4, 4, Qt::blue);
    whenChooserRuns([&](QFileDialog *chooser) {
        chooser->selectFile(path);
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(chooser, "accept");
    });
    MyPreviewDialog d(nullptr, QStringLiteral("Pick"), dir.path(), QStringLiteral("image/bmp (*.bmp);;"));
    QVERIFY(d.isAccepted());
    // Canonical paths, because the temporary directory may be reached through a symbolic link and
    // then be spelled differently.
    QCOMPARE(QFileInfo(d.getSelectedFile()).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TestMyPreviewDialog::importImage_data()
{
    QTest::addColumn<QString>("existing");   // "", "file", "same" (the chosen file itself), "blocked", "huge" (chosen)
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("failureShown");
    QTest::newRow("new file") << "" << int(QMessageBox::Yes) << false << true << false;
    QTest::newRow("existing, No") << "file" << int(QMessageBox::No) << true << false << false;
    QTest::newRow("existing, Yes") << "file" << int(QMessageBox::Yes) << true << true << false;
    QTest::newRow("the file itself") << "same" << int(QMessageBox::Yes) << true << false << false;
    // a target that cannot be replaced: the failure is told, the old one stays
    QTest::newRow("copy fails") << "blocked" << int(QMessageBox::Yes) << true << false << true;
    // a picture past what any module shows: the refusal is told, nothing copied
    QTest::newRow("picture claiming 11000 x 11000") << "huge" << int(QMessageBox::Yes) << false << false << true;
}

void TestMyPreviewDialog::importImage()
{
    QFETCH(QString, existing);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    QFETCH(bool, failureShown);
    ParamFormFixture f;
    const QString images = QIniSettings::getModuleImagePath();
    QVERIFY(QDir().mkpath(images));
    QTemporaryDir elsewhere;
    // Differs in size and colour from the 2 x 2 black picture put at the target, so the bytes tell
    // which of the two is there.
    QString chosen = picture(elsewhere.path(), QStringLiteral("module.bmp"), 8, 6, Qt::green);
    const QString target = images + QStringLiteral("/module.bmp");
    if (existing == QLatin1String("file") || existing == QLatin1String("same"))
        QVERIFY(!picture(images, QStringLiteral("module.bmp"), 2, 2, Qt::black).isEmpty());
    if (existing == QLatin1String("same"))
        chosen = target;
    // A directory with something in it takes the target's name, so a file cannot simply take its
    // place.
    if (existing == QLatin1String("blocked"))
        QVERIFY(QDir().mkpath(target + QStringLiteral("/inside")));
    // Overwrites the 8 x 6 picture under the same name, so chosen already points at it.
    if (existing == QLatin1String("huge"))
        QVERIFY(!ClaimedPictures::write(elsewhere.path(), QStringLiteral("module.bmp"), ClaimedPictures::bmp(11000, 11000))
                     .isEmpty());
    // Has to be read before the import runs; it is empty when nothing is at the target.
    const QByteArray before = bytesOf(target);
    SignedPrompts prompts;
    prompts.answer = QMessageBox::StandardButton(answer);
    whenChooserRuns([&](QFileDialog *chooser) {
        chooser->selectFile(chosen);
        QMetaObject::invokeMethod(chooser, "accept");
    });
    MyPreviewDialog::importImageFile();
    QCOMPARE(prompts.shown.contains(QStringLiteral("Do you wish to overwrite ?")), asked);
    // the question only tells what is about to happen
    QCOMPARE(prompts.signs, asked ? QStringList{QStringLiteral("information: The file already exists")} : QStringList());
    // One prompt for the question and one for the failure: "copy fails" gives 1 + 1 = 2, the huge
    // picture 0 + 1 = 1, a new file 0.
    QCOMPARE(prompts.shown.size(), int(asked) + int(failureShown));
    if (existing == QLatin1String("huge"))
        QCOMPARE(prompts.shown, QStringList{ImgPictureReader::tooLargeText(QSize(11000, 11000))});
    if (existing == QLatin1String("blocked")) {
        QVERIFY(QFileInfo(target).isDir());
        return;
    }
    // For "huge" both sides are empty, since no target existed and none may appear. For "same" the
    // file must still hold its own earlier bytes.
    QCOMPARE(bytesOf(target), replaced ? bytesOf(chosen) : before);
}

QTEST_MAIN(TestMyPreviewDialog)
#include "tst_mypreviewdialog.moc"
