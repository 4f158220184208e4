/*
 * Builds the page of one Modbus IO, with a row of check box, label and script button for each kind
 * of value the IO reports. The entries of m_luaItems are the page's working state: a kind has an
 * entry while it is in use. Loading fills them from the IO, ticking or clearing a box adds or
 * removes one, and saving writes them back as the complete list. The row controls carry their kind
 * as a property, so one slot per control type serves all rows.
 */
#include "mygenmodbusiowidget.h"

#include <algorithm>

#include <QCheckBox>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "IoObj/mybasemodbusio.h"
#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "Tools/myovenum.h"
#include "Widgets/myclickablelabel.h"
#include "mybaseioextrawidget.h"
#include "paramformprompts.h"

namespace {

MyBaseModbusIo *mygenmodbusiowidgetModbusOf(QBaseIo *io)
{
    return dynamic_cast<MyBaseModbusIo *>(io);
}

const MyBaseModbusIo *mygenmodbusiowidgetModbusOf(const QBaseIo *io)
{
    return dynamic_cast<const MyBaseModbusIo *>(io);
}

// kindOf() reads the kind back from the sender in a slot. The kind has to be stored as a plain
// int, because kindOf() rejects a property of another type. The two flags are copied into the item
// created when a box is ticked.
void tagWithKind(QObject *control, int kind, bool inMandatory, bool outMandatory)
{
    control->setProperty("LuaRegType", kind);
    control->setProperty("LuaInMandatory", inMandatory);
    control->setProperty("LuaOutMandatory", outMandatory);
}

} // namespace

MyGenModbusIoWidget::MyGenModbusIoWidget(QWidget *parent, QBaseIo *io, MyBaseIoExtraWidget *extraWidget)
    : MyBaseModbusIoWidget(parent), m_extraWidget(extraWidget)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MyGenModbusIoWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(661, 320);
    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setLineWidth(0);
    m_scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Lets the contents follow the width of the scroll area, so the column stretches set below
    // take effect.
    m_scrollArea->setWidgetResizable(true);
    m_scrollAreaWidgetContents = new QWidget();
    m_scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_scrollAreaWidgetContents->setGeometry(0, 0, 661, 320);
    m_scrollAreaWidgetContents->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_scrollArea->setWidget(m_scrollAreaWidgetContents);
    m_verticalLayout->addWidget(m_scrollArea);
    // This matches only slots named in the on_object_signal pattern; the cb_ slots are connected
    // one by one below.
    QMetaObject::connectSlotsByName(this);

    MyBaseModbusIo *modbus = mygenmodbusiowidgetModbusOf(io);
    // Returning here leaves a page with no rows and a null m_nameEdit, which is why loading and
    // saving test that pointer.
    if (!modbus) {
        ParamFormPrompts::current().critical(
            this, QStringLiteral("Error"),
            QStringLiteral("MyGenModbusIoWidget only handles MyBaseModbusIo. Please contact support !"));
        return;
    }
    auto *grid = new QGridLayout(m_scrollAreaWidgetContents);
    grid->addWidget(new QLabel(tr("Name"), m_scrollAreaWidgetContents), 0, 0, 1, 2);
    m_nameEdit = new QLineEdit(m_scrollAreaWidgetContents);
    m_nameEdit->setObjectName(QStringLiteral("lineEditName"));
    grid->addWidget(m_nameEdit, 0, 2, 1, 2);
    grid->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);

    for (const Kind kind : modbus->getDataKinds()) {
        // Row 0 holds the name, so the first kind lands in row 1. With three kinds, the rows are 1
        // to 3, the separator is in row 4, the extra widget in row 5 and the closing spacer in row
        // 7.
        const int row = grid->rowCount();
        const bool in = modbus->isDataReadable(kind);
        const bool out = modbus->isDataWritable(kind);
        auto *check = new QCheckBox(m_scrollAreaWidgetContents);
        auto *label = new MyClickableLabel(MyOvEnum::getThirdPartyRegisterTypeString(kind), m_scrollAreaWidgetContents);
        auto *button = new QPushButton(tr("Edit script"), m_scrollAreaWidgetContents);
        // The three pointer types differ, so each is cast to QObject to form one list.
        for (QObject *control : {static_cast<QObject *>(check), static_cast<QObject *>(label),
                                 static_cast<QObject *>(button)})
            tagWithKind(control, int(kind), in, out);
        grid->addWidget(check, row, 0);
        grid->addWidget(label, row, 1);
        grid->addWidget(button, row, 2);
        connect(check, &QCheckBox::stateChanged, this, &MyGenModbusIoWidget::cb_checkbox_stateChanged);
        connect(label, &MyClickableLabel::clicked, this, &MyGenModbusIoWidget::cb_label_clicked);
        connect(button, &QPushButton::clicked, this, &MyGenModbusIoWidget::cb_pushButtonLua_clicked);
        m_checkBoxes.insert(kind, check);
        m_labels.insert(kind, label);
        m_luaButtons.insert(kind, button);
    }
    // a generic device's IO with one value always uses it
    if (m_checkBoxes.size() == 1 && io->getTypeModuleOfParent() == QBaseModuleDefs::TypeModbus) {
        QCheckBox *only = m_checkBoxes.cbegin().value();
        only->setChecked(true);
        only->setEnabled(false);
        // toggle() ignores the enabled state of a box, so disabling the box alone would still let
        // a click on the label change it.
        m_labels.cbegin().value()->setClickable(false);
    }
    if (m_extraWidget) {
        auto *line = new QFrame(m_scrollAreaWidgetContents);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        grid->addWidget(line, grid->rowCount(), 0, 1, 5);
        // The extra widget becomes part of this page and is deleted with it.
        m_extraWidget->setParent(m_scrollAreaWidgetContents);
        grid->addWidget(m_extraWidget, grid->rowCount(), 0, 1, 5);
    }
    // Takes up the spare height, so the rows stay together at the top.
    grid->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount() + 1, 0);
    // The box and label columns get no stretch; the three others share the width in the ratio
    // 2:3:1.
    const int stretches[] = {0, 0, 2, 3, 1};
    for (int column = 0; column < 5; ++column)
        grid->setColumnStretch(column, stretches[column]);
    // Has to follow the row loop, since loading finds the check boxes by kind. Loading blocks
    // their signals, so the script buttons are brought up to date by a separate call.
    loadDataFromIo(io);
    updateLuaButtons();
}

MyGenModbusIoWidget::~MyGenModbusIoWidget() = default;

// Writes *kind only when it returns true. A sender without the property yields an invalid variant,
// which fails the type test.
bool MyGenModbusIoWidget::kindOf(const QObject *sender, Kind *kind)
{
    if (!sender)
        return false;
    const QVariant property = sender->property("LuaRegType");
    if (property.userType() != QMetaType::Int)
        return false;
    *kind = static_cast<Kind>(property.toInt());
    return true;
}

void MyGenModbusIoWidget::loadDataFromIo(const QBaseIo *io)
{
    if (!io)
        return;
    const MyBaseModbusIo *modbus = mygenmodbusiowidgetModbusOf(io);
    if (!modbus) {
        qCritical() << "Given IO is not a MyBaseModbusIo" << io->getName() << int(io->getTypeIo());
        return;
    }
    if (m_nameEdit)
        m_nameEdit->setText(io->getName());
    m_luaItems.clear();
    // Cleared first so that kinds used by a previously loaded IO do not stay ticked.
    for (QCheckBox *check : qAsConst(m_checkBoxes)) {
        const QSignalBlocker blocker(check);
        check->setChecked(false);
    }
    for (const MyLuaModbusItem &item : modbus->getLuaModbusItemList()) {
        // An item of a kind that has no row is not taken over, and is therefore absent from the
        // list that saveDataToIo() writes.
        QCheckBox *check = m_checkBoxes.value(item.getOvRegister());
        if (!check)
            continue;
        m_luaItems.insert(item.getOvRegister(), item);
        // Without the blocker, ticking the box would run cb_checkbox_stateChanged(), which would
        // replace the item just loaded, script included, with a default one.
        const QSignalBlocker blocker(check);
        check->setChecked(true);
    }
    if (m_extraWidget) {
        // Connected before the extra widget loads, so issues it reports while loading are passed
        // on. The unique connection keeps repeated loads from forwarding the same signal several
        // times.
        connect(m_extraWidget, &MyBaseIoExtraWidget::ioHasIssues, this, &MyBaseIoWidget::ioHasIssues,
                Qt::UniqueConnection);
        m_extraWidget->loadDataFromIo(io);
    }
    blockSignals(false);
}

void MyGenModbusIoWidget::saveDataToIo(QBaseIo *io) const
{
    if (!io)
        return;
    MyBaseModbusIo *modbus = mygenmodbusiowidgetModbusOf(io);
    if (!modbus) {
        qCritical() << "Given IO is not a MyBaseModbusIo" << io->getName() << int(io->getTypeIo());
        return;
    }
    if (m_nameEdit)
        io->setName(m_nameEdit->text());
    // by kind, so the stored order does not follow the hash
    QList<Kind> kinds = m_luaItems.keys();
    std::sort(kinds.begin(), kinds.end());
    QList<MyLuaModbusItem> items;
    for (const Kind kind : qAsConst(kinds))
        items << m_luaItems.value(kind);
    // Replaces the whole list of the IO, so a kind whose box was cleared disappears from it.
    modbus->setLuaModbusItemList(items);
    if (m_extraWidget)
        m_extraWidget->saveDataToIo(io);
}

// Runs for user clicks and for clicks passed on by the label. Clearing a box drops its item
// together with any edited script, and ticking it again starts from the defaults. Another state,
// such as partially checked, leaves the items alone.
void MyGenModbusIoWidget::cb_checkbox_stateChanged(int state)
{
    auto *check = qobject_cast<QCheckBox *>(sender());
    Kind kind;
    if (!check || !kindOf(check, &kind))
        return;
    if (state == Qt::Unchecked) {
        m_luaItems.remove(kind);
    } else if (state == Qt::Checked) {
        MyLuaModbusItem item;
        MyModbusOvItem ovItem;
        ovItem.setOvRegister(kind);
        ovItem.setDescription(MyLuaModbusItem::getRegisterDescription(kind));
        ovItem.setSendOnChange(false);
        item.setModbusOvItem(ovItem);
        item.setOvLuaConstants(MyLuaModbusItem::getDefaultOvLuaConstants(kind));
        // The flags come from the tags set in the constructor: readable gives the in flag and
        // writable the out flag.
        item.setLuaInMandat(check->property("LuaInMandatory").toBool());
        item.setLuaOutMandat(check->property("LuaOutMandatory").toBool());
        m_luaItems.insert(kind, item);
    }
    updateLuaButtons();
}

void MyGenModbusIoWidget::cb_label_clicked()
{
    auto *label = qobject_cast<MyClickableLabel *>(sender());
    Kind kind;
    if (!label || !kindOf(label, &kind))
        return;
    // Toggling the box emits its stateChanged signal, so the item is added or removed in
    // cb_checkbox_stateChanged() and not here.
    if (QCheckBox *check = m_checkBoxes.value(kind))
        check->toggle();
}

void MyGenModbusIoWidget::updateLuaButtons()
{
    // A script can be edited only for a kind that has an item. This has to run after m_luaItems
    // changes, as both the buttons and the check that follows depend on it.
    for (auto it = m_checkBoxes.cbegin(); it != m_checkBoxes.cend(); ++it)
        if (QPushButton *button = m_luaButtons.value(it.key()))
            button->setEnabled(m_luaItems.contains(it.key()));
    checkLuaItems();
}
