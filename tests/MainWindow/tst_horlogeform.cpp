/*
 * Opens horloge_form on clock objects built in memory, changes its widgets by object name as an
 * installer would, and reads the clock back after a button is pressed. The form takes a pointer to
 * the clock and writes through it on OK, so each clock is declared before its form and outlives
 * it. The current time is fixed around each test, because the date check depends on the year it
 * falls in. Tests that ask for real visibility or painting show the form first; the others work on
 * a form that stays hidden.
 */
#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QtTest>

#include "IoObj/myhorlastroobj.h"
#include "IoObj/qhorlobj.h"
#include "Tools/qsun.h"
#include "horlogeform.h"
#include "logcapture.h"
#include "ovclock.h"
#include "retyped.h"

namespace {

const QTimeZone kBrussels("Europe/Brussels");

// T has to be the widget's class or a base of it, and the name has to exist in the form: callers
// use the result at once, without a null check. The warning tells which name was not found.
template <typename T>
T *child(QObject &form, const char *name)
{
    // findChild searches the whole tree below the form, so widgets nested in group boxes are found
    // without naming their parents.
    T *widget = form.findChild<T *>(QLatin1String(name));
    if (!widget)
        qWarning() << "no widget" << name;
    return widget;
}

// click() runs directly connected slots before it returns, so the form's result and the clock can
// be read on the next line. On a disabled button click() does nothing: an OK greyed out by the
// date check would leave the clock as it was.
void press(horloge_form &form, QDialogButtonBox::StandardButton which)
{
    child<QDialogButtonBox>(form, "buttonBox")->button(which)->click();
}

// The state of the OK button is how the form tells its verdict on the date, so the date tests read
// it here instead of pressing it.
bool okEnabled(horloge_form &form)
{
    return child<QDialogButtonBox>(form, "buttonBox")->button(QDialogButtonBox::Ok)->isEnabled();
}

} // namespace

class TestHorlogeForm : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before each test function and each data row. 2026 is not a leap year, and
    // the row "29 Feb, this year" of dateCheck rests on that.
    void init() { OvClock::setFixed(QDateTime(QDate(2026, 12, 17), QTime(10, 0), kBrussels)); }
    // Runs after a failed test too, so the time fixed by init is not carried past the test that
    // needed it.
    void cleanup() { OvClock::setFixed(QDateTime()); }
    void emptyDayMaskShownEveryDay();
    void everyDaysBox();
    // QtTest pairs the slots by name: X_data fills the table, then X runs once for each row.
    void dayMaskKeepsItsTopBit_data();
    void dayMaskKeepsItsTopBit();
    void dateCheck_data();
    void dateCheck();
    void dateFilterStored_data();
    void dateFilterStored();
    void filterBeyondItsEditIsKept_data();
    void filterBeyondItsEditIsKept();
    void groupsByKind();
    void astronomicalShift_data();
    void astronomicalShift();
    void shiftBeyondTheEditPaintedAsKept_data();
    void shiftBeyondTheEditPaintedAsKept();
    void citySummary_data();
    void citySummary();
    void systemClockLocked();
    void noClock();
};

// A clock without days fires every day: it opens so, but the clock is
// written on Ok only.
void TestHorlogeForm::emptyDayMaskShownEveryDay()
{
    QHorlObj clock(QHorlObj::KindClock);
    clock.setDaysOfWeek(0);
    {
        // The block ends this form before the second one opens on the same clock.
        horloge_form form(nullptr, &clock, QString(), QTimeZone());
        for (const char *name : {"checkBox_1", "checkBox_2", "checkBox_3", "checkBox_4", "checkBox_5", "checkBox_6",
                                 "checkBox_7", "checkBox_8"})
            QVERIFY2(child<QCheckBox>(form, name)->isChecked(), name);
        // All eight boxes are checked by now, yet Cancel must not carry that into the clock: the
        // mask is still 0 below.
        press(form, QDialogButtonBox::Cancel);
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }
    QCOMPARE(int(clock.getDaysOfWeek()), 0);
    horloge_form form(nullptr, &clock, QString(), QTimeZone());
    press(form, QDialogButtonBox::Ok);
    // Nothing was edited in this second form; OK alone turns 0 into 0x7F, the seven day bits.
    QCOMPARE(int(clock.getDaysOfWeek()), 0x7F);
}

void TestHorlogeForm::everyDaysBox()
{
    QHorlObj clock(QHorlObj::KindClock);
    clock.setDaysOfWeek(0x7F);
    horloge_form form(nullptr, &clock, QString(), QTimeZone());
    auto *every = child<QCheckBox>(form, "checkBox_8");
    auto *wednesday = child<QCheckBox>(form, "checkBox_3");
    // Unchecking one day also unchecks checkBox_8, but that must not run on into the other six
    // days, although unchecking checkBox_8 directly clears them all, as the second half shows.
    wednesday->setChecked(false);
    QVERIFY(!every->isChecked());
    for (const char *name : {"checkBox_1", "checkBox_2", "checkBox_4", "checkBox_5", "checkBox_6", "checkBox_7"})
        QVERIFY2(child<QCheckBox>(form, name)->isChecked(), name);
    wednesday->setChecked(true);
    // All seven days are set again, but checkBox_8 does not come back by itself. The 0x7F saved
    // below therefore comes from the day boxes, not from checkBox_8.
    QVERIFY(!every->isChecked());
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(int(clock.getDaysOfWeek()), 0x7F);

    QHorlObj weekend(QHorlObj::KindClock);
    weekend.setDaysOfWeek(0x41); // Sunday and Saturday
    // 0x41 has bits 0 and 6 set, which show as checkBox_7 and checkBox_6; checkBox_1 is a day that
    // is not in the mask.
    horloge_form second(nullptr, &weekend, QString(), QTimeZone());
    QVERIFY(!child<QCheckBox>(second, "checkBox_8")->isChecked());
    QVERIFY(child<QCheckBox>(second, "checkBox_7")->isChecked());
    QVERIFY(child<QCheckBox>(second, "checkBox_6")->isChecked());
    QVERIFY(!child<QCheckBox>(second, "checkBox_1")->isChecked());
    // Checking and then unchecking checkBox_8 leaves no day, not even the stored weekend. OK then
    // writes 0: a mask emptied by hand is kept empty, unlike one that was already empty when the
    // form opened.
    child<QCheckBox>(second, "checkBox_8")->setChecked(true);
    child<QCheckBox>(second, "checkBox_8")->setChecked(false);
    press(second, QDialogButtonBox::Ok);
    QCOMPARE(int(weekend.getDaysOfWeek()), 0);
}

void TestHorlogeForm::dayMaskKeepsItsTopBit_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QByteArray>("unchecked");
    QTest::addColumn<int>("saved");
    // True when the form must open with its note about writing every day.
    QTest::addColumn<bool>("said");
    // 0xC1 is bit 7 plus the weekend, 0x41. The low seven bits are neither empty nor full, so
    // there is no note and the byte comes back whole.
    QTest::newRow("weekend, untouched") << 0xC1 << QByteArray() << 0xC1 << false;
    // Wednesday is bit 3, worth 0x08: 0xFF without it is 0xF7, with bit 7 still set.
    QTest::newRow("every day, Wednesday unchecked") << 0xFF << QByteArray("checkBox_3") << 0xF7 << false;
    // Without bit 7 the mask is 0, so all days are shown; OK writes 0x7F and keeps 0x80, which
    // gives 0xFF.
    QTest::newRow("no day, shown every day") << 0x80 << QByteArray() << 0xFF << true;
    QTest::newRow("nothing set, shown every day") << 0x00 << QByteArray() << 0x7F << true;
}

// Bit 7 of the day byte is no day: the boxes show bits 0 to 6 and OK writes
// those only. A clock with no day opens saying that OK writes every day.
void TestHorlogeForm::dayMaskKeepsItsTopBit()
{
    QFETCH(int, stored);
    QFETCH(QByteArray, unchecked);
    QFETCH(int, saved);
    QFETCH(bool, said);
    QHorlObj clock(QHorlObj::KindClock);
    clock.setDaysOfWeek(quint8(stored));
    horloge_form form(nullptr, &clock, QString(), QTimeZone());
    // checkBox_8 is checked for an empty mask as well as for a full one, and bit 7 must not count:
    // 0x80 gives 0 here and is shown as every day.
    const int days = stored & 0x7F;
    QCOMPARE(child<QCheckBox>(form, "checkBox_8")->isChecked(), days == 0 || days == 0x7F);
    const auto *notes = form.findChild<QLabel *>(QStringLiteral("lblOpeningNotes"));
    // A form without the label counts as saying nothing. isVisibleTo asks whether the label would
    // show along with the form; isVisible would be false here, as the form is never shown.
    QCOMPARE(notes && notes->isVisibleTo(&form), said);
    if (said)
        QVERIFY2(notes->text().contains(QStringLiteral("OK writes every day")), qPrintable(notes->text()));
    if (!unchecked.isEmpty())
        child<QCheckBox>(form, unchecked.constData())->setChecked(false);
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(int(clock.getDaysOfWeek()), saved);
}

void TestHorlogeForm::dateCheck_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year"); // 0: the year box unchecked, today's year shown
    QTest::addColumn<bool>("valid");
    QTest::newRow("29 Feb, this year (2026)") << 29 << 2 << 0 << false;
    // The year byte counts from 2000: 24 is 2024, a leap year, while 23 in the next row is not.
    QTest::newRow("29 Feb 2024") << 29 << 2 << 24 << true;
    QTest::newRow("29 Feb 2023") << 29 << 2 << 23 << false;
    QTest::newRow("30 Feb") << 30 << 2 << 24 << false;
    QTest::newRow("31 Apr") << 31 << 4 << 0 << false;
    QTest::newRow("31 Dec") << 31 << 12 << 0 << true;
}

void TestHorlogeForm::dateCheck()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(bool, valid);
    QHorlObj clock(QHorlObj::KindClock);
    clock.setDay(quint8(day));
    clock.setMonth(quint8(month));
    clock.setYear(quint8(year));
    horloge_form form(nullptr, &clock, QString(), QTimeZone());
    // The check has to run on opening, from the stored values alone, since no widget was touched
    // yet.
    QCOMPARE(okEnabled(form), valid);
    const QString style = child<QDateEdit>(form, "dateEditDay")->styleSheet();
    QCOMPARE(style.isEmpty(), valid);
    // Day and year edits carry the same colour, because the fault lies in the combination and not
    // in one field.
    QCOMPARE(child<QDateEdit>(form, "dateEditYear")->styleSheet(), style);
    if (!valid) {
        QCOMPARE(style, QStringLiteral("QDateEdit {background-color:#FFA07A;}"));
        // back to a day that exists
        child<QDateEdit>(form, "dateEditDay")->setDate(QDate(2026, 1, 28));
        // Day 28 exists in every month, so the stored month and year can stay and the colour still
        // has to go from the edits.
        QVERIFY(okEnabled(form));
        QVERIFY(child<QDateEdit>(form, "dateEditMonth")->styleSheet().isEmpty());
    }
}

void TestHorlogeForm::dateFilterStored_data()
{
    QTest::addColumn<int>("shownYear");
    QTest::addColumn<bool>("yearChecked");
    QTest::addColumn<int>("storedYear");
    QTest::newRow("2001") << 2001 << true << 1;
    QTest::newRow("2099") << 2099 << true << 99;
    // 0 in the year byte means no year filter, so 2000, which would give 0, cannot be told from
    // none. 2100 would give 100, beyond the two digits, and ends as 0 too.
    QTest::newRow("2000 stored as none") << 2000 << true << 0;
    QTest::newRow("2100 stored as none") << 2100 << true << 0;
    // The edit still holds 2030, but the unchecked box decides: 0 is stored.
    QTest::newRow("unchecked") << 2030 << false << 0;
}

void TestHorlogeForm::dateFilterStored()
{
    QFETCH(int, shownYear);
    QFETCH(bool, yearChecked);
    QFETCH(int, storedYear);
    QHorlObj clock(QHorlObj::KindClock);
    horloge_form form(nullptr, &clock, QString(), QTimeZone());
    // A new clock has no day filter; its edit is enabled only through the check box.
    QVERIFY(!child<QDateEdit>(form, "dateEditDay")->isEnabled());
    child<QCheckBox>(form, "checkBoxDay")->setChecked(true);
    QVERIFY(child<QDateEdit>(form, "dateEditDay")->isEnabled());
    // Each date edit supplies one part of the filter: 15 is taken from here, while the January of
    // this date is dropped in favour of the March set in the month edit.
    child<QDateEdit>(form, "dateEditDay")->setDate(QDate(2026, 1, 15));
    child<QCheckBox>(form, "checkBoxMonth")->setChecked(true);
    child<QDateEdit>(form, "dateEditMonth")->setDate(QDate(2026, 3, 1));
    child<QCheckBox>(form, "checkBoxYear")->setChecked(yearChecked);
    child<QDateEdit>(form, "dateEditYear")->setDate(QDate(shownYear, 1, 1));
    child<QTimeEdit>(form, "timeEditClock")->setTime(QTime(7, 30));
    child<QLineEdit>(form, "lineEditName")->setText(QStringLiteral("Morning"));
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(int(clock.getDay()), 15);
    QCOMPARE(int(clock.getMonth()), 3);
    QCOMPARE(int(clock.getYear()), storedYear);
    QCOMPARE(clock.getTime(false), QTime(7, 30));
    QCOMPARE(clock.getName(), QStringLiteral("Morning"));
}

void TestHorlogeForm::filterBeyondItsEditIsKept_data()
{
    QTest::addColumn<QByteArray>("stored"); // day, month, year byte
    QTest::addColumn<QByteArray>("edited"); // the date edit the installer changes, if any
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QByteArray>("painted"); // the date edits shown as kept, first letters
    // The bytes are day 101, month 3 and year 26. None of the bytes in this table is 0, which
    // would end the QByteArray built from the literal.
    QTest::newRow("day 101, untouched") << QByteArray("\x65\x03\x1a") << QByteArray() << QByteArray("\x65\x03\x1a")
                                        << QByteArray("d");
    QTest::newRow("month 128, year 255, untouched")
        << QByteArray("\x05\x80\xff") << QByteArray() << QByteArray("\x05\x80\xff") << QByteArray("my");
    QTest::newRow("day 101, its edit changed")
        << QByteArray("\x65\x03\x1a") << QByteArray("dateEditDay") << QByteArray("\x0f\x03\x1a") << QByteArray();
    // Editing the month gives 4 but leaves the day at 101: the kept state belongs to each filter
    // on its own.
    QTest::newRow("day 101, the month changed")
        << QByteArray("\x65\x03\x1a") << QByteArray("dateEditMonth") << QByteArray("\x65\x04\x1a") << QByteArray("d");
}

// A stored day, month or year its date edit cannot show (a day beyond 31, a
// month beyond 12, a year beyond 2099) is painted as kept and stays through
// OK until the installer edits that filter.
void TestHorlogeForm::filterBeyondItsEditIsKept()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, edited);
    QFETCH(QByteArray, saved);
    QFETCH(QByteArray, painted);
    QHorlObj clock(QHorlObj::KindClock);
    // at() returns a char, which may be signed; the cast brings 0x80 and 0xFF back as 128 and 255.
    clock.setDay(quint8(stored.at(0)));
    clock.setMonth(quint8(stored.at(1)));
    clock.setYear(quint8(stored.at(2)));
    horloge_form form(nullptr, &clock, QString(), QTimeZone());
    if (edited == "dateEditDay")
        child<QDateEdit>(form, "dateEditDay")->setDate(QDate(2026, 1, 15));
    else if (edited == "dateEditMonth")
        child<QDateEdit>(form, "dateEditMonth")->setDate(QDate(2026, 4, 1));
    for (const char *name : {"dateEditDay", "dateEditMonth", "dateEditYear"}) {
        // Index 8 is the first letter after "dateEdit": D, M or Y.
        const bool kept = painted.contains(name[8] == 'D' ? 'd' : name[8] == 'M' ? 'm' : 'y');
        QCOMPARE(child<QDateEdit>(form, name)->styleSheet().contains(QLatin1String("#FFE4B5")), kept);
    }
    // A kept value is no date error: a day of 101 must not block OK, unlike 30 Feb in dateCheck.
    QVERIFY(okEnabled(form));
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(QByteArray() + char(clock.getDay()) + char(clock.getMonth()) + char(clock.getYear()), saved);
}

void TestHorlogeForm::groupsByKind()
{
    QHorlObj startup(QHorlObj::KindStartup);
    horloge_form form(nullptr, &startup, QString(), QTimeZone());
    // isVisible is true only once the window itself is shown, so the checks on visible groups need
    // this.
    form.show();
    QVERIFY(child<QGroupBox>(form, "groupBoxStartupInfo")->isVisible());
    QVERIFY(child<QLabel>(form, "label")->text().startsWith(QStringLiteral("'Startup clock' is running")));
    for (const char *name : {"groupBoxClockTime", "groupBoxClockAstro", "groupBoxClockWeekDay", "groupBoxClockDate"})
        QVERIFY2(!child<QGroupBox>(form, name)->isVisible(), name);

    QHorlObj classic(QHorlObj::KindClock);
    horloge_form classicForm(nullptr, &classic, QString(), QTimeZone());
    classicForm.show();
    QVERIFY(child<QGroupBox>(classicForm, "groupBoxClockTime")->isVisible());
    QVERIFY(!child<QGroupBox>(classicForm, "groupBoxClockAstro")->isVisible());
    QVERIFY(!child<QGroupBox>(classicForm, "groupBoxStartupInfo")->isVisible());
}

void TestHorlogeForm::astronomicalShift_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("checked"); // the radio button shown checked, empty: none
    QTest::addColumn<QTime>("shown");
    QTest::addColumn<QTime>("typed");     // invalid: left as shown; the time shown: typed again
    QTest::addColumn<bool>("clickAnticipate");
    QTest::addColumn<int>("storedOffset");
    QTest::addColumn<bool>("storedBefore");
    QTest::newRow("none chosen") << 0 << false << QString() << QTime(0, 0) << QTime() << false << 0 << false;
    QTest::newRow("one hour before") << 3600 << true << "radioButtonAvance" << QTime(1, 0) << QTime() << false << 3600
                                     << true;
    QTest::newRow("ten minutes after") << 600 << false << "radioButtonRetard" << QTime(0, 10) << QTime() << false
                                       << 600 << false;
    // The clock has no direction yet, so the row also clicks one; 8 hours are 28800 s.
    QTest::newRow("set to eight hours before") << 0 << false << QString() << QTime(0, 0) << QTime(8, 0) << true
                                               << 28800 << true;
    // a record carries up to 32767 s; beyond 8 hours the edit shows its
    // maximum, and the stored shift stays unless the installer edits it
    QTest::newRow("30000 s, untouched") << 30000 << false << "radioButtonRetard" << QTime(8, 0) << QTime() << false
                                        << 30000 << false;
    QTest::newRow("32767 s before, untouched") << 32767 << true << "radioButtonAvance" << QTime(8, 0) << QTime()
                                               << false << 32767 << true;
    // 30000 s is 08:20:00, shown as 08:00. Choosing the other direction changes only the
    // direction; the offset must not fall to 28800.
    QTest::newRow("30000 s, anticipate chosen") << 30000 << false << "radioButtonRetard" << QTime(8, 0) << QTime()
                                                << true << 30000 << true;
    QTest::newRow("30000 s, set to one hour") << 30000 << false << "radioButtonRetard" << QTime(8, 0) << QTime(1, 0)
                                              << false << 3600 << false;
    // Typing the 08:00 already shown counts as an edit, so 28800 replaces 30000.
    QTest::newRow("30000 s, retyped as shown") << 30000 << true << "radioButtonAvance" << QTime(8, 0) << QTime(8, 0)
                                               << false << 28800 << true;
}

void TestHorlogeForm::astronomicalShift()
{
    QFETCH(int, offset);
    QFETCH(bool, before);
    QFETCH(QString, checked);
    QFETCH(QTime, shown);
    QFETCH(QTime, typed);
    QFETCH(bool, clickAnticipate);
    QFETCH(int, storedOffset);
    QFETCH(bool, storedBefore);
    MyHorlAstroObj clock(QHorlObj::KindSunset, QStringLiteral("Brussels"), kBrussels, false);
    clock.setTimeOffset(quint16(offset));
    clock.setBefore(before);
    horloge_form form(nullptr, &clock, QStringLiteral("Brussels"), kBrussels);
    form.show();
    QVERIFY(!child<QGroupBox>(form, "groupBoxClockTime")->isVisible());
    QVERIFY(child<QGroupBox>(form, "groupBoxClockAstro")->isVisible());
    auto *anticipate = child<QRadioButton>(form, "radioButtonAvance");
    auto *delay = child<QRadioButton>(form, "radioButtonRetard");
    // With an empty name both comparisons expect false: neither button is checked for a shift of
    // 0.
    QCOMPARE(anticipate->isChecked(), checked == QLatin1String("radioButtonAvance"));
    QCOMPARE(delay->isChecked(), checked == QLatin1String("radioButtonRetard"));
    auto *edit = child<QTimeEdit>(form, "timeEditSunOffset");
    QCOMPARE(edit->time(), shown);
    // setTime with the time already shown changes nothing and emits no signal, so the form could
    // not notice it; the same time has to be typed into the edit.
    if (typed.isValid() && typed == shown)
        QVERIFY(retype(edit));
    else if (typed.isValid())
        edit->setTime(typed);
    if (clickAnticipate)
        anticipate->click();
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(int(clock.getTimeOffset()), storedOffset);
    QCOMPARE(clock.isBefore(), storedBefore);
}

void TestHorlogeForm::shiftBeyondTheEditPaintedAsKept_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("kept"); // the tool tip's stored value, empty: not painted
    // 28800 s is exactly the edit's maximum, so what is shown is the stored value and nothing is
    // painted.
    QTest::newRow("8 hours") << 28800 << QString();
    QTest::newRow("a second beyond 8 hours") << 28801 << "08:00:01";
    // 9 hours are 32400 s; the remaining 367 s are 6 minutes and 7 seconds.
    QTest::newRow("32767 s") << 32767 << "09:06:07";
}

// A shift beyond the edit's 8 hours shows as 08:00:00, painted as the kept
// value it is until the installer types in the edit.
void TestHorlogeForm::shiftBeyondTheEditPaintedAsKept()
{
    QFETCH(int, offset);
    QFETCH(QString, kept);
    MyHorlAstroObj clock(QHorlObj::KindSunrise, QStringLiteral("Brussels"), kBrussels, false);
    clock.setTimeOffset(quint16(offset));
    horloge_form form(nullptr, &clock, QStringLiteral("Brussels"), kBrussels);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *edit = child<QTimeEdit>(form, "timeEditSunOffset");
    // Holds in all rows, 28800 included: the time shown does not tell a kept value from a real 8
    // hours, only the paint and the tool tip do.
    QCOMPARE(edit->time(), QTime(8, 0));
    QCOMPARE(paintedAsKept(edit), !kept.isEmpty());
    QCOMPARE(edit->toolTip(), kept.isEmpty() ? QString() : Untouched::keptToolTip(kept));
    QVERIFY(retype(edit));
    QVERIFY(!paintedAsKept(edit));
    QCOMPARE(edit->toolTip(), QString());
}

void TestHorlogeForm::citySummary_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("shown");
    // The form uses the city it is given only together with a valid time zone; if either is
    // missing, Brussels is shown, the city this clock was built with.
    QTest::newRow("no city") << QString() << QByteArray("Europe/Paris") << "Brussels";
    QTest::newRow("no time zone") << QStringLiteral("Paris") << QByteArray() << "Brussels";
    QTest::newRow("Paris") << QStringLiteral("Paris") << QByteArray("Europe/Paris") << "Paris";
}

void TestHorlogeForm::citySummary()
{
    QFETCH(QString, city);
    QFETCH(QByteArray, zone);
    QFETCH(QString, shown);
    const QTimeZone timeZone = zone.isEmpty() ? QTimeZone() : QTimeZone(zone);
    MyHorlAstroObj clock(QHorlObj::KindSunrise, QStringLiteral("Brussels"), kBrussels, false);
    horloge_form form(nullptr, &clock, city, timeZone);
    // The expected text comes from QSun itself, so the test checks which city the form picks and
    // not the wording.
    const QString expected =
        QSun(shown, QTimeZone(shown == QLatin1String("Paris") ? "Europe/Paris" : "Europe/Brussels")).getCityFullResume();
    // Two empty texts would compare equal and prove nothing.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(child<QLabel>(form, "label")->text(), expected);
}

// A system clock can be looked at, not edited; Ok writes it back unchanged.
void TestHorlogeForm::systemClockLocked()
{
    MyHorlAstroObj clock(QHorlObj::KindSunrise, QStringLiteral("Brussels"), kBrussels, true);
    clock.setName(QStringLiteral("Sunrise"));
    // Read before the form opens, to compare with what OK writes back.
    const quint8 days = clock.getDaysOfWeek();
    horloge_form form(nullptr, &clock, QStringLiteral("Brussels"), kBrussels);
    const QString tip = QStringLiteral("This is a system clock! It can't be edited or removed!");
    for (const char *name : {"groupBoxClockAstro", "groupBoxClockWeekDay", "groupBoxClockDate"}) {
        // A disabled group box disables the widgets inside it, so checking the groups covers their
        // edits; the name edit is checked separately below.
        QVERIFY2(!child<QGroupBox>(form, name)->isEnabled(), name);
        QCOMPARE(child<QGroupBox>(form, name)->toolTip(), tip);
    }
    QVERIFY(!child<QLineEdit>(form, "lineEditName")->isEnabled());
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(clock.getName(), QStringLiteral("Sunrise"));
    QCOMPARE(clock.getDaysOfWeek(), days);
}

void TestHorlogeForm::noClock()
{
    // Has to exist before the form, whose constructor logs the message.
    LogCapture log;
    horloge_form form(nullptr, nullptr, QString(), QTimeZone());
    QVERIFY(log.messages(QtCriticalMsg).join(QLatin1Char(' ')).contains(QStringLiteral("myHorloge == NULL")));
    // A new QDialog already has the result 0, which equals Rejected; without another value here
    // the last check would pass even if the form never closed.
    form.setResult(-1);
    form.show();
    // The form closes itself through the event loop, after show() has returned, so the result is
    // polled.
    QTRY_COMPARE(form.result(), int(QDialog::Rejected));
}

// Supplies main with a QApplication, which widgets need. The moc file is included after it because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestHorlogeForm)
#include "tst_horlogeform.moc"
