// The input box of the link editor: the widgets that say how the input
// triggers the link, by input kind.
#include "linkform.h"
#include "ui_linkform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "IoObj/mygestureio.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qgsminput.h"
#include "IoObj/qin10vio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qirio.h"
#include "IoObj/qtextinputio.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/mydoorstationmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qgsmmodule.h"
#include "ParamObj/myparamenv.h"
#include "ParamObj/myparamglobal.h"
#include "ParamObj/myparamlinktext.h"
#include "globalclass/mycardaccessitem.h"
#include "myoifmanager.h"


namespace {

// The card every reader accepts in trade-fair mode.
const QByteArray kAnyCardUuid("0");

// A card named Front with the uuid 12AB reads "Front (12AB)" in the reader's list.
QString cardText(const QSharedPointer<MyCardAccessItem> &card)
{
    // The uuid is held in a local byte array, so cutting it below leaves the card itself as it
    // was.
    QByteArray uuid = card->getUuid();
    // The label stops at the first zero byte: the bytes '1' '2' 0 0 read as 12. Without a zero
    // byte indexOf() gives -1 and the whole uuid is shown.
    const int zero = uuid.indexOf('\0');
    if (zero >= 0)
        uuid.truncate(zero);
    // The two-argument arg() fills both places in one pass, so a card name that itself contains
    // "%2" is not taken for a placeholder.
    return QStringLiteral("%1 (%2)").arg(card->getName(), QString::fromLatin1(uuid));
}

} // namespace

// Chooses the setup method by input kind and passes on its verdict: false means that the widgets
// could not be completed. A setup method may already have put widgets in the box when it fails.
bool link_form::handleInputType()
{
    switch (m_link->getInputType()) {
    case 2:
        ui->gbNewPress->hide();
        break;
    case 6:
        ui->gbNewPress->show();
        break;
    case 1:
    case 5:
    case 8: {
        // setupThresholdInput() reads m_inputIo without a test of its own, so a null input has to
        // stop here.
        if (!m_inputIo)
            return false;
        bool ok = true;
        // The first group must hold the same types as isOnChangeInput() on the saving side. A type
        // listed just here would get the on-change widgets but be saved as a push.
        switch (int(m_inputIo->getTypeIo())) {
        case 1: case 3: case 10: case 15: case 16: case 17: case 20: case 23: case 25: case 29: case 42: case 46:
            handleOnChangeInputTab();
            break;
        case 4:
        case 32:
            ok = setupTextInput();
            break;
        case 9:
            ok = setupIrInput();
            break;
        case 34:
            ok = setupMotionInput();
            break;
        case 21: case 36: case 37: case 38: case 39: case 41:
            ok = setupThresholdInput();
            break;
        case 40:
            setupAccessInput();
            break;
        case 49:
            setupGestureInput();
            break;
        // This type is refused at opening, and checkInputSave() refuses it once more at OK.
        case 52:
            ok = false;
            break;
        default:
            ok = setupPushInput();
            break;
        }
        if (!ok)
            return false;
        break;
    }
    default:
        break;
    }
    // Comes after the setup because the warning goes into the layout that the setup installs on
    // the input box.
    addDoorStationWarning();
    return true;
}

void link_form::addDoorStationWarning()
{
    // An output without a parent module also ends here: dynamic_cast of a null pointer is null.
    // The bold tags below are passed as arguments so that translators do not have to handle
    // markup.
    if (!m_outputIo || m_outputIo->getTypeIo() != QBaseIoDefs::TypeIo(1)
        || !dynamic_cast<MyDoorStationModule *>(m_outputIo->getParentModule()))
        return;
    //: %1 and %2 will be formatting tags
    auto *label = new QLabel(tr("%1Warning: some doorstations only support 'On' action !%2")
                                 .arg(QStringLiteral("<b>"), QStringLiteral("</b>")));
    // qobject_cast gives null for another layout class and also for no layout, so both tests are
    // needed before the label is placed.
    if (auto *box = qobject_cast<QVBoxLayout *>(ui->gbInputInfo->layout())) {
        box->addWidget(label, 2);
    } else if (auto *grid = qobject_cast<QGridLayout *>(ui->gbInputInfo->layout())) {
        // The label takes the last existing row from column 0 to the right edge. In the threshold
        // grid, with 5 rows, that is row 4, whose Function button setupThresholdInput() has
        // hidden.
        grid->addWidget(label, qMax(0, grid->rowCount() - 1), 0, 1, -1);
    } else {
        // The label has no parent until a layout takes it, so nothing else would free it.
        delete label;
    }
}

// The reverse of pushEvent(): 1 is a short push, 2 its end, 3 a long push, 4 its end. Other events
// leave the boxes as the setup method put them. m_rbShortPush and m_chkEndOfPush must exist before
// the call.
void link_form::showPushEvent(int event)
{
    switch (event) {
    case 1:
    case 2:
        m_rbShortPush->setChecked(true);
        m_chkEndOfPush->setChecked(event == 2);
        break;
    case 3:
    case 4:
        // The long-push widgets are optional: setupMotionInput() builds none, yet calls this
        // method too.
        if (m_rbLongPush)
            m_rbLongPush->setChecked(true);
        // A link on a long event needs an input that handles long push, so the box is ticked even
        // when the input's own setting said otherwise.
        if (m_chkHandleLongPush)
            m_chkHandleLongPush->setChecked(true);
        m_chkEndOfPush->setChecked(event == 4);
        break;
    default:
        break;
    }
}

// Serves input types 4 and 32. The module type decides where the offered texts and the current
// text come from, and a module of another type makes the setup fail.
bool link_form::setupTextInput()
{
    // The layout is installed on the group box, which therefore becomes the parent of the widgets
    // added to it and frees them.
    auto *row = new QHBoxLayout(ui->gbInputInfo);
    m_cbInputText = new QComboBox;
    m_cbInputText->setEditable(true);
    m_cbInputText->setMinimumWidth(250);
    row->addWidget(new QLabel(tr("Input text")));
    row->addWidget(m_cbInputText);
    row->addSpacerItem(new QSpacerItem(400, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    QBaseIo *io = m_link->getInputIo();
    if (!io) {
        qDebug() << " base Io not found";
        return false;
    }
    QBaseModule *module = io->getParentModule();
    if (!module) {
        qDebug() << " module not found";
        return false;
    }
    switch (int(module->getModuleType())) {
    case 20: {
        auto *gsm = dynamic_cast<QGsmModule *>(module);
        if (!gsm) {
            qWarning() << "Unable to convert QBaseModule to QGsmModule";
            return false;
        }
        // Empty and repeated texts are dropped and the first occurrence keeps its place: "A", "",
        // "B", "A" gives "A", "B".
        QStringList texts;
        for (const QString &text : gsm->getInputSmsTexts())
            if (!text.isEmpty() && !texts.contains(text))
                texts << text;
        m_cbInputText->addItems(texts);
        auto *input = dynamic_cast<QGsmInput *>(m_inputIo);
        if (!input) {
            qWarning() << "Given linkIoInput is not a QGsmInput";
            return false;
        }
        // The combo is editable, so this text appears in its edit field even if the list does not
        // hold it.
        m_cbInputText->setCurrentText(input->getSmsText());
        return true;
    }
    case 22:
    case 28:
    case 43: {
        auto *input = dynamic_cast<QTextInputIo *>(m_inputIo);
        if (!input) {
            qWarning() << "Given linkIoInput is not a QTextInputIo";
            return false;
        }
        m_cbInputText->addItems(input->getTexts());
        // For these modules the chosen text belongs to the link's own parameter block, while the
        // input supplies the choices. Without such a block the combo stays as it was filled.
        if (auto *text = dynamic_cast<MyParamLinkText *>(m_link->getParamInputLink()))
            m_cbInputText->setCurrentText(text->getText());
        return true;
    }
    default:
        qDebug() << "Type of module not handled for string input type";
        return false;
    }
}

bool link_form::setupIrInput()
{
    // Tested before any widget is made, so a failure leaves the input box empty.
    auto *ir = dynamic_cast<QIrIo *>(m_inputIo);
    if (!ir) {
        qDebug() << "[Fatal error] no input baseIo Found";
        return false;
    }
    auto *box = new QVBoxLayout(ui->gbInputInfo);
    auto *row1 = new QHBoxLayout;
    auto *keyLabel = new QLabel(tr("Select key"));
    keyLabel->setMinimumWidth(100);
    m_cbIrKey = new QComboBox;
    m_cbIrKey->setMinimumWidth(100);
    // The key number travels as item data because the visible text is translated; saveInput()
    // reads the data, not the label.
    for (int key = 1; key <= 32; ++key)
        m_cbIrKey->addItem(tr("Key") + QString::number(key), key);
    // Key 0 is a link not yet given a key: it starts on the first one.
    const int key = m_link->getTouche() == 0 ? 1 : m_link->getTouche();
    // A stored key outside 1 to 32 is not found: key 40 gives -1 and the box falls back to index
    // 0, which is key 1.
    const int index = m_cbIrKey->findData(key);
    m_cbIrKey->setCurrentIndex(index < 0 ? 0 : index);
    // Connected after the index is set, so that showing the stored key does not run the slot as if
    // the installer had changed it.
    connect(m_cbIrKey, qOverload<int>(&QComboBox::currentIndexChanged), this, &link_form::cb_IrKeyChanged);
    row1->addWidget(keyLabel);
    row1->addWidget(m_cbIrKey);
    row1->addStretch();
    m_rbShortPush = new QRadioButton(tr("Short push"));
    m_rbShortPush->setChecked(true);
    m_rbLongPush = new QRadioButton(tr("Long push"));
    m_chkEndOfPush = new QCheckBox(tr("Action on end of push"));
    m_chkHandleLongPush = new QCheckBox(tr("Handle long push"));
    auto *row2 = new QHBoxLayout;
    row2->addWidget(m_rbShortPush);
    row2->addWidget(m_rbLongPush);
    auto *row3 = new QHBoxLayout;
    row3->addWidget(m_chkEndOfPush);
    row3->addWidget(m_chkHandleLongPush);
    box->addLayout(row1);
    box->addLayout(row2);
    box->addLayout(row3);
    // clicked() is not emitted by setChecked(), so filling in the stored event further down does
    // not run this slot.
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{m_rbShortPush, m_rbLongPush,
                                                                            m_chkEndOfPush, m_chkHandleLongPush})
        connect(button, &QAbstractButton::clicked, this, &link_form::cb_InputGroup_clicked);
    if (ir->getLongPushValue(m_link, quint8(m_cbIrKey->currentData().toInt()))) {
        m_chkHandleLongPush->setEnabled(false);
        m_chkHandleLongPush->setText(tr("configuration forced by another link"));
    } else {
        m_chkHandleLongPush->setChecked(false);
        m_chkHandleLongPush->setEnabled(true);
    }
    // Shows the key's own setting in both cases, locked or not. It has to precede showPushEvent(),
    // which may still tick the box for events 3 and 4; in the other order a long event could end
    // up with the box clear.
    m_chkHandleLongPush->setChecked(ir->getLongPush(m_cbIrKey->currentData().toInt()) != 0);
    showPushEvent(m_link->getInputEvent());
    checkAppui(m_link->getAction());
    return true;
}

// Offers a short push and its end, thus events 1 and 2, the two that saveInput() writes for this
// type. No long-push widgets are made, so their pointers must be tested before use.
bool link_form::setupMotionInput()
{
    m_link->refreshActionList();
    auto *box = new QVBoxLayout(ui->gbInputInfo);
    m_rbShortPush = new QRadioButton(tr("Short push"));
    m_rbShortPush->setChecked(true);
    m_chkEndOfPush = new QCheckBox(tr("Action on end of push"));
    box->addWidget(m_rbShortPush);
    box->addWidget(m_chkEndOfPush);
    if (!m_inputIo) {
        qDebug() << "ERROR: InputIo not found";
        return false;
    }
    showPushEvent(m_link->getInputEvent());
    checkAppui(m_link->getAction());
    return true;
}

// One of three widget pairs is built: combos for type 21, whole-number boxes for type 36, decimal
// boxes for the others. saveInput() reads the pair by the same split of types, so a new type has
// to be added in both places.
bool link_form::setupThresholdInput()
{
    const int type = int(m_inputIo->getTypeIo());
    auto *grid = new QGridLayout(ui->gbInputInfo);
    m_rbAbove = new QRadioButton(tr("Above"));
    m_rbUnder = new QRadioButton(tr("Under"));
    m_rbEqual = new QRadioButton(tr("Equal"));
    m_rbBetween = new QRadioButton(tr("Between"));
    m_rbFunction = new QRadioButton(tr("Function"));
    m_lbFrom = new QLabel(tr("From"));
    m_lbTo = new QLabel(tr("to"));
    // The order is that of the events: row 0 is event 21, row 4 is event 25. saveThreshold in
    // saveInput() relies on the same order when it writes 21 plus the button's position.
    const QList<QRadioButton *> events{m_rbAbove, m_rbUnder, m_rbEqual, m_rbBetween, m_rbFunction};
    for (int row = 0; row < events.size(); ++row)
        grid->addWidget(events.at(row), row, 0);
    grid->addWidget(m_lbFrom, 0, 1);
    grid->addWidget(m_lbTo, 1, 1);
    QWidget *first = nullptr;
    QWidget *second = nullptr;
    if (type == 21) {
        auto *input = dynamic_cast<QIn10VIo *>(m_inputIo);
        m_cbValue1 = new QComboBox;
        m_cbValue2 = new QComboBox;
        // Items run from 0 to 100 in order, so an item's index equals its value. Loading and
        // saving both use the index directly.
        for (int j = 0; j <= 100; ++j)
            for (QComboBox *combo : {m_cbValue1, m_cbValue2})
                combo->addItem(input ? input->getValueAndPercentText(j) : QString::number(j), j);
        first = m_cbValue1;
        second = m_cbValue2;
        m_rbAbove->setToolTip(tr("strictly above"));
        m_rbUnder->setToolTip(tr("strictly under"));
        m_rbBetween->setToolTip(tr("greater or equal than 'value1' and less or equal than 'value2'"));
    } else if (type == 36) {
        m_link->refreshActionList();
        m_sbLux1 = new QSpinBox;
        m_sbLux2 = new QSpinBox;
        for (QSpinBox *box : {m_sbLux1, m_sbLux2}) {
            box->setSuffix(QStringLiteral(" Lux"));
            box->setRange(0, 16000);
        }
        first = m_sbLux1;
        second = m_sbLux2;
    } else {
        // The upper limit and unit by input type: type 39 gets 0 to 40000 ppm. A type missing from
        // this table would get the default pair, a range of 0 to 0 without a unit.
        static const QHash<int, QPair<double, QString>> limits{{37, {100.0, QStringLiteral(" %rH")}},
                                                               {38, {1100.0, QStringLiteral(" hPa")}},
                                                               {39, {40000.0, QStringLiteral(" ppm")}},
                                                               {41, {100.0, QStringLiteral(" km/h")}}};
        m_dsbValue1 = new QDoubleSpinBox;
        m_dsbValue2 = new QDoubleSpinBox;
        for (QDoubleSpinBox *box : {m_dsbValue1, m_dsbValue2}) {
            box->setSuffix(limits.value(type).second);
            box->setRange(0, limits.value(type).first);
            box->setDecimals(1);
        }
        first = m_dsbValue1;
        second = m_dsbValue2;
    }
    grid->addWidget(first, 0, 2);
    grid->addWidget(second, 1, 2);
    grid->addItem(new QSpacerItem(400, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 3);
    for (QRadioButton *button : {m_rbAbove, m_rbUnder, m_rbEqual, m_rbBetween})
        connect(button, &QRadioButton::clicked, this, &link_form::cb_RadioAnalog_clicked);
    // May be null here: type 21 keeps its thresholds in the link itself, so the test waits for the
    // branch that needs the block.
    auto *env = dynamic_cast<MyParamEnv *>(m_link->getParamInputLink());
    if (type == 41) {
        m_rbWindSpeed = new QRadioButton(tr("Speed"));
        m_rbWindAngle = new QRadioButton(tr("Angle"));
        // Radio buttons under one parent exclude each other. Without a group of their own,
        // choosing Speed would clear the chosen Above or Under button.
        auto *group = new QButtonGroup(this);
        group->addButton(m_rbWindSpeed);
        group->addButton(m_rbWindAngle);
        grid->addWidget(m_rbWindSpeed, 0, 4);
        grid->addWidget(m_rbWindAngle, 1, 4);
        connect(m_rbWindSpeed, &QRadioButton::clicked, this, &link_form::cb_RadioWind_clicked);
        connect(m_rbWindAngle, &QRadioButton::clicked, this, &link_form::cb_RadioWind_clicked);
        (env && env->isWindDirection() ? m_rbWindAngle : m_rbWindSpeed)->setChecked(true);
        // setChecked() does not emit clicked(), so the slot is run by hand to bring the page in
        // line with the choice just shown.
        cb_RadioWind_clicked(true);
    }
    const int event = m_link->getInputEvent();
    if (type == 21) {
        if (!dynamic_cast<QIn10VIo *>(m_inputIo))
            return false;
        // Any other event leaves the four buttons clear, which effectiveCommand() takes for
        // function mode when the link's input type is 1.
        if (event >= 21 && event <= 24) {
            thresholdButton(event)->setChecked(true);
            m_cbValue1->setCurrentIndex(m_link->getInputData1());
            if (event == 24)
                m_cbValue2->setCurrentIndex(m_link->getInputData2());
        } else {
            qDebug() << "Bad type action in";
        }
    } else {
        if (!env) {
            qWarning() << "Can't cast myLink param into MyParamEnv";
            return false;
        }
        // Event 25 is accepted here as well: it ticks the hidden Function button and loads no
        // threshold.
        if (event >= 21 && event <= 25) {
            thresholdButton(event)->setChecked(true);
            // a threshold beyond its box is painted as kept and kept until edited
            if (event != 25) {
                // m_sbLux1 exists for type 36 alone, so it tells which pair of boxes to fill.
                if (m_sbLux1) {
                    // setValue() limits the number to the box's range: a stored 20000 shows as
                    // 16000 Lux. The watch is therefore given the stored number rather than the
                    // one on screen.
                    m_sbLux1->setValue(env->getLowLux());
                    m_valueEdits.watch(m_sbLux1, env->getLowLux());
                    if (event == 24) {
                        m_sbLux2->setValue(env->getHighLux());
                        m_valueEdits.watch(m_sbLux2, env->getHighLux());
                    }
                } else {
                    m_dsbValue1->setValue(env->getLowValue());
                    m_valueEdits.watch(m_dsbValue1, env->getLowValue());
                    if (event == 24) {
                        m_dsbValue2->setValue(env->getHighValue());
                        m_valueEdits.watch(m_dsbValue2, env->getHighValue());
                    }
                }
                // One pointer of each pair is null, since a single kind of box was built.
                // saveInput() asks for a box that exists, so the null entry matches nothing.
                m_shownValues << m_sbLux1 << m_dsbValue1;
                if (event == 24)
                    m_shownValues << m_sbLux2 << m_dsbValue2;
            }
        } else {
            qDebug() << "Bad type action in";
        }
    }
    // The function choice is made on the value page; the button only holds
    // the event of links opened in function mode.
    m_rbFunction->hide();
    // Called once by hand for the same reason as the wind slot: the button was set by code, not
    // clicked.
    cb_RadioAnalog_clicked(true);
    return true;
}

void link_form::setupAccessInput()
{
    auto *box = new QVBoxLayout(ui->gbInputInfo);
    m_rbShortPush = new QRadioButton(tr("Access ID"));
    m_rbShortPush->setChecked(true);
    connect(m_rbShortPush, &QRadioButton::clicked, this, &link_form::cb_InputGroup_clicked);
    // This box is in no layout, so the form is given as its parent to own it. It stays hidden but
    // exists, because shared code such as showPushEvent() uses it without a test.
    m_chkEndOfPush = new QCheckBox(tr("Action on end of push"), this);
    m_chkEndOfPush->hide();
    m_cbAccessCard = new QComboBox;
    box->addWidget(m_rbShortPush);
    box->addWidget(m_cbAccessCard, 1);

    // values() makes a separate list, so sorting it and adding a card leave the manager's
    // collection unchanged. The cards themselves are shared.
    QList<QSharedPointer<MyCardAccessItem>> cards = m_oifManager->getCardAccessHash().values();
    // Listed by name, so the list reads the same at every opening.
    std::sort(cards.begin(), cards.end(), [](const auto &a, const auto &b) {
        // Equal names are ordered by uuid; otherwise two cards called Guest could swap places
        // between openings.
        return a->getName() != b->getName() ? a->getName() < b->getName() : a->getFullUuid() < b->getFullUuid();
    });
    MyParamGlobal *global = m_oifManager->getParamGlobal();
    if (global && global->isFeldquinModeOn()) {
        // Offered only: the installation gets the card when a link using it
        // is saved.
        QSharedPointer<MyCardAccessItem> any(new MyCardAccessItem);
        any->setName(QStringLiteral("Any"));
        any->setUuid(kAnyCardUuid);
        // Compared by full uuid, the form that saveAction() looks up in the installation's cards,
        // so a card already known is not offered twice.
        const bool known = std::any_of(cards.begin(), cards.end(), [&](const auto &card) {
            return card->getFullUuid() == any->getFullUuid();
        });
        if (!known)
            cards.prepend(any);
    }
    const QByteArray linked = m_link->getAccessCardUuid();
    for (const auto &card : qAsConst(cards)) {
        // The item holds the shared pointer itself. saveAction() takes the card from it, and an
        // offered "Any" card lives on in the list after this method returns.
        m_cbAccessCard->addItem(cardText(card), QVariant::fromValue(card));
        // The item just added is the last one, hence count() - 1. If the link has no card or an
        // unlisted one, the first entry stays selected.
        if (!linked.isEmpty() && card->getFullUuid() == linked)
            m_cbAccessCard->setCurrentIndex(m_cbAccessCard->count() - 1);
    }
    if (m_link->getInputEvent() == 1) {
        m_rbShortPush->setChecked(true);
        m_chkEndOfPush->setChecked(false);
    }
    checkAppui(m_link->getAction());
}

void link_form::setupGestureInput()
{
    auto *box = new QVBoxLayout(ui->gbInputInfo);
    auto *row = new QHBoxLayout;
    m_lbGesture = new QLabel(tr("Gesture"));
    m_cbGesture = new QComboBox;
    row->addWidget(m_lbGesture);
    row->addWidget(m_cbGesture, 1);
    row->addSpacerItem(new QSpacerItem(400, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    box->addLayout(row);
    // An invalid link leaves the list empty with index -1, and checkLinkIntegrity() then asks for
    // a gesture at OK.
    if (!m_link->isValid())
        return;
    for (const auto &gesture : MyGestureIo::getSelectableGestures()) {
        m_cbGesture->addItem(gesture.first, int(gesture.second));
        if (int(gesture.second) == m_link->getGestureType())
            m_cbGesture->setCurrentIndex(m_cbGesture->count() - 1);
    }
}

// The fallback for input types without a setup of their own. The widgets are built before the
// input is tested, so a failed setup leaves them in the box.
bool link_form::setupPushInput()
{
    auto *box = new QVBoxLayout(ui->gbInputInfo);
    m_rbShortPush = new QRadioButton(tr("Short push"));
    m_rbShortPush->setChecked(true);
    m_rbLongPush = new QRadioButton(tr("Long push"));
    m_chkEndOfPush = new QCheckBox(tr("Action on end of push"));
    m_chkHandleLongPush = new QCheckBox(tr("Handle long push"));
    auto *row1 = new QHBoxLayout;
    row1->addWidget(m_rbShortPush);
    row1->addWidget(m_rbLongPush);
    auto *row2 = new QHBoxLayout;
    row2->addWidget(m_chkEndOfPush);
    row2->addWidget(m_chkHandleLongPush);
    box->addLayout(row1);
    box->addLayout(row2);
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{m_rbShortPush, m_rbLongPush,
                                                                            m_chkEndOfPush, m_chkHandleLongPush})
        connect(button, &QAbstractButton::clicked, this, &link_form::cb_InputGroup_clicked);
    auto *input = dynamic_cast<QInputIo *>(m_link->getInputIo());
    if (!input) {
        qWarning() << "[Fatal error] no input baseIo Found";
        return false;
    }
    // Another link on this input already fixes the long-push setting, so the box is locked and
    // says so; its state still comes from the input below.
    if (input->hasOtherLinkOfKind8(m_link)) {
        m_chkHandleLongPush->setEnabled(false);
        m_chkHandleLongPush->setText(tr("configuration forced by another link"));
    } else {
        m_chkHandleLongPush->setChecked(false);
        m_chkHandleLongPush->setEnabled(true);
    }
    m_chkHandleLongPush->setChecked(input->isLongPushSelected());
    int event = m_link->getInputEvent();
    // Just event 1 is changed, to 2, so a short push appears with the end-of-push box ticked.
    // Events 2, 3 and 4 go through as stored.
    if (input->getInputOption() == 0 && event == 1) {
        // This input only reports the end of a push: the box shows end of
        // push, and OK writes it, so that opening changes nothing.
        event = 2;
        m_openingEvent = event;
        qWarning() << "myLink->getTypeAction() forced from DEBCOURT to FINCOURT for input"
                   << input->getIoText(false, false, false);
    }
    showPushEvent(event);
    checkAppui(m_link->getAction());
    return true;
}
