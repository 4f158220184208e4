/*
 * Lets the user choose days, target sensors and kinds of profile, then writes the two given
 * profile ids to each match. The constructor only builds the widgets and their defaults, so Cancel
 * leaves the sensors untouched. On OK, accept goes through the sensors and ticked days and leaves
 * each write to copyTo, which also signals the changes to the current sensor. The manager is
 * marked as modified only if something was written.
 */
#include "mytemperatureprofilecopydialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "IoObj/qtempio.h"
#include "myoifmanager.h"
#include "mytemperatureprofilesaver.h"
#include "mytemperatureweekmanager.h"

MyTemperatureProfileCopyDialog::MyTemperatureProfileCopyDialog(MyOifManager *oif, QTempIo *sensor,
                                                               const MyOvEnum::OneWeekOfProfile &day,
                                                               const int &heatingProfileId,
                                                               const int &coolingProfileId, QWidget *parent,
                                                               Qt::WindowFlags flags)
    : QDialog(parent, flags), m_oif(oif), m_sensor(sensor), m_heatingProfileId(heatingProfileId),
      m_coolingProfileId(coolingProfileId)
{
    auto *grid = new QGridLayout(this);
    m_days = new QListWidget(this);
    m_days->setObjectName(QStringLiteral("listDays"));
    m_days->setSpacing(2);
    m_days->setSelectionMode(QAbstractItemView::NoSelection);
    m_days->addItems(MyTemperatureWeekManager::getDayNames());
    // The first ticks follow the day shown: day 2 ticks 0 to 4, day 6 ticks 5 and 6, and day 7
    // ticks only itself.
    QList<int> ticked{0, 1, 2, 3, 4};
    if (day == 7)
        ticked = {7};
    else if (day == 5 || day == 6)
        ticked = {5, 6};
    for (int row = 0; row < m_days->count(); ++row) {
        QListWidgetItem *item = m_days->item(row);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The row number is the day number from here on: tickedDays returns rows, and copyTo uses
        // them as days. The order of the names must therefore match the day numbers.
        item->setCheckState(ticked.contains(row) ? Qt::Checked : Qt::Unchecked);
    }
    grid->addWidget(m_days, 0, 0, 2, 1);

    auto *targets = new QGroupBox(this);
    auto *targetLayout = new QVBoxLayout(targets);
    m_selectedOnly = new QRadioButton(tr("Selected sensor only"), targets);
    m_withoutProfile = new QRadioButton(tr("All sensors without profile"), targets);
    m_all = new QRadioButton(tr("All sensors"), targets);
    // Radio buttons with the same parent exclude each other, so one target choice holds at a time.
    for (QRadioButton *button : {m_selectedOnly, m_withoutProfile, m_all})
        targetLayout->addWidget(button);
    m_withoutProfile->setChecked(true);
    grid->addWidget(targets, 0, 1, 1, 2);

    auto *kinds = new QGroupBox(this);
    auto *kindLayout = new QVBoxLayout(kinds);
    m_heating = new QCheckBox(tr("Heating profile"), kinds);
    m_cooling = new QCheckBox(tr("Cooling profile"), kinds);
    m_heating->setChecked(true);
    m_cooling->setChecked(true);
    kindLayout->addWidget(m_heating);
    kindLayout->addWidget(m_cooling);
    grid->addWidget(kinds, 1, 1, 1, 2);

    auto *cancel = new QPushButton(tr("Cancel"), this);
    auto *ok = new QPushButton(tr("OK"), this);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    ok->setObjectName(QStringLiteral("pushButtonOk"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &MyTemperatureProfileCopyDialog::accept);
    grid->addWidget(cancel, 2, 1);
    grid->addWidget(ok, 2, 2);
    setFixedSize(350, 250);
    setWindowTitle(tr("Heating handle"));
}

QList<int> MyTemperatureProfileCopyDialog::tickedDays() const
{
    QList<int> days;
    for (int row = 0; row < m_days->count(); ++row)
        if (m_days->item(row)->checkState() == Qt::Checked)
            days << row;
    return days;
}

// The id and the reference of a day are written together, so that the
// sensor's week and its file agree.
void MyTemperatureProfileCopyDialog::copyTo(QTempIo *sensor, int day)
{
    // Heating and cooling are handled apart, so a kind left unticked keeps its profile on the
    // target day.
    const MyGlobalData *global = m_oif->getGlobalData();
    const auto weekDay = MyOvEnum::OneWeekOfProfile(day);
    if (m_heating->isChecked()) {
        MyTemperatureWeekManager::setHeatingDay(sensor, global, day, m_heatingProfileId);
        // Sent after the write, and only for the sensor this dialog was opened for.
        if (sensor == m_sensor)
            emit newHeatingProfileLoadedInCurrentSensor(weekDay);
    }
    if (m_cooling->isChecked()) {
        MyTemperatureWeekManager::setCoolingDay(sensor, global, day, m_coolingProfileId);
        if (sensor == m_sensor)
            emit newCoolingProfileLoadedInCurrentSensor(weekDay);
    }
}

void MyTemperatureProfileCopyDialog::accept()
{
    const QList<int> days = tickedDays();
    bool written = false;
    if (m_selectedOnly->isChecked()) {
        for (int day : days)
            copyTo(m_sensor, day), written = true;
    } else {
        const bool onlyEmpty = m_withoutProfile->isChecked();
        for (QTempIo *sensor : getTempIoList(m_oif)) {
            for (int day : days) {
                // An id of -1 means no profile. The test is made day by day and looks at both
                // kinds: a sensor with a heating profile on day 3 alone is skipped for day 3, even
                // if only cooling is ticked, and still filled on the other days.
                if (onlyEmpty && (sensor->getHeatingProfile(day) != -1 || sensor->getCoolingProfile(day) != -1))
                    continue;
                copyTo(sensor, day);
                written = true;
            }
        }
    }
    // written is set for each day handled, even when copyTo had no kind to copy, so the check
    // boxes are tested as well.
    if (written && (m_heating->isChecked() || m_cooling->isChecked()))
        m_oif->setModified(true);
    QDialog::accept();
}
