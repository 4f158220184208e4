/*
 * Edits in a table cell what a scene does with one IO: an action combo plus the fields that fit
 * the kind of IO. The constructor takes two copies of the act, one to work on and one as stored,
 * builds the fields and selects the stored action. A change of action runs currentComboChanged,
 * which shows the fields that action needs and reports the cell size. getData reads the fields
 * into the working copy and returns it by value, taking values left unedited from the stored copy,
 * so that one a box cannot show is not lost.
 */
#include "mycomboboxtableitem.h"

#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qsoundio.h"
#include "IoObj/qtextoutputio.h"
#include "IoObj/qvarobj.h"
#include "ModuleObj/qamplimodule.h"
#include "ParamObj/qparamsound.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "utils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Codes kept in an act's action. The combo carries them as item data, so entries can be reordered
// without changing what is stored. They are cast to quint8 on the way into the act, so a code must
// stay below 256.
constexpr int kActionNone = 0;
constexpr int kActionOn = 2;
constexpr int kActionOff = 3;
constexpr int kActionValue = 5;
constexpr int kActionUp = 10;
constexpr int kActionDown = 11;
constexpr int kActionText = 18;
constexpr int kActionAudioSource = 25;
constexpr int kActionAudioOff = 28;
constexpr int kActionAudioVolume = 31;
constexpr int kActionAudioStation = 37;
constexpr int kActionAudioOn = 79;
constexpr int kActionRgbwOn = 68;
constexpr int kActionRgbwOff = 69;
constexpr int kActionDmxValue = 71;
// Counted in QString characters; getData keeps the first 32 of a longer text.
constexpr int kMaxTextLength = 32;

} // namespace

MyComboBoxTableItem::MyComboBoxTableItem(QWidget *parent, QBaseIo *io, QAmbScene *scene, int row, int column,
                                         MyOifManager *oif)
    : QWidget(parent), m_row(row), m_column(column), m_parent(parent), m_io(io), m_oif(oif), m_scene(scene)
{
    // Made without a parent: the layout adopts it when a build method places it, and the
    // destructor deletes it if none did.
    m_actionCombo = new QComboBox;
    // The longest time the dimmer's box accepts: 43200 seconds, which fits the two bytes getData
    // splits it into.
    m_timeLimit = QTime(12, 0, 0);
    if (!m_parent || !m_io || !m_scene || !m_oif)
        return;
    const MySceneItemData *act = m_scene->getSceneItemData(m_row);
    if (!act)
        return;
    // m_act is the working copy that the combo and getData change; m_stored stays as read, for
    // getData to compare with and copy from.
    m_act = *act;
    m_stored = *act;
    m_mainLayout = new QVBoxLayout(this);
    // After a false the combo is not connected and no action is selected, so m_act keeps the
    // stored action.
    if (!build())
        return;
    // a stored level or time the boxes cannot show (a time beyond 12 hours
    // that another writer stored) is painted as kept
    const bool storedValue = m_act.getAction() == kActionValue;
    // Only these two kinds show parameter 0 of a kActionValue act in the box, so only they hand
    // over a stored value.
    if (m_valueSpin && storedValue && (m_kind == Kind::Dimmer || m_kind == Kind::VariableValue))
        m_edits.watch(m_valueSpin, m_act.getParam(0));
    else if (m_valueSpin)
        m_edits.watch(m_valueSpin);
    // Parameter 2 is the high byte of the seconds and parameter 1 the low one: 14 and 16 give 14 *
    // 256 + 16 = 3600, one hour. The largest pair gives 65535 seconds, or 18:12:15, so addSecs
    // never wraps past midnight.
    if (m_timeEdit && storedValue)
        m_edits.watch(m_timeEdit, QTime(0, 0).addSecs(m_act.getParam(2) * 256 + m_act.getParam(1)));
    else if (m_timeEdit)
        m_edits.watch(m_timeEdit);
    m_actionCombo->setCurrentIndex(0);
    connect(m_actionCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MyComboBoxTableItem::currentComboChanged);
    // When no entry has the stored action, as for a station act with no stations to offer, the
    // combo stays where it is and the slot does not run, so m_act keeps the stored action.
    for (int i = 0; i < m_actionCombo->count(); ++i) {
        if (m_actionCombo->itemData(i).toInt() == m_act.getAction()) {
            m_actionCombo->setCurrentIndex(i);
            break;
        }
    }
}

// Variables that offer no action leave the combo unplaced too. Once placed it is a child widget,
// which QWidget deletes.
MyComboBoxTableItem::~MyComboBoxTableItem()
{
    // Not placed when construction stopped early.
    if (!m_actionCombo->parent())
        delete m_actionCombo;
}

void MyComboBoxTableItem::addEntry(const QString &text, int code)
{
    m_actionCombo->addItem(text, code);
}

// Bytes beyond the end read as 0, so callers need not check the size. The cast matters where char
// is signed: a stored 200 would otherwise come back as -56.
quint8 MyComboBoxTableItem::byteAt(const QByteArray &data, int index)
{
    return index >= 0 && index < data.size() ? quint8(data.at(index)) : 0;
}

// False when construction has to stop before the act's action is selected.
bool MyComboBoxTableItem::build()
{
    // The kind set here tells which fields exist; currentComboChanged and getData go by it before
    // they touch one.
    switch (m_io->getTypeIo()) {
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeOut10VIo:
    case QBaseIoDefs::TypeDaliIo:
    case QBaseIoDefs::TypeXwIo:
        m_kind = Kind::Dimmer;
        buildDimmer();
        return true;
    case QBaseIoDefs::TypeTextOutputIo:
        m_kind = Kind::Text;
        buildText();
        return true;
    case QBaseIoDefs::TypeWyzIo:
    case QBaseIoDefs::TypeWyzjoIo:
        m_kind = Kind::Shutter;
        addEntry(tr("None"), kActionNone);
        addEntry(tr("Up"), kActionUp);
        addEntry(tr("Down"), kActionDown);
        m_mainLayout->addWidget(m_actionCombo);
        return true;
    case QBaseIoDefs::TypeVariable:
        return buildVariable();
    case QBaseIoDefs::TypeSoundIo:
        // Set before buildAudio, which creates no fields when the IO is not a QSoundIo; the audio
        // branches elsewhere therefore test their fields for null.
        m_kind = Kind::Audio;
        return buildAudio();
    case QBaseIoDefs::TypeDmxIo:
        m_kind = Kind::Dmx;
        addEntry(tr("None"), kActionNone);
        addEntry(tr("Value"), kActionDmxValue);
        m_mainLayout->addWidget(m_actionCombo);
        displayDmxLayout(m_mainLayout);
        return true;
    case QBaseIoDefs::TypeRgbwIo:
        m_kind = Kind::Rgbw;
        buildRgbw();
        return true;
    default:
        m_kind = Kind::Other;
        addEntry(tr("None"), kActionNone);
        addEntry(tr("On"), kActionOn);
        addEntry(tr("Off"), kActionOff);
        m_mainLayout->addWidget(m_actionCombo);
        return true;
    }
}

void MyComboBoxTableItem::buildDimmer()
{
    addEntry(tr("None"), kActionNone);
    addEntry(tr("On"), kActionOn);
    addEntry(tr("Off"), kActionOff);
    addEntry(tr("Dimmer value"), kActionValue);
    m_mainLayout->addWidget(m_actionCombo);
    auto *grid = new QGridLayout;
    m_valueLabel = new QLabel(tr("Value"), this);
    m_valueSpin = new QSpinBox(this);
    m_valueSpin->setRange(0, 100);
    m_timeLabel = new QLabel(QStringLiteral("Time"), this);
    m_timeEdit = new QTimeEdit(this);
    m_timeEdit->setTimeRange(QTime(0, 0, 0), m_timeLimit);
    m_timeEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    grid->addWidget(m_valueLabel, 1, 0);
    grid->addWidget(m_valueSpin, 1, 1);
    grid->addWidget(m_timeLabel, 2, 0);
    grid->addWidget(m_timeEdit, 2, 1);
    grid->setVerticalSpacing(0);
    m_mainLayout->addLayout(grid);
    if (m_act.getAction() == kActionValue) {
        // Both setters clamp to the ranges above, so a stored value outside them shows as the
        // nearest limit. Other actions leave the fields at their starting values.
        m_valueSpin->setValue(m_act.getParam(0));
        m_timeEdit->setTime(QTime(0, 0).addSecs(m_act.getParam(2) * 256 + m_act.getParam(1)));
    }
}

void MyComboBoxTableItem::buildText()
{
    addEntry(tr("None"), kActionNone);
    addEntry(tr("Send text"), kActionText);
    m_mainLayout->addWidget(m_actionCombo);
    auto *grid = new QGridLayout;
    m_secondCombo = new QComboBox(this);
    m_secondCombo->setEditable(true);
    grid->addWidget(m_secondCombo, 1, 1);
    grid->setHorizontalSpacing(0);
    m_mainLayout->addLayout(grid);
    if (auto *textIo = dynamic_cast<QTextOutputIo *>(m_io))
        m_secondCombo->addItems(textIo->getTexts());
    else
        qWarning() << "TextOutputIo not found";
    // This has to follow addItems: the first items added to an empty combo select entry 0, which
    // would replace the text. As the combo is editable, a text missing from the list is shown too.
    if (m_act.getTextItem())
        m_secondCombo->setCurrentText(m_act.getTextItem()->getText());
}

bool MyComboBoxTableItem::buildVariable()
{
    auto *var = dynamic_cast<QVarObj *>(m_io);
    if (!var) {
        // The IO reports the variable type but is no QVarObj, so its variable type cannot be asked
        // for and no entries are made.
        m_kind = Kind::VariableOther;
        qDebug() << "Io is not a variable";
        return false;
    }
    switch (var->getTypeofVariable()) {
    case QVarObj::VarBoolean:
        m_kind = Kind::VariableBool;
        addEntry(tr("None"), kActionNone);
        addEntry(tr("On"), kActionOn);
        addEntry(tr("Off"), kActionOff);
        m_mainLayout->addWidget(m_actionCombo);
        return true;
    case QVarObj::VarValue: {
        m_kind = Kind::VariableValue;
        addEntry(tr("None"), kActionNone);
        addEntry(tr("Value"), kActionValue);
        m_mainLayout->addWidget(m_actionCombo);
        auto *grid = new QGridLayout;
        m_valueLabel = new QLabel(tr("Value"), this);
        m_valueSpin = new QSpinBox(this);
        // The upper limit is the variable's own maximum, so a stored value above it is shown as
        // that maximum.
        m_valueSpin->setRange(0, var->getMaxi());
        grid->addWidget(m_valueLabel, 1, 0);
        grid->addWidget(m_valueSpin, 1, 1);
        grid->setVerticalSpacing(0);
        m_mainLayout->addLayout(grid);
        if (m_act.getAction() == kActionValue)
            m_valueSpin->setValue(m_act.getParam(0));
        return true;
    }
    default:
        // No action fits these variables: the combo stays out of the cell.
        m_kind = Kind::VariableOther;
        return true;
    }
}

// The stations an audio output may play: its own group's, in the group's
// order, or every station of the installation when it has no group.
QList<MyStationClass> MyComboBoxTableItem::audioStations(const QSoundIo *sound) const
{
    QList<MyStationClass> stations;
    // Missing global data and an unknown group both give an empty list, for which buildAudio
    // offers no station entry.
    const MyGlobalData *global = m_oif->getGlobalData();
    if (!global)
        return stations;
    MyStationClass station;
    if (sound->getStationGroup() != 0) {
        sStationGroup group;
        if (!global->getStationGroupById(group, sound->getStationGroup()))
            return stations;
        // An id for which no station is found is skipped, so the list may be shorter than the
        // group.
        for (int id : qAsConst(group.stations))
            if (global->getStationById(station, id))
                stations.append(station);
        return stations;
    }
    for (int i = 0; i < global->getNumberOfItem(0); ++i)
        if (global->getStationByIndex(station, i))
            stations.append(station);
    return stations;
}

bool MyComboBoxTableItem::buildAudio()
{
    auto *sound = dynamic_cast<QSoundIo *>(m_io);
    if (!sound) {
        qDebug() << "Error: Io is not a QSoundIo";
        return false;
    }
    m_secondCombo = new QComboBox(this);
    m_stationCombo = new QComboBox(this);
    m_valueLabel = new QLabel(tr("Volume"), this);
    m_valueSpin = new QSpinBox(this);
    m_valueSpin->setRange(0, 100);
    addEntry(tr("None"), kActionNone);
    addEntry(tr("On"), kActionAudioOn);
    addEntry(tr("Off"), kActionAudioOff);
    addEntry(tr("Volume"), kActionAudioVolume);
    const QList<MyStationClass> stations = audioStations(sound);
    // The station id, and below it the source index, travel as item data, so stored choices are
    // matched by number and two entries may bear the same name.
    for (const MyStationClass &station : stations)
        m_stationCombo->addItem(station.getName(), station.getId());
    if (!stations.isEmpty())
        addEntry(tr("Station selection"), kActionAudioStation);
    addEntry(tr("Source selection"), kActionAudioSource);
    m_mainLayout->addWidget(m_actionCombo);

    // Added without asking whether it is enabled, so the source list has at least this entry.
    m_secondCombo->addItem(tr("Tuner"), QParamSound::kTunerIndex);
    // The source names and their enabled flags belong to the sound settings of the amplifier
    // module that is the output's parent.
    auto *amplifier = dynamic_cast<QAmpliModule *>(sound->getParentModule());
    if (!amplifier || !amplifier->getParamSound()) {
        qWarning() << "Unable to convert QBaseModule to QAmpliModule";
        return false;
    }
    const QParamSound *param = amplifier->getParamSound();
    for (int i = 0; i < QParamSound::kSourceCount; ++i)
        if (param->isSourceEnabled(i))
            m_secondCombo->addItem(param->getSourceName(i), i);
    auto *grid = new QGridLayout;
    grid->addWidget(m_secondCombo, 1, 0);
    grid->addWidget(m_stationCombo, 1, 1);
    grid->addWidget(m_valueLabel, 2, 0);
    grid->addWidget(m_valueSpin, 2, 1);
    grid->setHorizontalSpacing(0);
    m_mainLayout->addLayout(grid);
    // Parameter 0 is a level in a volume act but a source index in a source act, so only the field
    // of the stored action is filled from it.
    switch (m_act.getAction()) {
    case kActionAudioVolume:
        m_valueSpin->setValue(m_act.getParam(0));
        break;
    case kActionAudioStation:
        Utils::selectComboItemByData(m_stationCombo, m_act.getStationId());
        break;
    case kActionAudioSource:
        Utils::selectComboItemByData(m_secondCombo, m_act.getParam(0));
        break;
    default:
        break;
    }
    return true;
}

void MyComboBoxTableItem::buildRgbw()
{
    addEntry(tr("None"), kActionNone);
    addEntry(tr("On"), kActionRgbwOn);
    addEntry(tr("Off"), kActionRgbwOff);
    addEntry(tr("Value"), kActionDmxValue);
    m_mainLayout->addWidget(m_actionCombo);
    auto *grid = new QGridLayout;
    const QStringList names{tr("Red"), tr("Green"), tr("Blue"), tr("White")};
    for (int i = 0; i < 4; ++i) {
        m_rgbwLabels.append(new QLabel(names.at(i), this));
        m_rgbwSpins.append(new QSpinBox(this));
        m_rgbwSpins.last()->setRange(0, 255);
    }
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(m_rgbwLabels.at(i), i + 1, 0);
        grid->addWidget(m_rgbwSpins.at(i), i + 1, 1);
    }
    m_whiteChannel = new QCheckBox(tr("White channel"), this);
    // The check box and the white label share this grid cell; currentComboChanged shows the label
    // for the value action and the box for the others, so they must not be made visible together.
    grid->addWidget(m_whiteChannel, 4, 0);
    grid->addWidget(m_rgbwLabels.at(3), 4, 0);
    grid->addWidget(m_rgbwSpins.at(3), 4, 1);
    grid->setVerticalSpacing(0);
    m_mainLayout->addLayout(grid);

    const QByteArray extra = m_act.getExtraData();
    if (m_act.getAction() == kActionDmxValue) {
        // Byte 0 is the leading byte getData writes, so red, green and blue are bytes 1 to 3 and
        // white is byte 4. Data too short for a colour gives 0.
        for (int i = 0; i < 3; ++i)
            m_rgbwSpins.at(i)->setValue(byteAt(extra, i + 1));
        m_rgbwSpins.at(3)->setValue(extra.size() > 4 ? byteAt(extra, 4) : 0);
    } else if (m_act.getAction() == kActionRgbwOn || m_act.getAction() == kActionRgbwOff) {
        // getData writes 1 for no white channel and 2 for white; here any number but 1, even 0,
        // checks the box.
        m_whiteChannel->setChecked(m_act.getParam(0) != 1);
    }
}

void MyComboBoxTableItem::displayDmxLayout(QVBoxLayout *layout)
{
    auto *dmx = dynamic_cast<QDmxIo *>(m_io);
    if (!dmx || !layout) {
        qDebug() << "Io is not a QDmxIo *";
        return;
    }
    // Rows of an earlier call are deleted and dropped from the list together, so that no pointer
    // to a deleted widget stays in it.
    for (const auto &pair : qAsConst(m_dmxRows)) {
        delete pair.first;
        delete pair.second;
    }
    m_dmxRows.clear();
    auto *grid = new QGridLayout;
    const QByteArray extra = m_act.getExtraData();
    for (int i = 0; i < dmx->getNumberOfActiveChannel(); ++i) {
        auto *check = new QCheckBox(dmx->getChannelName(i), this);
        auto *spin = new QSpinBox(this);
        spin->setRange(dmx->getChannelMin(i), dmx->getChannelMax(i));
        m_dmxRows.append({check, spin});
        grid->addWidget(check, i, 0);
        grid->addWidget(spin, i, 2);
        // Bit i of the mask stands for channel i: a mask of 5 checks channels 0 and 2. The mask
        // has eight bits, hence the test on i. Unlike the RGBW data, the values start at byte 0,
        // one per channel.
        if (m_act.getAction() == kActionDmxValue && i < 8 && (m_act.getDmxChannelMask() & (1u << i))) {
            check->setChecked(true);
            if (extra.size() > i)
                spin->setValue(quint8(extra.at(i)));
        }
    }
    layout->addLayout(grid);
    grid->setHorizontalSpacing(0);
}

void MyComboBoxTableItem::currentComboChanged(int)
{
    const int action = m_actionCombo->currentData().toInt();
    // getData takes the action from m_act, not from the combo, so it has to be kept up to date
    // here.
    m_act.setAction(quint8(action));
    switch (m_kind) {
    case Kind::Dimmer:
        // The casts give the braced list a single element type, without which the loop would not
        // compile.
        for (QWidget *w : {static_cast<QWidget *>(m_valueLabel), static_cast<QWidget *>(m_valueSpin),
                           static_cast<QWidget *>(m_timeLabel), static_cast<QWidget *>(m_timeEdit)})
            w->setVisible(action == kActionValue);
        break;
    case Kind::Text:
        m_secondCombo->setVisible(action == kActionText);
        break;
    case Kind::VariableValue:
        m_valueLabel->setVisible(action == kActionValue);
        m_valueSpin->setVisible(action == kActionValue);
        break;
    case Kind::Dmx:
        for (const auto &pair : qAsConst(m_dmxRows)) {
            pair.first->setVisible(action == kActionDmxValue);
            pair.second->setVisible(action == kActionDmxValue);
        }
        break;
    case Kind::Rgbw:
        for (int i = 0; i < 4; ++i) {
            m_rgbwLabels.at(i)->setVisible(action == kActionDmxValue);
            m_rgbwSpins.at(i)->setVisible(action == kActionDmxValue);
        }
        m_whiteChannel->setVisible(action != kActionDmxValue);
        break;
    case Kind::Audio:
        if (m_stationCombo) {
            m_valueLabel->setVisible(action == kActionAudioVolume);
            m_valueSpin->setVisible(action == kActionAudioVolume);
            m_stationCombo->setVisible(action == kActionAudioStation);
            m_secondCombo->setVisible(action == kActionAudioSource);
        }
        break;
    case Kind::VariableOther:
        if (m_io && m_io->getTypeIo() == QBaseIoDefs::TypeVariable && !dynamic_cast<QVarObj *>(m_io)) {
            qDebug() << "Io is not a variable";
            return;
        }
        emit geometryChanged(m_row, m_column, 38, 104);
        return;
    default:
        // Kinds with no field besides the action combo ask for a fixed cell, 38 high and 104 wide;
        // the signal takes the height first.
        emit geometryChanged(m_row, m_column, 38, 104);
        return;
    }
    // Measured after the fields were shown or hidden, because a layout leaves hidden widgets out
    // of its minimum size.
    const QSize size = m_mainLayout->minimumSize();
    emit geometryChanged(m_row, m_column, size.height(), size.width() + 4);
}

MySceneItemData MyComboBoxTableItem::getData()
{
    const int action = m_act.getAction();
    // A parameter means something only under the action it was stored with, so stored ones are
    // reused only if the action is the same, even after the user switched away and back.
    const bool storedAction = action == m_stored.getAction();
    // True while the box still stands for the stored value. A dimmer act stored with 120 shows
    // 100; unedited it gives 120 back, and once set to 60 it gives 60.
    const bool valueAsShown = storedAction && m_valueSpin && !m_edits.edited(m_valueSpin);
    if (m_kind == Kind::Dimmer && action == kActionValue) {
        m_act.setParam(valueAsShown ? m_stored.getParam(0) : quint8(m_valueSpin->value()), 0);
        // The time is judged apart from the level, so changing only the level leaves a stored time
        // beyond the limit as it was.
        if (storedAction && !m_edits.edited(m_timeEdit)) {
            m_act.setParam(m_stored.getParam(1), 1);
            m_act.setParam(m_stored.getParam(2), 2);
        } else {
            // Capped at the limit, then split low byte first: 01:30:00 is 5400 seconds, stored as
            // 24 in parameter 1 and 21 in parameter 2, since 21 * 256 + 24 = 5400.
            const int seconds = qMin(QTime(0, 0).secsTo(m_timeEdit->time()), QTime(0, 0).secsTo(m_timeLimit));
            m_act.setParam(quint8(seconds & 0xFF), 1);
            m_act.setParam(quint8((seconds >> 8) & 0xFF), 2);
        }
    } else if (m_kind == Kind::VariableValue && action == kActionValue) {
        // A new value uses parameter 0 alone and clears the other two; an unedited act gets back
        // all three as stored.
        for (int i = 0; i < 3; ++i)
            m_act.setParam(valueAsShown ? m_stored.getParam(i) : quint8(i == 0 ? m_valueSpin->value() : 0), i);
    } else if (m_kind == Kind::Text && action == kActionText) {
        if (m_oif && m_oif->getGlobalData()) {
            QString text = m_secondCombo->currentText();
            if (text.size() > kMaxTextLength) {
                qDebug() << "len" << text.size();
                text = text.left(kMaxTextLength);
                qDebug() << "len" << text.size();
            }
            if (!dynamic_cast<QTextOutputIo *>(m_io))
                qWarning() << "QTextOutputIo not found, unable to add text";
            // The act takes a text item obtained from the global data, not the string itself.
            // Without global data it keeps the item it had.
            m_act.setTextItem(m_oif->getGlobalData()->getOrAddItemText(text));
        } else {
            qWarning() << "no oif in scene";
        }
    } else if (m_kind == Kind::Audio && m_valueSpin && action == kActionAudioVolume) {
        m_act.setParam(valueAsShown ? m_stored.getParam(0) : quint8(m_valueSpin->value()), 0);
    } else if (m_kind == Kind::Audio && m_stationCombo && action == kActionAudioStation) {
        // An empty station list has no current index; the act then keeps its station id instead of
        // taking 0 from an invalid item.
        if (m_stationCombo->currentIndex() >= 0)
            m_act.setStationId(m_stationCombo->currentData().toInt());
    } else if (m_kind == Kind::Audio && m_secondCombo && action == kActionAudioSource) {
        if (m_secondCombo->currentIndex() >= 0)
            m_act.setParam(quint8(m_secondCombo->currentData().toInt()), 0);
    } else if (m_kind == Kind::Rgbw && (action == kActionRgbwOn || action == kActionRgbwOff)) {
        // The same 1 and 2 that buildRgbw reads back.
        m_act.setParam(m_whiteChannel->isChecked() ? 2 : 1, 0);
    } else if (m_kind == Kind::Dmx && action == kActionDmxValue) {
        quint8 mask = 0;
        QByteArray extra;
        // An unchecked channel still adds a 0 byte, so that a byte's position remains its channel
        // number. With three channels, 0 checked at 10 and 2 checked at 255, the mask is 5 and the
        // data 10, 0, 255.
        for (int i = 0; i < m_dmxRows.size(); ++i) {
            const bool on = m_dmxRows.at(i).first->isChecked();
            if (on && i < 8)
                mask |= quint8(1u << i);
            extra.append(char(on ? m_dmxRows.at(i).second->value() : 0));
        }
        m_act.setDmxChannelMask(mask);
        m_act.setExtraData(extra);
    } else if (m_kind == Kind::Rgbw && action == kActionDmxValue) {
        QByteArray extra;
        // The leading byte comes first, then red, green, blue and white in the order of the boxes,
        // five bytes in all; buildRgbw counts on these positions.
        extra.append(char(6));
        for (QSpinBox *spin : qAsConst(m_rgbwSpins))
            extra.append(char(spin->value()));
        m_act.setExtraData(extra);
    }
    // For actions without a branch above, such as None, only the action code may have changed;
    // parameters, text and extra data stay as they were.
    return m_act;
}
