#include "horlogeform.h"
#include "ui_horlogeform.h"

#include <QDebug>
#include <QPushButton>

#include "IoObj/myhorlastroobj.h"
#include "IoObj/qhorlobj.h"
#include "Tools/qsun.h"
#include "Widgets/openingnotes.h"
#include "ovclock.h"

namespace {

constexpr int kMaxShift = 28800; // 8 hours, in seconds
// the filters the date edits show: a day of the month, a month, a year of
// 2000 to 2099
constexpr quint8 kMaxDay = 31;
constexpr quint8 kMaxMonth = 12;
constexpr quint8 kMaxYearByte = 99;
const char *const kBadDateStyle = "QDateEdit {background-color:#FFA07A;}";

bool isAstronomical(quint8 kind)
{
    return kind == QHorlObj::KindSunrise || kind == QHorlObj::KindSunset;
}

} // namespace

horloge_form::horloge_form(QWidget *parent, QHorlObj *clock, const QString &city, const QTimeZone &timeZone)
    : QDialog(parent), m_clock(clock)
{
    if (!m_clock) {
        qCritical() << "[ERRO]" << "myHorloge == NULL";
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    ui = new Ui::horloge_form;
    ui->setupUi(this);
    m_settingEveryDay = false;
    const quint8 kind = m_clock->getOvTable();
    if (isAstronomical(kind)) {
        if (!setUpAstronomical(city, timeZone))
            return;
    } else if (kind == QHorlObj::KindStartup) {
        ui->groupBoxClockTime->hide();
        ui->groupBoxClockAstro->hide();
        ui->groupBoxClockWeekDay->hide();
        ui->groupBoxClockDate->hide();
        ui->groupBoxStartupInfo->show();
    } else {
        ui->groupBoxClockTime->show();
        ui->groupBoxClockAstro->hide();
        ui->groupBoxStartupInfo->hide();
    }
    ui->lineEditName->setText(m_clock->getName());
    fillFilters();
    // the days shown for a clock that has none are what OK writes
    if ((m_clock->getDaysOfWeek() & QHorlObj::kEveryDay) == 0)
        OpeningNotes::show(this, ui->buttonBox,
                           {tr("Days: none in the file, a clock without a day fires every day: OK writes every "
                               "day")});
    ui->timeEditClock->setTime(m_clock->getTime(false));
    adjustSize();
    m_touched.watch(this);
}

horloge_form::~horloge_form()
{
    delete ui;
}

bool horloge_form::setUpAstronomical(const QString &city, const QTimeZone &timeZone)
{
    auto *astro = dynamic_cast<MyHorlAstroObj *>(m_clock);
    if (!astro) {
        qWarning() << "Can't cast horl into astro clk";
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return false;
    }
    ui->timeEditSunOffset->setMaximumTime(QTime(8, 0));
    const QTime shift = QTime(0, 0).addSecs(astro->getTimeOffset());
    if (astro->getTimeOffset() != 0) {
        if (astro->isBefore())
            ui->radioButtonAvance->setChecked(true);
        else
            ui->radioButtonRetard->setChecked(true);
    }
    ui->timeEditSunOffset->setTime(shift);
    // a shift beyond the edit's 8 hours is painted as kept
    m_edits.watch(ui->timeEditSunOffset, shift);
    const bool known = !city.isEmpty() && timeZone.isValid();
    const QSun sun(known ? city : QStringLiteral("Brussels"),
                   known ? timeZone : QTimeZone(QByteArrayLiteral("Europe/Brussels")));
    ui->label->setText(sun.getCityFullResume());
    ui->groupBoxClockTime->hide();
    ui->groupBoxClockAstro->show();
    ui->groupBoxStartupInfo->show();
    if (astro->isSystemClock()) {
        for (QWidget *w : {static_cast<QWidget *>(ui->groupBoxClockAstro), static_cast<QWidget *>(ui->groupBoxClockTime),
                           static_cast<QWidget *>(ui->groupBoxClockWeekDay),
                           static_cast<QWidget *>(ui->groupBoxClockDate), static_cast<QWidget *>(ui->lineEditName)})
            w->setEnabled(false);
        const QString tip = tr("This is a system clock! It can't be edited or removed!");
        ui->groupBoxClockAstro->setToolTip(tip);
        ui->groupBoxClockWeekDay->setToolTip(tip);
        ui->groupBoxClockDate->setToolTip(tip);
    }
    return true;
}

QList<QCheckBox *> horloge_form::dayBoxesByBit() const
{
    return {ui->checkBox_7, ui->checkBox_1, ui->checkBox_2, ui->checkBox_3,
            ui->checkBox_4, ui->checkBox_5, ui->checkBox_6};
}

void horloge_form::fillFilters()
{
    // A clock without any day fires every day: show it so, but leave the
    // clock itself to Ok.
    quint8 days = m_clock->getDaysOfWeek() & QHorlObj::kEveryDay;
    if (days == 0)
        days = QHorlObj::kEveryDay;
    const QList<QCheckBox *> boxes = dayBoxesByBit();
    for (int bit = 0; bit < boxes.size(); ++bit)
        boxes.at(bit)->setChecked(days & (1u << bit));
    ui->checkBox_8->setChecked((days & QHorlObj::kEveryDay) == QHorlObj::kEveryDay);

    const int year = OvClock::today().year();
    const quint8 day = m_clock->getDay();
    const quint8 month = m_clock->getMonth();
    const quint8 yearByte = m_clock->getYear();
    ui->checkBoxDay->setChecked(day != 0);
    ui->dateEditDay->setEnabled(day != 0);
    ui->dateEditDay->setDate(QDate(year, 1, day != 0 ? day : 1));
    ui->checkBoxMonth->setChecked(month != 0);
    ui->dateEditMonth->setEnabled(month != 0);
    ui->dateEditMonth->setDate(QDate(year, month != 0 ? month : 1, 1));
    ui->checkBoxYear->setChecked(yearByte != 0);
    ui->dateEditYear->setEnabled(yearByte != 0);
    ui->dateEditYear->setDate(QDate(yearByte != 0 ? 2000 + yearByte : year, 1, 1));
    m_day = {ui->checkBoxDay, ui->dateEditDay, -1};
    m_month = {ui->checkBoxMonth, ui->dateEditMonth, -1};
    m_year = {ui->checkBoxYear, ui->dateEditYear, -1};
    keepFilter(m_day, day, day <= kMaxDay);
    keepFilter(m_month, month, month <= kMaxMonth);
    keepFilter(m_year, yearByte, yearByte <= kMaxYearByte);
    checkDate();
}

void horloge_form::keepFilter(KeptFilter &filter, quint8 stored, bool shown)
{
    if (shown)
        return;
    filter.stored = stored;
    filter.edit->setToolTip(Untouched::keptToolTip(QString::number(stored)));
    const auto edited = [this, &filter] {
        if (filter.stored < 0)
            return;
        filter.stored = -1;
        filter.edit->setToolTip(QString());
        checkDate();
    };
    connect(filter.box, &QCheckBox::clicked, this, edited);
    connect(filter.edit, &QDateEdit::dateChanged, this, edited);
}

quint8 horloge_form::filterValue(const KeptFilter &filter, quint8 shown) const
{
    return filter.stored >= 0 ? quint8(filter.stored) : shown;
}

void horloge_form::on_checkBoxDay_toggled(bool checked)
{
    ui->dateEditDay->setEnabled(checked);
}

void horloge_form::on_checkBoxMonth_toggled(bool checked)
{
    ui->dateEditMonth->setEnabled(checked);
}

void horloge_form::on_checkBoxYear_toggled(bool checked)
{
    ui->dateEditYear->setEnabled(checked);
}

void horloge_form::on_checkBox_8_toggled(bool checked)
{
    if (m_settingEveryDay)
        return;
    for (QCheckBox *box : dayBoxesByBit())
        box->setChecked(checked);
}

void horloge_form::dayToggled(bool checked)
{
    if (checked || !ui->checkBox_8->isChecked())
        return;
    m_settingEveryDay = true;
    ui->checkBox_8->setChecked(false);
    m_settingEveryDay = false;
}

void horloge_form::on_checkBox_1_toggled(bool checked) { dayToggled(checked); }
void horloge_form::on_checkBox_2_toggled(bool checked) { dayToggled(checked); }
void horloge_form::on_checkBox_3_toggled(bool checked) { dayToggled(checked); }
void horloge_form::on_checkBox_4_toggled(bool checked) { dayToggled(checked); }
void horloge_form::on_checkBox_5_toggled(bool checked) { dayToggled(checked); }
void horloge_form::on_checkBox_6_toggled(bool checked) { dayToggled(checked); }
void horloge_form::on_checkBox_7_toggled(bool checked) { dayToggled(checked); }

void horloge_form::on_dateEditYear_dateChanged(const QDate &) { checkDate(); }
void horloge_form::on_dateEditMonth_dateChanged(const QDate &) { checkDate(); }
void horloge_form::on_dateEditDay_dateChanged(const QDate &) { checkDate(); }

// The three edits are combined whether their filters are on or not: a
// day 29 of February is refused in a year that is not a leap year.
void horloge_form::checkDate()
{
    const QDate date(ui->dateEditYear->date().year(), ui->dateEditMonth->date().month(),
                     ui->dateEditDay->date().day());
    const QString style = date.isValid() ? QString() : QString::fromLatin1(kBadDateStyle);
    for (const KeptFilter *filter : {&m_day, &m_month, &m_year})
        if (filter->edit)
            filter->edit->setStyleSheet(style.isEmpty() && filter->stored >= 0
                                            ? Untouched::keptStyleSheet(QStringLiteral("QDateEdit"))
                                            : style);
    if (QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(date.isValid());
}

void horloge_form::on_buttonBox_accepted()
{
    // bit 7 is no day: it goes back to the clock as it came
    quint8 days = m_clock->getDaysOfWeek() & quint8(~QHorlObj::kEveryDay);
    const QList<QCheckBox *> boxes = dayBoxesByBit();
    for (int bit = 0; bit < boxes.size(); ++bit) {
        if (boxes.at(bit)->isChecked())
            days |= quint8(1u << bit);
    }
    m_clock->setDaysOfWeek(days);
    m_clock->setDay(filterValue(m_day, ui->checkBoxDay->isChecked() ? quint8(ui->dateEditDay->date().day()) : 0));
    m_clock->setMonth(
        filterValue(m_month, ui->checkBoxMonth->isChecked() ? quint8(ui->dateEditMonth->date().month()) : 0));
    const int year = ui->dateEditYear->date().year();
    const bool storableYear = year >= 2000 && year <= 2099;
    m_clock->setYear(filterValue(m_year, ui->checkBoxYear->isChecked() && storableYear ? quint8(year - 2000) : 0));
    m_clock->setTime(m_touched.time(m_clock->getTime(false), ui->timeEditClock->time()));
    m_clock->setName(ui->lineEditName->text());
    if (isAstronomical(m_clock->getOvTable())) {
        auto *astro = dynamic_cast<MyHorlAstroObj *>(m_clock);
        if (!astro) {
            reject();
            return;
        }
        // A record carries a shift of up to 32767 s; one beyond 8 hours (the
        // tree shows it as no shift) is shown as 08:00:00 and kept while the
        // edit is untouched.
        const bool typed = m_edits.edited(ui->timeEditSunOffset);
        int shift = typed ? QTime(0, 0).secsTo(ui->timeEditSunOffset->time()) : int(astro->getTimeOffset());
        astro->setBefore(false);
        if (shift <= kMaxShift || !typed)
            astro->setBefore(ui->radioButtonAvance->isChecked());
        else
            shift = 0;
        astro->setTimeOffset(quint16(shift));
    }
    accept();
}

void horloge_form::on_buttonBox_rejected()
{
    reject();
}
