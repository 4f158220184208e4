/*
 * Drives the two LCD screen editors, OhovizDialog and OjemvotDialog, through their own widgets and
 * checks what they show, what OK stores and what Cancel leaves alone. A test builds an LcdFixture,
 * puts values into its module, then opens an editor, which reads them while loading, so values
 * must be set before the editor opens. Messages the dialogs raise go to a recorder that the tests
 * read back. Some tests look at the module's objects afterwards, others save the installation to
 * bytes and open it again. The last one overwrites the records in such a file and compares it cell
 * by cell after OK with what the dialog announced on opening.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

#include "../../Lib/myoifmanager/filereader/oiffilebytes.h"
#include "../../ParamForm/paramformfixture.h"
#include "../hovizimagedb.h"
#include "IoObj/qhovizoutio.h"
#include "ModuleObj/qhovizmodule.h"
#include "ModuleObj/qjemvot02module.h"
#include "ParamObj/qparambacklighthoviz.h"
#include "ParamObj/qparamhoviz.h"
#include "ParamObj/qparamhovizout.h"
#include "ohovizdialog.h"
#include "ohovizgrid.h"
#include "ohoviztile.h"
#include "ojemvotdialog.h"
#include "ojemvotthemetable.h"
#include "mysendhovizimagemanager.h"
#include "oifdbimagesmanager.h"
#include "retyped.h"

namespace {

QStringList itemTexts(const QComboBox *box)
{
    // The texts keep the order of the list, so comparing the result with a QStringList checks the
    // order of the entries as well as their presence.
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

void choose(QComboBox *box, const QString &text)
{
    // A failed QVERIFY2 returns from this helper only: the test is marked failed, but the caller
    // runs on with the box unchanged. Choosing the entry already shown is no change for Qt, so the
    // slots tied to the index do not run.
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

// An installation with one LCD push-button and a seeded images database.
class LcdFixture {
public:
    LcdFixture(QBaseModuleDefs::ModuleType type = QBaseModuleDefs::TypeOhoviz01,
               const QVersionNumber &version = QVersionNumber(67, 0))
    {
        // These two pictures are what a button without a chosen picture is expected to receive on
        // OK, so their ids are kept for the tests to compare with.
        defaultOn = db.add(QStringLiteral("0_hoviz_default_on.bmp"), QSize(20, 20), Qt::white, {ImageFiltersPK(6)});
        defaultOff = db.add(QStringLiteral("0_hoviz_default_off.bmp"), QSize(20, 20), Qt::black, {ImageFiltersPK(6)});
        module = f.addModule<QHovizModule>(type, 5, version);
    }
    // Null when output i is not a QHovizOutIo, because of the dynamic_cast. A loop that is not
    // sure of its indexes tests the result first, as unlistedTileKindGoesAndIsSaid does.
    QHovizOutIo *output(int i) const { return dynamic_cast<QHovizOutIo *>(module->getOutputIo(i)); }
    QInputIo *input(int i) const { return dynamic_cast<QInputIo *>(module->getInputIo(i)); }
    // A link from a new input module's first input onto `io`.
    void useAsDestination(QBaseIo *io)
    {
        QBaseModule *keys = f.addModule(QBaseModuleDefs::TypeOkew04, 9, QVersionNumber(2, 1));
        QBaseIo *from = keys->getInputIo(0);
        QBaseLink *link = f.oif().CreateNewLinkItem(from, io);
        // The link is added to its source only when creating it has not done so already, so it is
        // not listed twice. A null link is passed over silently, which is why the caller checks
        // isIoUsed afterwards.
        if (link && !from->getLinkList().contains(link))
            from->addLink(link, false);
    }

    // Members are destroyed in reverse order, so the installation in `f` is built first and goes
    // last. An editor keeps working on that installation, so tests declare it after the fixture
    // and it is destroyed before it.
    ParamFormFixture f;
    RecordingPrompts prompts;
    HovizImageDb db;
    quint32 defaultOn = 0;
    quint32 defaultOff = 0;
    QHovizModule *module = nullptr;
};

// The records of an installation file by the name of their table, each as
// its line of hexadecimal cells (a blank for a leading 0).
struct FileRecords {
    // A line is a table's name when the line after it starts with "*[". That second line is
    // skipped, and the following ones are recorded by index under the name. With the lines
    // "Inputs", "*[...", " 1 4", rows["Inputs"] becomes {2}. The empty piece that split leaves
    // after a final line break is recorded too, but `used` drops it since it has no cells.
    explicit FileRecords(const QByteArray &file) : lines(file.split('\n'))
    {
        QString table;
        for (int i = 0; i < lines.size(); ++i) {
            // The bound is tested before looking ahead, so the last line cannot be taken for a
            // table name.
            if (i + 1 < lines.size() && lines[i + 1].startsWith("*[")) {
                table = QString::fromLatin1(lines[i]).trimmed();
                continue;
            }
            if (!lines[i].startsWith("*["))
                rows[table] << i;
        }
    }
    // A cell is two characters wide, so cell `at` starts at character 2 * at. In " 1 4ff" cells 0,
    // 1 and 2 read 1, 4 and 255. A position past the end or text that is not hexadecimal gives -1,
    // which no real byte can equal.
    static int cell(const QByteArray &line, int at)
    {
        bool ok = false;
        const int v = line.mid(2 * at, 2).trimmed().toInt(&ok, 16);
        return ok ? v : -1;
    }
    // Overwrites two characters in place and so keeps the line's length: 0x05 becomes " 5", 0x7f
    // becomes "7f" and 0 becomes " 0". The position must lie inside the line, that is 2 * at + 1
    // below its size.
    static void putCell(QByteArray &line, int at, quint8 value)
    {
        const char *hex = "0123456789abcdef";
        line[2 * at] = value < 0x10 ? ' ' : hex[value >> 4];
        line[2 * at + 1] = hex[value & 0xf];
    }
    // The used records of `table` whose cell 1 is `kind`.
    QList<int> used(const QString &table, int kind) const
    {
        // The result holds indexes into `lines`, in file order, so that a caller can patch the
        // records it found. A 1 in cell 0 marks a record as used. An unknown table gives an empty
        // list, which the tests notice by comparing the number of records.
        QList<int> out;
        for (int i : rows.value(table))
            if (cell(lines[i], 0) == 1 && cell(lines[i], 1) == kind)
                out << i;
        return out;
    }
    // Joining undoes the split of the constructor exactly, so lines that were not patched come
    // back byte for byte.
    QByteArray bytes() const { return lines.join('\n'); }
    // The indexes in `rows` point into this list, so lines may be changed in place but not
    // inserted or removed.
    QList<QByteArray> lines;
    QMap<QString, QList<int>> rows;
};

// The LCD push-button's records in the file: its screen record, then its six
// tile records of the tile table, and its six inputs (the IO records of the
// module that carry their parameter inline).
const QString kTileTable = QStringLiteral("Parametre 48");
constexpr int kScreenRecord = 1;
constexpr int kTileRecord = 2;
// Like the two constants above, this is a value looked for in cell 1 of a record, here in the
// "Inputs" table.
constexpr int kLcdModuleRef = 4;
// This is a cell position, not a value. A 0 in that cell picks the inputs with an inline
// parameter, and the two cells after it, 9 and 10, are the ones that whatOpeningChangesIsSaid
// overwrites.
constexpr int kIoParamTable = 8;

QList<int> lcdInputs(const FileRecords &f)
{
    // File order is kept, and the comparison relies on it: the entry at index r is taken as the
    // input of button r + 1.
    QList<int> out;
    for (int i : f.used(QStringLiteral("Inputs"), kLcdModuleRef))
        if (FileRecords::cell(f.lines[i], kIoParamTable) == 0)
            out << i;
    return out;
}

// What the dialog says it writes for a byte of the LCD's records, null for
// a byte rebuilt from the tiles (the picture lists).
const char *saidFor(bool screen, int at)
{
    // The "?" answer is not the same as null. A "?" byte is filled and compared like the others,
    // but no phrase is known for it, so a change in it ends up in the list of unannounced changes.
    // Null takes a byte out of both the filling and the comparison.
    if (screen) {
        // Six bytes, one kind for each button: byte 4 belongs to button 1 and byte 9 to button 6.
        if (at >= 4 && at < 10)
            return "kind";
        switch (at) {
        case 10:
            return "version";
        case 28:
        case 34:
        case 35:
            return "Screensaver delay";
        case 29:
        case 48:
        case 49:
            return "Screensaver type";
        default:
            // Colours take three bytes out of each group of four: 16 to 18, 20 to 22 and 24 to 26.
            // Bytes 19 and 23 have remainder 3 and fall to "?".
            return at >= 16 && at < 27 && at % 4 != 3 ? "colours" : "?";
        }
    }
    switch (at) {
    case 4:
        return "the name shown";
    case 5:
        return "the value shown";
    case 8:
        return "the transparency";
    case 10:
        return "the text size";
    case 11:
        return "the text alignment";
    case 14:
    case 16:
    case 17:
        return "the IO shown";
    case 15:
    case 18:
    case 19:
        return nullptr;
    default:
        // The same grouping as in the screen record, with two colours: bytes 20 to 22 and 24 to
        // 26, while 23 gives "?".
        return at >= 20 && at < 27 && at % 4 != 3 ? "colours" : "?";
    }
}

// What the dialog says above its buttons that opening changed.
QString openingNotes(const QDialog &dialog)
{
    // Most tests never show the dialog, and isVisible() is false for a child of a window that is
    // not shown. isHidden() tells whether the label itself was hidden. A missing label and a
    // hidden one both give an empty string, read as nothing said.
    const auto *notes = dialog.findChild<QLabel *>(QStringLiteral("lblOpeningNotes"));
    return notes && !notes->isHidden() ? notes->text() : QString();
}

QByteArray openedSaved(const QByteArray &file, MyOifManager &oif)
{
    // A file that cannot be opened gives an empty array, which callers test before they use `oif`.
    if (!openOifBytes(oif, file))
        return QByteArray();
    OifDbImagesManager images;
    // The pictures are set from the opened installation before it is saved, so the returned bytes
    // are the state a test starts from. On return `oif` holds that same installation, ready for a
    // dialog.
    MySendHovizImageManager(&images).setHOVizImageFromOif(&oif);
    return saveOifBytes(oif);
}

template <typename Dialog = OhovizDialog> struct OpenEditor {
    OpenEditor(LcdFixture &lcd, QBaseIo *io)
        : dialog(&lcd.f.oif(), io, lcd.f.engine())
    {
        // Constructing the dialog does not fill it; loading is a separate call, made here so that
        // every editor opened through this struct is ready to use. Destroying the struct stores
        // nothing by itself: a test calls accept() or saveToOif() for that.
        dialog.loadFromOif();
    }
    template <typename T> T *w(const char *name) { return child<T>(dialog, name); }
    OhovizGrid *grid() { return w<OhovizGrid>("ohovizGrid"); }
    Dialog dialog;
};

} // namespace

// The screen editors of the LCD push-buttons on a real installation and
// images database: what they offer, what OK writes, what they refuse.
class TestOhovizDialog : public QObject {
    Q_OBJECT
private slots:
    void layoutsFollowTheButtonsInUse_data();
    void layoutsFollowTheButtonsInUse();
    void firmwareGates_data();
    void firmwareGates();
    void screensaverCouplings();
    void openedTile();
    void unlistedTextSizeIsKept_data();
    void unlistedTextSizeIsKept();
    void unlistedTileKindGoesAndIsSaid_data();
    void unlistedTileKindGoesAndIsSaid();
    void okRefusesAMenuWithoutOutput();
    void okWritesTheModule();
    void okWritesScreensaverAndNight();
    void keptBacklightValuesArePainted_data();
    void keptBacklightValuesArePainted();
    void idleDelayComesBackAfterSaveAndReopen_data();
    void idleDelayComesBackAfterSaveAndReopen();
    void cancelWritesNothing();
    void soundMenuWithoutSoundIoShowsNothing();
    void doubleClickOpensThePicker();
    void linkThatNeedsLongPushKeepsIt();
    void failedConstructionLoadsAndSavesNothing();
    void colourModuleOpensFlat();
    void colourCollectionStoredOnlyWithTheRest();
    void colourModeQuestion();
    void colourModeQuestionIsAWarning();
    void screensaverDelayRaisedOnOpeningIsWritten_data();
    void screensaverDelayRaisedOnOpeningIsWritten();
    void hiddenButtonsAndDefaultPicturesAreSaid();
    void whatOpeningChangesIsSaid_data();
    void whatOpeningChangesIsSaid();

private:
    // Kept out of the slots because the dialog class is a template parameter and moc does not
    // handle template slots. idleDelayComesBackAfterSaveAndReopen calls it once for the row's
    // dialog.
    template <typename Dialog> void idleDelayRoundTrip(QBaseModuleDefs::ModuleType type, const QVersionNumber &version);
};

void TestOhovizDialog::layoutsFollowTheButtonsInUse_data()
{
    QTest::addColumn<int>("linkedInput");
    QTest::addColumn<int>("usedOutput");
    QTest::addColumn<QStringList>("layouts");
    // The two number columns are zero-based indexes, with -1 for none, while the row names count
    // buttons from 1. A layout is offered only when it still shows the highest button in use:
    // index 4 is button 5, which leaves just "6 buttons", and index 2 is button 3, which leaves
    // the layouts of 6 and 4.
    const QStringList all{"6 buttons", "4 buttons", "2 buttons", "1 buttons"};
    QTest::newRow("none in use") << -1 << -1 << all;
    QTest::newRow("button 5 linked") << 4 << -1 << QStringList{"6 buttons"};
    QTest::newRow("button 3 output used") << -1 << 2 << QStringList{"6 buttons", "4 buttons"};
    QTest::newRow("button 2 linked") << 1 << -1 << QStringList{"6 buttons", "4 buttons", "2 buttons"};
}

void TestOhovizDialog::layoutsFollowTheButtonsInUse()
{
    QFETCH(int, linkedInput);
    QFETCH(int, usedOutput);
    QFETCH(QStringList, layouts);
    LcdFixture lcd;
    if (linkedInput >= 0)
        QVERIFY(forceLongPushByLink(lcd.f, lcd.input(linkedInput)));
    if (usedOutput >= 0) {
        lcd.useAsDestination(lcd.output(usedOutput));
        // Checks the premise first. If the link had not been made, the output would count as free
        // and the comparison below would fail for a reason that has nothing to do with the dialog.
        QVERIFY(lcd.f.oif().isIoUsed(lcd.output(usedOutput)));
    }
    OpenEditor<> editor(lcd, lcd.output(0));
    QCOMPARE(itemTexts(editor.w<QComboBox>("cbGridSize")), layouts);
}

void TestOhovizDialog::firmwareGates_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("pushEnabled");
    QTest::addColumn<bool>("softDimEnabled");
    QTest::addColumn<bool>("temperatureSaver");
    const int mono = QBaseModuleDefs::TypeOhoviz01;
    const int colour = QBaseModuleDefs::TypeOjemvot02;
    // The rows stand on both sides of the changes: push handling opens between 66 and 67 on the
    // monochrome type, soft dimming between 9 and 10 on the colour type. The temperature
    // screensaver is absent at 67 and present at 85, and the colour type has it in both of its
    // rows.
    QTest::newRow("38 v66") << mono << QVersionNumber(66, 0) << false << true << false;
    QTest::newRow("38 v67") << mono << QVersionNumber(67, 0) << true << true << false;
    QTest::newRow("38 v85") << mono << QVersionNumber(85, 0) << true << true << true;
    QTest::newRow("41 v9") << colour << QVersionNumber(9, 1) << true << false << true;
    QTest::newRow("41 v10") << colour << QVersionNumber(10, 0) << true << true << true;
}

void TestOhovizDialog::firmwareGates()
{
    QFETCH(int, type);
    QFETCH(QVersionNumber, version);
    QFETCH(bool, pushEnabled);
    QFETCH(bool, softDimEnabled);
    QFETCH(bool, temperatureSaver);
    LcdFixture lcd(QBaseModuleDefs::ModuleType(type), version);
    QVERIFY(lcd.module);
    // Both stored values are the opposite of what a locked box shows, so that a lock is seen to
    // override them. At v66 push handling is stored as true yet shows unchecked, and on the colour
    // type at v9 soft dimming is stored as false yet shows checked. An unlocked box shows the
    // stored value.
    lcd.module->getScreenParam()->setPushInScreensaver(true);
    lcd.module->getScreenParam()->setSoftDimming(false);
    // The plain OhovizDialog is opened here on the colour type as well, so the gates follow the
    // module's type and version and not the dialog class.
    OpenEditor<> editor(lcd, lcd.output(0));
    auto *push = editor.w<QCheckBox>("cbPushHandling");
    auto *soft = editor.w<QCheckBox>("cbSoftDim");
    QCOMPARE(push->isEnabled(), pushEnabled);
    QCOMPARE(push->isChecked(), pushEnabled);
    QCOMPARE(soft->isEnabled(), softDimEnabled);
    QCOMPARE(soft->isChecked(), !softDimEnabled);
    QCOMPARE(itemTexts(editor.w<QComboBox>("cbScreenSaverType")).contains("Temperature"), temperatureSaver);
    // what a locked box shows is what OK stores
    QVERIFY(editor.dialog.saveToOif());
    QCOMPARE(lcd.module->getScreenParam()->isPushInScreensaver(), pushEnabled);
    QCOMPARE(lcd.module->getScreenParam()->isSoftDimming(), !softDimEnabled);
}

void TestOhovizDialog::screensaverCouplings()
{
    LcdFixture lcd;
    OpenEditor<> editor(lcd, lcd.output(0));
    auto *type = editor.w<QComboBox>("cbScreenSaverType");
    auto *delay = editor.w<QSpinBox>("sbScreensaverSec");
    // No screensaver with 0 s is a pair the coupling leaves alone. It is the starting point from
    // which each side is then changed by itself.
    choose(type, "None");
    delay->setValue(0);
    QCOMPARE(type->currentText(), QStringLiteral("None"));
    // Picking a real screensaver while the delay is 0 raises the delay to 60, as a screensaver
    // cannot run with no delay.
    choose(type, "Numerical clock");
    QCOMPARE(delay->value(), 60);
    QVERIFY(!editor.w<QWidget>("btnScreensaverPerso")->isEnabled());
    choose(type, "Personalized");
    QVERIFY(editor.w<QWidget>("btnScreensaverPerso")->isEnabled());
    choose(type, "None");
    // Going through 0 first makes the 30 below a step away from "no delay". That step replaces
    // "None" by the analogue clock, the coupling in its other direction.
    delay->setValue(0);
    delay->setValue(30);
    QCOMPARE(type->currentText(), QStringLiteral("Analogical clock"));

    auto *night = editor.w<QComboBox>("cbBacklightingMode");
    QCOMPARE(itemTexts(night), (QStringList{"Disabled", "Astronomical", "User"}));
    // The night level can be edited in this mode, but the times cannot: they become available with
    // "User" only.
    choose(night, "Astronomical");
    QVERIFY(editor.w<QWidget>("sbBacklightingPerc")->isEnabled());
    QVERIFY(!editor.w<QWidget>("sbTimeFrom")->isEnabled());
    choose(night, "User");
    QVERIFY(editor.w<QWidget>("sbTimeTo")->isEnabled());
}

void TestOhovizDialog::openedTile()
{
    LcdFixture lcd;
    {
        // The inner block destroys this first editor before the second one opens on the same
        // module. Output 2 is the third button, so the tile at index 2 is current.
        OpenEditor<> editor(lcd, lcd.output(2));
        QCOMPARE(editor.grid()->indexOfTile(editor.grid()->currentTile()), 2);
    }
    QBaseIo *sensor = lcd.module->getIoOfKind(QBaseIoDefs::TypeTempIo, 0);
    QVERIFY(sensor);
    // Must come before the editor is built, as that is when the warning is printed. QtTest also
    // fails the test if the announced message does not come, so this checks the warning and does
    // not just silence it.
    QTest::ignoreMessage(QtWarningMsg, "Unexpected situation: Index of selected IO is outside grid");
    OpenEditor<> editor(lcd, sensor);
    QCOMPARE(editor.grid()->currentTile(), editor.grid()->tiles().at(0));
}

// A button's text size the list does not offer (0, from another writer)
// shows no size, painted as kept, whether the dialog opens on the button or
// on the screen's sensor, which shows the first button: an untouched OK
// keeps it, a size chosen is written.
void TestOhovizDialog::unlistedTextSizeIsKept_data()
{
    QTest::addColumn<bool>("onSensor");
    QTest::newRow("opened on the button's input") << false;
    QTest::newRow("opened on the screen's sensor") << true;
}

void TestOhovizDialog::unlistedTextSizeIsKept()
{
    QFETCH(bool, onSensor);
    LcdFixture lcd;
    lcd.output(0)->getTileParam()->setTextSize(0);
    QBaseIo *opened = onSensor ? lcd.module->getIoOfKind(QBaseIoDefs::TypeTempIo, 0) : lcd.input(0);
    QVERIFY(opened);
    // The order matters. The empty entry stands for an untouched OK and leaves 0 stored, so the
    // second pass opens on an unlisted size again. With "Medium" first, the other pass would find
    // 2, a size the list does offer.
    for (const char *chosen : {"", "Medium"}) {
        // An announced message is used up when it appears, so it is announced anew for each editor
        // opened in the loop.
        if (onSensor)
            QTest::ignoreMessage(QtWarningMsg, "Unexpected situation: Index of selected IO is outside grid");
        OpenEditor<> editor(lcd, opened);
        QCOMPARE(editor.grid()->currentTile(), editor.grid()->tiles().at(0));
        auto *size = editor.w<QComboBox>("cbTextSize");
        QCOMPARE(size->currentText(), QString());
        QVERIFY(paintedAsKept(size));
        QVERIFY(size->toolTip().contains("Stored value 0"));
        if (*chosen) {
            chooseEntry(size, size->findText(QLatin1String(chosen)));
            QVERIFY(!paintedAsKept(size));
        }
        editor.dialog.accept();
        QCOMPARE(editor.dialog.result(), int(QDialog::Accepted));
        // "Medium" is stored as 2; without a choice the 0 set at the top must still be there.
        QCOMPARE(lcd.output(0)->getTileParam()->getTextSize(), *chosen ? 2 : 0);
    }
}

// A tile kind the list does not offer (another writer's "any IO" kinds)
// shows no entry, and the list's change gives the tile no kind: OK writes
// 0, and the dialog says so as it opens, opened on the tile or not.
void TestOhovizDialog::unlistedTileKindGoesAndIsSaid_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("onSensor");
    QTest::newRow("any IO, 7, opened on its input") << int(QHovizOutIo::OutAnyIo7) << false;
    QTest::newRow("any IO, 8, opened on its input") << int(QHovizOutIo::OutAnyIo8) << false;
    QTest::newRow("any IO, 8, opened on the sensor") << int(QHovizOutIo::OutAnyIo8) << true;
    // The columns equal those of the row above. The test tells the two apart by the word "alone"
    // in the row's name, so that word must stay when the row is renamed.
    QTest::newRow("any IO, 8, alone in the layout, opened on the sensor") << int(QHovizOutIo::OutAnyIo8) << true;
}

void TestOhovizDialog::unlistedTileKindGoesAndIsSaid()
{
    QFETCH(int, kind);
    QFETCH(bool, onSensor);
    LcdFixture lcd;
    lcd.output(0)->setHovizOutType(kind);
    if (QByteArray(QTest::currentDataTag()).contains("alone"))
        for (int i = 1; i < 6; ++i)
            if (lcd.output(i))
                lcd.output(i)->setHovizOutType(0);
    QBaseIo *sensor = lcd.module->getIoOfKind(QBaseIoDefs::TypeTempIo, 0);
    QVERIFY(sensor);
    lcd.output(0)->setLinkedIo(sensor);
    if (onSensor)
        QTest::ignoreMessage(QtWarningMsg, "Unexpected situation: Index of selected IO is outside grid");
    OpenEditor<> editor(lcd, onSensor ? sensor : lcd.input(0));
    QCOMPARE(editor.w<QComboBox>("cbImageType")->currentText(), QString());
    const auto *notes = editor.dialog.findChild<QLabel *>(QStringLiteral("lblOpeningNotes"));
    QVERIFY(notes && !notes->isHidden());
    // The note counts buttons from 1, so output 0 is "Button 1". It has to be there before OK,
    // while the stored kind is still the old one.
    QVERIFY2(notes->text().contains("Button 1: OK writes the kind shown"), qPrintable(notes->text()));
    editor.dialog.accept();
    QCOMPARE(editor.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(lcd.output(0)->getHovizOutType(), 0);
}

void TestOhovizDialog::okRefusesAMenuWithoutOutput()
{
    LcdFixture lcd;
    // Brings a sound output into the installation. With none, the list does not offer the "Sound
    // menu" entry, which is the case that soundMenuWithoutSoundIoShowsNothing covers.
    QVERIFY(lcd.f.addModule(QBaseModuleDefs::ModuleType(35), 3, QVersionNumber(1)));
    // The kinds are set straight on the outputs, with no IO linked to them. That gives two menus
    // without an output, of which only the sound one blocks OK.
    lcd.output(1)->setHovizOutType(QHovizOutIo::OutSound);
    lcd.output(2)->setHovizOutType(QHovizOutIo::OutTemperature);
    const QString name = lcd.module->getName();
    {
        OpenEditor<> editor(lcd, lcd.output(0));
        QVERIFY(itemTexts(editor.w<QComboBox>("cbImageType")).contains("Sound menu"));
        editor.w<QLineEdit>("editName")->setText(QStringLiteral("changed"));
        editor.dialog.accept();
        QCOMPARE(lcd.prompts.shown, QStringList{"No output selected for special menu on button 2"});
        // A dialog that has not been closed also reports Rejected, so this alone does not prove
        // the refusal. The recorded message does, and the unchanged name shows that the refusal
        // comes before anything is written.
        QCOMPARE(editor.dialog.result(), int(QDialog::Rejected));
        QCOMPARE(lcd.module->getName(), name);
        QCOMPARE(lcd.output(1)->getHovizOutType(), int(QHovizOutIo::OutSound));

        // choosing the tile gives it the first sound output; the temperature
        // menu without an output does not block
        editor.grid()->tiles().at(1)->select();
        QVERIFY(editor.grid()->tiles().at(1)->output());
        QVERIFY(editor.dialog.saveToOif());
    }
    QCOMPARE(lcd.module->getName(), QStringLiteral("changed"));
    // The link was made by selecting the tile, not by the test, so its type is what shows that a
    // sound output was picked.
    QCOMPARE(lcd.output(1)->getLinkedIo()->getTypeIo(), QBaseIoDefs::TypeSoundIo);
    // the temperature menu took the module's own sensor
    QCOMPARE(lcd.output(2)->getLinkedIo(), lcd.module->getIoOfKind(QBaseIoDefs::TypeTempIo, 0));
}

void TestOhovizDialog::okWritesTheModule()
{
    LcdFixture lcd;
    const quint32 lamp = lcd.db.add(QStringLiteral("lamp.bmp"), QSize(30, 30));
    // Stands for a picture that was never chosen: the check further down expects the default "on"
    // picture in its place, while the second picture, a real one, stays.
    lcd.output(0)->setDbImageId1(0xFFFFFFFF);
    lcd.output(0)->setDbImageId2(lamp);
    lcd.output(4)->setName(QStringLiteral("five"));
    // Buttons 5 and 6 hold pictures, so the dialog opens on "6 buttons". The switch to 4 then
    // hides both of them.
    lcd.output(4)->setHovizOutType(QHovizOutIo::OutPictures);
    lcd.output(5)->setHovizOutType(QHovizOutIo::OutPictures);
    {
        OpenEditor<> editor(lcd, lcd.input(0));
        QCOMPARE(editor.w<QComboBox>("cbGridSize")->currentText(), QStringLiteral("6 buttons"));
        choose(editor.w<QComboBox>("cbGridSize"), "4 buttons");
        editor.grid()->tiles().at(0)->select();
        auto *text = editor.w<QLineEdit>("editTileText");
        text->setText(QStringLiteral("Hall"));
        // Qt emits textEdited only for typing by the user, not for setText(). The signal is sent
        // by hand so that the editor takes the new text over into the tile.
        emit text->textEdited(text->text());
        choose(editor.w<QComboBox>("cbTextAlignment"), "Top-right");
        editor.w<QCheckBox>("cbDisplayName")->setChecked(false);
        editor.dialog.accept();
        QCOMPARE(editor.dialog.result(), int(QDialog::Accepted));
    }
    QHovizOutIo *first = lcd.output(0);
    QCOMPARE(first->getName(), QStringLiteral("Hall"));
    // "Top-right" is stored as 0x24.
    QCOMPARE(first->getTileParam()->getTextAlignment(), 0x24);
    QVERIFY(!first->getTileParam()->isNameDisplayed());
    // pictures never chosen are the layout's default pictures
    QCOMPARE(first->getDbImageId1(), lcd.defaultOn);
    QCOMPARE(first->getDbImageId2(), lamp);
    QCOMPARE(lcd.output(1)->getDbImageId2(), lcd.defaultOff);
    // the hidden buttons keep their data but show nothing
    QCOMPARE(lcd.output(4)->getHovizOutType(), 0);
    QCOMPARE(lcd.output(4)->getName(), QStringLiteral("five"));
    QCOMPARE(lcd.module->getTileLayout(), int(OhovizDimensions::B4));
    // The module's picture list is checked by file name: it must hold the chosen picture as well
    // as the default one that OK filled in.
    QStringList pictures;
    for (const HovizPicture &p : lcd.module->getPictureList())
        pictures << p.imageName;
    QVERIFY(pictures.contains("lamp.bmp"));
    QVERIFY(pictures.contains("0_hoviz_default_on.bmp"));
}

void TestOhovizDialog::okWritesScreensaverAndNight()
{
    // This version offers the Temperature screensaver; at 67 the list does not have it and
    // choose() would fail.
    LcdFixture lcd(QBaseModuleDefs::TypeOhoviz01, QVersionNumber(85, 0));
    QParamBacklightHoviz *backlight = lcd.module->getScreenParam()->getBacklightParam();
    // Set before the editor opens, so that the checks below show which night values survive a mode
    // that does not use them.
    backlight->setNightOnIntensity(40);
    backlight->setNightBeginTime(QTime(21, 35));
    backlight->setNightEndTime(QTime(6, 5));
    {
        OpenEditor<> editor(lcd, lcd.output(0));
        choose(editor.w<QComboBox>("cbScreenSaverType"), "Temperature");
        choose(editor.w<QComboBox>("cbBacklightingMode"), "Astronomical");
        QVERIFY(editor.dialog.saveToOif());
    }
    // The Temperature screensaver stores the module's record offset as its data, high byte first.
    // An offset of 0x0123 would be kept as 0x01, 0x23.
    const quint16 record = lcd.module->getOv2Offset();
    QCOMPARE(backlight->getScreensaverType(), QParamBacklightHoviz::Temperature);
    QCOMPARE(backlight->getScreensaverData(), (QList<quint8>{quint8(record >> 8), quint8(record & 0xFF)}));
    QCOMPARE(backlight->getNightIntensityMode(), QParamBacklight::AstronomicalNight);
    QCOMPARE(backlight->getNightOnIntensity(), quint8(40));
    // the night times, which the astronomical night does not use, stay
    QCOMPARE(backlight->getNightBeginTime(), QTime(21, 35));
    QCOMPARE(backlight->getNightEndTime(), QTime(6, 5));
    {
        // Opens on what the first editor stored, so it checks reading back before it turns both
        // settings off again.
        OpenEditor<> editor(lcd, lcd.output(0));
        QCOMPARE(editor.w<QComboBox>("cbScreenSaverType")->currentText(), QStringLiteral("Temperature"));
        choose(editor.w<QComboBox>("cbScreenSaverType"), "None");
        choose(editor.w<QComboBox>("cbBacklightingMode"), "Disabled");
        QVERIFY(editor.dialog.saveToOif());
    }
    // the record's "no screensaver" is 0, and it reads back as "None"
    QCOMPARE(backlight->getScreensaverType(), QParamBacklightHoviz::NoScreensaver);
    QVERIFY(backlight->getScreensaverData().isEmpty());
    // with the night mode off the night level is kept for its next use
    QCOMPARE(backlight->getNightIntensityMode(), QParamBacklight::NoNightChange);
    QCOMPARE(backlight->getNightOnIntensity(), quint8(40));
    QCOMPARE(backlight->getNightBeginTime(), QTime(21, 35));
    OpenEditor<> editor(lcd, lcd.output(0));
    QCOMPARE(editor.w<QComboBox>("cbScreenSaverType")->currentText(), QStringLiteral("None"));
}

void TestOhovizDialog::keptBacklightValuesArePainted_data()
{
    QTest::addColumn<bool>("colour");
    QTest::addColumn<bool>("retyped");
    for (bool colour : {false, true})
        for (bool retyped : {false, true})
            QTest::addRow("%s, %s", colour ? "colour" : "monochrome", retyped ? "retyped as shown" : "untouched")
                << colour << retyped;
}

// Backlight values the boxes cannot show open painted as kept, their tool
// tip naming the stored value, and an untouched OK keeps them. Retyping the
// very text a painted box shows is an edit: the box loses its paint and OK
// writes what it shows. A value the box shows stays unpainted.
void TestOhovizDialog::keptBacklightValuesArePainted()
{
    QFETCH(bool, colour);
    QFETCH(bool, retyped);
    LcdFixture lcd(colour ? QBaseModuleDefs::TypeOjemvot02 : QBaseModuleDefs::TypeOhoviz01,
                   colour ? QVersionNumber(12, 0) : QVersionNumber(85, 0));
    QVERIFY(lcd.module);
    QParamBacklightHoviz *backlight = lcd.module->getScreenParam()->getBacklightParam();
    backlight->setNightIntensityMode(QParamBacklight::AstronomicalNight);
    backlight->setScreensaverType(QParamBacklightHoviz::AnalogClock);
    // A box name, a setter, a getter and a value to store for each backlight setting. The values
    // lie on both sides of what the boxes can show: 101 is just above the 100 that "sbActive"
    // stops at, while 40 is an ordinary night level. The lambdas copy the `backlight` pointer, so
    // they reach the module itself.
    const struct {
        const char *box;
        std::function<void(int)> set;
        std::function<int()> get;
        int stored;
    } values[] = {
        {"sbActive", [=](int v) { backlight->setDayOnIntensity(quint8(v)); },
         [=] { return int(backlight->getDayOnIntensity()); }, 101},
        {"sbDisabledPerc", [=](int v) { backlight->setDisabledIntensity(quint8(v)); },
         [=] { return int(backlight->getDisabledIntensity()); }, 0xff},
        {"sbScreensaverPerc", [=](int v) { backlight->setScreensaverIntensity(quint8(v)); },
         [=] { return int(backlight->getScreensaverIntensity()); }, 0x80},
        {"sbBacklightingPerc", [=](int v) { backlight->setNightOnIntensity(quint8(v)); },
         [=] { return int(backlight->getNightOnIntensity()); }, 40},
        {"sbDisabledSec", [=](int v) { backlight->setDisabledDelay(quint16(v)); },
         [=] { return int(backlight->getDisabledDelay()); }, QParamBacklightHoviz::kMaxDisabledDelay},
        {"sbScreensaverSec", [=](int v) { backlight->setScreensaverDelay(quint16(v)); },
         [=] { return int(backlight->getScreensaverDelay()); }, 120}};
    for (const auto &v : values)
        v.set(v.stored);
    // The base class pointer lets one test body serve both dialogs. QScopedPointer deletes the
    // dialog at the end of the test, before the fixture it works on.
    QScopedPointer<OhovizDialog> dialog(colour ? new OjemvotDialog(&lcd.f.oif(), lcd.output(0), lcd.f.engine())
                                               : new OhovizDialog(&lcd.f.oif(), lcd.output(0), lcd.f.engine()));
    dialog->loadFromOif();
    auto *retypedBox = child<QSpinBox>(*dialog, "sbActive");
    for (const auto &v : values) {
        const QSpinBox *box = child<QSpinBox>(*dialog, v.box);
        // The limit is read from the box and not written into the test, so the table also serves a
        // box whose range differs between the dialogs. A stored 101 shows as 100 and counts as
        // beyond, while 40 shows as 40 and must stay unpainted.
        const bool beyond = v.stored > box->maximum();
        QCOMPARE(box->value(), qMin(v.stored, box->maximum()));
        QVERIFY2(paintedAsKept(box) == beyond, v.box);
        if (beyond)
            QCOMPARE(box->toolTip(), QStringLiteral("Stored value %1, kept until you edit this box").arg(v.stored));
    }
    if (retyped) {
        QVERIFY(retype(retypedBox));
        QCOMPARE(retypedBox->value(), 100);
        QVERIFY(!paintedAsKept(retypedBox));
        QVERIFY(!retypedBox->toolTip().startsWith(QStringLiteral("Stored value ")));
    }
    dialog->accept();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // Only a retyped "sbActive" changes, from 101 to the 100 it showed. The other values must come
    // back as stored, even those their boxes could not show.
    for (const auto &v : values)
        QCOMPARE(v.get(), retyped && qstrcmp(v.box, "sbActive") == 0 ? 100 : v.stored);
}

void TestOhovizDialog::idleDelayComesBackAfterSaveAndReopen_data()
{
    QTest::addColumn<bool>("colour");
    QTest::newRow("monochrome") << false;
    QTest::newRow("colour") << true;
}

// A delay typed above what the module's record holds is shown as what the
// record keeps, and that is what the editor shows after save and reopen.
void TestOhovizDialog::idleDelayComesBackAfterSaveAndReopen()
{
    QFETCH(bool, colour);
    if (colour)
        idleDelayRoundTrip<OjemvotDialog>(QBaseModuleDefs::TypeOjemvot02, QVersionNumber(12, 0));
    else
        idleDelayRoundTrip<OhovizDialog>(QBaseModuleDefs::TypeOhoviz01, QVersionNumber(67, 0));
}

template <typename Dialog>
void TestOhovizDialog::idleDelayRoundTrip(QBaseModuleDefs::ModuleType type, const QVersionNumber &version)
{
    // The editor's block ends before the installation is saved, and the file is then opened in a
    // new manager. What the second dialog shows can therefore come only from the saved bytes.
    LcdFixture lcd(type, version);
    QVERIFY(lcd.module);
    int shown = 0;
    {
        OpenEditor<Dialog> editor(lcd, lcd.output(0));
        // The word `template` is needed because the type of `editor` depends on Dialog; without it
        // the compiler would read the following "<" as less-than.
        auto *delay = editor.template w<QSpinBox>("sbDisabledSec");
        delay->setValue(300);
        // Read back instead of assuming 300, as the box may have cut the value down. What it shows
        // now is the promise that the reopened file is held to.
        shown = delay->value();
        QVERIFY(shown > 0);
        QVERIFY(editor.dialog.saveToOif());
    }
    const QByteArray file = saveOifBytes(lcd.f.oif());
    QVERIFY(!file.isEmpty());
    MyOifManager reopened;
    QVERIFY(openOifBytes(reopened, file));
    // The reopened installation has objects of its own, so the module is looked up by its serial
    // and not reached through the fixture's pointer.
    auto *back = dynamic_cast<QHovizModule *>(reopened.getModuleBySerial(lcd.module->getSerial()));
    QVERIFY(back);
    Dialog dialog(&reopened, back->getOutputIo(0), lcd.f.engine());
    dialog.loadFromOif();
    QCOMPARE(child<QSpinBox>(dialog, "sbDisabledSec")->value(), shown);
}

void TestOhovizDialog::cancelWritesNothing()
{
    LcdFixture lcd;
    const QString name = lcd.module->getName();
    const int kind = lcd.output(1)->getHovizOutType();
    const QColor background = lcd.module->getScreenParam()->getBgColor();
    {
        // One edit of each sort follows: a text, a tile's kind, the layout, a backlight level and
        // a colour set on the grid. All of them must stay in the dialog until OK.
        OpenEditor<> editor(lcd, lcd.output(1));
        editor.w<QLineEdit>("editName")->setText(QStringLiteral("other"));
        choose(editor.w<QComboBox>("cbImageType"), "Clock");
        choose(editor.w<QComboBox>("cbGridSize"), "1 buttons");
        editor.w<QSpinBox>("sbActive")->setValue(20);
        editor.grid()->setBackgroundColor(Qt::red);
        editor.dialog.reject();
    }
    QCOMPARE(lcd.module->getName(), name);
    QCOMPARE(lcd.output(1)->getHovizOutType(), kind);
    QCOMPARE(lcd.module->getScreenParam()->getBgColor(), background);
    // The level before the edit is not recorded, so this holds only while a new module's day level
    // differs from 20.
    QVERIFY(lcd.module->getScreenParam()->getBacklightParam()->getDayOnIntensity() != 20);
}

void TestOhovizDialog::soundMenuWithoutSoundIoShowsNothing()
{
    LcdFixture lcd;
    lcd.output(1)->setHovizOutType(QHovizOutIo::OutSound);
    {
        OpenEditor<> editor(lcd, lcd.output(0));
        // Selecting tile 0 and then tile 1 makes the editor show tile 1's kind in the list. With
        // no sound output there is no entry for it, so the index becomes -1 and the tile itself
        // drops to kind 0, which OK then stores.
        editor.grid()->tiles().at(0)->select();
        editor.grid()->tiles().at(1)->select();
        QCOMPARE(editor.w<QComboBox>("cbImageType")->currentIndex(), -1);
        QCOMPARE(editor.grid()->tiles().at(1)->imageType(), 0);
        QVERIFY(editor.dialog.saveToOif());
    }
    QCOMPARE(lcd.output(1)->getHovizOutType(), 0);
}

// The picker runs modally: a timer plays the user inside its loop.
void TestOhovizDialog::doubleClickOpensThePicker()
{
    LcdFixture lcd;
    const quint32 lamp = lcd.db.add(QStringLiteral("lamp.bmp"), QSize(30, 30));
    OpenEditor<> editor(lcd, lcd.output(0));
    OhovizTile *tile = editor.grid()->tiles().at(0);
    // Cancelling comes first so that the tile still has no picture, id 0, when that is checked.
    // After an accepted run the tile would hold the lamp, and a cancelled one could no longer be
    // told apart this way.
    for (bool accept : {false, true}) {
        QString opened;
        // Armed before the signal below, because that call does not return until the picker
        // closes. If no dialog is active, `opened` stays empty and the comparison of the class
        // name fails.
        QTimer::singleShot(0, [&] {
            auto *picker = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!picker)
                return;
            opened = QString::fromLatin1(picker->metaObject()->className());
            auto *off = child<QLabel>(*picker, "lblImageOff");
            QMimeData mime;
            // The dragged data is the picture's id as decimal text. The enter event goes before
            // the drop, as in a real drag, and sendEvent() delivers both at once, so `mime` may
            // live on the stack.
            mime.setData(QStringLiteral("imageIdx"), QByteArray::number(lamp));
            QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(off, &enter);
            QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(off, &drop);
            accept ? picker->accept() : picker->reject();
        });
        // Keeps the run from hanging: a picker still open after 10 seconds is closed, and the
        // checks below then decide. On a normal pass the timer is destroyed long before that.
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
        guard.start(10000);
        emit editor.grid()->ohovizTileDoubleClicked(tile);
        QCOMPARE(opened, QStringLiteral("ImageOnOffDialog"));
        QCOMPARE(tile->imageOffId(), accept ? lamp : 0u);
    }
}

void TestOhovizDialog::linkThatNeedsLongPushKeepsIt()
{
    LcdFixture lcd;
    QVERIFY(forceLongPushByLink(lcd.f, lcd.input(0)));
    lcd.output(0)->setHovizOutType(QHovizOutIo::OutClock);
    {
        OpenEditor<> editor(lcd, lcd.output(0));
        editor.grid()->tiles().at(0)->select();
        auto *longPush = editor.w<QCheckBox>("cbLongPush");
        // The test never ticks this box. It is checked and locked because of the link alone, and
        // the tool tip gives that reason to the user.
        QVERIFY(longPush->isChecked());
        QVERIFY(!longPush->isEnabled());
        QCOMPARE(longPush->toolTip(), QStringLiteral("Long push selection is forced due to a link"));
        QVERIFY(editor.dialog.saveToOif());
    }
    QVERIFY(lcd.input(0)->isLongPushSelected());
    // The forced long push must reach the linked button only, so its neighbour is checked as well.
    QVERIFY(!lcd.input(1)->isLongPushSelected());
}

void TestOhovizDialog::failedConstructionLoadsAndSavesNothing()
{
    LcdFixture lcd;
    // A module that exists but is not an LCD push-button, so the editor has an IO to start from
    // but no screen to edit.
    QBaseModule *keys = lcd.f.addModule(QBaseModuleDefs::TypeOkew04, 9, QVersionNumber(2, 1));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to convert Input parent module to QHovizModule"));
    OhovizDialog dialog(&lcd.f.oif(), keys->getInputIo(0), lcd.f.engine());
    QCOMPARE(lcd.prompts.shown, QStringList{"Unhandled module."});
    QVERIFY(!dialog.isUsable());
    // An unusable dialog must still take both calls: loading does nothing harmful and saving
    // reports false.
    dialog.loadFromOif();
    QVERIFY(!dialog.saveToOif());
    // the queued close ends the run at once
    QTimer guard;
    guard.setSingleShot(true);
    // The guard accepts the dialog, it does not reject it. If the queued close did not end exec(),
    // the result after 10 seconds would be Accepted, and the comparison would fail instead of the
    // run hanging.
    QObject::connect(&guard, &QTimer::timeout, &dialog, &QDialog::accept);
    guard.start(10000);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));

    QTest::ignoreMessage(QtWarningMsg, "pInputIo is null.");
    OhovizDialog noIo(&lcd.f.oif(), nullptr, lcd.f.engine());
    QVERIFY(!noIo.isUsable());
}

void TestOhovizDialog::colourModuleOpensFlat()
{
    LcdFixture lcd(QBaseModuleDefs::TypeOjemvot02, QVersionNumber(12, 0));
    QVERIFY(lcd.module);
    // A colour of the module's own, to show that opening takes background and text from the theme
    // but keeps the stored partition colour. Only a theme chosen by the user replaces it.
    lcd.module->getScreenParam()->setPartitionColor(QColor(1, 2, 3));
    OpenEditor<OjemvotDialog> editor(lcd, lcd.output(0));
    QVERIFY(editor.grid()->isFlatImages());
    QCOMPARE(editor.w<QComboBox>("m_cbTileTypes")->currentText(), QStringLiteral("Flat"));
    QCOMPARE(editor.w<QComboBox>("m_cbTileColors")->currentText(), QStringLiteral("Eggplant"));
    OjemvotThemeTable themes;
    themes.load();
    QCOMPARE(editor.grid()->backgroundColor(), themes.background(QStringLiteral("Eggplant")));
    QCOMPARE(editor.grid()->textColor(), themes.foreground(QStringLiteral("Eggplant")));
    QCOMPARE(editor.grid()->partitionColor(), QColor(1, 2, 3));
    QVERIFY(!editor.w<QWidget>("btnModifyBgColor")->isEnabled());

    // a theme chosen in the list brings its foreground as partition colour
    choose(editor.w<QComboBox>("m_cbTileColors"), themes.nameAt(3));
    QCOMPARE(editor.grid()->partitionColor(), themes.foreground(themes.nameAt(3)));
    QVERIFY(editor.dialog.saveToOif());
    QCOMPARE(lcd.module->getColorTheme(), themes.nameAt(3));
    // Collection 1 is what "Flat" stores; the tests that end on "Custom" expect 0 with an empty
    // theme name.
    QCOMPARE(int(lcd.module->getCollection()), 1);
    QCOMPARE(lcd.module->getScreenParam()->getBgColor(), themes.background(themes.nameAt(3)));
}

void TestOhovizDialog::colourCollectionStoredOnlyWithTheRest()
{
    LcdFixture lcd(QBaseModuleDefs::TypeOjemvot02, QVersionNumber(12, 0));
    QVERIFY(lcd.f.addModule(QBaseModuleDefs::ModuleType(35), 3, QVersionNumber(1)));
    // Gives button 4 a sound menu that has no output linked, so the save further down is bound to
    // be refused.
    lcd.output(3)->setHovizOutType(QHovizOutIo::OutSound);
    lcd.module->setCollection(QJemvotCollection::EnumType(0));
    lcd.module->setColorTheme(QString());
    OpenEditor<OjemvotDialog> editor(lcd, lcd.output(0));
    QCOMPARE(editor.w<QComboBox>("m_cbTileTypes")->currentText(), QStringLiteral("Custom"));
    QVERIFY(!editor.w<QWidget>("m_cbTileColors")->isEnabled());
    {
        // switched while hidden: nothing is asked
        const QSignalBlocker blocker(editor.w<QComboBox>("m_cbTileTypes"));
        choose(editor.w<QComboBox>("m_cbTileTypes"), "Flat");
    }
    editor.dialog.changeTileType();
    QVERIFY(!editor.dialog.saveToOif());
    QCOMPARE(lcd.prompts.shown, QStringList{"No output selected for special menu on button 4"});
    // The dialog shows "Flat" by now, but the refused save must leave the collection and the theme
    // as they were. They may be written only once the tiles have passed their check.
    QCOMPARE(int(lcd.module->getCollection()), 0);
    QCOMPARE(lcd.module->getColorTheme(), QString());
}

void TestOhovizDialog::colourModeQuestion()
{
    LcdFixture lcd(QBaseModuleDefs::TypeOjemvot02, QVersionNumber(12, 0));
    OpenEditor<OjemvotDialog> editor(lcd, lcd.output(0));
    // A picture id placed on a tile as a marker: it must outlive the answer No and be gone after
    // Yes.
    editor.grid()->tiles().at(1)->setImageOnId(77);
    editor.dialog.show();
    // The question is asked only while the dialog is shown, so the test waits for the window
    // before it touches the selector.
    QVERIFY(QTest::qWaitForWindowExposed(&editor.dialog));
    auto *types = editor.w<QComboBox>("m_cbTileTypes");

    // No: the selector goes back to what the grid shows
    lcd.prompts.answer = QMessageBox::No;
    choose(types, "Custom");
    // Exactly one message: putting the selector back to "Flat" after No must not ask a second
    // time.
    QCOMPARE(lcd.prompts.shown.size(), 1);
    QCOMPARE(types->currentText(), QStringLiteral("Flat"));
    QVERIFY(editor.grid()->isFlatImages());
    QCOMPARE(editor.grid()->tiles().at(1)->imageOnId(), 77u);

    lcd.prompts.answer = QMessageBox::Yes;
    // This counts as a change again because No put the selector back to "Flat". Yes then clears
    // the pictures and sets the custom mode's own colours and transparency, which the checks below
    // go through.
    choose(types, "Custom");
    QVERIFY(!editor.grid()->isFlatImages());
    QCOMPARE(editor.grid()->tiles().at(1)->imageOnId(), 0u);
    QCOMPARE(editor.grid()->backgroundColor(), QColor(QStringLiteral("#4078B7")));
    QCOMPARE(editor.grid()->partitionColor(), QColor(Qt::white));
    QVERIFY(editor.w<QCheckBox>("cbTransparency")->isChecked());
    QVERIFY(editor.dialog.saveToOif());
    QCOMPARE(int(lcd.module->getCollection()), 0);
    QCOMPARE(lcd.module->getColorTheme(), QString());
    editor.dialog.hide();
}

// The question warns: Yes loses every picture chosen. The real box is shown
// and answered No.
void TestOhovizDialog::colourModeQuestionIsAWarning()
{
    LcdFixture lcd(QBaseModuleDefs::TypeOjemvot02, QVersionNumber(12, 0));
    OpenEditor<OjemvotDialog> editor(lcd, lcd.output(0));
    editor.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor.dialog));
    // Removing the recorder lets the real message box appear. It is put back right after the
    // choice, before any check that could leave the test early.
    ParamFormPrompts::install(nullptr);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    // The choice below blocks while the box is open, so the answer has to be queued first. The
    // icon starts as NoIcon and the title empty, so a box that never appears fails the checks.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        icon = box->icon();
        title = box->windowTitle();
        box->button(QMessageBox::No)->click();
    });
    choose(editor.w<QComboBox>("m_cbTileTypes"), "Custom");
    ParamFormPrompts::install(&lcd.prompts);
    QCOMPARE(title, QStringLiteral("Confirmation"));
    QCOMPARE(icon, QMessageBox::Warning);
    QVERIFY(editor.grid()->isFlatImages());
    editor.dialog.hide();
}

void TestOhovizDialog::screensaverDelayRaisedOnOpeningIsWritten_data()
{
    QTest::addColumn<bool>("colour");
    QTest::addColumn<int>("type");
    for (bool colour : {false, true}) {
        // Gives three screensaver types for each dialog. The versions that the test picks, 85 and
        // 12, both offer Temperature.
        const char *dialog = colour ? "colour" : "monochrome";
        QTest::addRow("%s, Numerical clock", dialog) << colour << int(QParamBacklightHoviz::NumericalClock);
        QTest::addRow("%s, Personalized", dialog) << colour << int(QParamBacklightHoviz::Personalized);
        QTest::addRow("%s, Temperature", dialog) << colour << int(QParamBacklightHoviz::Temperature);
    }
}

// A screensaver of 0 s opens showing the 60 s the type's coupling gives it:
// the dialog says so, an untouched OK writes it, and it comes back from the
// file.
void TestOhovizDialog::screensaverDelayRaisedOnOpeningIsWritten()
{
    QFETCH(bool, colour);
    QFETCH(int, type);
    LcdFixture lcd(colour ? QBaseModuleDefs::TypeOjemvot02 : QBaseModuleDefs::TypeOhoviz01,
                   colour ? QVersionNumber(12, 0) : QVersionNumber(85, 0));
    QVERIFY(lcd.module);
    addMaster(lcd.f.oif());
    QParamBacklightHoviz *backlight = lcd.module->getScreenParam()->getBacklightParam();
    backlight->setScreensaverType(QParamBacklightHoviz::ScreensaverType(type));
    backlight->setScreensaverDelay(0);
    // The module goes through saved bytes before a dialog sees it, so the 0 s is what the file
    // really holds.
    MyOifManager opened;
    QVERIFY(!openedSaved(saveOifBytes(lcd.f.oif()), opened).isEmpty());
    QBaseIo *io = opened.getModuleBySerial(lcd.module->getSerial())->getOutputIo(0);
    // Opens a dialog, checks it and presses OK without touching a box. `shown` is the delay
    // expected in the box, and `said` tells whether the note about the file's 0 s must appear.
    const auto runUntouched = [&](int shown, bool said) {
        QScopedPointer<OhovizDialog> dialog(colour ? new OjemvotDialog(&opened, io, lcd.f.engine())
                                                   : new OhovizDialog(&opened, io, lcd.f.engine()));
        dialog->loadFromOif();
        QCOMPARE(child<QSpinBox>(*dialog, "sbScreensaverSec")->value(), shown);
        // OK writes the raised delay: the box keeps nothing
        QVERIFY(!paintedAsKept(child<QSpinBox>(*dialog, "sbScreensaverSec")));
        QCOMPARE(child<QComboBox>(*dialog, "cbScreenSaverType")->currentData().toInt(), type);
        const QString notes = openingNotes(*dialog);
        QCOMPARE(notes.contains("Screensaver delay: 0 s in the file"), said);
        dialog->accept();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    };
    // The first run finds 0 in the file, shows 60 and says so. Once OK has stored 60, the second
    // run shows the same number but has nothing left to announce.
    runUntouched(60, true);
    MyOifManager reopened;
    QVERIFY(!openedSaved(saveOifBytes(opened), reopened).isEmpty());
    auto *back = dynamic_cast<QHovizModule *>(reopened.getModuleBySerial(lcd.module->getSerial()));
    QVERIFY(back);
    QCOMPARE(back->getScreenParam()->getBacklightParam()->getScreensaverDelay(), quint16(60));
    io = back->getOutputIo(0);
    runUntouched(60, false);
}

// Buttons past the layout the kinds give ("1 buttons": the second holds
// none) lose their kind on OK, and a button with no picture takes the
// layout's default ones: the dialog says both before OK writes them.
void TestOhovizDialog::hiddenButtonsAndDefaultPicturesAreSaid()
{
    LcdFixture lcd;
    addMaster(lcd.f.oif());
    for (int i = 0; i < 6; ++i) {
        // The kinds are pictures, none, then pictures four times. The gap at button 2 is what
        // makes the dialog open on "1 buttons" although four later buttons are in use.
        lcd.output(i)->setHovizOutType(i == 1 ? QHovizOutIo::OutNone : QHovizOutIo::OutPictures);
        lcd.output(i)->setDbImageId1(i == 0 ? 0 : lcd.defaultOn);
        lcd.output(i)->setDbImageId2(lcd.defaultOff);
    }
    MyOifManager oif;
    QVERIFY(!openedSaved(saveOifBytes(lcd.f.oif()), oif).isEmpty());
    auto *module = dynamic_cast<QHovizModule *>(oif.getModuleBySerial(lcd.module->getSerial()));
    QVERIFY(module);
    OhovizDialog dialog(&oif, module->getOutputIo(0), lcd.f.engine());
    dialog.loadFromOif();
    QCOMPARE(child<QComboBox>(dialog, "cbGridSize")->currentText(), QStringLiteral("1 buttons"));
    const QString said = openingNotes(dialog);
    // Gives the note that belongs to one button, or an empty string when there is none. Button 2
    // may thus have no note at all, as its kind is already none and OK takes nothing from it.
    const auto line = [&](int button) {
        for (const QString &l : said.split('\n'))
            if (l.startsWith(QStringLiteral("Button %1: OK writes ").arg(button)))
                return l;
        return QString();
    };
    QVERIFY2(line(1).contains("the pictures shown"), qPrintable(said));
    QVERIFY2(!line(2).contains("kind"), qPrintable(said));
    for (int button = 3; button <= 6; ++button)
        QVERIFY2(line(button).contains("no kind (the layout hides the button)"), qPrintable(said));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    for (int i = 1; i < 6; ++i)
        QCOMPARE(dynamic_cast<QHovizOutIo *>(module->getOutputIo(i))->getHovizOutType(), 0);
    // Button 1 was saved with picture id 0, so the default "on" picture here is the one that the
    // note announced.
    QCOMPARE(dynamic_cast<QHovizOutIo *>(module->getOutputIo(0))->getDbImageId1(), lcd.defaultOn);
}

void TestOhovizDialog::whatOpeningChangesIsSaid_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<int>("value");
    const struct {
        const char *name;
        QBaseModuleDefs::ModuleType type;
        QVersionNumber version;
    } modules[] = {{"OHOVIZ v66", QBaseModuleDefs::TypeOhoviz01, QVersionNumber(66, 0)},
                   {"OHOVIZ v85", QBaseModuleDefs::TypeOhoviz01, QVersionNumber(85, 0)},
                   {"OJEMVOT v9", QBaseModuleDefs::TypeOjemvot02, QVersionNumber(9, 1)},
                   {"OJEMVOT v12", QBaseModuleDefs::TypeOjemvot02, QVersionNumber(12, 0)}};
    // the extremes of a byte, one above the idle delay's box, and every
    // kind a tile may hold
    QList<int> values{0x00, 0x7f, 0x80, 0xff, QParamBacklightHoviz::kMaxDisabledDelay + 1};
    // Runs over the enumeration from its first picture kind to its last, so a kind added between
    // the two gets its rows without a change here.
    for (int kind = QHovizOutIo::OutPictures; kind <= QHovizOutIo::OutHvac; ++kind)
        values << kind;
    // The cells hold one byte, so a value of 0x100 or more gets no row. This concerns the entry
    // made from kMaxDisabledDelay, which has rows only as long as it fits.
    for (const auto &m : modules)
        for (int value : values)
            if (value < 0x100)
                QTest::addRow("%s, 0x%02x", m.name, value) << int(m.type) << m.version << value;
}

// The LCD's records with every byte at one value: an untouched OK keeps
// each field the file holds, or the dialog said on opening that it writes
// it as shown; Cancel keeps everything.
void TestOhovizDialog::whatOpeningChangesIsSaid()
{
    QFETCH(int, type);
    QFETCH(QVersionNumber, version);
    QFETCH(int, value);
    LcdFixture lcd(QBaseModuleDefs::ModuleType(type), version);
    QVERIFY(lcd.module);
    addMaster(lcd.f.oif());
    FileRecords site(saveOifBytes(lcd.f.oif()));
    const QList<int> screens = site.used(kTileTable, kScreenRecord);
    const QList<int> tiles = site.used(kTileTable, kTileRecord);
    const QList<int> inputs = lcdInputs(site);
    // The counts are checked before anything is patched. If the file's layout changed, the test
    // would stop here and not overwrite records that belong to something else.
    QCOMPARE(screens.size(), 1);
    QCOMPARE(tiles.size(), 6);
    QCOMPARE(inputs.size(), 6);
    // Filling starts at cell 4. Cells 0 and 1 must stay, since `used` finds the records by them.
    // Bytes for which saidFor gives null are left alone, as overwriting them would test nothing.
    for (int line : screens + tiles)
        for (int at = 4; 2 * at + 1 < site.lines[line].size(); ++at)
            if (saidFor(line == screens[0], at))
                FileRecords::putCell(site.lines[line], at, quint8(value));
    for (int line : inputs)
        for (int at = kIoParamTable + 1; at <= kIoParamTable + 2; ++at)
            FileRecords::putCell(site.lines[line], at, quint8(value));
    MyOifManager oif;
    // The reference is the patched file after opening and saving without a dialog, not the patched
    // bytes themselves. A change made by loading or saving alone is therefore not blamed on the
    // dialog.
    const QByteArray before = openedSaved(site.bytes(), oif);
    QVERIFY(!before.isEmpty());
    QBaseIo *io = oif.getModuleBySerial(lcd.module->getSerial())->getOutputIo(0);
    QString notes;
    // Cancel goes first, on the same installation that OK uses next. Since it must leave the saved
    // bytes equal to `before`, OK starts from an unchanged state. The notes that remain after the
    // loop are those of the dialog that was accepted.
    for (bool ok : {false, true}) {
        QScopedPointer<OhovizDialog> dialog(type == QBaseModuleDefs::TypeOjemvot02
                                                ? new OjemvotDialog(&oif, io, lcd.f.engine())
                                                : new OhovizDialog(&oif, io, lcd.f.engine()));
        dialog->loadFromOif();
        notes = openingNotes(*dialog);
        // a level beyond its box shows as kept
        if (value > child<QSpinBox>(*dialog, "sbActive")->maximum())
            QVERIFY2(notes.contains(QStringLiteral("Active backlight: %1 in the file, the box shows 100: OK keeps %1")
                                        .arg(value)),
                     qPrintable(notes));
        ok ? dialog->accept() : dialog->reject();
        // Some of the filled values are kinds of menus that need an output, and such a tile makes
        // OK refuse. That is a valid end: the message has to name the button, and with nothing
        // written there is nothing to compare.
        if (ok && dialog->result() != QDialog::Accepted) {
            // a menu without its IO: the refusal names the button
            QCOMPARE(lcd.prompts.shown.size(), 1);
            QVERIFY(lcd.prompts.shown.first().startsWith("No output selected for special menu on button"));
            return;
        }
        if (!ok)
            QCOMPARE(saveOifBytes(oif), before);
    }
    const FileRecords after(saveOifBytes(oif));
    const FileRecords was(before);
    const QStringList said = notes.split('\n');
    // a change of a button's field is said on that button's line
    const auto isSaid = [&](int button, const QString &phrase) {
        // A negative button number accepts the phrase on any line, for fields that belong to the
        // screen as a whole.
        for (const QString &line : said)
            if (line.contains(phrase) && (button < 0 || line.startsWith(QStringLiteral("Button %1:").arg(button))))
                return true;
        return false;
    };
    QStringList unsaid;
    const auto compare = [&](const QList<int> &lines, const QList<int> &afterLines, const char *what,
                             const std::function<QPair<int, QString>(int, int)> &saying) {
        QCOMPARE(afterLines.size(), lines.size());
        for (int r = 0; r < lines.size(); ++r) {
            const QByteArray &a = was.lines[lines[r]];
            const QByteArray &b = after.lines[afterLines[r]];
            // Goes up to the longer of the two records. A cell past the end of the shorter one
            // reads as -1, so a record that grew or shrank shows up as a change.
            for (int at = 2; 2 * at + 1 < qMax(a.size(), b.size()); ++at) {
                const int from = FileRecords::cell(a, at);
                const int to = FileRecords::cell(b, at);
                const QPair<int, QString> says = saying(r, at);
                // A cell passes if it did not change, if it is one of those rebuilt from the
                // tiles, or if the notes announce it. For instance, when byte 8 of the tile record
                // at index 2 changes, a line starting with "Button 3:" must contain "the
                // transparency".
                if (from == to || says.second.isNull() || isSaid(says.first, says.second))
                    continue;
                // Changes are collected and not failed one at a time, so one run lists them all.
                // An entry reads like: tile 2 byte 8: 7f -> 1 ("the transparency" not said).
                unsaid << QStringLiteral("%1 %2 byte %3: %4 -> %5 (\"%6\" not said)")
                              .arg(QLatin1String(what))
                              .arg(r)
                              .arg(at)
                              .arg(from, 0, 16)
                              .arg(to, 0, 16)
                              .arg(says.second);
            }
        }
    };
    compare(was.used(kTileTable, kScreenRecord), after.used(kTileTable, kScreenRecord), "screen", [](int, int at) {
        // The kinds sit in the screen record but are announced for each button, so byte 4 maps to
        // button 1 and byte 9 to button 6. Other screen fields have no button and use -1.
        const bool kind = at >= 4 && at < 10;
        return qMakePair(kind ? at - 3 : -1, QString::fromLatin1(saidFor(true, at)));
    });
    compare(was.used(kTileTable, kTileRecord), after.used(kTileTable, kTileRecord), "tile", [](int r, int at) {
        const char *phrase = saidFor(false, at);
        // Although stored in each tile's record, colours are looked for on any line. Other phrases
        // must stand on the line of the tile's own button, r + 1.
        const bool colours = phrase && qstrcmp(phrase, "colours") == 0;
        return qMakePair(colours ? -1 : r + 1, phrase ? QString::fromLatin1(phrase) : QString());
    });
    compare(lcdInputs(was), lcdInputs(after), "input", [](int r, int at) {
        // Of the input cells only number 10, the long push, may change if it is announced. A
        // change in another cell gets "?" and is reported.
        return qMakePair(r + 1, QString::fromLatin1(at == kIoParamTable + 2 ? "the long push" : "?"));
    });
    // The full notes are added to the failure text, so an unannounced change can be compared with
    // what the dialog did say.
    QVERIFY2(unsaid.isEmpty(), qPrintable(unsaid.join("; ") + " | said: " + notes));
}

// The test class is declared in this source file and not in a header, so the moc output that its
// Q_OBJECT needs is included at the end, after the class.
QTEST_MAIN(TestOhovizDialog)
#include "tst_ohovizdialog.moc"
