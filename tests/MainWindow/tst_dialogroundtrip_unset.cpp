/*
 * Builds the table of time fields that a dialog shows at a default although their object holds no
 * time, with the helpers a test needs to play them. A row carries closures: `unset` puts invalid
 * times into the model and counts the objects changed, `stored` reads a value back through a
 * target's label, and the others act as the installer would. Model and dialog values both pass
 * through timeText, so `stored` and shownIn can be compared as plain strings. Labels lead back to
 * modules by their serial and to clocks by their name. The first call of unsetFields builds the
 * table.
 */
#include "tst_dialogroundtrip_unset.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QTimeEdit>

#include "IoObj/qhorlobj.h"
#include "ModuleObj/mybasehuvngmodule.h"
#include "ModuleObj/mybxbasemodule.h"
#include "ModuleObj/mykeyledbasemodule.h"
#include "ModuleObj/mykusavenoamodule.h"
#include "ModuleObj/qhovizmodule.h"
#include "ParamObj/myparamglobal.h"
#include "ParamObj/myparamperiodicreset.h"
#include "ParamObj/qparambacklight.h"
#include "ParamObj/qparambx.h"
#include "ParamObj/qparamhoviz.h"
#include "myoifmanager.h"

namespace {

// The night of a module's backlight, for each family that has one.
QParamBacklight *backlightOf(const QBaseModule *module)
{
    // The families are tried in turn and the first cast that succeeds decides. A null module fails
    // all four casts and gives null, as does a module of another family; the callers take null as
    // having no night to set.
    if (auto *bx = dynamic_cast<const MyBxBaseModule *>(module))
        return bx->getBacklightParam();
    if (auto *keys = dynamic_cast<const MyKeyLedBaseModule *>(module))
        return keys->getBacklightParam();
    if (auto *thermostat = dynamic_cast<const MyKusavenoaModule *>(module))
        return thermostat->getBacklightParam();
    // A screen keeps its backlight one level deeper, in its screen parameters, which may be
    // absent.
    if (auto *screen = dynamic_cast<const QHovizModule *>(module))
        return screen->getScreenParam() ? screen->getScreenParam()->getBacklightParam() : nullptr;
    return nullptr;
}

QString timeText(const QTime &time)
{
    // Seconds are written even when zero, so 22:30 reads "22:30:00"; an invalid time gives the
    // empty text that stands for unset.
    return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : QString();
}

template <typename Module>
bool isA(const QBaseModule *module)
{
    return dynamic_cast<const Module *>(module) != nullptr;
}

// A night begin or end time not set (a record's impossible time), with the
// night between the two times or no night at all.
UnsetField nightTime(const char *dialog, const char *field, const char *modeBox, bool begin,
                     const std::function<bool(const QBaseModule *)> &edits)
{
    // `begin` and `edits` are captured by value, because the closures live on in the returned row
    // after this call has ended.
    const auto unset = [begin, edits](MyOifManager *oif, bool optionOn) {
        int count = 0;
        for (QBaseModule *module : oif->getModuleList()) {
            QParamBacklight *night = module && edits(module) ? backlightOf(module) : nullptr;
            if (!night)
                continue;
            // The mode is written in both cases, so the result does not hang on what the site held
            // before: with the option on the night lies between two times, with it off there is no
            // night change and the unset time stays in the model all the same.
            night->setNightIntensityMode(optionOn ? QParamBacklight::UserNight : QParamBacklight::NoNightChange);
            if (begin)
                night->setNightBeginTime(QTime());
            else
                night->setNightEndTime(QTime());
            ++count;
        }
        return count;
    };
    const auto stored = [begin, edits](MyOifManager *oif, const QString &label) {
        const QBaseModule *module = moduleOfLabel(oif, label);
        const QParamBacklight *night = module && edits(module) ? backlightOf(module) : nullptr;
        // "no night" differs from the empty text of an unset time, so a label that leads to the
        // wrong object shows up in a comparison.
        return !night ? QStringLiteral("no night") : timeText(begin ? night->getNightBeginTime() : night->getNightEndTime());
    };
    const QString box = QString::fromLatin1(modeBox);
    const auto switchOn = [box](QDialog *d) {
        auto *mode = d->findChild<QComboBox *>(box);
        if (!mode)
            return;
        const QString user = QParamBacklight::getNightIntensityModeMap().key(QParamBacklight::UserNight);
        // The entry is recognised by its text or by its item data, so a combo box filled in either
        // way is served; without a match nothing is switched.
        for (int i = 0; i < mode->count(); ++i)
            if (mode->itemText(i) == user || mode->itemData(i) == QVariant(int(QParamBacklight::UserNight))) {
                mode->setCurrentIndex(i);
                // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
                // user. Both overloads are raised by hand, so that a slot on either one runs as
                // after a real pick.
                QMetaObject::invokeMethod(mode, "activated", Q_ARG(int, i));
                QMetaObject::invokeMethod(mode, "activated", Q_ARG(QString, mode->itemText(i)));
                return;
            }
    };
    return UnsetField{dialog, field, unset, stored, switchOn, {}, {}};
}

// The time of day of a master's daily reset not set, the reset on or off.
UnsetField resetTime()
{
    const auto unset = [](MyOifManager *oif, bool optionOn) {
        int count = 0;
        for (QBaseModule *module : oif->getModuleList())
            if (auto *master = dynamic_cast<MyBaseHuvNgModule *>(module)) {
                // The change is made on a copy, which setPeriodicReset hands back to the master.
                MyParamPeriodicReset reset = master->getPeriodicReset();
                reset.setEnabled(optionOn);
                reset.setPeriod(1, MyParamPeriodicReset::Daily);
                reset.setTime(QTime());
                master->setPeriodicReset(reset);
                ++count;
            }
        return count;
    };
    const auto stored = [](MyOifManager *oif, const QString &label) {
        auto *master = dynamic_cast<const MyBaseHuvNgModule *>(moduleOfLabel(oif, label));
        return master ? timeText(master->getPeriodicReset().getTime()) : QStringLiteral("no master");
    };
    const auto switchOn = [](QDialog *d) {
        for (QGroupBox *box : d->findChildren<QGroupBox *>())
            if (box->inherits("MyPeriodicResetWidget") && box->isCheckable() && !box->isChecked()) {
                // Setting the box by code emits toggled but not clicked; the second call supplies
                // the signal a real click would have given.
                box->setChecked(true);
                QMetaObject::invokeMethod(box, "clicked", Q_ARG(bool, true));
            }
    };
    // the reset's page is there for a reset that is off with the debug menu on
    const auto debugMenu = [](MyOifManager *oif) { oif->getParamGlobal()->setDebugMenuOn(true); };
    return UnsetField{"ohuv02form", "timeEdit", unset, stored, switchOn, {}, debugMenu};
}

// The ordinary clocks, whose label in the trees holds their name.
QList<QHorlObj *> ordinaryClocks(MyOifManager *oif, const QString &label = QString())
{
    QList<QHorlObj *> out;
    // A null label means no filter. With a label, a clock needs a name that the label contains, so
    // a nameless clock, or an empty but non-null label, matches nothing.
    for (QHorlObj *clock : oif->getHorlObjList())
        if (clock && clock->getOvTable() == QHorlObj::KindClock
            && (label.isNull() || (!clock->getName().isEmpty() && label.contains(clock->getName()))))
            out << clock;
    return out;
}

// A clock's time not set (a record's impossible time); the month the clock
// is limited to is the field edited elsewhere.
UnsetField clockTime()
{
    // The option flag is ignored: a clock's time belongs to no option, and this row has no
    // `switchOn`.
    const auto unset = [](MyOifManager *oif, bool) {
        const QList<QHorlObj *> clocks = ordinaryClocks(oif);
        for (QHorlObj *clock : clocks)
            clock->setTime(QTime());
        return int(clocks.size());
    };
    const auto stored = [](MyOifManager *oif, const QString &label) {
        const QList<QHorlObj *> clocks = ordinaryClocks(oif, label);
        return clocks.isEmpty() ? QStringLiteral("no clock") : timeText(clocks.first()->getTime(false));
    };
    const auto month = [](QDialog *d) {
        auto *box = d->findChild<QAbstractButton *>(QStringLiteral("checkBoxMonth"));
        // False tells the caller that nothing was edited.
        if (!box || !box->isEnabled())
            return false;
        box->click();
        return true;
    };
    return UnsetField{"horloge_form", "timeEditClock", unset, stored, {}, month, {}};
}

// The time of the clock dialog, of the master's daily reset, and the night times of every dialog that
// edits a module's backlight.
QList<UnsetField> fieldsOfObjects()
{
    struct Dialog {
        const char *name;
        const char *begin;
        const char *end;
        const char *mode;
        std::function<bool(const QBaseModule *)> edits;
    };
    // The predicate picks a module family, not the modules of one dialog: the b1form row unsets
    // the night of any MyBxBaseModule, so its count covers the family.
    const Dialog dialogs[] = {
        {"b1form", "timeEditBeginNight", "timeEditEndNight", "comboBoxNightHandling", &isA<MyBxBaseModule>},
        {"b2form", "timeEditBeginNight", "timeEditEndNight", "comboBoxNightHandling", &isA<MyBxBaseModule>},
        {"b4form", "timeEditBeginNight", "timeEditEndNight", "comboBoxNightHandling", &isA<MyBxBaseModule>},
        {"b6form", "timeEditBeginNight", "timeEditEndNight", "comboBoxNightHandling", &isA<MyBxBaseModule>},
        {"zev02form", "timeEditBegin", "timeEditEnd", "comboBoxMode", &isA<MyKeyLedBaseModule>},
        {"zev04form", "timeEditBegin", "timeEditEnd", "comboBoxMode", &isA<MyKeyLedBaseModule>},
        {"zev06form", "timeEditBegin", "timeEditEnd", "comboBoxMode", &isA<MyKeyLedBaseModule>},
        {"ziq01form", "timeEditBegin", "timeEditEnd", "comboBoxMode", &isA<MyKeyLedBaseModule>},
        {"ziq02form", "timeEditBegin", "timeEditEnd", "comboBoxMode", &isA<MyKeyLedBaseModule>},
        {"ziq04form", "timeEditBegin", "timeEditEnd", "comboBoxMode", &isA<MyKeyLedBaseModule>},
        {"kusaveno01form", "teFrom", "teTo", "cbMode", &isA<MyKusavenoaModule>},
        {"OhovizDialog", "sbTimeFrom", "sbTimeTo", "cbBacklightingMode", &isA<QHovizModule>},
        {"OjemvotDialog", "sbTimeFrom", "sbTimeTo", "cbBacklightingMode", &isA<QHovizModule>},
    };
    // Two rows of their own, then a begin and an end row for each of the 13 dialogs: 28 in all.
    QList<UnsetField> out{clockTime(), resetTime()};
    for (const Dialog &d : dialogs) {
        out << nightTime(d.name, d.begin, d.mode, true, d.edits);
        out << nightTime(d.name, d.end, d.mode, false, d.edits);
    }
    return out;
}

} // namespace

const QList<UnsetField> &unsetFields()
{
    // A local static is filled once and keeps its address, so references to rows stay valid
    // between calls.
    static const QList<UnsetField> fields = fieldsOfObjects();
    return fields;
}

QString shownIn(QDialog *dialog, const char *field)
{
    // A time field gives a text such as "00:00:00". A widget of another class, or none, gives
    // words that no time can equal, so a wrong object name does not pass for a value.
    if (auto *time = dialog->findChild<QTimeEdit *>(QLatin1String(field)))
        return timeText(time->time());
    if (auto *box = dialog->findChild<QWidget *>(QLatin1String(field)))
        return QStringLiteral("a %1").arg(QLatin1String(box->metaObject()->className()));
    return QStringLiteral("no field");
}

bool editElsewhere(QDialog *dialog, const char *field)
{
    // Boxes inside spin boxes, boxes that cannot be typed into, the field under test and unnamed
    // boxes are passed over. Looking for "ame" accepts both "lineEditName" and "le_name".
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
        if (qobject_cast<QAbstractSpinBox *>(edit->parentWidget()) || !edit->isEnabled() || edit->isReadOnly()
            || edit->objectName() == QLatin1String(field) || edit->objectName().isEmpty()
            || !edit->objectName().contains(QLatin1String("ame")))
            continue;
        // Room is made for the added letter: "Hall" becomes "Hallx", while a text that fills a box
        // of 63 keeps its first 62 characters before the x.
        edit->setText(edit->text().left(edit->maxLength() > 1 ? edit->maxLength() - 1 : 0) + QLatin1Char('x'));
        // setText emits neither of these signals, so they are raised by hand, after the text is in
        // place for the slots that read it.
        QMetaObject::invokeMethod(edit, "textEdited", Q_ARG(QString, edit->text()));
        QMetaObject::invokeMethod(edit, "editingFinished");
        return true;
    }
    return false;
}

QBaseModule *moduleOfLabel(MyOifManager *oif, const QString &label)
{
    bool ok = false;
    // The second word of the label is read as hexadecimal once its comma is gone: "<type> 1A2B,
    // ..." gives "1A2B" and the serial 6699. A second word that is no hexadecimal number, as in a
    // link's "link Input 1 ...", ends in null.
    const quint32 serial = label.section(QLatin1Char(' '), 1, 1).remove(QLatin1Char(',')).toUInt(&ok, 16);
    if (!ok)
        return nullptr;
    for (QBaseModule *module : oif->getModuleList())
        if (module && module->getSerial() == serial)
            return module;
    return nullptr;
}
