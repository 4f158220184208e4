#include "mytransformfrom.h"
#include "ui_mytransformfrom.h"

#include <QComboBox>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>

#include "IoObj/qbaseio.h"
#include "IoObj/qbaseiodefs.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ModuleObj/qokvo02module.h"
#include "ParamObj/myparamglobal.h"
#include "mainwindowdialogs.h"
#include "moduleconversion.h"
#include "myiousageindex.h"
#include "myoifmanager.h"
#include "mytreewidget.h"

namespace {

// How a category leaves the "Reorganize IOs" box when it is chosen.
enum class CompactOnChoice { Enable, UncheckAndDisable, Keep };

struct TransformCategoryRow {
    MyTransformFrom::ModuleCategory category;
    const char *text;
    bool translated;
    bool debugOnly;
    QList<QBaseModuleDefs::ModuleType> candidates;
    QList<quint32> countedIoTypes;
    CompactOnChoice compact;
};

const QList<TransformCategoryRow> &transformCategories()
{
    using M = QBaseModuleDefs::ModuleType;
    static const QList<TransformCategoryRow> rows{
        {MyTransformFrom::DryContacts, QT_TRANSLATE_NOOP("MyTransformFrom", "Dry contacts"), true, false,
         {M::TypeOkew04, M::TypeOkew08, M::TypeOkew20, M::TypeOhuv02, M::TypeOhuv03},
         {QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeInputTriggerIo, QBaseIoDefs::TypeRuzIo}, CompactOnChoice::Enable},
        {MyTransformFrom::Relays, QT_TRANSLATE_NOOP("MyTransformFrom", "Relays"), true, false,
         {M::TypeOkuj01, M::TypeOxj01, M::TypeOfoy01, M::TypeOhuv02, M::TypeOhuv03},
         {QBaseIoDefs::TypeTorIo, QBaseIoDefs::TypeTorBasicTempoIo}, CompactOnChoice::Enable},
        {MyTransformFrom::Displays, QT_TRANSLATE_NOOP("MyTransformFrom", "Displays"), true, false,
         {M::TypeOkvo02, M::TypeOkvo04}, {}, CompactOnChoice::UncheckAndDisable},
        {MyTransformFrom::MasterNewDimmerDriver, "OHUV04 to OHUV05 (a new OJOQEW01 will be created)", false, true,
         {M::TypeOjoqew01}, {}, CompactOnChoice::Keep},
        {MyTransformFrom::MasterAttachDimmerDriver,
         "OHUV04+OJOQEW01 to OHUV05 (existing OJQEOW01 will be attached to OHUV05)", false, true, {M::TypeOjoqew01},
         {QBaseIoDefs::TypeXwIo}, CompactOnChoice::Keep},
        {MyTransformFrom::MasterDetachDimmerDriver, "OHUV05 to OHUV04 (detach OJOQEW)", false, true,
         {M::TypeOjoqew01}, {}, CompactOnChoice::Keep},
    };
    return rows;
}

const TransformCategoryRow &transformCategoryRow(MyTransformFrom::ModuleCategory category)
{
    for (const TransformCategoryRow &row : transformCategories()) {
        if (row.category == category)
            return row;
    }
    return transformCategories().first();
}

// The OKVO04's video output: a screen whose video is in use cannot become
// an OKVO02, which has none.
constexpr int kOkvo04VideoIo = 19;

void fillModuleList(QListWidget *list, const QList<QBaseModule *> &modules)
{
    for (QBaseModule *module : modules) {
        auto *row = new QListWidgetItem(MyTreeWidget::iconOfPath(module->getNodeIcon()),
                                        module->getModuleDescription(false, false));
        row->setData(Qt::UserRole, QVariant::fromValue(module));
        list->addItem(row);
    }
}

} // namespace

MyTransformFrom::MyTransformFrom(QWidget *parent, MyOifManager *oifManager, MainWindowDialogs *dialogs)
    : QDialog(parent), ui(new Ui::MyTransformFrom), m_oifManager(oifManager), m_dialogs(dialogs)
{
    qRegisterMetaType<MyTransformFrom::ModuleCategory>("MyTransformFrom::ModuleCategory");
    qRegisterMetaType<QBaseModule *>("QBaseModule *");
    ui->setupUi(this);
    const MyParamGlobal *global = m_oifManager ? m_oifManager->getParamGlobal() : nullptr;
    const bool debugMenu = global && global->isDebugMenuOn();
    for (const TransformCategoryRow &row : transformCategories()) {
        if (row.debugOnly && !debugMenu)
            continue;
        const QString text = row.translated ? tr(row.text) : QString::fromLatin1(row.text);
        ui->cbTfoType->addItem(text, QVariant::fromValue(row.category));
    }
    adjustSize();
}

MyTransformFrom::~MyTransformFrom() { delete ui; }

QBaseModule *MyTransformFrom::moduleOf(QObject *sender, QListWidgetItem *item)
{
    if (!qobject_cast<QListWidget *>(sender) || !item)
        return nullptr;
    const QVariant data = item->data(Qt::UserRole);
    return data.canConvert<QBaseModule *>() ? data.value<QBaseModule *>() : nullptr;
}

void MyTransformFrom::clearLists()
{
    m_usedModules.clear();
    m_unusedModules.clear();
    m_sourceModules.clear();
    m_destModules.clear();
    m_usedClass.clear();
    m_roomyClass.clear();
}

bool MyTransformFrom::isDebugEntry() const
{
    return m_category == MasterNewDimmerDriver || m_category == MasterAttachDimmerDriver ||
           m_category == MasterDetachDimmerDriver;
}

void MyTransformFrom::on_cbTfoType_currentIndexChanged(int index)
{
    if (!qobject_cast<QComboBox *>(sender()) || index < 0)
        return;
    clearLists();
    m_category = ui->cbTfoType->itemData(index).value<ModuleCategory>();
    const TransformCategoryRow &row = transformCategoryRow(m_category);
    if (m_category == Displays)
        ui->lblRemark->setText(tr("Just check one OKVO0x in '%1' zone and one OKVO0x in '%2' zone and click on OK. "
                                  "If video output of a OKVO04 is used, you will not be able to convert it to a "
                                  "OKVO02.")
                                   .arg(ui->grpUsed->title(), ui->grpUnused->title()));
    else
        ui->lblRemark->clear();
    if (row.compact == CompactOnChoice::Enable) {
        ui->chkCompactIo->setEnabled(true);
    } else if (row.compact == CompactOnChoice::UncheckAndDisable) {
        ui->chkCompactIo->setChecked(false);
        ui->chkCompactIo->setEnabled(false);
    }
    classifyCandidates();
    refreshLists();
}

void MyTransformFrom::classifyCandidates()
{
    if (!m_oifManager)
        return;
    const TransformCategoryRow &row = transformCategoryRow(m_category);
    // every IO of every candidate is asked: one pass over the links first
    const MyIoUsageIndex &usage = m_oifManager->usageIndex();
    for (QBaseModuleDefs::ModuleType type : row.candidates) {
        for (QBaseModule *module : m_oifManager->getModulesOfType(type)) {
            if (!usage.isModuleUsed(module)) {
                m_unusedModules.append(module);
                m_roomyClass.append(module);
                continue;
            }
            if (type == QBaseModuleDefs::TypeOkvo04) {
                auto *screen = dynamic_cast<QOkvo02Module *>(module);
                if (!screen || usage.isIoUsed(screen->getIo(kOkvo04VideoIo)))
                    continue;
            }
            m_usedModules.append(module);
            m_usedClass.append(module);
            bool room = false;
            for (quint32 kind : row.countedIoTypes) {
                for (int i = 0; i < module->getIoCountOfKind(kind) && !room; ++i)
                    room = !usage.isIoUsed(module->getIoOfKind(kind, i));
            }
            if (room) {
                m_unusedModules.append(module);
                m_roomyClass.append(module);
            }
        }
    }
}

MyTransformFrom::Side MyTransformFrom::sourceSide()
{
    return {m_sourceModules, m_usedModules, m_unusedModules, m_roomyClass, m_destModules};
}

MyTransformFrom::Side MyTransformFrom::destinationSide()
{
    return {m_destModules, m_unusedModules, m_usedModules, m_usedClass, m_sourceModules};
}

// A module chosen on one side leaves the other, so it can never become its
// own replacement; given back, it returns to each list it came from. Screens
// go one at a time.
void MyTransformFrom::pick(const Side &side, QBaseModule *module)
{
    if (m_category == Displays)
        releaseAll(side);
    side.home.removeOne(module);
    side.across.removeOne(module);
    side.chosen.append(module);
}

void MyTransformFrom::release(const Side &side, QBaseModule *module)
{
    if (!side.chosen.removeOne(module))
        return;
    side.home.append(module);
    if (side.acrossClass.contains(module) && !side.chosenAcross.contains(module))
        side.across.append(module);
}

void MyTransformFrom::releaseAll(const Side &side)
{
    while (!side.chosen.isEmpty())
        release(side, side.chosen.first());
}

void MyTransformFrom::giveBack(const Side &side, QBaseModule *module)
{
    if (m_category == Displays)
        releaseAll(side);
    else
        release(side, module);
}

void MyTransformFrom::on_treeUsed_itemDoubleClicked(QListWidgetItem *item)
{
    if (QBaseModule *module = moduleOf(sender(), item)) {
        pick(sourceSide(), module);
        refreshLists();
    }
}

void MyTransformFrom::on_treeUnused_itemDoubleClicked(QListWidgetItem *item)
{
    if (QBaseModule *module = moduleOf(sender(), item)) {
        pick(destinationSide(), module);
        refreshLists();
    }
}

void MyTransformFrom::on_treeSourceItems_itemDoubleClicked(QListWidgetItem *item)
{
    if (QBaseModule *module = moduleOf(sender(), item)) {
        giveBack(sourceSide(), module);
        refreshLists();
    }
}

void MyTransformFrom::on_treeDestItems_itemDoubleClicked(QListWidgetItem *item)
{
    if (QBaseModule *module = moduleOf(sender(), item)) {
        giveBack(destinationSide(), module);
        refreshLists();
    }
}

void MyTransformFrom::refreshLists()
{
    ui->treeUsed->clear();
    ui->treeUnused->clear();
    ui->treeSourceItems->clear();
    ui->treeDestItems->clear();
    fillModuleList(ui->treeUsed, m_usedModules);
    fillModuleList(ui->treeUnused, m_unusedModules);
    fillModuleList(ui->treeSourceItems, m_sourceModules);
    fillModuleList(ui->treeDestItems, m_destModules);
    countIos();
    ui->lblTotSrcIo->setText(tr("Total IOs to replace : %1").arg(m_totalIos));
    ui->lblMinIoReq->setText(tr("Minimum of IOs required : %1").arg(m_requiredIos));
    ui->lblTotDestIo->setText(tr("New IOs available : %1").arg(m_availableIos));
    updateOkButton();
}

void MyTransformFrom::countIos()
{
    m_totalIos = 0;
    m_requiredIos = 0;
    m_availableIos = 0;
    const QList<quint32> &kinds = transformCategoryRow(m_category).countedIoTypes;
    for (QBaseModule *module : qAsConst(m_sourceModules)) {
        for (quint32 kind : kinds) {
            const int count = module->getIoCountOfKind(kind);
            m_totalIos += count;
            for (int i = 0; i < count; ++i)
                m_requiredIos += m_oifManager->isIoUsed(module->getIoOfKind(kind, i)) ? 1 : 0;
        }
    }
    for (QBaseModule *module : qAsConst(m_destModules)) {
        for (quint32 kind : kinds) {
            for (int i = 0; i < module->getIoCountOfKind(kind); ++i)
                m_availableIos += m_oifManager->isIoUsed(module->getIoOfKind(kind, i)) ? 0 : 1;
        }
    }
}

void MyTransformFrom::updateOkButton()
{
    QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    bool enabled = false;
    if (m_requiredIos == 0) {
        ui->lblMinIoReq->setStyleSheet(QString());
    } else if (m_requiredIos > m_availableIos) {
        ui->lblMinIoReq->setStyleSheet(QStringLiteral("QLabel { color: red;}"));
    } else {
        ui->lblMinIoReq->setStyleSheet(QString());
        enabled = true;
        const bool mustCompact = m_totalIos > m_availableIos;
        ui->chkCompactIo->setChecked(mustCompact);
        ui->chkCompactIo->setEnabled(!mustCompact);
    }
    // Screens count no IOs: one screen on each side is the whole choice.
    if (m_category == Displays)
        enabled = m_sourceModules.size() == 1 && m_destModules.size() == 1;

    const bool attach = m_category == MasterAttachDimmerDriver;
    const bool fixed = m_category == MasterNewDimmerDriver || m_category == MasterDetachDimmerDriver;
    ui->grpUsed->setEnabled(!fixed);
    ui->grpSrcReplace->setEnabled(!fixed);
    ui->grpUnused->setEnabled(!fixed && !attach);
    ui->grpDestReplace->setEnabled(!fixed && !attach);
    if (attach)
        enabled = !m_sourceModules.isEmpty();
    else if (fixed)
        enabled = true;
    ok->setEnabled(enabled);
}

void MyTransformFrom::on_buttonBox_accepted()
{
    // The dimmer-driver entries convert nothing yet: the installation stays
    // as it was.
    if (isDebugEntry() || m_destModules.isEmpty() || m_sourceModules.isEmpty()) {
        reject();
        return;
    }
    ModuleConversion conversion(m_oifManager, m_sourceModules, m_destModules);
    conversion.setCompact(ui->chkCompactIo->isChecked());
    if (m_category == DryContacts)
        conversion.setCarry(ModuleConversion::Carry::InputOptions);
    else if (m_category == Relays)
        conversion.setCarry(ModuleConversion::Carry::Consumption);
    QList<QBaseIo *> leftBehind;
    QList<ModuleConversion::Kept> kept;
    if (!conversion.run(&leftBehind, &kept)) {
        QStringList names;
        for (const QBaseIo *io : qAsConst(leftBehind))
            names << io->getName();
        if (m_dialogs)
            m_dialogs->warning(this, tr("Transformation of modules"),
                               tr("The replacement modules have no free IO of the same type for every used IO: "
                                  "nothing was converted.\n%1")
                                   .arg(names.join(QLatin1Char('\n'))));
        return;
    }
    if (!kept.isEmpty() && m_dialogs)
        //: %1 will be replaced by each module kept and what uses it
        m_dialogs->warning(this, tr("Transformation of modules"),
                           tr("The IOs were moved, but these modules stay in the installation:\n%1")
                               .arg(ModuleConversion::describe(kept)));
    accept();
}
