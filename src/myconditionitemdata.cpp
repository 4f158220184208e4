/*
 * Shows one condition of a link as a table row: an object label, a combo of actions and the
 * settings that fit the tested object. The constructors make a private MyCondition, set its action
 * and data bytes, and init() then builds the widgets from these. The action combo decides which
 * settings are visible, and a change of action emits geometryChanged with the height the row now
 * needs. User input stays in the widgets until getConditionItem() writes action and values back
 * into the condition. The build functions and the read-back share one byte layout per object type,
 * so a change to one side needs the same change on the other.
 */
#include "myconditionitemdata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QtMath>

#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qin10vio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/mycondition.h"
#include "ParamObj/qparamsensor.h"
#include "Tools/qoiftools.h"

namespace {

using Cond = MyCondition::EnumConditionAction;

// The condition's object kinds, as the link keeps them.
enum Kind { KindIo = 1, KindClock = 2, KindGroup = 3, KindScene = 4, KindVariable = 5, KindVarSys = 8 };

// IO types whose level is a 0 to 100 % spin box kept in byte 1. Building, showing and reading back
// all ask this function, so they agree on which widgets exist for a type.
bool isPercentOutput(int type)
{
    return type == 3 || type == 23 || type == 29 || type == 42;
}

// IO types that use the two decimal boxes and the three-byte tenths format: first value in bytes 1
// to 3, second in bytes 4 to 6. A type added here also needs an entry in the limits table of
// buildIoSettings().
bool isOneDecimalSensor(int type)
{
    return type == 37 || type == 38 || type == 39 || type == 41;
}

// One-decimal sensor values: the whole part as a 16-bit big-endian number,
// then the tenths, so the master compares them without floating point.
void putTenths(quint8 *data, int at, double value)
{
    // Rounding comes before the split, so a product that lands just under a whole tenth does not
    // lose it. Example: 1013.2 gives 10132, whole part 1013, stored as 3, 245 and 2. Negative
    // values become 0.
    const int n = qMax(0, qRound(value * 10));
    const int whole = n / 10;
    data[at] = quint8(whole >> 8);
    data[at + 1] = quint8(whole & 0xFF);
    data[at + 2] = quint8(n % 10);
}

// Inverse of putTenths(): the bytes 3, 245, 2 give 3 * 256 + 245 = 1013, plus 2 / 10.0 = 1013.2.
double getTenths(const quint8 *data, int at)
{
    return ((data[at] << 8) | data[at + 1]) + data[at + 2] / 10.0;
}

// High byte first, for values that do not fit one byte: 16000 is stored as 62 and 128. Bits above
// the sixteenth are dropped.
void putBe16(quint8 *data, int at, int value)
{
    data[at] = quint8((value >> 8) & 0xFF);
    data[at + 1] = quint8(value & 0xFF);
}

// Inverse of putBe16(): 62 and 128 give 62 * 256 + 128 = 16000. The bytes are promoted to int
// before the shift, so the high byte is not cut off.
int getBe16(const quint8 *data, int at)
{
    return (data[at] << 8) | data[at + 1];
}

void setComboByData(QComboBox *combo, int value)
{
    // findData() returns -1 for a value that is not in the list. The current entry then stays,
    // whereas passing -1 on would clear the selection.
    const int index = combo->findData(value);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

MyConditionItemData::MyConditionItemData(QWidget *parent, QBaseIo *io, int row)
    : QWidget(parent)
    , m_condition(new MyCondition(io))
{
    // The action has to be set before init(), since the widgets are built from m_action and the
    // data bytes. The other constructors for a new object follow the same order.
    selectFirstAction();
    init(KindIo, row);
}

// If the condition reports no memo, the row still opens, but with "No settings" and an empty
// action combo.
MyConditionItemData::MyConditionItemData(QWidget *parent, QMemoObj *memo, int row)
    : QWidget(parent)
    , m_condition(new MyCondition(memo))
{
    selectFirstAction();
    init(KindGroup, row);
}

MyConditionItemData::MyConditionItemData(QWidget *parent, QVarObj *variable, int row)
    : QWidget(parent)
    , m_condition(new MyCondition(variable))
{
    selectFirstAction();
    init(KindVariable, row);
}

MyConditionItemData::MyConditionItemData(QWidget *parent, QVarSysObj *variable, int row)
    : QWidget(parent)
    , m_condition(new MyCondition(variable))
{
    selectFirstAction();
    init(KindVarSys, row);
}

// A scene has actions but no values, so its settings part is just the "No settings" label.
MyConditionItemData::MyConditionItemData(QWidget *parent, QAmbScene *scene, int row)
    : QWidget(parent)
    , m_condition(new MyCondition(scene))
{
    selectFirstAction();
    init(KindScene, row);
}

// For conditions that are made from a kind number instead of an object. Whatever does not turn out
// to be the clock gets kind 0, which buildWidgets() shows as "Invalid type" with an empty action
// combo.
MyConditionItemData::MyConditionItemData(QWidget *parent, quint8 kind, int row)
    : QWidget(parent)
    , m_condition(new MyCondition(kind))
{
    // The clock condition starts as "After" 00:00 on every day already.
    init(m_condition->getObjectType() == MyCondition::ObjectClock ? KindClock : 0, row);
}

// Opens a row on a copy of an existing condition; `existing` is read here and not kept, so editing
// the row does not change it. If it is null, or its object can no longer be found, m_valid becomes
// false and no widgets are built.
MyConditionItemData::MyConditionItemData(QWidget *parent, const MyCondition *existing, int row)
    : QWidget(parent)
{
    // An invalid row has neither condition nor widgets. getObjectText(), getCurrentAction(),
    // layoutHeight() and getConditionItem() test their pointers for this reason.
    if (!existing) {
        m_valid = false;
        return;
    }
    // The copy is constructed from the tested object itself, so it is bound to the same object. A
    // case whose object is null leaves m_condition unset, which the check after the switch
    // catches.
    switch (existing->getObjectType()) {
    case MyCondition::ObjectIo:
        if (QBaseIo *io = existing->getIo())
            m_condition = new MyCondition(io);
        break;
    case MyCondition::ObjectMemo:
        if (QMemoObj *memo = existing->getMemo())
            m_condition = new MyCondition(memo);
        break;
    case MyCondition::ObjectScene:
        if (QAmbScene *scene = existing->getAmbScene())
            m_condition = new MyCondition(scene);
        break;
    case MyCondition::ObjectVariable:
        if (QVarObj *variable = existing->getVariable())
            m_condition = new MyCondition(variable);
        break;
    case MyCondition::ObjectVarSys:
        if (QVarSysObj *variable = existing->getVarSys())
            m_condition = new MyCondition(variable);
        break;
    case MyCondition::ObjectClock:
        m_condition = new MyCondition(quint8(MyCondition::RecordClock));
        break;
    default:
        break;
    }
    if (!m_condition) {
        m_valid = false;
        return;
    }
    // Action and bytes replace the defaults of the fresh condition and must be in place before
    // init() reads them. selectFirstAction() is not called here because it would overwrite the
    // stored action.
    m_condition->m_action = existing->m_action;
    std::copy(std::begin(existing->m_data), std::end(existing->m_data), std::begin(m_condition->m_data));
    // The object type is passed on as the row's kind without conversion, so the Kind values have
    // to match those of MyCondition.
    init(existing->getObjectType(), row);
}

MyConditionItemData::~MyConditionItemData()
{
    // The row owns the condition. getConditionItem() hands out this same pointer, so it is valid
    // no longer than the row.
    delete m_condition;
}

// The first action of a new row is the first one the list shows, so that
// the row opens the same way whatever order the object keeps its actions in.
void MyConditionItemData::selectFirstAction()
{
    // A group takes its actions from buildGroupActions() by memo type, other objects from the
    // condition. fillActionList() makes the same choice; if the two differed, the preselected
    // action could be absent from the combo.
    QStringList texts = m_condition->getObjectType() == MyCondition::ObjectMemo && m_condition->getMemo()
        ? buildGroupActions(int(m_condition->getMemo()->getMemoType())).keys()
        : m_condition->getConditionActions().keys();
    // keys() of a QHash come in no defined order, so the sort is what makes "first" mean the same
    // thing here and in the combo.
    std::sort(texts.begin(), texts.end());
    const QHash<QString, int> table = m_condition->getObjectType() == MyCondition::ObjectMemo && m_condition->getMemo()
        ? buildGroupActions(int(m_condition->getMemo()->getMemoType()))
        : m_condition->getConditionActions();
    // For a counted group with the English texts, "All off" sorts first, so a new row starts with
    // CondMemoAllOff. An empty table gives CondNone.
    m_condition->setConditionAction(texts.isEmpty() ? MyCondition::CondNone : Cond(table.value(texts.first())));
}

// Kind and row are stored first because buildWidgets() branches on the kind and its signals carry
// the row. A geometryChanged emitted during the build comes from inside the constructor, before a
// caller has the object to connect to.
void MyConditionItemData::init(int kind, int row)
{
    m_kind = kind;
    m_row = row;
    buildWidgets();
}

// Returns a reference into the condition's own bytes, so an assignment through it changes the
// condition at once. The index is not checked and has to lie within m_data.
quint8 &MyConditionItemData::data(int i)
{
    return m_condition->m_data[i];
}

// Actions for a group, keyed by their translated text. Memo types outside the list get an empty
// table, hence an empty combo. Since the text is the key, two actions translated alike would
// collapse into one entry.
QHash<QString, int> MyConditionItemData::buildGroupActions(int memoType)
{
    static const QList<int> counted{0, 2, 3, 4, 6, 9, 10, 11, 13, 14};
    QHash<QString, int> table;
    if (!counted.contains(memoType))
        return table;
    table.insert(MyCondition::tr("At least 'n' on"), MyCondition::CondMemoAtLeastOn);
    table.insert(MyCondition::tr("At least 'n' off"), MyCondition::CondMemoAtLeastOff);
    table.insert(MyCondition::tr("At most 'n' on"), MyCondition::CondMemoAtMostOn);
    table.insert(MyCondition::tr("At most 'n' off"), MyCondition::CondMemoAtMostOff);
    table.insert(MyCondition::tr("Exactly 'n' on"), MyCondition::CondMemoExactlyOn);
    table.insert(MyCondition::tr("Exactly 'n' off"), MyCondition::CondMemoExactlyOff);
    table.insert(MyCondition::tr("All on"), MyCondition::CondMemoAllOn);
    table.insert(MyCondition::tr("All off"), MyCondition::CondMemoAllOff);
    return table;
}

// The text also serves as a search key: buildIoSettings() selects the stored mode by
// setCurrentText(), so the offered modes need distinct texts. Mode 0 and unlisted numbers give
// "All mode".
QString MyConditionItemData::getTemperatureModeText(int mode)
{
    switch (mode) {
    case 1:
        return tr("Absence mode");
    case 2:
        return tr("Automatic mode");
    case 5:
        return tr("Comfort mode");
    case 6:
        return tr("Frost mode");
    default:
        return tr("All mode");
    }
}

// Used both to fill the regulation combo and to find the stored entry by its text. A number
// without a case gives "All mode", which is not an entry of that combo, so the selection then
// stays where it was.
QString MyConditionItemData::getRegulationModeText(int mode)
{
    switch (mode) {
    case 0:
        return tr("Off mode");
    case 1:
        return tr("Heating mode");
    case 2:
        return tr("Cooling mode");
    case 3:
        return tr("Mixed mode");
    case 5:
        return tr("Auto HVAC mode");
    case 6:
        return tr("Dry mode");
    case 7:
        return tr("Fan mode");
    default:
        return tr("All mode");
    }
}

// An invalid row has no condition and returns an empty string.
QString MyConditionItemData::getObjectText() const
{
    return m_condition ? m_condition->getObjectText(false, false, false) : QString();
}

// Looks the action up by the text shown, so the combo's order does not matter. The result is 0 for
// an invalid row and for an empty action list.
int MyConditionItemData::getCurrentAction() const
{
    return m_actionCombo ? m_actions.value(m_actionCombo->currentText(), 0) : 0;
}

// Measures the layout that holds the action combo, plus 4 pixels. The settings are not part of
// this layout.
int MyConditionItemData::layoutHeight() const
{
    return (m_conditionLayout ? m_conditionLayout->minimumSize().height() : 0) + 4;
}

// ------------------------------------------------------------ widgets

void MyConditionItemData::buildWidgets()
{
    // m_objectWidget and m_settingsWidget are children of the row but are not added to
    // m_conditionLayout, which holds just the combo. This class does not position them.
    m_objectWidget = new QWidget(this);
    auto *objectLayout = new QHBoxLayout(m_objectWidget);
    objectLayout->setContentsMargins(0, 0, 0, 0);
    objectLayout->setSpacing(0);
    m_objectIconLabel = new QLabel;
    m_objectIconLabel->setMargin(4);
    m_objectTextLabel = new QLabel(QStringLiteral("???"));
    m_objectTextLabel->setMargin(4);
    objectLayout->addWidget(m_objectIconLabel);
    objectLayout->addWidget(m_objectTextLabel);
    objectLayout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_objectIconLabel->setPixmap(QPixmap(m_condition->getObjectIcon(false)).scaled(64, 64, Qt::KeepAspectRatio));
    m_objectTextLabel->setText(getObjectText());

    m_conditionLayout = new QHBoxLayout(this);
    m_actionCombo = new QComboBox;
    m_actionCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_conditionLayout->addWidget(m_actionCombo);
    // Connected while the combo is still empty; fillActionList() blocks the signal while it adds
    // the entries.
    connect(m_actionCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MyConditionItemData::currentComboChanged);

    m_settingsWidget = new QWidget(this);
    // The clock needs three stacked rows and installs its own vertical layout. A widget can hold
    // one layout, so the shared horizontal one is created for the other kinds only.
    if (m_kind == KindClock) {
        buildClockSettings();
    } else {
        m_settingsLayout = new QHBoxLayout(m_settingsWidget);
        switch (m_kind) {
        case KindIo:
            buildIoSettings();
            break;
        case KindGroup:
            buildGroupSettings();
            break;
        case KindScene:
            addNoSettings();
            break;
        case KindVariable:
        case KindVarSys:
            buildVariableSettings();
            break;
        // The return skips fillActionList(), so the combo stays empty and getCurrentAction() gives
        // 0.
        default: {
            m_label1 = new QLabel(tr("Invalid type"));
            m_settingsLayout->addWidget(m_label1);
            m_objectIconLabel->setPixmap(QPixmap(m_condition->getObjectIcon(false)));
            return;
        }
        }
    }
    // fillActionList() dereferences the memo of a group, so a row whose memo is gone must leave
    // before it. Rows without their variable stop here as well and keep an empty combo.
    if ((m_kind == KindGroup && !m_condition->getMemo()) || ((m_kind == KindVariable || m_kind == KindVarSys)
                                                             && !testedVariable()))
        return;
    // Has to come last: it ends in currentComboChanged(), which shows and hides the settings
    // widgets built above.
    fillActionList();
}

void MyConditionItemData::fillActionList()
{
    m_actions = m_kind == KindGroup ? buildGroupActions(int(m_condition->getMemo()->getMemoType()))
                                    : m_condition->getConditionActions();
    QStringList texts = m_actions.keys();
    std::sort(texts.begin(), texts.end());
    const int action = m_condition->m_action;
    // clear() and addItems() change the current index, and each change would run
    // currentComboChanged() on a half-filled list.
    QSignalBlocker block(m_actionCombo);
    m_actionCombo->clear();
    m_actionCombo->addItems(texts);
    // The stored action is matched by number. If the list does not offer it, the first entry stays
    // selected, and getConditionItem() will then store that one.
    for (int i = 0; i < texts.size(); ++i) {
        if (m_actions.value(texts.at(i)) == action) {
            m_actionCombo->setCurrentIndex(i);
            break;
        }
    }
    block.unblock();
    // Called directly because the selection was made with signals blocked; this gives the row its
    // first visibility state and height.
    currentComboChanged(m_actionCombo->currentIndex());
}

// Uses m_label1, so ioActionChanged() can hide the text when a value box takes its place.
void MyConditionItemData::addNoSettings()
{
    m_label1 = new QLabel(tr("No settings"));
    m_settingsLayout->addWidget(m_label1);
}

// A maxWidth of 0 means no width limit.
QSpinBox *MyConditionItemData::makeValue(int min, int max, int value, int maxWidth, const QString &suffix)
{
    auto *box = new QSpinBox;
    // The range goes in before the value: setValue() clamps to the current range, and with the
    // QSpinBox default of 0 to 99 a stored 100 would become 99.
    box->setRange(min, max);
    box->setSuffix(suffix);
    if (maxWidth > 0)
        box->setMaximumWidth(maxWidth);
    box->setValue(value);
    return box;
}

// One decimal matches the tenths kept by putTenths(); the Qt default would be two. The caller sets
// the value afterwards, when the range is in place.
QDoubleSpinBox *MyConditionItemData::makeReal(double min, double max, const QString &suffix)
{
    auto *box = new QDoubleSpinBox;
    box->setDecimals(1);
    box->setRange(min, max);
    box->setSuffix(suffix);
    return box;
}

// Creates the widgets of all clock actions at once: time, time span with weekdays, and date span.
// currentComboChanged() later shows the ones that fit the action. Without stored values the row
// reads 00:00, all days ticked, and the day part of the date on.
void MyConditionItemData::buildClockSettings()
{
    m_clockLayout = new QVBoxLayout(m_settingsWidget);
    auto *row1 = new QHBoxLayout;
    auto *row2 = new QHBoxLayout;
    auto *row3 = new QHBoxLayout;
    m_label1 = new QLabel(tr("From"));
    m_label2 = new QLabel(tr("to"));
    m_fromTime = new QTimeEdit;
    m_toTime = new QTimeEdit;
    for (QTimeEdit *edit : {m_fromTime, m_toTime}) {
        edit->setDisplayFormat(QStringLiteral("hh:mm"));
        edit->setTime(QTime(0, 0));
    }
    m_dayFromBox = new QCheckBox(tr("Day from"));
    m_dayFromBox->setChecked(true);
    m_monthFromBox = new QCheckBox(tr("Month from"));
    const auto dateSpin = [](int max) {
        auto *box = new QSpinBox;
        box->setRange(1, max);
        box->setMaximumWidth(75);
        return box;
    };
    m_dayFrom = dateSpin(31);
    m_monthFrom = dateSpin(12);
    m_dayTo = dateSpin(31);
    m_monthTo = dateSpin(12);
    m_dayToLabel = new QLabel(tr("To"));
    m_monthToLabel = new QLabel(tr("To"));
    row1->addWidget(m_label1);
    row1->addWidget(m_fromTime);
    row1->addWidget(m_label2);
    row1->addWidget(m_toTime);
    row1->addWidget(m_dayFromBox);
    row1->addWidget(m_dayFrom);
    row1->addWidget(m_monthFromBox);
    row1->addWidget(m_monthFrom);
    const QStringList dayNames{tr("Mo"), tr("Tu"), tr("We"), tr("Th"), tr("Fr"), tr("Sa"), tr("Su")};
    // Index 0 is Monday, so index i stands for Qt::Monday + i. Loading the days below and
    // getConditionItem() both rely on this.
    for (int i = 0; i < 7; ++i) {
        m_days[i] = new QCheckBox(dayNames.at(i));
        m_days[i]->setChecked(true);
        row2->addWidget(m_days[i]);
    }
    row3->addWidget(m_dayToLabel);
    row3->addWidget(m_dayTo);
    row3->addWidget(m_monthToLabel);
    row3->addWidget(m_monthTo);
    m_clockLayout->addLayout(row1, 1);
    m_clockLayout->addLayout(row2, 1);
    m_clockLayout->addLayout(row3, 1);
    // Hidden until the date action is chosen; an action that matches none of the clock cases
    // leaves the visibility as it is.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_dayFromBox, m_monthFromBox, m_dayFrom, m_monthFrom,
                                                            m_dayTo, m_monthTo, m_dayToLabel, m_monthToLabel})
        widget->setVisible(false);
    m_monthFrom->setEnabled(false);
    m_monthTo->setEnabled(false);

    const int action = m_condition->m_action;
    if (action == MyCondition::CondBefore || action == MyCondition::CondAfter || action == MyCondition::CondTimeBetween) {
        for (int i = 0; i < 7; ++i)
            m_days[i]->setChecked(m_condition->isDaySelected(Qt::Monday + i));
        QTime begin;
        QTime end;
        m_condition->getTimes(begin, end);
        // An unset time shows as 00:00. getConditionItem() can still tell it from a real midnight,
        // as it asks the condition again.
        m_fromTime->setTime(begin.isValid() ? begin : QTime(0, 0));
        if (action == MyCondition::CondTimeBetween)
            m_toTime->setTime(end.isValid() ? end : QTime(0, 0));
    } else if (action == MyCondition::CondDateBetween) {
        int dayFrom = 0, monthFrom = 0, dayTo = 0, monthTo = 0;
        m_condition->getDateBetween(dayFrom, monthFrom, dayTo, monthTo);
        // A day or month of 0 means that part is not in the condition. Example: day 0 with months
        // 6 to 8 unticks the day box, disables its two spin boxes and loads 6 and 8. The 0 is kept
        // out of the spin boxes, whose range starts at 1 and would turn it into 1.
        m_dayFromBox->setChecked(dayFrom != 0);
        m_dayFrom->setEnabled(dayFrom != 0);
        m_dayTo->setEnabled(dayFrom != 0);
        if (dayFrom != 0) {
            m_dayFrom->setValue(dayFrom);
            m_dayTo->setValue(dayTo);
        }
        m_monthFromBox->setChecked(monthFrom != 0);
        m_monthFrom->setEnabled(monthFrom != 0);
        m_monthTo->setEnabled(monthFrom != 0);
        if (monthFrom != 0) {
            m_monthFrom->setValue(monthFrom);
            m_monthTo->setValue(monthTo);
        }
    }
    // Connected after loading. With day 0 and month 6, the day box is unticked while the month box
    // is still off; dateBoxChanged() would tick the day again at once.
    connect(m_dayFromBox, &QCheckBox::stateChanged, this, &MyConditionItemData::checkBoxDayChanged);
    connect(m_monthFromBox, &QCheckBox::stateChanged, this, &MyConditionItemData::checkBoxMonthChanged);
}

void MyConditionItemData::buildGroupSettings()
{
    QMemoObj *memo = m_condition->getMemo();
    if (!memo) {
        addNoSettings();
        return;
    }
    // The actions for which byte 1 holds a number of outputs. For the others the box starts at 0
    // and does not show the byte.
    static const QList<int> counted{12, 13, 37, 38, 39, 40};
    m_label1 = new QLabel(tr("At least"));
    // The upper limit is the group's present size, so a stored 8 in a group of 5 shows as 5, and 5
    // is what a read-back stores.
    m_value1 = makeValue(0, memo->getNumberOfIo(), counted.contains(m_condition->m_action) ? data(1) : 0, 0);
    m_value1->setMinimumWidth(50);
    m_label2 = new QLabel(tr("outputs"));
    m_settingsLayout->addWidget(m_label1);
    m_settingsLayout->addWidget(m_value1);
    m_settingsLayout->addWidget(m_label2);
    m_settingsLayout->addStretch();
}

// Gives both variable kinds as a QVarObj, so building and reading back need no separate code for
// system variables.
QVarObj *MyConditionItemData::testedVariable() const
{
    if (m_kind == KindVarSys)
        return m_condition->getVarSys();
    return m_condition->getVariable();
}

void MyConditionItemData::buildVariableSettings()
{
    QVarObj *variable = testedVariable();
    // Type 1 has a number to compare with, kept in byte 1. Other types get no m_value1, which
    // getConditionItem() tests before it reads a value.
    if (variable && variable->getTypeofVariable() == 1) {
        m_value1 = makeValue(0, variable->getMaxi(), data(1), 75);
        m_settingsLayout->addWidget(m_value1);
        m_settingsLayout->addStretch();
        return;
    }
    addNoSettings();
}

// Creates the widgets for the IO's type and loads them from the data bytes. The meaning of a byte
// depends on the type and sometimes on the action too; readIoBack() is the counterpart that writes
// the same positions.
void MyConditionItemData::buildIoSettings()
{
    QBaseIo *io = m_condition->getIo();
    const int type = io ? int(io->getTypeIo()) : -1;
    const int action = m_condition->m_action;
    if (isPercentOutput(type)) {
        // Both the box and the "No settings" label are created, and ioActionChanged() shows one of
        // them: the box for actions 5 and 6, the label otherwise. Byte 1 is loaded as a level for
        // these two actions only.
        m_value1 = makeValue(0, 100, (action == 5 || action == 6) ? data(1) : 0, 75, QStringLiteral("%"));
        addNoSettings();
        m_settingsLayout->insertWidget(0, m_value1);
        m_settingsLayout->addStretch();
    } else if (type == 8) {
        m_real1 = makeReal(-15.0, 100.0, QStringLiteral("°C"));
        m_real2 = makeReal(-15.0, 100.0, QStringLiteral("°C"));
        for (QDoubleSpinBox *box : {m_real1, m_real2}) {
            box->setMaximumWidth(60);
            box->setSingleStep(0.1);
        }
        m_choiceCombo = new QComboBox;
        m_choiceCombo->setMaximumWidth(140);
        // The order of these entries is repeated as positions in selectTemperatureModeFilter(), so
        // both have to change together. Mode 0 is offered here as a filter but not in m_modeCombo
        // below.
        for (int mode : {0, 2, 1, 5, 6})
            m_choiceCombo->addItem(getTemperatureModeText(mode), mode);
        m_modeCombo = new QComboBox;
        for (int mode : {2, 1, 5, 6})
            m_modeCombo->addItem(getTemperatureModeText(mode), mode);
        m_regulationCombo = new QComboBox;
        auto *temp = dynamic_cast<QTempIo *>(io);
        QParamSensor *sensor = temp ? temp->getParamSensor() : nullptr;
        // Lists just the modes the sensor supports. Without a sensor the combo stays empty.
        for (int mode : {0, 1, 2, 3, 5, 6, 7})
            if (sensor && sensor->getRegulationModes().contains(MyOvEnum::ModeRegulation(mode)))
                m_regulationCombo->addItem(getRegulationModeText(mode), mode);
        m_settingsLayout->addWidget(m_real1);
        m_settingsLayout->addStretch(1);
        m_settingsLayout->addWidget(m_real2);
        m_settingsLayout->addStretch(1);
        m_settingsLayout->addWidget(m_choiceCombo);
        m_settingsLayout->addStretch(1);
        m_settingsLayout->addWidget(m_modeCombo);
        m_settingsLayout->addStretch(1);
        m_settingsLayout->addWidget(m_regulationCombo);
        m_settingsLayout->addStretch(10);
        // The action decides what the bytes mean. For 44 and 45 byte 1 is a temperature mode, for
        // 46 and 47 a regulation mode. Otherwise bytes 1 and 2 are the first temperature, byte 4
        // the mode filter, and bytes 5 and 6 the second temperature.
        if (action == 44 || action == 45) {
            m_modeCombo->setCurrentText(getTemperatureModeText(data(1)));
        } else if (action == 46 || action == 47) {
            m_regulationCombo->setCurrentText(getRegulationModeText(data(1)));
        } else {
            m_real1->setValue(QOifTools::ovTempToDouble(data(1), data(2)));
            m_real2->setValue(QOifTools::ovTempToDouble(data(5), data(6)));
            selectTemperatureModeFilter(data(4));
        }
    } else if (type == 12 || type == 13) {
        m_value1 = makeValue(0, 3, data(1), 75);
        m_value1->setPrefix(tr("Speed") + QStringLiteral(": "));
        m_settingsLayout->addWidget(m_value1);
        // For type 12, byte 1 holds either a speed or one of the valve values 0, 8 and 16,
        // depending on the action. Under CondValveIs a stored 16 selects "Cool".
        if (type == 12) {
            m_modeCombo = new QComboBox;
            m_modeCombo->addItem(tr("Off"), 0);
            m_modeCombo->addItem(tr("Heat"), 8);
            m_modeCombo->addItem(tr("Cool"), 16);
            m_settingsLayout->addWidget(m_modeCombo);
            if (action == MyCondition::CondValveIs)
                setComboByData(m_modeCombo, data(1));
            else if (action != MyCondition::CondSpeedIs)
                m_value1->setValue(0);
        }
        m_settingsLayout->addStretch();
    } else if (type == 21) {
        m_value1 = makeValue(0, 100, data(1), 75, QStringLiteral("%"));
        m_value2 = makeValue(0, 100, data(2), 75, QStringLiteral("%"));
        connect(m_value1, qOverload<int>(&QSpinBox::valueChanged), this,
                &MyConditionItemData::cb_itemSpinboxValueChanged);
        connect(m_value2, qOverload<int>(&QSpinBox::valueChanged), this,
                &MyConditionItemData::cb_itemSpinboxBtwValueChanged);
        m_settingsLayout->addWidget(m_value1);
        m_settingsLayout->addWidget(m_value2);
        m_settingsLayout->addStretch();
    } else if (type == 25 || type == 46) {
        // Byte 3 is the level and byte 1 the channel. The channel is coded differently for the two
        // types: a bit for 25, a plain index for 46.
        m_value1 = makeValue(0, 255, data(3), 75);
        m_choiceCombo = new QComboBox;
        m_choiceCombo->setMaximumWidth(140);
        if (type == 25) {
            fillDmxCombo();
            const int bit = data(1);
            // Turns the channel bit into a list position: 4 gives log2 = 2, the third entry. 0 is
            // handled apart because its logarithm is not finite. With several bits set the highest
            // one counts, so 5 also gives 2.
            const int entry = bit == 0 ? 0 : int(std::floor(std::log2(double(bit))));
            if (entry < m_choiceCombo->count())
                m_choiceCombo->setCurrentIndex(entry);
        } else {
            const QStringList colours{tr("Red"), tr("Green"), tr("Blue"), tr("White")};
            for (int i = 0; i < colours.size(); ++i)
                m_choiceCombo->addItem(colours.at(i), i);
            setComboByData(m_choiceCombo, data(1));
        }
        m_settingsLayout->addWidget(m_value1);
        m_settingsLayout->addWidget(m_choiceCombo);
    } else if (type == 36) {
        // Lux values go up to 16000 and need two bytes each: the first in bytes 1 and 2, the
        // second in bytes 3 and 4.
        m_value1 = makeValue(0, 16000, getBe16(m_condition->m_data, 1), 75, QStringLiteral(" Lux"));
        m_value2 = makeValue(0, 16000, getBe16(m_condition->m_data, 3), 75, QStringLiteral(" Lux"));
        m_settingsLayout->addWidget(m_value1);
        m_settingsLayout->addWidget(m_value2);
        m_settingsLayout->addStretch();
    } else if (isOneDecimalSensor(type)) {
        // Upper limit and unit per sensor type. The keys must cover the types in
        // isOneDecimalSensor(); one without an entry would get a maximum of 0.
        static const QHash<int, QPair<double, QString>> limits{
            {37, {100.0, QStringLiteral(" %rH")}},
            {38, {1100.0, QStringLiteral(" hPa")}},
            {39, {40000.0, QStringLiteral(" ppm")}},
            {41, {100.0, QStringLiteral(" km/h")}}};
        const auto limit = limits.value(type);
        m_real1 = makeReal(0.0, limit.first, limit.second);
        m_real2 = makeReal(0.0, limit.first, limit.second);
        m_settingsLayout->addWidget(m_real1);
        m_settingsLayout->addWidget(m_real2);
        if (type == 41) {
            m_speedButton = new QRadioButton(tr("Speed"));
            m_angleButton = new QRadioButton(tr("Angle"));
            m_settingsLayout->addWidget(m_speedButton);
            m_settingsLayout->addWidget(m_angleButton);
            connect(m_speedButton, &QRadioButton::clicked, this, &MyConditionItemData::cb_itemRbKnotsClicked);
            connect(m_angleButton, &QRadioButton::clicked, this, &MyConditionItemData::cb_itemRbKnotsClicked);
            (data(7) == 1 ? m_angleButton : m_speedButton)->setChecked(true);
            // The unit first, so that a stored angle above 100 shows as stored.
            cb_itemRbKnotsClicked(true);
        }
        m_real1->setValue(getTenths(m_condition->m_data, 1));
        m_real2->setValue(getTenths(m_condition->m_data, 4));
        m_settingsLayout->addStretch();
    } else {
        addNoSettings();
    }
}

void MyConditionItemData::fillDmxCombo()
{
    auto *dmx = dynamic_cast<QDmxIo *>(m_condition->getIo());
    if (!dmx) {
        qDebug() << "Error dmx io is null";
        return;
    }
    const auto &channels = dmx->getChannelList();
    // The position in the list is the bit number: the third channel carries 1 << 2 = 4.
    // buildIoSettings() uses this to get back from the stored bit to the entry.
    for (int i = 0; i < channels.size(); ++i)
        m_choiceCombo->addItem(channels.at(i).name, 1 << i);
}

void MyConditionItemData::selectTemperatureModeFilter(int mode)
{
    // Maps a mode to its position in m_choiceCombo, which lists 0, 2, 1, 5, 6; hence mode 1 is at
    // position 2 and mode 2 at position 1. Unknown modes fall back to the first entry.
    static const QHash<int, int> entry{{0, 0}, {1, 2}, {2, 1}, {5, 3}, {6, 4}};
    m_choiceCombo->setCurrentIndex(entry.value(mode, 0));
}

// ------------------------------------------------------------ reactions

void MyConditionItemData::currentComboChanged(int index)
{
    // The index is ignored because the action follows from the text. Besides the combo's signal,
    // fillActionList() calls this directly for the first display.
    Q_UNUSED(index)
    const int action = getCurrentAction();
    switch (m_kind) {
    case KindClock: {
        const bool time = action == 3 || action == 4;
        const bool between = action == 17;
        const bool date = action == 27;
        if (time || between || date) {
            m_fromTime->setVisible(time || between);
            m_toTime->setVisible(between);
            for (QCheckBox *day : m_days)
                day->setVisible(!date);
            m_label1->setVisible(between);
            m_label2->setVisible(between);
            // The date widgets and the weekday boxes exclude each other: a date span shows no
            // weekdays.
            for (QWidget *widget : std::initializer_list<QWidget *>{m_dayFromBox, m_monthFromBox, m_dayFrom,
                                                                    m_monthFrom, m_dayTo, m_monthTo, m_dayToLabel,
                                                                    m_monthToLabel})
                widget->setVisible(date);
        }
        // The clock's height comes from its three settings rows, as layoutHeight() would measure
        // just the action combo.
        emit geometryChanged(m_row, m_clockLayout->minimumSize().height() + 4);
        return;
    }
    case KindGroup: {
        if (!m_value1) {
            emit geometryChanged(m_row, layoutHeight());
            return;
        }
        const bool on = action == 12 || action == 37 || action == 39;
        const bool counted = (action >= 12 && action <= 13) || (action >= 37 && action <= 40);
        m_value1->setVisible(counted);
        m_label2->setVisible(counted);
        // For actions 39 and 40 the number stands without a word before it, so the first label is
        // hidden. Action 37 with 3 reads "At most 3 outputs on", action 39 with 3 reads "3 outputs
        // on".
        m_label1->setVisible(action != 39 && action != 40);
        if (counted) {
            m_label1->setText(action == 37 || action == 38 ? tr("At most") : tr("At least"));
            m_label2->setText(on ? tr("outputs on") : tr("outputs off"));
        } else {
            m_label1->setText(tr("No settings"));
        }
        emit geometryChanged(m_row, layoutHeight());
        return;
    }
    case KindIo:
        ioActionChanged(action);
        return;
    // Scene and variable rows look the same for every action, so their height is fixed.
    default:
        emit geometryChanged(m_row, 42);
        return;
    }
}

// Shows the widgets the action uses and reports the row height. The type tests follow those of
// buildIoSettings(), which decided what was created.
void MyConditionItemData::ioActionChanged(int action)
{
    QBaseIo *io = m_condition->getIo();
    const int type = io ? int(io->getTypeIo()) : -1;
    // Widgets that were not created for this type are null and are skipped.
    const auto show = [](QWidget *widget, bool on) {
        if (widget)
            widget->setVisible(on);
    };
    int h = 42;
    if (isPercentOutput(type)) {
        const bool level = action == 5 || action == 6;
        show(m_value1, level);
        show(m_label1, !level);
        if (level)
            h = layoutHeight();
    } else if (type == 21 || type == 36) {
        // Actions 28 to 31 compare with a value; 28 is the one that also needs the second box.
        show(m_value1, action >= 28 && action <= 31);
        show(m_value2, action == 28);
        if (action >= 28 && action <= 31)
            h = layoutHeight();
    } else if (isOneDecimalSensor(type)) {
        show(m_real1, action >= 28 && action <= 31);
        show(m_real2, action == 28);
        if (action >= 28 && action <= 31)
            h = layoutHeight();
    } else if (type == 8) {
        // The temperature widgets form three exclusive sets: temperatures with the mode filter,
        // the mode combo, or the regulation combo. The second temperature joins for actions 25 and
        // 26.
        const bool between = action == 25 || action == 26;
        const bool mode = action == 44 || action == 45;
        const bool regulation = action == 46 || action == 47;
        show(m_real1, !mode && !regulation);
        show(m_real2, between);
        show(m_choiceCombo, !mode && !regulation);
        show(m_modeCombo, mode);
        show(m_regulationCombo, regulation);
    } else if (type == 12) {
        show(m_value1, action == 23);
        show(m_modeCombo, action == 24);
    } else if (type == 25) {
        // Actions 32 and 33 need no level; readIoBack() stores 0 in byte 3 for them.
        show(m_value1, action != 32 && action != 33);
    }
    emit geometryChanged(m_row, h);
}

void MyConditionItemData::dateBoxChanged(QCheckBox *changed, QCheckBox *other, QSpinBox *a, QSpinBox *b)
{
    // Ticking a box again in the last branch re-enters this function through stateChanged and
    // arrives here, so the two spin boxes end up enabled.
    if (changed->isChecked()) {
        a->setEnabled(true);
        b->setEnabled(true);
    } else if (other->isChecked()) {
        a->setEnabled(false);
        b->setEnabled(false);
    } else {
        // One of the two date parts always stays in the condition.
        changed->setChecked(true);
    }
}

void MyConditionItemData::checkBoxDayChanged(int state)
{
    Q_UNUSED(state)
    dateBoxChanged(m_dayFromBox, m_monthFromBox, m_dayFrom, m_dayTo);
}

void MyConditionItemData::checkBoxMonthChanged(int state)
{
    Q_UNUSED(state)
    dateBoxChanged(m_monthFromBox, m_dayFromBox, m_monthFrom, m_monthTo);
}

// Shows the input's own text for the percentage as a tooltip. If the IO is not a QIn10VIo, nothing
// happens.
void MyConditionItemData::cb_itemSpinboxValueChanged(int value)
{
    if (auto *input = dynamic_cast<QIn10VIo *>(m_condition->getIo()); input && m_value1)
        m_value1->setToolTip(input->getValueAndPercentText(value));
}

void MyConditionItemData::cb_itemSpinboxBtwValueChanged(int value)
{
    if (auto *input = dynamic_cast<QIn10VIo *>(m_condition->getIo()); input && m_value2)
        m_value2->setToolTip(input->getValueAndPercentText(value));
}

void MyConditionItemData::cb_itemRbKnotsClicked(bool checked)
{
    Q_UNUSED(checked)
    if (!m_speedButton || !m_angleButton || !m_real1 || !m_real2)
        return;
    // The state is read from the buttons, not from the argument, so both buttons and the direct
    // call in buildIoSettings() can share this slot.
    const bool angle = m_angleButton->isChecked();
    if (!angle && !m_speedButton->isChecked())
        return;
    for (QDoubleSpinBox *box : {m_real1, m_real2}) {
        box->setSuffix(angle ? QStringLiteral(" °") : QStringLiteral(" km/h"));
        // Lowering the maximum clamps the value: an angle of 270 becomes 100 when the unit changes
        // to speed. While loading, this must therefore run before the stored values are set.
        box->setMaximum(angle ? 360 : 100);
    }
}

// Swaps the two bounds if they are reversed: 80 and 20 become 20 and 80. The boxes of a pair share
// one range, so the swap clamps nothing. The action is not looked at, so this suits conditions
// with two bounds, and it has to run before getConditionItem(), which writes the boxes as they
// stand.
void MyConditionItemData::orderBetweenValues()
{
    if (m_real1 && m_real2 && m_real1->value() > m_real2->value()) {
        const double first = m_real1->value();
        m_real1->setValue(m_real2->value());
        m_real2->setValue(first);
    }
    if (m_value1 && m_value2 && m_value1->value() > m_value2->value()) {
        const int first = m_value1->value();
        m_value1->setValue(m_value2->value());
        m_value2->setValue(first);
    }
}

// ------------------------------------------------------------ read-back

MyCondition *MyConditionItemData::getConditionItem()
{
    // An invalid row returns null. Otherwise the result is the row's own condition, updated in
    // place and still owned by the row.
    if (!m_condition)
        return nullptr;
    const int action = getCurrentAction();
    const auto cond = Cond(action);
    m_condition->m_action = action;
    switch (m_kind) {
    case KindIo:
        readIoBack(action);
        break;
    case KindClock: {
        QTime begin;
        QTime end;
        m_condition->getTimes(begin, end);
        // An unset time appears as 00:00 in the editor. With m_keepUnsetTimes set, the time data
        // is left alone, so that opening and reading a row does not turn "unset" into a real
        // midnight.
        const bool unsetTime = ((action == 3 || action == 4) && !begin.isValid())
                               || (action == 17 && (!begin.isValid() || !end.isValid()));
        if (m_keepUnsetTimes && unsetTime)
            break;
        QList<Qt::DayOfWeek> days;
        for (int i = 0; i < 7; ++i)
            if (m_days[i]->isChecked())
                days << Qt::DayOfWeek(Qt::Monday + i);
        if (action == 3 || action == 4) {
            m_condition->setTimeBegin(cond, m_fromTime->time(), days);
        } else if (action == 17) {
            m_condition->setTimeBetween(cond, m_fromTime->time(), m_toTime->time(), days);
        } else if (action == 27) {
            // A part that is not ticked is written as 0, which buildClockSettings() reads as
            // absent. With the day off and months 6 to 8, the call gets 0, 6, 0, 8.
            const bool dayPart = m_dayFromBox->isChecked();
            const bool monthPart = m_monthFromBox->isChecked();
            m_condition->setDateBetween(cond, dayPart ? m_dayFrom->value() : 0, monthPart ? m_monthFrom->value() : 0,
                                        dayPart ? m_dayTo->value() : 0, monthPart ? m_monthTo->value() : 0);
        } else {
            m_condition->setConditionAction(cond);
        }
        break;
    }
    case KindGroup:
        // The count is stored for the actions that use one; "All on" and "All off" need just the
        // action.
        if (m_value1 && ((action >= 12 && action <= 13) || (action >= 37 && action <= 40)))
            m_condition->setMemoNumberOfItems(cond, quint8(m_value1->value()));
        else
            m_condition->setConditionAction(cond);
        break;
    case KindVariable:
    case KindVarSys: {
        QVarObj *variable = testedVariable();
        if (!variable)
            break;
        // Type 0 has nothing but an action, type 1 also a value. For other types a warning is
        // logged and the data bytes stay as they were.
        const int type = int(variable->getTypeofVariable());
        if (type == 0)
            m_condition->setConditionAction(cond);
        else if (type == 1 && m_value1)
            m_condition->setVariableValue(cond, quint8(m_value1->value()));
        else
            qWarning() << "case myVar->getTypeofVariable() not handled" << type;
        break;
    }
    default:
        break;
    }
    return m_condition;
}

// Writes the widget values to the positions buildIoSettings() loads from. Bytes the action does
// not use are mostly left alone: the second bound, for instance, is written for CondValueBetween
// and otherwise keeps its stored value.
void MyConditionItemData::readIoBack(int action)
{
    QBaseIo *io = m_condition->getIo();
    const int type = io ? int(io->getTypeIo()) : -1;
    quint8 *bytes = m_condition->m_data;
    if ((isPercentOutput(type) || type == 13) && m_value1) {
        bytes[1] = quint8(m_value1->value());
    } else if (type == 8) {
        if (action == 44 || action == 45) {
            bytes[1] = quint8(m_modeCombo->currentData().toInt());
        } else if (action == 46 || action == 47) {
            bytes[1] = quint8(m_regulationCombo->currentData().toInt());
        } else {
            // Each temperature becomes a pair of bytes, in the order ovTempToDouble() takes them
            // when the row is built. Byte 3 is not used for temperatures.
            const auto first = QOifTools::doubleToOvTemp(m_real1->value());
            const auto second = QOifTools::doubleToOvTemp(m_real2->value());
            bytes[1] = first.first;
            bytes[2] = first.second;
            bytes[4] = quint8(m_choiceCombo->currentData().toInt());
            bytes[5] = second.first;
            bytes[6] = second.second;
        }
    } else if (type == 12) {
        if (action == MyCondition::CondValveIs) {
            if (!m_modeCombo) {
                qWarning() << "Error witch condition on OWEJ";
                return;
            }
            bytes[1] = quint8(m_modeCombo->currentData().toInt());
        } else {
            bytes[1] = quint8(m_value1->value());
        }
    } else if (type == 21) {
        bytes[1] = quint8(m_value1->value());
        if (action == MyCondition::CondValueBetween)
            bytes[2] = quint8(m_value2->value());
    } else if (type == 25 || type == 46) {
        // The combo's data already has the form its type stores: the channel bit for 25, the
        // colour index for 46.
        bytes[1] = quint8(m_choiceCombo->currentData().toInt());
        bytes[3] = (action == 32 || action == 33) ? 0 : quint8(m_value1->value());
    } else if (type == 36) {
        putBe16(bytes, 1, m_value1->value());
        if (action == MyCondition::CondValueBetween)
            putBe16(bytes, 3, m_value2->value());
    } else if (isOneDecimalSensor(type)) {
        putTenths(bytes, 1, m_real1->value());
        if (action == MyCondition::CondValueBetween)
            putTenths(bytes, 4, m_real2->value());
        // Byte 7 keeps the unit, 1 for angle and 0 for speed. It is what selects the button and
        // the range when the row is opened again.
        if (type == 41)
            bytes[7] = m_angleButton && m_angleButton->isChecked() ? 1 : 0;
    } else {
        // Types without settings have no bytes to fill, so the action is all that is stored.
        m_condition->setConditionAction(Cond(action));
    }
}
