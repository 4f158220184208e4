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

namespace {

QStringList itemTexts(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

void choose(QComboBox *box, const QString &text)
{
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
        defaultOn = db.add(QStringLiteral("0_hoviz_default_on.bmp"), QSize(20, 20), Qt::white, {ImageFiltersPK(6)});
        defaultOff = db.add(QStringLiteral("0_hoviz_default_off.bmp"), QSize(20, 20), Qt::black, {ImageFiltersPK(6)});
        module = f.addModule<QHovizModule>(type, 5, version);
    }
    QHovizOutIo *output(int i) const { return dynamic_cast<QHovizOutIo *>(module->getOutputIo(i)); }
    QInputIo *input(int i) const { return dynamic_cast<QInputIo *>(module->getInputIo(i)); }
    // A link from a new input module's first input onto `io`.
    void useAsDestination(QBaseIo *io)
    {
        QBaseModule *keys = f.addModule(QBaseModuleDefs::TypeOkew04, 9, QVersionNumber(2, 1));
        QBaseIo *from = keys->getInputIo(0);
        QBaseLink *link = f.oif().CreateNewLinkItem(from, io);
        if (link && !from->getLinkList().contains(link))
            from->addLink(link, false);
    }

    ParamFormFixture f;
    RecordingPrompts prompts;
    HovizImageDb db;
    quint32 defaultOn = 0;
    quint32 defaultOff = 0;
    QHovizModule *module = nullptr;
};

template <typename Dialog = OhovizDialog> struct OpenEditor {
    OpenEditor(LcdFixture &lcd, QBaseIo *io)
        : dialog(&lcd.f.oif(), io, lcd.f.engine())
    {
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
    void okRefusesAMenuWithoutOutput();
    void okWritesTheModule();
    void okWritesScreensaverAndNight();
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

private:
    template <typename Dialog> void idleDelayRoundTrip(QBaseModuleDefs::ModuleType type, const QVersionNumber &version);
};

void TestOhovizDialog::layoutsFollowTheButtonsInUse_data()
{
    QTest::addColumn<int>("linkedInput");
    QTest::addColumn<int>("usedOutput");
    QTest::addColumn<QStringList>("layouts");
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
    lcd.module->getScreenParam()->setPushInScreensaver(true);
    lcd.module->getScreenParam()->setSoftDimming(false);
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
    choose(type, "None");
    delay->setValue(0);
    QCOMPARE(type->currentText(), QStringLiteral("None"));
    choose(type, "Numerical clock");
    QCOMPARE(delay->value(), 60);
    QVERIFY(!editor.w<QWidget>("btnScreensaverPerso")->isEnabled());
    choose(type, "Personalized");
    QVERIFY(editor.w<QWidget>("btnScreensaverPerso")->isEnabled());
    choose(type, "None");
    delay->setValue(0);
    delay->setValue(30);
    QCOMPARE(type->currentText(), QStringLiteral("Analogical clock"));

    auto *night = editor.w<QComboBox>("cbBacklightingMode");
    QCOMPARE(itemTexts(night), (QStringList{"Disabled", "Astronomical", "User"}));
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
        OpenEditor<> editor(lcd, lcd.output(2));
        QCOMPARE(editor.grid()->indexOfTile(editor.grid()->currentTile()), 2);
    }
    QBaseIo *sensor = lcd.module->getIoOfKind(QBaseIoDefs::TypeTempIo, 0);
    QVERIFY(sensor);
    QTest::ignoreMessage(QtWarningMsg, "Unexpected situation: Index of selected IO is outside grid");
    OpenEditor<> editor(lcd, sensor);
    QCOMPARE(editor.grid()->currentTile(), editor.grid()->tiles().at(0));
}

void TestOhovizDialog::okRefusesAMenuWithoutOutput()
{
    LcdFixture lcd;
    QVERIFY(lcd.f.addModule(QBaseModuleDefs::ModuleType(35), 3, QVersionNumber(1)));
    lcd.output(1)->setHovizOutType(QHovizOutIo::OutSound);
    lcd.output(2)->setHovizOutType(QHovizOutIo::OutTemperature);
    const QString name = lcd.module->getName();
    {
        OpenEditor<> editor(lcd, lcd.output(0));
        QVERIFY(itemTexts(editor.w<QComboBox>("cbImageType")).contains("Sound menu"));
        editor.w<QLineEdit>("editName")->setText(QStringLiteral("changed"));
        editor.dialog.accept();
        QCOMPARE(lcd.prompts.shown, QStringList{"No output selected for special menu on button 2"});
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
    QCOMPARE(lcd.output(1)->getLinkedIo()->getTypeIo(), QBaseIoDefs::TypeSoundIo);
    // the temperature menu took the module's own sensor
    QCOMPARE(lcd.output(2)->getLinkedIo(), lcd.module->getIoOfKind(QBaseIoDefs::TypeTempIo, 0));
}

void TestOhovizDialog::okWritesTheModule()
{
    LcdFixture lcd;
    const quint32 lamp = lcd.db.add(QStringLiteral("lamp.bmp"), QSize(30, 30));
    lcd.output(0)->setDbImageId1(0xFFFFFFFF);
    lcd.output(0)->setDbImageId2(lamp);
    lcd.output(4)->setName(QStringLiteral("five"));
    lcd.output(4)->setHovizOutType(QHovizOutIo::OutPictures);
    lcd.output(5)->setHovizOutType(QHovizOutIo::OutPictures);
    {
        OpenEditor<> editor(lcd, lcd.input(0));
        QCOMPARE(editor.w<QComboBox>("cbGridSize")->currentText(), QStringLiteral("6 buttons"));
        choose(editor.w<QComboBox>("cbGridSize"), "4 buttons");
        editor.grid()->tiles().at(0)->select();
        auto *text = editor.w<QLineEdit>("editTileText");
        text->setText(QStringLiteral("Hall"));
        emit text->textEdited(text->text());
        choose(editor.w<QComboBox>("cbTextAlignment"), "Top-right");
        editor.w<QCheckBox>("cbDisplayName")->setChecked(false);
        editor.dialog.accept();
        QCOMPARE(editor.dialog.result(), int(QDialog::Accepted));
    }
    QHovizOutIo *first = lcd.output(0);
    QCOMPARE(first->getName(), QStringLiteral("Hall"));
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
    QStringList pictures;
    for (const HovizPicture &p : lcd.module->getPictureList())
        pictures << p.imageName;
    QVERIFY(pictures.contains("lamp.bmp"));
    QVERIFY(pictures.contains("0_hoviz_default_on.bmp"));
}

void TestOhovizDialog::okWritesScreensaverAndNight()
{
    LcdFixture lcd(QBaseModuleDefs::TypeOhoviz01, QVersionNumber(85, 0));
    QParamBacklightHoviz *backlight = lcd.module->getScreenParam()->getBacklightParam();
    backlight->setNightOnIntensity(40);
    backlight->setNightBeginTime(QTime(21, 35));
    backlight->setNightEndTime(QTime(6, 5));
    {
        OpenEditor<> editor(lcd, lcd.output(0));
        choose(editor.w<QComboBox>("cbScreenSaverType"), "Temperature");
        choose(editor.w<QComboBox>("cbBacklightingMode"), "Astronomical");
        QVERIFY(editor.dialog.saveToOif());
    }
    const quint16 record = lcd.module->getOv2Offset();
    QCOMPARE(backlight->getScreensaverType(), QParamBacklightHoviz::Temperature);
    QCOMPARE(backlight->getScreensaverData(), (QList<quint8>{quint8(record >> 8), quint8(record & 0xFF)}));
    QCOMPARE(backlight->getNightIntensityMode(), QParamBacklight::AstronomicalNight);
    QCOMPARE(backlight->getNightOnIntensity(), quint8(40));
    // the night times, which the astronomical night does not use, stay
    QCOMPARE(backlight->getNightBeginTime(), QTime(21, 35));
    QCOMPARE(backlight->getNightEndTime(), QTime(6, 5));
    {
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
    LcdFixture lcd(type, version);
    QVERIFY(lcd.module);
    int shown = 0;
    {
        OpenEditor<Dialog> editor(lcd, lcd.output(0));
        auto *delay = editor.template w<QSpinBox>("sbDisabledSec");
        delay->setValue(300);
        shown = delay->value();
        QVERIFY(shown > 0);
        QVERIFY(editor.dialog.saveToOif());
    }
    const QByteArray file = saveOifBytes(lcd.f.oif());
    QVERIFY(!file.isEmpty());
    MyOifManager reopened;
    QVERIFY(openOifBytes(reopened, file));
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
    QVERIFY(lcd.module->getScreenParam()->getBacklightParam()->getDayOnIntensity() != 20);
}

void TestOhovizDialog::soundMenuWithoutSoundIoShowsNothing()
{
    LcdFixture lcd;
    lcd.output(1)->setHovizOutType(QHovizOutIo::OutSound);
    {
        OpenEditor<> editor(lcd, lcd.output(0));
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
    for (bool accept : {false, true}) {
        QString opened;
        QTimer::singleShot(0, [&] {
            auto *picker = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!picker)
                return;
            opened = QString::fromLatin1(picker->metaObject()->className());
            auto *off = child<QLabel>(*picker, "lblImageOff");
            QMimeData mime;
            mime.setData(QStringLiteral("imageIdx"), QByteArray::number(lamp));
            QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(off, &enter);
            QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(off, &drop);
            accept ? picker->accept() : picker->reject();
        });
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
        QVERIFY(longPush->isChecked());
        QVERIFY(!longPush->isEnabled());
        QCOMPARE(longPush->toolTip(), QStringLiteral("Long push selection is forced due to a link"));
        QVERIFY(editor.dialog.saveToOif());
    }
    QVERIFY(lcd.input(0)->isLongPushSelected());
    QVERIFY(!lcd.input(1)->isLongPushSelected());
}

void TestOhovizDialog::failedConstructionLoadsAndSavesNothing()
{
    LcdFixture lcd;
    QBaseModule *keys = lcd.f.addModule(QBaseModuleDefs::TypeOkew04, 9, QVersionNumber(2, 1));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to convert Input parent module to QHovizModule"));
    OhovizDialog dialog(&lcd.f.oif(), keys->getInputIo(0), lcd.f.engine());
    QCOMPARE(lcd.prompts.shown, QStringList{"Unhandled module."});
    QVERIFY(!dialog.isUsable());
    dialog.loadFromOif();
    QVERIFY(!dialog.saveToOif());
    // the queued close ends the run at once
    QTimer guard;
    guard.setSingleShot(true);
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
    QCOMPARE(int(lcd.module->getCollection()), 1);
    QCOMPARE(lcd.module->getScreenParam()->getBgColor(), themes.background(themes.nameAt(3)));
}

void TestOhovizDialog::colourCollectionStoredOnlyWithTheRest()
{
    LcdFixture lcd(QBaseModuleDefs::TypeOjemvot02, QVersionNumber(12, 0));
    QVERIFY(lcd.f.addModule(QBaseModuleDefs::ModuleType(35), 3, QVersionNumber(1)));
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
    QCOMPARE(int(lcd.module->getCollection()), 0);
    QCOMPARE(lcd.module->getColorTheme(), QString());
}

void TestOhovizDialog::colourModeQuestion()
{
    LcdFixture lcd(QBaseModuleDefs::TypeOjemvot02, QVersionNumber(12, 0));
    OpenEditor<OjemvotDialog> editor(lcd, lcd.output(0));
    editor.grid()->tiles().at(1)->setImageOnId(77);
    editor.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor.dialog));
    auto *types = editor.w<QComboBox>("m_cbTileTypes");

    // No: the selector goes back to what the grid shows
    lcd.prompts.answer = QMessageBox::No;
    choose(types, "Custom");
    QCOMPARE(lcd.prompts.shown.size(), 1);
    QCOMPARE(types->currentText(), QStringLiteral("Flat"));
    QVERIFY(editor.grid()->isFlatImages());
    QCOMPARE(editor.grid()->tiles().at(1)->imageOnId(), 77u);

    lcd.prompts.answer = QMessageBox::Yes;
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
    ParamFormPrompts::install(nullptr);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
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

QTEST_MAIN(TestOhovizDialog)
#include "tst_ohovizdialog.moc"
