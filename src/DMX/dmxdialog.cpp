/*
 * Loads an output's settings into a form and a scratch copy of its channels, and writes them back
 * in accept. The amount box drives the table: each change enables that many scratch channels and
 * opens editors for the new rows. accept checks the address range and then overlaps, commits the
 * open editors to the scratch channels, and lets writeOutput hand them to the installation's
 * changes. The module's name is set last, so a refusal at an earlier step leaves it as it was.
 */
#include "dmxdialog.h"
#include "ui_dmxdialog.h"

#include "IoObj/qdmxio.h"
#include "ModuleObj/qbasemodule.h"
#include "dmxchannelsmodel.h"
#include "dmxchannelsmodeldelegate.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "paramformprompts.h"

namespace {

// The last address of a DMX universe that an output may use.
constexpr int kLastDmxAddress = 511;

} // namespace

DmxDialog::DmxDialog(MyOifManager *installation, QDmxIo *output, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DmxDialog)
    , m_installation(installation)
    , m_output(output)
{
    ui->setupUi(this);
    QBaseModule *module = output->getParentModule();
    setWindowTitle(tr("Settings of %1").arg(module->getReferenceName()));
    ui->sbChannelAmount->setMaximum(DmxChannelsModel::kChannels);
    ui->sbDmxAddress->setMaximum(kLastDmxAddress);

    m_model = new DmxChannelsModel(this);
    m_delegate = new DmxChannelsModelDelegate(m_model->getDmxIo(), this);
    ui->viewChannels->setModel(m_model);
    ui->viewChannels->setItemDelegate(m_delegate);
    // Connected before the amount is set below, so that setting it also adjusts the enabled
    // scratch channels.
    connect(ui->sbChannelAmount, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &DmxDialog::changeNumberOfUsedDmxIoChannels);

    ui->editModuleName->setText(module->getName());
    ui->editType->setText(module->getReferenceName());
    ui->editVersion->setText(module->getVersionInString());
    ui->editAddress->setText(module->getAddressInString(false));

    const int active = output->getNumberOfActiveChannel();
    m_model->copyChannels(output->getChannelList(), active);
    ui->sbChannelAmount->setValue(active);
    // the links of an output in use name its channels
    ui->sbChannelAmount->setEnabled(!(installation && installation->isIoUsed(output)));
    ui->sbDmxAddress->setValue(output->getBaseAddress());
    // The box cuts a stored 512 to 511, so the edits are given the stored value itself.
    m_edits.watch(ui->sbDmxAddress, output->getBaseAddress());
    ui->editOutputName->setText(output->getName());
    // Setting the amount emits nothing when the box already held that value, so the editors are
    // opened here too; cells already open are skipped.
    openChannelEditors();
}

// Defined here, where Ui::DmxDialog is a complete type, because QScopedPointer needs that to
// delete it.
DmxDialog::~DmxDialog() = default;

void DmxDialog::changeNumberOfUsedDmxIoChannels(int amount)
{
    // An amount becomes the index of the last channel: 3 enables channels 0 to 2.
    m_model->setLastUsedChannel(quint8(amount - 1));
    openChannelEditors();
}

// Every cell of the shown rows, row by row; the first invalid index is the
// first row past the enabled channels.
void DmxDialog::forEachChannelCell(const std::function<void(const QModelIndex &)> &visit)
{
    for (int row = 0; row < DmxChannelsModel::kChannels; ++row) {
        for (int column = 0; column < DmxChannelsModel::kColumns; ++column) {
            const QModelIndex index = m_model->index(row, column);
            if (!index.isValid())
                return;
            visit(index);
        }
    }
}

void DmxDialog::openChannelEditors()
{
    forEachChannelCell([this](const QModelIndex &index) {
        if (!ui->viewChannels->isPersistentEditorOpen(index))
            ui->viewChannels->openPersistentEditor(index);
    });
}

void DmxDialog::closeChannelEditors()
{
    forEachChannelCell([this](const QModelIndex &index) {
        // an edit not committed yet (OK by shortcut) is not lost
        if (QWidget *editor = ui->viewChannels->indexWidget(index))
            m_delegate->setModelData(editor, m_model, index);
        ui->viewChannels->closePersistentEditor(index);
    });
}

QDmxIo *DmxDialog::overlappingOutput(int base, int amount) const
{
    const int last = base + amount - 1;
    QBaseModule *module = m_output->getParentModule();
    for (int i = 0; i < module->getIoCount(); ++i) {
        auto *other = dynamic_cast<QDmxIo *>(module->getIo(i));
        if (!other || other == m_output)
            continue;
        const int otherCount = other->getNumberOfActiveChannel();
        // An output without channels takes no address, yet the test below could match it: base 12
        // would end at 11, and both comparisons hold for a range of 10 to 13.
        if (otherCount == 0)
            continue;
        const int otherBase = other->getBaseAddress();
        const int otherLast = otherBase + otherCount - 1;
        // Both ranges include their last address. Base 10 with 4 channels ends at 13: another
        // output starting at 13 is a conflict, one starting at 14 is not.
        if (otherBase <= last && base <= otherLast)
            return other;
    }
    return nullptr;
}

int DmxDialog::baseAddress() const
{
    // Both accept and writeOutput ask here, so the address checked is the address written.
    return m_edits.keep(ui->sbDmxAddress, int(m_output->getBaseAddress()), ui->sbDmxAddress->value());
}

void DmxDialog::accept()
{
    const int base = baseAddress();
    const int amount = ui->sbChannelAmount->value();
    // a stored base beyond the box (512) is the output's own until the
    // installer moves it or changes its channels
    const bool placed = base != m_output->getBaseAddress() || amount != m_output->getNumberOfActiveChannel();
    // The sum is the first address after the range: base 504 with 8 channels gives 512 and passes,
    // 505 gives 513 and is refused.
    if (placed && base + amount > kLastDmxAddress + 1) {
        ParamFormPrompts::current().warning(
            this, tr("Overflowing max address"),
            tr("You can't use the base address '%1' with that number of channels (%2). The resulting end address "
               "(%3) is higher than the maximum authorized value (%4).")
                .arg(base)
                .arg(amount)
                .arg(base + amount - 1)
                .arg(kLastDmxAddress));
        return;
    }
    // Checked even when base and amount are unchanged.
    if (QDmxIo *conflict = overlappingOutput(base, amount)) {
        ParamFormPrompts::current().warning(
            this, tr("Overlapping addresses"),
            tr("You can't use these addresses because there is an address conflict with the output named '%1'.")
                .arg(conflict->getName()));
        return;
    }
    // Has to come before writeOutput, which reads the scratch channels and not the editors.
    closeChannelEditors();
    if (!writeOutput())
        return;
    m_output->getParentModule()->setName(ui->editModuleName->text());
    QDialog::accept();
}

// The channels go through the installation's changes, which refuse another
// layout while anything names the output: the installer reads who, and
// nothing is written.
bool DmxDialog::writeOutput()
{
    const int amount = ui->sbChannelAmount->value();
    QList<QDmxIo::DmxChannel> channels;
    const QList<QDmxIo::DmxChannel> &scratch = m_model->getDmxIo()->getChannelList();
    // Takes the shown channels only; those hidden by a smaller amount are not handed over.
    for (int i = 0; i < amount && i < scratch.size(); ++i) {
        QDmxIo::DmxChannel channel;
        channel.enabled = scratch.at(i).enabled;
        channel.type = scratch.at(i).type;
        channel.max = scratch.at(i).max;
        channel.min = scratch.at(i).min;
        channel.name = scratch.at(i).name;
        channels.append(channel);
    }
    const MyOifChanges::Result written = m_installation ? MyOifChanges(*m_installation).setDmxChannels(m_output, channels)
                                                        : MyOifChanges::Result();
    if (!written.done) {
        const QStringList users = written.users();
        //: %1 will be replaced by the output's name; %2 by what uses it, one a line
        ParamFormPrompts::current().warning(
            this, tr("Channels not changed"),
            users.isEmpty() ? tr("%1 keeps its channels.").arg(m_output->getName())
                            : tr("%1 keeps its channels: it is used by:\n%2\nRemove these uses first.")
                                  .arg(m_output->getName(), users.join(QLatin1Char('\n'))));
        return false;
    }
    // Reached once the channels are accepted, so a refusal leaves the base address and name as
    // they were.
    m_output->setBaseAddress(quint16(baseAddress()));
    m_output->setName(ui->editOutputName->text());
    return true;
}
