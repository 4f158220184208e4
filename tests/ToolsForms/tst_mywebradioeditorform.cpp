#include <QBuffer>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "../ImageImport/claimedpictures.h"
#include "logcapture.h"
#include "ToolsForms/mywebradioeditorform.h"
#include "imgpicturereader.h"
#include "globalclass/mywebradioitem.h"
#include "mainwindowdialogs.h"
#include "recordeddocs.h"
#include "myglobaldata.h"
#include "myoifmanager.h"

namespace {

using Radio = QExplicitlySharedDataPointer<MyWebradioItem>;

// Answers the questions in order (none left: Cancel), hands out one file
// name, and records every text shown or asked.
class WebradioDialogs : public MainWindowDialogs {
public:
    QStringList shown;
    QStringList asked;
    QList<QMessageBox::StandardButton> answers;
    QString file;
    QMessageBox::StandardButton ask(QWidget *, const QString &, const QString &text, QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton) override
    {
        asked << text;
        return answers.isEmpty() ? QMessageBox::Cancel : answers.takeFirst();
    }
    void information(QWidget *, const QString &, const QString &x) override { shown << x; }
    void critical(QWidget *, const QString &, const QString &x) override { shown << x; }
    void warning(QWidget *, const QString &, const QString &x) override { shown << x; }
    QString getOpenFileName(QWidget *, const QString &, const QString &, const QString &) override { return file; }
    int choose(QWidget *, const QString &, const QString &, const QStringList &) override { return -1; }
    QString getExistingDirectory(QWidget *, const QString &, const QString &) override { return {}; }
    int getInt(QWidget *, const QString &, const QString &, int, int, int, bool *ok) override
    {
        *ok = false;
        return 0;
    }
    QString getSaveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
};

QByteArray imageBytes(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray smallPng()
{
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return imageBytes(image, "PNG");
}

// A PNG of exactly `size` bytes: data after the end chunk is no picture and
// is ignored by readers, but counts for the size.
QByteArray pngOfSize(int size)
{
    QByteArray bytes = smallPng();
    bytes.append(size - bytes.size(), '\0');
    return bytes;
}

QByteArray smallSvg()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
           "<rect x=\"8\" y=\"8\" width=\"48\" height=\"48\" fill=\"#c03030\"/></svg>";
}

// A small SVG whose PNG rendering is far over the limit: a scribble of
// pseudo-random strokes over a large canvas.
QByteArray scribbleSvg()
{
    QByteArray path = "M 0 0";
    quint32 seed = 12345;
    for (int i = 0; i < 300; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int x = int((seed >> 8) % 600);
        seed = seed * 1103515245u + 12345u;
        const int y = int((seed >> 8) % 600);
        path += " L " + QByteArray::number(x) + ' ' + QByteArray::number(y);
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"600\">"
           "<path d=\"" + path + "\" stroke=\"#204080\" stroke-width=\"1.3\" fill=\"none\"/></svg>";
}

// An installation with two web radios, "Alpha" with a PNG cover (or the
// cover given) and "Beta" without, and the editor open on it.
struct RadioDesk {
    QTemporaryDir dir;
    MyOifManager oif;
    WebradioDialogs dialogs;
    Radio alpha{new MyWebradioItem};
    Radio beta{new MyWebradioItem};
    QScopedPointer<MyWebradioEditorForm> form;

    explicit RadioDesk(const QByteArray &alphaCover = smallPng())
    {
        alpha->setName(QStringLiteral("Alpha"));
        alpha->setUrl(QUrl(QStringLiteral("http://radio.example/alpha.mp3")));
        alpha->setImage(alphaCover, false);
        beta->setName(QStringLiteral("Beta"));
        beta->setUrl(QUrl(QStringLiteral("http://radio.example/beta.aac")));
        oif.getGlobalData()->addWebradio(alpha);
        oif.getGlobalData()->addWebradio(beta);
        oif.setModified(false);
        form.reset(new MyWebradioEditorForm(nullptr, &oif, &dialogs));
    }
    QListWidget *list() const { return form->findChild<QListWidget *>(QStringLiteral("lvWebradio")); }
    QLineEdit *name() const { return form->findChild<QLineEdit *>(QStringLiteral("leName")); }
    QLineEdit *url() const { return form->findChild<QLineEdit *>(QStringLiteral("leUrl")); }
    QLabel *preview() const { return form->findChild<QLabel *>(QStringLiteral("lbImgCover")); }
    QPushButton *button(const char *name) const { return form->findChild<QPushButton *>(QLatin1String(name)); }
    void click(const char *name) const { button(name)->click(); }
    QList<Radio> radios() const { return oif.getGlobalData()->getWebradioList(); }
    QStringList rowTexts() const
    {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts << list()->item(i)->text();
        return texts;
    }
    bool previewShown() const { return !preview()->pixmap(Qt::ReturnByValue).isNull(); }
    QString writeFile(const QString &fileName, const QByteArray &bytes)
    {
        const QString path = dir.filePath(fileName);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    void chooseCover(const QString &fileName, const QByteArray &bytes)
    {
        dialogs.file = writeFile(fileName, bytes);
        click("pbSetCover");
    }
    void fill(const QString &n, const QString &u)
    {
        name()->setText(n);
        url()->setText(u);
    }
};

} // namespace

class TestMyWebradioEditorForm : public QObject {
    Q_OBJECT
private slots:
    void rowsAndSelection();
    void coverFile_data();
    void coverFile();
    void storedCoverClaimingAHugePictureIsNotDecoded_data();
    void storedCoverClaimingAHugePictureIsNotDecoded();
    void storedCoverAnnouncingTooMuchIsKeptThroughASave();
    void existingWebradioStoresFileBytes_data();
    void existingWebradioStoresFileBytes();
    void newWebradioCover_data();
    void newWebradioCover();
    void saveChecksFields_data();
    void saveChecksFields();
    void selectionQuestion();
    void yesWithBadFieldsKeepsTheRow();
    void afterSaveNoRowIsCurrent();
    void shownUrlIsSavedAgainUnchanged_data();
    void shownUrlIsSavedAgainUnchanged();
    void removeAndDeleteKey();
    void helpOpensWebradioDocument();
};

void TestMyWebradioEditorForm::rowsAndSelection()
{
    RadioDesk desk;
    QCOMPARE(desk.form->windowTitle(), QStringLiteral("Webradio editor"));
    QCOMPARE(desk.rowTexts(), (QStringList{"Add new Webradio", "Alpha", "Beta"}));
    QVERIFY(!desk.list()->item(1)->icon().isNull());
    QVERIFY(desk.list()->item(2)->icon().isNull());
    QVERIFY(!desk.button("pbRemove")->isEnabled());

    desk.list()->setCurrentRow(1);
    QCOMPARE(desk.name()->text(), QStringLiteral("Alpha"));
    QCOMPARE(desk.url()->text(), QStringLiteral("http://radio.example/alpha.mp3"));
    QVERIFY(desk.button("pbRemove")->isEnabled());
    QVERIFY(desk.previewShown());
    QCOMPARE(desk.preview()->pixmap(Qt::ReturnByValue).size(), QSize(48, 32));

    // filling the fields is no typing: no question on the next selection
    desk.list()->setCurrentRow(2);
    QCOMPARE(desk.dialogs.asked, QStringList());
    QCOMPARE(desk.name()->text(), QStringLiteral("Beta"));
    QVERIFY(!desk.previewShown());

    desk.list()->setCurrentRow(0);
    QCOMPARE(desk.name()->text(), QString());
    QCOMPARE(desk.url()->text(), QString());
    QVERIFY(!desk.button("pbRemove")->isEnabled());
    QVERIFY(!desk.oif.isModified());
}

void TestMyWebradioEditorForm::coverFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("preview");
    const QString tooBig = QStringLiteral("The selected file is toog big ! It should be < 20 kB");
    QTest::newRow("PNG of 20480 bytes") << "limit.png" << pngOfSize(20480) << QString() << true;
    QTest::newRow("PNG of 20481 bytes") << "over.png" << pngOfSize(20481) << tooBig << false;
    // a device has no size on disk and no end: only the bytes read count
    QTest::newRow("endless device") << "/dev/zero" << QByteArray() << tooBig << false;
    QTest::newRow("SVG") << "cover.svg" << smallSvg() << QString() << true;
    QTest::newRow("SVGZ") << "cover.svgz" << ClaimedPictures::gzip(smallSvg()) << QString() << true;
    QImage photo(40, 40, QImage::Format_RGB32);
    photo.fill(Qt::yellow);
    QTest::newRow("JPEG named .png") << "photo.png" << imageBytes(photo, "JPG")
                                     << QStringLiteral("The selected file can not be loaded !") << false;
    // a few bytes that claim 324 MB of pixels are refused before any decoding
    QTest::newRow("SVG claiming 9000 x 9000") << "huge.svg" << ClaimedPictures::svg(9000, 9000)
                                              << ImgPictureReader::tooLargeText(QSize(9000, 9000)) << false;
}

// A cover choice on the new row: what the box says, whether a preview is
// shown, and that every read choice counts as a modification.
void TestMyWebradioEditorForm::coverFile()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(bool, preview);
    RadioDesk desk;
    desk.list()->setCurrentRow(0);
    if (QFileInfo(fileName).isAbsolute()) {
        desk.dialogs.file = fileName;
        desk.click("pbSetCover");
    } else {
        desk.chooseCover(fileName, bytes);
    }
    QCOMPARE(desk.dialogs.shown, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(desk.previewShown(), preview);

    desk.dialogs.answers = {QMessageBox::No};
    desk.list()->setCurrentRow(2);
    // a refused file changes nothing, so nothing is asked
    const bool refused = message.contains(QLatin1String("toog big")) || message.contains(QLatin1String("pixels"));
    QCOMPARE(desk.dialogs.asked.size(), refused ? 0 : 1);
    QCOMPARE(desk.list()->currentRow(), 2);
}

void TestMyWebradioEditorForm::storedCoverClaimingAHugePictureIsNotDecoded_data()
{
    QTest::addColumn<QByteArray>("cover");
    QTest::newRow("SVG claiming 9000 x 9000") << ClaimedPictures::svg(9000, 9000);
    // a few kilobytes that the SVG decoder would inflate whole to tell a size
    QByteArray padded = smallSvg();
    padded.insert(padded.indexOf("<rect"), QByteArray(8 << 20, ' '));
    QTest::newRow("SVGZ of 8 MiB") << ClaimedPictures::gzip(padded);
    QTest::newRow("progressive JPEG of 4096 x 4096") << ClaimedPictures::jpeg(4096, 4096, true);
}

// A cover of the installation that claims a picture past the bound: no icon,
// no preview, and its bytes stay as they were.
void TestMyWebradioEditorForm::storedCoverClaimingAHugePictureIsNotDecoded()
{
    QFETCH(QByteArray, cover);
    RadioDesk desk(cover);
    QVERIFY(desk.list()->item(1)->icon().isNull());
    desk.list()->setCurrentRow(1);
    QCOMPARE(desk.name()->text(), QStringLiteral("Alpha"));
    QVERIFY(!desk.previewShown());
    QCOMPARE(desk.radios().first()->getImage(false), cover);
    QVERIFY(!desk.oif.isModified());
}

// A cover of the file that announces a hundred megabytes uncompressed is not
// uncompressed: no icon, no preview, a log line; saving the row's other
// changes keeps it as the file gave it.
void TestMyWebradioEditorForm::storedCoverAnnouncingTooMuchIsKeptThroughASave()
{
    const QByteArray packed = qCompress(QByteArray(100 << 20, '\0'));
    LogCapture log;
    RadioDesk desk;
    desk.alpha->setImage(packed, true);
    desk.form.reset(new MyWebradioEditorForm(nullptr, &desk.oif, &desk.dialogs));
    QVERIFY(desk.list()->item(1)->icon().isNull());
    desk.list()->setCurrentRow(1);
    QVERIFY(!desk.previewShown());
    QVERIFY(log.containsPart(QStringLiteral("Cover of the web radio \"Alpha\"")));
    desk.name()->setText(QStringLiteral("Alpha two"));
    desk.dialogs.answers = {QMessageBox::Yes};
    desk.click("pbSave");
    QCOMPARE(desk.alpha->getName(), QStringLiteral("Alpha two"));
    QCOMPARE(desk.alpha->getImage(true), packed);
    QVERIFY(desk.oif.isModified());
}

void TestMyWebradioEditorForm::existingWebradioStoresFileBytes_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("PNG") << "cover.png" << pngOfSize(20480);
    QTest::newRow("SVG") << "cover.svg" << smallSvg();
    QTest::newRow("SVGZ") << "cover.svgz" << ClaimedPictures::gzip(smallSvg());
    // the drawing whose full-size rendering a new radio fits to the limit
    QTest::newRow("SVG of many strokes") << "scribble.svg" << scribbleSvg();
}

// An existing web radio keeps the chosen file's bytes as they are, after
// the second question.
void TestMyWebradioEditorForm::existingWebradioStoresFileBytes()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    RadioDesk desk;
    desk.list()->setCurrentRow(2);
    desk.chooseCover(fileName, bytes);
    desk.dialogs.answers = {QMessageBox::Yes};
    desk.click("pbSave");
    QCOMPARE(desk.dialogs.asked,
             QStringList{QStringLiteral("Do you really want to save modifications ? This can not be undone !")});
    QCOMPARE(desk.beta->getImage(false), bytes);
    QCOMPARE(desk.beta->getImage(true), qCompress(bytes));
    QVERIFY(desk.oif.isModified());
    QCOMPARE(desk.radios().size(), 2);
}

void TestMyWebradioEditorForm::newWebradioCover_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("stored"); // "file", "png", "fitted" or "none"
    QTest::newRow("PNG kept as it is") << "cover.png" << pngOfSize(20480) << "file";
    QTest::newRow("SVG rendered") << "cover.svg" << smallSvg() << "png";
    QTest::newRow("rendering fitted to the limit") << "scribble.svg" << scribbleSvg() << "fitted";
    QTest::newRow("no cover") << QString() << QByteArray() << "none";
}

// Saving on the new row creates a web radio; its cover is the PNG file as
// it is, a PNG rendering of a drawing (made smaller until it fits), or none.
void TestMyWebradioEditorForm::newWebradioCover()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, stored);
    QVERIFY(bytes.size() <= MyWebradioEditorForm::kMaxCoverBytes);
    RadioDesk desk;
    desk.list()->setCurrentRow(0);
    desk.fill(QStringLiteral("Gamma"), QStringLiteral("http://radio.example/gamma"));
    if (!fileName.isEmpty())
        desk.chooseCover(fileName, bytes);
    QCOMPARE(desk.dialogs.shown, QStringList());
    desk.click("pbSave");
    QCOMPARE(desk.dialogs.asked, QStringList());
    QCOMPARE(desk.radios().size(), 3);
    QVERIFY(desk.oif.isModified());
    const Radio gamma = desk.radios().last();
    QCOMPARE(gamma->getName(), QStringLiteral("Gamma"));
    QCOMPARE(gamma->getUrl(), QUrl(QStringLiteral("http://radio.example/gamma")));
    const QByteArray cover = gamma->getImage(false);
    if (stored == QLatin1String("file")) {
        QCOMPARE(cover, bytes);
    } else if (stored == QLatin1String("png")) {
        QVERIFY(cover.startsWith("\x89PNG"));
        QCOMPARE(QImage::fromData(cover).size(), QSize(64, 64));
    } else if (stored == QLatin1String("fitted")) {
        // the drawing at full size renders over the limit: a smaller
        // rendering of the same square takes its place
        QVERIFY(cover.startsWith("\x89PNG"));
        QVERIFY(cover.size() <= MyWebradioEditorForm::kMaxCoverBytes);
        const QSize size = QImage::fromData(cover).size();
        QVERIFY2(size.width() < 600 && size.width() >= 16, qPrintable(QString::number(size.width())));
        QCOMPARE(size.width(), size.height());
    } else {
        QVERIFY(cover.isEmpty());
        QVERIFY(desk.list()->item(3)->icon().isNull());
    }
}

void TestMyWebradioEditorForm::saveChecksFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("invalid"); // object name of the field refused
    QTest::newRow("empty name") << "" << "http://radio.example/x" << "leName";
    QTest::newRow("empty URL") << "Delta" << "" << "leUrl";
    QTest::newRow("URL that does not parse") << "Delta" << "http://[radio" << "leUrl";
    // the URL reader takes "010" as 8 and "192.168.1" as 192.168.0.1
    QTest::newRow("host with a leading zero") << "Delta" << "http://192.168.1.010:8000/live" << "leUrl";
    QTest::newRow("host of three numbers") << "Delta" << "http://192.168.1/live" << "leUrl";
    // typed without a scheme, the host is read by the same rule
    QTest::newRow("no scheme, host with a leading zero") << "Delta" << "//192.168.1.010:8000/live" << "leUrl";
    QTest::newRow("no scheme, one number") << "Delta" << "//0" << "leUrl";
    // a zone names an interface: the URL would read another host or none
    QTest::newRow("zone with a comma") << "Delta" << "http://[fe80::1%25e,x]/live" << "leUrl";
    QTest::newRow("zone with an escape") << "Delta" << "http://[fe80::1%25eth%30]/live" << "leUrl";
    QTest::newRow("empty zone") << "Delta" << "http://[fe80::1%25]/live" << "leUrl";
}

void TestMyWebradioEditorForm::saveChecksFields()
{
    QFETCH(QString, name);
    QFETCH(QString, url);
    QFETCH(QString, invalid);
    RadioDesk desk;
    desk.list()->setCurrentRow(0);
    desk.fill(name, url);
    desk.click("pbSave");
    QCOMPARE(desk.radios().size(), 2);
    QVERIFY(!desk.oif.isModified());
    auto *field = desk.form->findChild<QLineEdit *>(invalid);
    QCOMPARE(field->styleSheet(), QStringLiteral("QLineEdit {background-color:#FFA07A;}"));
    // typing in a marked field turns it to the editing colour, a valid
    // value clears it when editing ends
    field->setText(invalid == QLatin1String("leName") ? QStringLiteral("Delta")
                                                       : QStringLiteral("http://radio.example/x"));
    QCOMPARE(field->styleSheet(), QStringLiteral("QLineEdit {background-color:#FFEFD5;}"));
    emit field->editingFinished();
    QCOMPARE(field->styleSheet(), QString());
    field->clear();
    emit field->editingFinished();
    QCOMPARE(field->styleSheet(), QStringLiteral("QLineEdit {background-color:#FFA07A;}"));
}

// Typed values and another row picked: Cancel keeps the row and the text,
// No drops the text, Yes saves and goes on to the row picked.
void TestMyWebradioEditorForm::selectionQuestion()
{
    RadioDesk desk;
    desk.list()->setCurrentRow(1);
    desk.name()->setText(QStringLiteral("Alpha FM"));
    desk.dialogs.answers = {QMessageBox::Cancel};
    desk.list()->setCurrentRow(2);
    QCOMPARE(desk.dialogs.asked, QStringList{QStringLiteral("Do you want to save modifications ?")});
    QCOMPARE(desk.list()->currentRow(), 1);
    QCOMPARE(desk.name()->text(), QStringLiteral("Alpha FM"));

    desk.dialogs.answers = {QMessageBox::No};
    desk.list()->setCurrentRow(2);
    QCOMPARE(desk.list()->currentRow(), 2);
    QCOMPARE(desk.name()->text(), QStringLiteral("Beta"));
    QCOMPARE(desk.alpha->getName(), QStringLiteral("Alpha"));

    desk.url()->setText(QStringLiteral("http://radio.example/beta2.aac"));
    desk.dialogs.asked.clear();
    desk.dialogs.answers = {QMessageBox::Yes, QMessageBox::Yes};
    desk.list()->setCurrentRow(1);
    QCOMPARE(desk.dialogs.asked.size(), 2);
    QCOMPARE(desk.beta->getUrl(), QUrl(QStringLiteral("http://radio.example/beta2.aac")));
    QVERIFY(desk.oif.isModified());
    QCOMPARE(desk.list()->currentRow(), 1);
    QCOMPARE(desk.name()->text(), QStringLiteral("Alpha"));
}

// Yes with an empty name refuses the save; what was typed stays on its
// own row instead of being dropped.
void TestMyWebradioEditorForm::yesWithBadFieldsKeepsTheRow()
{
    RadioDesk desk;
    desk.list()->setCurrentRow(0);
    desk.url()->setText(QStringLiteral("http://radio.example/new"));
    desk.dialogs.answers = {QMessageBox::Yes};
    desk.list()->setCurrentRow(1);
    QCOMPARE(desk.list()->currentRow(), 0);
    QCOMPARE(desk.url()->text(), QStringLiteral("http://radio.example/new"));
    QCOMPARE(desk.name()->styleSheet(), QStringLiteral("QLineEdit {background-color:#FFA07A;}"));
    QCOMPARE(desk.radios().size(), 2);

    // still modified: the next move asks again
    desk.dialogs.answers = {QMessageBox::No};
    desk.list()->setCurrentRow(1);
    QCOMPARE(desk.dialogs.asked.size(), 2);
    QCOMPARE(desk.list()->currentRow(), 1);
}

// After a save no row is current: Remove does nothing, and a second Save
// with the same fields makes a second web radio.
void TestMyWebradioEditorForm::afterSaveNoRowIsCurrent()
{
    RadioDesk desk;
    desk.list()->setCurrentRow(0);
    desk.fill(QStringLiteral("Gamma"), QStringLiteral("http://radio.example/gamma"));
    desk.click("pbSave");
    QCOMPARE(desk.list()->currentItem(), nullptr);
    QCOMPARE(desk.name()->text(), QStringLiteral("Gamma"));
    QCOMPARE(desk.rowTexts().last(), QStringLiteral("Gamma"));
    desk.click("pbRemove");
    QCOMPARE(desk.radios().size(), 3);
    desk.click("pbSave");
    QCOMPARE(desk.radios().size(), 4);
    QCOMPARE(desk.rowTexts(), (QStringList{"Add new Webradio", "Alpha", "Beta", "Gamma", "Gamma"}));
}

// What the editor shows of a saved web radio is taken back at OK as the
// same URL, typed in whichever form the installer met.
void TestMyWebradioEditorForm::shownUrlIsSavedAgainUnchanged_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("IPv4 and port") << "http://192.168.1.5:8000/live" << "http://192.168.1.5:8000/live";
    QTest::newRow("name, user and query") << "http://me@radio.example/live?x=1" << "http://me@radio.example/live?x=1";
    QTest::newRow("international name") << "http://müller.de/radio" << "http://müller.de/radio";
    QTest::newRow("IPv6") << "http://[fe80::1]:8000/radio.mp3" << "http://[fe80::1]:8000/radio.mp3";
    QTest::newRow("IPv6 zone, typed after %") << "http://[fe80::1%eth0]/radio.mp3" << "http://[fe80::1%25eth0]/radio.mp3";
    QTest::newRow("IPv6 zone, as the URL writes it") << "http://[fe80::1%25eth0]/radio.mp3"
                                                    << "http://[fe80::1%25eth0]/radio.mp3";
    QTest::newRow("IPv6 zone number and port") << "http://[fe80::1%3]:8000/" << "http://[fe80::1%253]:8000/";
    QTest::newRow("IPv6 zone 25") << "http://[fe80::1%2525]/" << "http://[fe80::1%2525]/";
}

void TestMyWebradioEditorForm::shownUrlIsSavedAgainUnchanged()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    RadioDesk desk;
    desk.list()->setCurrentRow(0);
    desk.fill(QStringLiteral("Link"), typed);
    desk.click("pbSave");
    QCOMPARE(desk.radios().size(), 3);
    const Radio saved = desk.radios().last();
    const QUrl url = saved->getUrl();

    desk.list()->setCurrentRow(3);
    QCOMPARE(desk.url()->text(), shown);
    // taken back as it is shown, then as the installer typed it
    for (const QString &text : {shown, typed}) {
        desk.url()->setText(text);
        emit desk.url()->editingFinished();
        QCOMPARE(desk.url()->styleSheet(), QString());
        desk.dialogs.answers = {QMessageBox::Yes};
        desk.click("pbSave");
        QCOMPARE(desk.radios().size(), 3);
        QCOMPARE(saved->getUrl(), url);
        desk.list()->setCurrentRow(3);
        QCOMPARE(desk.url()->text(), shown);
    }
}

void TestMyWebradioEditorForm::removeAndDeleteKey()
{
    RadioDesk desk;
    desk.list()->setCurrentRow(0);
    QTest::keyClick(desk.list(), Qt::Key_Delete);
    QCOMPARE(desk.radios().size(), 2);
    QVERIFY(!desk.oif.isModified());

    desk.list()->setCurrentRow(1);
    QTest::keyClick(desk.list(), Qt::Key_Delete);
    QCOMPARE(desk.radios(), QList<Radio>{desk.beta});
    QVERIFY(desk.oif.isModified());
    QCOMPARE(desk.list()->currentRow(), 0);
    QCOMPARE(desk.name()->text(), QString());
    QVERIFY(!desk.button("pbRemove")->isEnabled());

    desk.list()->setCurrentRow(1);
    desk.click("pbRemove");
    QCOMPARE(desk.radios(), QList<Radio>());
    QCOMPARE(desk.rowTexts(), QStringList{"Add new Webradio"});
    QCOMPARE(desk.dialogs.asked, QStringList());
}

void TestMyWebradioEditorForm::helpOpensWebradioDocument()
{
    RecordedDocs docs(QStringLiteral("webradio"), QStringLiteral("radios.pdf"));
    RadioDesk desk;
    desk.form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Help)->click();
    QCOMPARE(docs.opened.size(), 1);
    QCOMPARE(QFileInfo(docs.opened.first()).fileName(), QStringLiteral("radios.pdf"));
}

QTEST_MAIN(TestMyWebradioEditorForm)
#include "tst_mywebradioeditorform.moc"
