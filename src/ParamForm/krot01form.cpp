/*
 * Edits three pulse inputs and the combination that adds or subtracts them, and reads their
 * counters from the module. The constructor loads the widgets and keeps a snapshot of them in
 * mShown; Ok first checks everything, then writes the fields that differ from it. The counter read
 * is a chain of steps held in mTaskIndex: each request is sent by cb_formTaskManager, its answer
 * is matched in cb_formTreatFrame, which calls the manager again for the next one. mWatchdog and
 * cb_formSendError end a read that gets stuck, through cb_formEndOfTask.
 */
#include "krot01form.h"
#include "ui_krot01form.h"

#include <QDebug>

#include "IoObj/qpulsecombinationio.h"
#include "IoObj/qpulseio.h"
#include "ModuleObj/qpulsemodule.h"
#include "Tools/myovenum.h"
#include "myframedecenum.h"
#include "paramformprompts.h"
#include "utils.h"

using E = MyFrameDecEnum;

namespace {
constexpr int kInputs = 3;
// The combination sits right after the three inputs in the module, so index 3 is never a pulse
// input here.
constexpr int kCombinationIndex = 3;
constexpr quint8 kReadCounter = 3;
constexpr quint8 kPartial = MyOvEnum::COUNTER_PARTIAL;
constexpr quint8 kAbsolute = MyOvEnum::COUNTER_ABSOLUTE;
constexpr int kTypeUnused = 0;
constexpr int kTypeCombination = 1;
constexpr int kSignPlus = 1;
constexpr int kSignMinus = 2;
// Restarted with each request, so it limits the wait for one answer and not the whole read, which
// may take up to seven requests: one for presence and two for each of three inputs.
constexpr int kWatchdogMs = 15000;
// steps of the counter read
constexpr int kAskPresence = 0;
constexpr int kPresenceAsked = 1;
constexpr int kPartialAsked = 2;
constexpr int kAbsoluteAsked = 3;
// Must stay the highest step: the button, isReading() and cb_formSendError() compare with it by
// size to tell a running read from an ended one.
constexpr int kReadEnded = 4;

// The first two entries must stay 0 and 1, because enableInputEditors() goes by the row in the
// list and not by the type value.
const int kInputTypes[] = {0, 1, 2, 3, 4, 5, 6, 255};
// Type 1 is left out, as a combination cannot be part of a combination. 0 must stay first: row 0
// is what locks the editors of the combination.
const int kCombinationTypes[] = {0, 2, 3, 4, 5, 6};
const int kTimeUnits[] = {0, 1, 2, 3};
} // namespace

// The order matters: the lists get their entries before a stored value is selected in them, the
// input names are set before the sensor lists copy them, and the snapshot follows the last change
// to the widgets. The counter read starts last, when every input is known to exist.
krot01form::krot01form(QWidget *parent, QPulseModule *module, MyTreatComPc *com)
    : QDialog(parent), ui(new Ui::krot01form), mModule(module), mCom(com)
{
    ui->setupUi(this);
    mComboBusy = false;
    mWatchdog.setSingleShot(true);
    mWatchdog.setInterval(kWatchdogMs);
    connect(&mWatchdog, &QTimer::timeout, this, [this] {
        qDebug() << "No answer from the pulse counter at step" << mTaskIndex;
        cb_formEndOfTask(MyTreatComPc::TaskTimeout);
    });
    if (!mModule) {
        qDebug() << "Error: Io 0 not found";
        // Queued because the caller's exec() has not started yet; a direct close() here would come
        // too early to end it.
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return;
    }
    setWindowTitle(tr("Settings of %1").arg(mModule->getReferenceName()));
    // From here on, each change in a sensor list rebuilds all three, also while the constructor
    // selects the stored members.
    for (int p = 1; p <= 3; ++p)
        connect(sensorCombo(p), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &krot01form::enableComboCombination);
    for (int n = 1; n <= 4; ++n) {
        const Row r = row(n);
        if (n < 4)
            for (int type : kInputTypes)
                r.type->addItem(MyOvEnum::getPulseCounterTypeString(type), type);
        else
            for (int type : kCombinationTypes)
                r.type->addItem(MyOvEnum::getPulseCounterTypeString(type), type);
        for (int unit : kTimeUnits)
            r.timeUnit->addItem(MyOvEnum::getPulsePeriodString(unit), unit);
    }
    for (QComboBox *sign : {ui->comboBoxPlusOuMoins1, ui->comboBoxPlusOuMoins2}) {
        sign->addItem(MyOvEnum::getSigmaString(kSignPlus), kSignPlus);
        sign->addItem(MyOvEnum::getSigmaString(kSignMinus), kSignMinus);
    }

    ui->labelModuleName->setText(mModule->getName());
    ui->labelModuleType->setText(mModule->getReferenceName());
    ui->labelVersionValue->setText(mModule->getVersionInString());
    ui->LabelAdressValue->setText(mModule->getAddressInString(false));
    ui->lEModuleName->setText(mModule->getName());

    // Inputs count from 0 in the module and from 1 in the widget names, hence row(i + 1) for
    // input(i).
    for (int i = 0; i < kInputs; ++i) {
        QPulseIo *io = input(i);
        if (!io) {
            qDebug() << QStringLiteral("Error: Io %1 not found").arg(i).toUtf8().constData();
            QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
            return;
        }
        const Row r = row(i + 1);
        r.name->setText(io->getName());
        Utils::selectComboItemByData(r.type, io->getPulseType());
        Utils::selectComboItemByData(r.timeUnit, io->getTimeUnit());
        r.pulses->setValue(io->getPulses());
        r.value->setValue(io->getAmount());
        r.unit->setText(io->getUnit());
    }
    QPulseCombinationIo *comb = combination();
    if (!comb) {
        qDebug() << "Error: Io 3 not found";
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return;
    }
    const Row c = row(4);
    c.name->setText(comb->getName());
    Utils::selectComboItemByData(c.type, comb->getPulseType());
    Utils::selectComboItemByData(c.timeUnit, comb->getTimeUnit());
    c.pulses->setValue(comb->getPulses());
    c.value->setValue(comb->getAmount());
    c.unit->setText(comb->getUnit());

    mComboBusy = false;
    // Fills the sensor lists for the first time; it needs the input names set above, and the
    // entries must exist before the members are selected.
    enableComboCombination();
    if (comb->getPulseType() != kTypeUnused) {
        for (int p = 0; p < comb->getMemberCount() && p < 3; ++p) {
            quint8 index = 0;
            // Members are stored as indexes from 0, while the lists hold input numbers from 1 with
            // 0 for "Available": a member index of 2 selects entry 3.
            if (comb->getMember(quint8(p), index))
                Utils::selectComboItemByData(sensorCombo(p + 1), index + 1);
        }
        // The sign is stored with the input and not with its place, so it is looked up through the
        // input chosen there. Place 1 has no sign list. A sign of 0 means the input has none, and
        // the list keeps its selection.
        for (int p = 2; p <= 3; ++p) {
            const int chosen = sensorCombo(p)->currentData().toInt();
            QPulseIo *io = chosen > 0 ? input(chosen - 1) : nullptr;
            if (io && io->getCombinationSign() != 0)
                Utils::selectComboItemByData(signCombo(p), io->getCombinationSign());
        }
    }
    enableComboCombination();
    // Holds what the widgets show, which may differ from what is stored. If a spin box stopped at
    // 100 and the input held 500, box and snapshot would both say 100, and Ok would leave the 500
    // alone unless the installer edits the box.
    for (int n = 1; n <= 4; ++n) {
        const Row r = row(n);
        mShown[n - 1] = Shown{r.type->currentData(), r.timeUnit->currentData(), r.pulses->value(), r.value->value(),
                              r.unit->text()};
    }

    if (!mCom) {
        ParamFormPrompts::current().critical(this, tr("Error"), tr("Please open a communication port."));
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return;
    }
    const bool connected = mCom->isConnected();
    ui->groupBoxValue->hide();
    adjustSize();
    if (connected) {
        // Set before the call, because the manager picks its action from this step.
        mTaskIndex = kAskPresence;
        cb_formTaskManager(MyTreatComPc::TaskWip);
    }
}

krot01form::~krot01form()
{
    delete ui;
}

// Collects the widgets of row n, 1 to 3 for the inputs and 4 for the combination, by their object
// names. The callers use the pointers unchecked, so renaming one of these widgets in the form
// breaks the dialog at run time and not at build time.
krot01form::Row krot01form::row(int n) const
{
    const QString k = QString::number(n);
    return Row{n < 4 ? findChild<QLineEdit *>(QStringLiteral("linePulseIoName") + k) : ui->lineEditCombination,
               findChild<QComboBox *>(QStringLiteral("comboBoxType") + k),
               findChild<QSpinBox *>(QStringLiteral("spinBoxPulses") + k),
               findChild<QSpinBox *>(QStringLiteral("spinBoxValue") + k),
               findChild<QLineEdit *>(QStringLiteral("lineEditMeasurmentUnit") + k),
               findChild<QComboBox *>(QStringLiteral("comboBoxTUnit") + k)};
}

// Null for a missing module, a missing input or one of another class; callers must check unless
// checkInputs() has just passed.
QPulseIo *krot01form::input(int index) const
{
    return mModule ? dynamic_cast<QPulseIo *>(mModule->getIo(index)) : nullptr;
}

QPulseCombinationIo *krot01form::combination() const
{
    return mModule ? dynamic_cast<QPulseCombinationIo *>(mModule->getIo(kCombinationIndex)) : nullptr;
}

QComboBox *krot01form::sensorCombo(int position) const
{
    return position == 1 ? ui->comboBoxSensorName1 : position == 2 ? ui->comboBoxSensorName2 : ui->comboBoxSensorName3;
}

// Takes place 2 or 3. The widget names count the signs, so place 2 uses the list numbered 1.
QComboBox *krot01form::signCombo(int position) const
{
    return position == 2 ? ui->comboBoxPlusOuMoins1 : ui->comboBoxPlusOuMoins2;
}

// Here n is the row and index the position in its type list. The cast turns -1, no selection, into
// a very large number, so the editors are then enabled.
void krot01form::enableInputEditors(int n, int index)
{
    // "Unused" and "Input combination" meter nothing of their own
    const bool metered = uint(index) > 1;
    const Row r = row(n);
    for (QWidget *w : std::initializer_list<QWidget *>{r.timeUnit, r.value, r.pulses, r.unit})
        w->setEnabled(metered);
}

void krot01form::on_comboBoxType4_currentIndexChanged(int index)
{
    const bool used = index != 0;
    const Row r = row(4);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->groupBoxSensorcombination, r.timeUnit, r.value, r.pulses,
                                                       r.unit})
        w->setEnabled(used);
}

// Rebuilds the three sensor lists so that an input chosen in one is not offered in the others, and
// keeps the current choices. With input 2 in place 1 and nothing elsewhere, place 1 offers inputs
// 1, 2 and 3, places 2 and 3 only 1 and 3. "Available" can stay chosen in several places.
void krot01form::enableComboCombination()
{
    // Clearing and filling a list emits the very signal that calls this method; without the flag
    // it would call itself in the middle of the rebuild and read half-filled lists.
    if (mComboBusy)
        return;
    mComboBusy = true;
    int chosen[4] = {0, 0, 0, 0};
    for (int p = 1; p <= 3; ++p) {
        // The choice is read before its list is cleared; an empty list gives 0, "Available".
        chosen[p] = sensorCombo(p)->currentData().toInt();
        sensorCombo(p)->clear();
        sensorCombo(p)->addItem(tr("Available"), 0);
    }
    // each input in at most one place of the combination
    for (int i = 1; i <= kInputs; ++i) {
        const QString name = row(i).name->text();
        if (i != chosen[2] && i != chosen[3])
            sensorCombo(1)->addItem(name, i);
        if (i != chosen[3] && i != chosen[1])
            sensorCombo(2)->addItem(name, i);
        if (i != chosen[2] && i != chosen[1])
            sensorCombo(3)->addItem(name, i);
    }
    // Still under the flag, since selecting emits the signal too.
    for (int p = 1; p <= 3; ++p)
        Utils::selectComboItemByData(sensorCombo(p), chosen[p]);
    mComboBusy = false;
}

// Decides whether Ok may write, without changing any stored value. It stops at the first problem:
// first the used inputs' ratios, then their match with the combination, last the objects that will
// be written.
bool krot01form::checkInputs()
{
    auto &prompts = ParamFormPrompts::current();
    for (int n = 1; n <= kInputs; ++n) {
        const Row r = row(n);
        const int type = r.type->currentData().toInt();
        qDebug() << "type " << type;
        // an input of the combination keeps a ratio of its own too, which
        // must hold even while its editors are locked
        if (type == kTypeUnused)
            continue;
        // The value is looked at before the pulses, so with both at zero the value gets the focus.
        QSpinBox *atFault = r.value->value() == 0 ? r.value : r.pulses->value() == 0 ? r.pulses : nullptr;
        if (atFault) {
            prompts.critical(this, tr("Enter value"), tr("Please enter a value for input") + QLatin1Char(' ')
                                                          + r.name->text());
            atFault->setFocus();
            return false;
        }
    }
    const Row c = row(4);
    for (int p = 1; p <= 3; ++p) {
        const int k = sensorCombo(p)->currentData().toInt();
        if (k < 1 || k > kInputs)
            continue;
        const Row r = row(k);
        const QString sameConfiguration = tr("All combinations in configuration must have the same configuration.");
        // Zero passes as "not filled in". With 20 pulses in the combination, an input showing 10
        // is refused, while one showing 0 goes through.
        if (r.pulses->value() != 0 && r.pulses->value() != c.pulses->value()) {
            prompts.critical(this, tr("Error"),
                             p == 1 ? sameConfiguration
                                    : tr("All inputs in combination must have the same configuration."));
            return false;
        }
        if (r.value->value() != 0 && r.value->value() != c.value->value()) {
            prompts.critical(this, tr("Error"), sameConfiguration);
            return false;
        }
    }
    // The writes in on_buttonBox_accepted() use these pointers unchecked, so each one must be
    // proved here.
    for (int i = 0; i < kInputs; ++i) {
        if (!input(i)) {
            qDebug() << "Error: Io not found";
            return false;
        }
    }
    if (!combination()) {
        qDebug() << "Error: Io not found";
        return false;
    }
    return true;
}

void krot01form::on_buttonBox_accepted()
{
    // every check before the first write: a refused Ok changes nothing
    if (!mModule || !checkInputs())
        return;
    mModule->setName(ui->lEModuleName->text());
    for (int n = 1; n <= kInputs; ++n) {
        QPulseIo *io = input(n - 1);
        const Row r = row(n);
        const Shown &shown = mShown[n - 1];
        // Takes every input out of the combination first; the loop over the sensor places gives a
        // sign back to those still chosen. Without this, a removed input would keep its old sign.
        io->setCombinationSign(0);
        io->setName(r.name->text());
        // a field left as it opened keeps what is stored, shown or not
        if (r.type->currentData() != shown.type)
            io->setPulseType(r.type->currentData().toInt());
        if (r.timeUnit->currentData() != shown.timeUnit)
            io->setTimeUnit(r.timeUnit->currentData().toInt());
        if (r.pulses->value() != shown.pulses)
            io->setPulses(quint16(r.pulses->value()));
        if (r.value->value() != shown.value)
            io->setAmount(quint16(r.value->value()));
        if (r.unit->text() != shown.unit)
            io->setUnit(r.unit->text());
    }
    QPulseCombinationIo *comb = combination();
    const Row c = row(4);
    const Shown &shown = mShown[3];
    comb->setName(c.name->text());
    if (c.type->currentData() != shown.type)
        comb->setPulseType(c.type->currentData().toInt());
    if (c.timeUnit->currentData() != shown.timeUnit)
        comb->setTimeUnit(c.timeUnit->currentData().toInt());
    if (c.pulses->value() != shown.pulses)
        comb->setPulses(quint16(c.pulses->value()));
    if (c.value->value() != shown.value)
        comb->setAmount(quint16(c.value->value()));
    if (c.unit->text() != shown.unit)
        comb->setUnit(c.unit->text());
    // Must follow the combination's own fields and precede setMember(): the old members go, and
    // the new ones are added from the lists alone.
    comb->clearMembers();
    for (int p = 1; p <= 3; ++p) {
        const int k = sensorCombo(p)->currentData().toInt();
        if (k < 1 || k > kInputs)
            continue;
        // the formula reads sensor 1, sign, sensor 2, sign, sensor 3
        const int sign = p == 1 ? kSignPlus : signCombo(p)->currentData().toInt();
        // Back to indexes from 0. With input 2 in place 1 and input 1 in place 2 with minus, the
        // calls are setMember(1, 1) and setMember(0, 2).
        comb->setMember(quint8(k - 1), sign);
        QPulseIo *io = input(k - 1);
        io->setCombinationSign(sign);
        // An input used only through the combination gets the combination type and the
        // combination's ratio and units. They are read from comb, so its fields must have been
        // written before. An input with a type of its own keeps its settings.
        if (io->getPulseType() == kTypeUnused) {
            io->setPulseTypeRaw(kTypeCombination);
            io->setPulses(comb->getPulses());
            io->setTimeUnitRaw(comb->getTimeUnit());
            io->setAmount(comb->getAmount());
            io->setUnit(comb->getUnit());
        }
    }
    accept();
}

// ---- counter read ----

bool krot01form::findUsedInputFrom(int first, quint8 *index) const
{
    for (int i = first; i < kInputs; ++i) {
        QPulseIo *io = input(i);
        // a missing input ends the search
        if (!io)
            return false;
        if (io->getPulseType() != kTypeUnused) {
            *index = quint8(i);
            return true;
        }
    }
    return false;
}

bool krot01form::findFirstUsedInput(quint8 *index) const
{
    return findUsedInputFrom(0, index);
}

bool krot01form::findNextUsedInput(quint8 current, quint8 *index) const
{
    // After index 2 there is nothing left to search. From 0, with index 1 unused, the result is 2.
    return current <= 1 && findUsedInputFrom(current + 1, index);
}

// Shows the counters as the inputs hold them now, so an answer must be decoded before this runs.
// Labels that do not exist are passed over.
void krot01form::refreshCounters()
{
    for (int i = 0; i < kInputs; ++i) {
        QPulseIo *io = input(i);
        if (!io)
            continue;
        const QString n = QString::number(i + 1);
        if (auto *partial = findChild<QLabel *>(QStringLiteral("labelPartialCounter") + n))
            partial->setText(io->getFullDataDescriptionValue(MyOvEnum::COUNTER_PARTIAL));
        if (auto *absolute = findChild<QLabel *>(QStringLiteral("labelAbsoluteCounter") + n))
            absolute->setText(io->getFullDataDescriptionValue(MyOvEnum::COUNTER_ABSOLUTE));
    }
}

// The handles are kept so that cb_formEndOfTask() can undo exactly these connections. Connecting
// again during a read would run each slot twice per signal, so this must be called once per read.
void krot01form::connectRead()
{
    mReadConnections << connect(mCom, &MyTreatComPc::newFrameReceived, this, &krot01form::cb_formTreatFrame)
                     << connect(mCom, &MyTreatComPc::endofSubTask, this, &krot01form::cb_formTaskManager)
                     << connect(mCom, &MyTreatComPc::errorSendFrame, this, &krot01form::cb_formSendError);
}

void krot01form::on_pushButtonRead_clicked()
{
    // A running read is left to finish; a second one would connect the signals again and overwrite
    // the step.
    if (!mCom || (mTaskIndex >= kAskPresence && mTaskIndex < kReadEnded))
        return;
    connectRead();
    // Starts one step later than the constructor does: no presence request is sent, and the
    // manager goes straight to the first used input.
    mTaskIndex = kPresenceAsked;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}

// Asks for one counter of mCurrentInput, which must be set before. The four bytes are a running
// number, the read action, the input counted from 1 and the kind: for index 0 and a running number
// of 5, they are 05 03 01 and the kind.
void krot01form::sendCounterRequest(quint8 kind)
{
    // Kept for cb_formTreatFrame(), which accepts only an answer of this kind.
    mRequestedKind = kind;
    QByteArray data;
    data.append(char(++mFrameCounter));
    data.append(char(kReadCounter));
    data.append(char(mCurrentInput + 1));
    data.append(char(kind));
    MyFrameDec sent;
    mCom->sendFrameToModule(E::CODATAPULSE, mModule, data, mCom->getRetryDefault().expecting(E::CODATAPULSE), sent, 4);
    // Recorded so that cb_formSendError() can tell errors of these frames from those of other
    // senders.
    mOwnFrames.sent(sent);
    mWatchdog.start();
}

// Moves the read on by one step, called by the engine's end-of-task signal and by
// cb_formTreatFrame(). Each step names the request already sent, and its case sends the next. With
// inputs 1 and 3 in use, the order is partial 1, absolute 1, partial 3, absolute 3, end. Any
// status but TaskTimeout goes on to the switch.
void krot01form::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (!mCom) {
        qDebug() << "error no Com open";
        return;
    }
    if (status == MyTreatComPc::TaskTimeout) {
        if (mTaskIndex == kPresenceAsked)
            qDebug() << "module not found";
        else
            qDebug() << "Warning no treatment expected here";
        cb_formEndOfTask(status);
        return;
    }
    switch (mTaskIndex) {
    case kAskPresence: {
        connectRead();
        MyFrameDec sent;
        mCom->sendFrameToModule(E::COREADLOCALADR, mModule, QByteArray(),
                                mCom->getRetryDefault().expecting(E::COHELLO), sent, 4);
        mOwnFrames.sent(sent);
        mTaskIndex = kPresenceAsked;
        mWatchdog.start();
        break;
    }
    case kPresenceAsked: {
        quint8 first = 0;
        // With no input in use there is nothing to read, and the read ends normally.
        if (!findFirstUsedInput(&first)) {
            cb_formEndOfTask(MyTreatComPc::TaskOk);
            break;
        }
        mCurrentInput = first;
        sendCounterRequest(kPartial);
        mTaskIndex = kPartialAsked;
        break;
    }
    case kPartialAsked:
        sendCounterRequest(kAbsolute);
        mTaskIndex = kAbsoluteAsked;
        break;
    case kAbsoluteAsked: {
        quint8 next = 0;
        // Both counters of this input are done; the search goes on behind it, so unused inputs are
        // skipped.
        if (!findNextUsedInput(mCurrentInput, &next)) {
            cb_formEndOfTask(MyTreatComPc::TaskOk);
            break;
        }
        mCurrentInput = next;
        sendCounterRequest(kPartial);
        mTaskIndex = kPartialAsked;
        break;
    }
    default:
        break;
    }
}

void krot01form::cb_formTreatFrame(MyFrameDec frame)
{
    switch (mTaskIndex) {
    case kPresenceAsked:
        mWatchdog.stop();
        cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    case kPartialAsked:
    case kAbsoluteAsked: {
        // only the answer to this very request moves the read on: the
        // counter it names is the one asked (its first byte, which modules
        // fill as they like, tells nothing)
        const QByteArray &d = frame.getData();
        // The size test comes first, as bytes 2 and 3 are read after it. For index 1, byte 2 must
        // be 2.
        const bool answers = frame.getCommand() == E::CODATAPULSE && d.size() >= 4
                             && quint8(d.at(2)) == mCurrentInput + 1 && quint8(d.at(3)) == mRequestedKind;
        if (!answers) {
            qDebug() << "Frame dropped: not the answer to the counter request" << frame.getCommand();
            // the engine took it for the awaited answer: the request waits on
            // with its own retries and time-out
            if (frame.getCommand() == E::CODATAPULSE)
                mCom->keepWaiting();
            break;
        }
        // Stopped before the next step, which starts it again for its own request. Decoding comes
        // before the refresh, and the manager comes last because it changes the input and kind
        // that this answer was compared with.
        mWatchdog.stop();
        mModule->decodeStatus(d);
        refreshCounters();
        cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    }
    default:
        qDebug() << "Warning no treatment expected here";
        break;
    }
}

bool krot01form::isReading() const
{
    // Also true at kAskPresence, before the first request has gone out.
    return mTaskIndex < kReadEnded;
}

void krot01form::cb_formSendError(MyTreatComPc::ComError error, const MyFrameDec &frame)
{
    // Errors outside a running read, or for frames that this dialog did not send, are ignored.
    if (mTaskIndex < kPresenceAsked || mTaskIndex >= kReadEnded || !mOwnFrames.takes(error, frame))
        return;
    // a retry that could not be written: the engine waits on and sends again;
    // a request not sent has no retry to come, whatever the engine awaits
    if (error != MyTreatComPc::ErrorTaskNotSent && mCom->isWaiting())
        return;
    qDebug() << "Counter read ended by a send error" << error << "at step" << mTaskIndex;
    cb_formEndOfTask(MyTreatComPc::TaskTimeout);
}

// The one exit for success, time-out and send errors; all leave the same state, and counters
// already shown stay. Without the disconnect, later frames would still reach this dialog, and the
// next read would connect a second time.
void krot01form::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    Q_UNUSED(status)
    mWatchdog.stop();
    for (const QMetaObject::Connection &c : qAsConst(mReadConnections))
        disconnect(c);
    mReadConnections.clear();
    // Lets the read button start a new read.
    mTaskIndex = kReadEnded;
}
