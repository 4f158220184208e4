#include "mykyb02form.h"
#include "ui_mykyb02form.h"

#include <QDebug>

#include "IoObj/qdmxio.h"
#include "ModuleObj/mykyb02module.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "paramformprompts.h"

namespace {

struct LayoutItem {
    const char *text;
    MyOvEnum::EnumDmxIoType layout;
};

// The layouts an installer may give an output; the texts are not translated.
const LayoutItem kLayouts[] = {
    {"RGB", MyOvEnum::DMX_IO_RGB},     {"RGBI", MyOvEnum::DMX_IO_RGBI},       {"RGBW", MyOvEnum::DMX_IO_RGBW},
    {"RGBWI", MyOvEnum::DMX_IO_RGBWI}, {"DMX channel", MyOvEnum::DMX_IO_CHANNEL},
};

} // namespace

MyKyb02Form::MyKyb02Form(QWidget *parent, MyKyb02Module *module, QDmxIo *output, MyOifManager *oif)
    : QDialog(parent), ui(new Ui::MyKyb02Form), m_module(module), m_output(output), m_oif(oif)
{
    ui->setupUi(this);
    if (!m_module) {
        qWarning() << "No module provided, abort opening";
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    ui->editModuleName->setText(m_module->getName());
    ui->editType->setText(m_module->getReferenceName());
    ui->editVersion->setText(m_module->getVersionInString());
    ui->editAddress->setText(m_module->getAddressInString(false));
    for (const LayoutItem &item : kLayouts)
        ui->comboRgbType->addItem(QIcon(), QString::fromLatin1(item.text), int(item.layout));
    ui->comboRgbType->setCurrentIndex(ui->comboRgbType->findData(int(MyOvEnum::DMX_IO_RGBI)));
    if (m_output) {
        ui->comboRgbType->setCurrentIndex(ui->comboRgbType->findData(int(m_output->getDmxLayout())));
        ui->sbDmxAddress->setValue(m_output->getBaseAddress());
        m_edits.watch(ui->sbDmxAddress, m_output->getBaseAddress());
        ui->editOutputName->setText(m_output->getName());
        const QStringList users =
            oif ? MyOifChanges::holdersOf(MyOifChanges(*oif).usesOf(m_output)) : QStringList();
        if (oif && (oif->isIoUsed(m_output) || !users.isEmpty())) {
            ui->comboRgbType->setEnabled(false);
            QString tip = tr("This slave is used in application (links, conditions, ...).\nPlease "
                             "remove all references to it to be able to change the type.");
            if (!users.isEmpty())
                //: %1 will be replaced by what uses the output, one a line
                tip += QLatin1Char('\n') + tr("It is used by:\n%1").arg(users.join(QLatin1Char('\n')));
            ui->comboRgbType->setToolTip(tip);
        }
    } else {
        ui->editOutputName->setText(tr("DMX output %1").arg(m_module->getIoCount() + 1));
    }
}

MyKyb02Form::~MyKyb02Form()
{
    delete ui;
}

int MyKyb02Form::endAddress(MyOvEnum::EnumDmxIoType layout, int base)
{
    switch (layout) {
    case MyOvEnum::DMX_IO_RGB:
        return base + 2;
    case MyOvEnum::DMX_IO_RGBI:
    case MyOvEnum::DMX_IO_RGBW:
        return base + 3;
    case MyOvEnum::DMX_IO_RGBWI:
        return base + 4;
    default:
        return base;
    }
}

QDmxIo *MyKyb02Form::firstOverlap(const MyKyb02Module *module, const QDmxIo *edited, int base, int end)
{
    for (int i = 0; i < module->getIoCount(); ++i) {
        auto *other = dynamic_cast<QDmxIo *>(module->getIo(i));
        if (!other || other == edited)
            continue;
        const int channels = other->getNumberOfActiveChannel();
        if (channels <= 0)
            continue;
        const quint16 first = other->getBaseAddress();
        const quint16 last = quint16(first + channels - 1);
        if (first <= quint16(end) && quint16(base) <= last)
            return other;
    }
    return nullptr;
}

MyOvEnum::EnumDmxIoType MyKyb02Form::selectedLayout() const
{
    bool ok = false;
    const MyOvEnum::EnumDmxIoType layout =
        MyOvEnum::validateDmxIoType(quint32(ui->comboRgbType->currentData().toInt()), &ok);
    return ok ? layout : MyOvEnum::DMX_IO_UNDEFINED;
}

// A refused OK leaves the module as it was: an output this OK made goes again.
bool MyKyb02Form::refuseNew(bool created)
{
    // the output was never the installation's: it goes without a mark
    if (created && m_oif && MyOifChanges(*m_oif).discardUnplaced(m_output).done)
        m_output = nullptr;
    return false;
}

// The output takes the other layout through the installation's changes,
// which refuse it while anything names the output: the installer reads who.
bool MyKyb02Form::switchLayout(MyOvEnum::EnumDmxIoType layout)
{
    const MyOifChanges::Result switched =
        m_oif ? MyOifChanges(*m_oif).switchDmxLayout(m_output, layout) : MyOifChanges::Result();
    if (switched.done)
        return true;
    const QStringList users = switched.users();
    //: %1 will be replaced by the output's name; %2 by what uses it, one a line
    ParamFormPrompts::current().warning(
        nullptr, tr("Type not changed"),
        users.isEmpty() ? tr("%1 keeps its type.").arg(m_output->getName())
                        : tr("%1 keeps its type: it is used by:\n%2\nRemove these uses first.")
                              .arg(m_output->getName(), users.join(QLatin1Char('\n'))));
    return false;
}

void MyKyb02Form::accept()
{
    if (!m_module)
        return;
    const MyOvEnum::EnumDmxIoType layout = selectedLayout();
    const bool created = !m_output;
    const int base = created ? ui->sbDmxAddress->value()
                             : m_edits.keep(ui->sbDmxAddress, int(m_output->getBaseAddress()), ui->sbDmxAddress->value());
    // a stored base beyond the box (0, 512) is the output's own until the
    // installer moves it or changes its layout
    const bool placed = created || base != m_output->getBaseAddress() || layout != m_output->getDmxLayout();
    if (created) {
        m_output = MyOifChanges::addDmxOutput(m_module, layout, quint16(base));
        if (!m_output) {
            ParamFormPrompts::current().warning(
                nullptr, tr("Add a DMX slave"),
                tr("This module already has its %1 DMX slaves.").arg(MyKyb02Module::kMaxOutputs));
            return;
        }
    }
    const int end = endAddress(layout, base);
    if (QDmxIo *other = firstOverlap(m_module, m_output, base, end)) {
        ParamFormPrompts::current().warning(
            nullptr, tr("Overlapping addresses"),
            tr("You can't use these addresses because there is an address conflict with the output named '%1'.")
                .arg(other->getName()));
        refuseNew(created);
        return;
    }
    if (placed && end > kMaxDmxAddress) {
        ParamFormPrompts::current().warning(nullptr, tr("Overflowing max address"),
                                            tr("You can't use the base address.The resulting end address (%1) is "
                                               "higher than the maximum authorized value (%2).")
                                                .arg(end)
                                                .arg(kMaxDmxAddress));
        refuseNew(created);
        return;
    }
    // the channel list keeps its names, limits and enabled flags unless the
    // layout changes; a new output has its defaults already
    if (layout != MyOvEnum::DMX_IO_UNDEFINED && !created && layout != m_output->getDmxLayout() && !switchLayout(layout))
        return;
    m_module->setName(ui->editModuleName->text());
    m_output->setName(ui->editOutputName->text());
    m_output->setBaseAddress(quint16(base));
    QDialog::accept();
}
