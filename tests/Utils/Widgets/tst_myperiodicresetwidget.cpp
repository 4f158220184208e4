/*
 * Tests several small widgets and one value class, each built on its own and read back through its
 * child widgets or getters. The periodic reset tests feed a parameter in, work the controls and
 * compare what getParam() returns. The others cover the bands and texts of a scale preview,
 * zooming in a text edit, how light driver items are compared and filled, and the layout of two
 * generated row forms. Tests that depend on visibility, painting or mouse position show their
 * widget and wait until it is exposed.
 */
#include <QtTest>

#include "IoObj/myxwio.h"
#include "oiftestaccess.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

#include "Widgets/mylightdriveritem.h"
#include "Widgets/myperiodicresetwidget.h"
#include "Widgets/myplaintextedit.h"
#include "Widgets/myscalerangepreview.h"
#include "ui_mydoorstationmanageritemform.h"
#include "ui_mydoorstationscanitemform.h"

namespace {

// Builds the parameter a test starts from. The granularity comes before the value here, the other
// way round from setPeriod().
MyParamPeriodicReset reset(bool enabled, MyParamPeriodicReset::Granularity g, quint8 value, QTime time)
{
    MyParamPeriodicReset p;
    p.setEnabled(enabled);
    p.setPeriod(value, g);
    p.setTime(time);
    return p;
}

// getPeriod() returns the value and writes the granularity through its pointer; the tests pass
// nullptr when they want the value alone. Starting from Undefined makes a call that wrote nothing
// show up.
MyParamPeriodicReset::Granularity granularityOf(const MyParamPeriodicReset &p)
{
    MyParamPeriodicReset::Granularity g = MyParamPeriodicReset::Undefined;
    p.getPeriod(&g);
    return g;
}

// Delivers one wheel event before returning, so the caller can check the effect at once. The delta
// is in eighths of a degree: 120 is 15 degrees, one notch of a common mouse wheel.
void wheel(QWidget *w, Qt::KeyboardModifiers mods, int delta)
{
    const QPoint pos = w->rect().center();
    QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestMyPeriodicResetWidget : public QObject {
    Q_OBJECT
private slots:
    void undefinedOpensOnHours();
    void enabledWidgetsFollowGranularity();
    void uncheckingTouchesOnlyTheFlag();
    void valueRangeIgnoresGranularity();

    void scaleBands();
    void scaleValueTexts_data();
    void scaleValueTexts();
    void zoomKeepsReadOnlyState_data();
    void zoomKeepsReadOnlyState();
    void ctrlZeroRestoresStartSize();

    void lightDriverItem();
    void doorStationRowForms();
};

// An undefined granularity is shown as Hours, and getParam() then reports Hours too, without any
// user action. Value, time and the enabled flag come through unchanged.
void TestMyPeriodicResetWidget::undefinedOpensOnHours()
{
    MyPeriodicResetWidget w(nullptr, reset(true, MyParamPeriodicReset::Undefined, 7, QTime(4, 30)));
    auto *combo = w.findChild<QComboBox *>("cbGranularity");
    QCOMPARE(combo->count(), 9);
    QCOMPARE(combo->currentText(), QStringLiteral("Hours"));
    // Index 8 is the last of the nine entries.
    QCOMPARE(combo->itemText(8), QStringLiteral("Yearly"));
    const MyParamPeriodicReset &p = w.getParam();
    QCOMPARE(granularityOf(p), MyParamPeriodicReset::Hours);
    QCOMPARE(p.getPeriod(nullptr), quint8(7));
    QCOMPARE(p.getTime(), QTime(4, 30));
    QVERIFY(p.isEnabled());
    QVERIFY(w.isChecked());
    QCOMPARE(w.title(), QStringLiteral("Periodic reset"));
}

// The granularity decides which fields can be edited: Daily needs just the time, Minutely neither
// field, Weekly both. The fields are found by object name, so renaming them in the form breaks
// this test.
void TestMyPeriodicResetWidget::enabledWidgetsFollowGranularity()
{
    MyPeriodicResetWidget w(nullptr, reset(true, MyParamPeriodicReset::Daily, 1, QTime(2, 0)));
    auto *combo = w.findChild<QComboBox *>("cbGranularity");
    auto *value = w.findChild<QSpinBox *>("sbValue");
    auto *time = w.findChild<QTimeEdit *>("timeEdit");
    QCOMPARE(combo->currentText(), QStringLiteral("Daily"));
    QVERIFY(!value->isEnabled());
    QVERIFY(time->isEnabled());
    combo->setCurrentText("Minutely");
    QVERIFY(!value->isEnabled());
    QVERIFY(!time->isEnabled());
    combo->setCurrentText("Weekly");
    QVERIFY(value->isEnabled());
    QVERIFY(time->isEnabled());
    QCOMPARE(granularityOf(w.getParam()), MyParamPeriodicReset::Weekly);
    // Edits reach the parameter without a separate save step: getParam() is read straight after
    // the two setters.
    time->setTime(QTime(23, 15));
    value->setValue(3);
    QCOMPARE(w.getParam().getTime(), QTime(23, 15));
    QCOMPARE(w.getParam().getPeriod(nullptr), quint8(3));
}

void TestMyPeriodicResetWidget::uncheckingTouchesOnlyTheFlag()
{
    MyPeriodicResetWidget w(nullptr, reset(true, MyParamPeriodicReset::Monthly, 2, QTime(1, 0)));
    // The check box position is computed from the widget's geometry, so size and exposure have to
    // be settled before the click.
    w.resize(492, 372);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A click on the title's check box, as the user does it.
    QStyleOptionGroupBox opt;
    // QGroupBox fills its own style option in a protected method, so the test builds an equal one
    // by hand. Title, sub-controls and state have to match the real box, as the style works out
    // the check box rectangle from them.
    opt.initFrom(&w);
    opt.subControls = QStyle::SC_All;
    opt.features = QStyleOptionFrame::None;
    opt.text = w.title();
    opt.state |= QStyle::State_On;
    const QRect box = w.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxCheckBox, &w);
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, box.center());
    QVERIFY(!w.isChecked());
    QVERIFY(!w.getParam().isEnabled());
    // Switching the reset off keeps its settings, so switching it on again can bring back the same
    // period and time.
    QCOMPARE(granularityOf(w.getParam()), MyParamPeriodicReset::Monthly);
    QCOMPARE(w.getParam().getPeriod(nullptr), quint8(2));
    QCOMPARE(w.getParam().getTime(), QTime(1, 0));
}

// The spin box spans the full quint8 range, 0 to 255, for Weekly too. A stored 200 therefore
// survives opening the widget; a tighter maximum would clamp it and change the parameter unasked.
void TestMyPeriodicResetWidget::valueRangeIgnoresGranularity()
{
    MyPeriodicResetWidget w(nullptr, reset(true, MyParamPeriodicReset::Weekly, 200, QTime(1, 0)));
    auto *value = w.findChild<QSpinBox *>("sbValue");
    QCOMPARE(value->minimum(), 0);
    QCOMPARE(value->maximum(), 255);
    QCOMPARE(w.getParam().getPeriod(nullptr), quint8(200));
}

void TestMyPeriodicResetWidget::scaleBands()
{
    MyScaleRangePreview preview;
    preview.show();
    // isVisible() is true only when the parents are shown as well, so the preview itself must be
    // on screen for the checks below.
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    for (const char *name : {"lbHighVal", "lbMiddleColor", "lbPad2", "vlHigh"})
        QVERIFY2(preview.findChild<QWidget *>(name)->isVisible(), name);  // all visible before the first call
    preview.setLowValue(10.0f, 1, QString());
    // The limits are 0.0005 apart, which the preview takes as equal. Nothing can lie between them,
    // so the middle band and the upper limit's widgets go, while the low and high colours stay.
    preview.setHighValue(10.0005f, 1, QString());
    for (const char *name : {"lbHighVal", "lbMiddleColor", "lbPad2", "vlHigh"})
        QVERIFY2(!preview.findChild<QWidget *>(name)->isVisible(), name);
    QVERIFY(preview.findChild<QWidget *>("lbLowColor")->isVisible());
    QVERIFY(preview.findChild<QWidget *>("lbHighColor")->isVisible());
    // Limits of 10 and 12 leave room between them again, so hiding the band must be reversible.
    preview.setHighValue(12.0f, 1, QString());
    QVERIFY(preview.findChild<QWidget *>("lbMiddleColor")->isVisible());
    preview.setMiddleColor("orange");
    QCOMPARE(preview.findChild<QLabel *>("lbMiddleColor")->styleSheet(),
             QStringLiteral("background-color: orange;"));
    // The middle band excludes its lower limit and includes the upper one. Setting the colour
    // leaves this text alone.
    QCOMPARE(preview.findChild<QLabel *>("lbMiddleColor")->text(), QString::fromUtf8("< x ≤"));
}

void TestMyPeriodicResetWidget::scaleValueTexts_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("one decimal") << 1.26f << 1 << QString::fromUtf8("1.3°C");
    // 1.26 rounds to 1, and the decimal point goes with the decimals.
    QTest::newRow("no decimal point") << 1.26f << 0 << QString::fromUtf8("1°C");
}

void TestMyPeriodicResetWidget::scaleValueTexts()
{
    QFETCH(float, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    MyScaleRangePreview preview;
    preview.setLowValue(value, decimals, QString::fromUtf8("°C"));
    QCOMPARE(preview.findChild<QLabel *>("lbLowVal")->text(), text);
}

void TestMyPeriodicResetWidget::zoomKeepsReadOnlyState_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("read-only") << true;
    QTest::newRow("editable") << false;
}

// QPlainTextEdit zooms on Ctrl and wheel by itself only while it is read-only. The editable row
// thus checks what MyPlainTextEdit adds, and both rows check that the read-only flag comes out as
// it went in.
void TestMyPeriodicResetWidget::zoomKeepsReadOnlyState()
{
    QFETCH(bool, readOnly);
    MyPlainTextEdit edit;
    edit.setPlainText("local x = 1");
    edit.setReadOnly(readOnly);
    edit.resize(300, 200);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    const qreal before = edit.font().pointSizeF();
    // A wheel event over a scroll area arrives at its viewport, so it is sent there and not to the
    // edit.
    wheel(edit.viewport(), Qt::ControlModifier, 120);
    QVERIFY(edit.font().pointSizeF() > before);  // zoomed also while editable
    QCOMPARE(edit.isReadOnly(), readOnly);
}

void TestMyPeriodicResetWidget::ctrlZeroRestoresStartSize()
{
    MyPlainTextEdit edit;
    edit.resize(300, 200);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    const qreal start = edit.font().pointSizeF();
    // Three notches, so that undoing a single zoom step would not be enough to get back to the
    // start size.
    for (int i = 0; i < 3; ++i)
        wheel(edit.viewport(), Qt::ControlModifier, 120);
    QVERIFY(edit.font().pointSizeF() > start);
    QTest::keyClick(&edit, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(edit.font().pointSizeF(), start);
    QCOMPARE(edit.toPlainText(), QString());  // the key was not typed
    // Without Ctrl the same key must still type its character.
    QTest::keyClick(&edit, Qt::Key_0);
    QCOMPARE(edit.toPlainText(), QStringLiteral("0"));
}

void TestMyPeriodicResetWidget::lightDriverItem()
{
    const MyLightDriverItem scanned(0x00ABCDEF, 200);
    QCOMPARE(scanned.getVersion(), QVersionNumber(200));
    QCOMPARE(scanned.getNewSerial(), 0u);
    QCOMPARE(scanned.getNewVersion(), QVersionNumber(0));
    QCOMPARE(scanned.getGroups(), quint64(0));
    QVERIFY(!scanned.isAway());
    MyLightDriverItem named(0x00ABCDEF, 3);
    named.setName("Hall");
    // Items are equal when their serials are: version 3 against 200 and the added name make no
    // difference.
    QVERIFY(named == scanned);
    QList<MyLightDriverItem> list{MyLightDriverItem(1, 1), named};
    // indexOf() compares with the same operator, so a freshly scanned item finds its named entry
    // in the list, here at index 1 behind serial 1.
    QCOMPARE(list.indexOf(scanned), 1);
    named.setSerial(2);
    QVERIFY(named != scanned);

    // from an output of the installation, away when its driver is
    LocalIo<MyXwIo> ioHeld(nullptr, 0);
    MyXwIo &io = *ioHeld;
    io.setSerial(0x00123456);
    io.setVersion(QVersionNumber(14));
    io.setName(QStringLiteral("Kitchen spots"));
    // Sets bits 0 and 15, so a mask cut to its low byte would be noticed.
    io.setGroupMask(0x8001);
    io.setAway(true);
    const MyLightDriverItem held(&io);
    QCOMPARE(held.getSerial(), 0x00123456u);
    QCOMPARE(held.getVersion(), QVersionNumber(14));
    QCOMPARE(held.getName(), QStringLiteral("Kitchen spots"));
    QCOMPARE(held.getGroups(), quint64(0x8001));
    QVERIFY(held.isAway());
    // The new serial and version start at 0 here as well; they are not filled from the output's
    // present ones.
    QCOMPARE(held.getNewSerial(), 0u);
    QCOMPARE(held.getNewVersion(), QVersionNumber(0));
}

// Pins the parts of the two forms that can shift unnoticed when they are edited: row size, texts,
// and the order and stretch of the layout entries.
void TestMyPeriodicResetWidget::doorStationRowForms()
{
    QWidget scanRow;
    Ui::MyDoorStationScanItemForm scan;
    scan.setupUi(&scanRow);
    QCOMPARE(scanRow.size(), QSize(700, 45));
    QCOMPARE(scan.labelIp->text(), QStringLiteral("IP address"));
    QCOMPARE(scan.pushButtonAdd->text(), QStringLiteral("Add"));
    QCOMPARE(scan.horizontalLayout->indexOf(scan.labelHostName), 4);
    // Entry 4, the host name, takes the spare width of the row, and its neighbour at 5 takes none.
    QCOMPARE(scan.horizontalLayout->stretch(4), 1);
    QCOMPARE(scan.horizontalLayout->stretch(5), 0);

    QWidget managerRow;
    Ui::MyDoorStationManagerItemForm manager;
    manager.setupUi(&managerRow);
    QCOMPARE(managerRow.size(), QSize(700, 41));
    QCOMPARE(manager.labelIP->alignment(), Qt::AlignCenter);
    QCOMPARE(manager.labelName->text(), QStringLiteral("Name"));
    QCOMPARE(manager.horizontalLayout->indexOf(manager.pushButtonRemove), 6);
    QCOMPARE(manager.horizontalLayout->stretch(4), 1);
    QCOMPARE(managerRow.windowTitle(), QStringLiteral("Form"));
}

QTEST_MAIN(TestMyPeriodicResetWidget)
#include "tst_myperiodicresetwidget.moc"
