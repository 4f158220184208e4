#include "mainwindow_paramforms.h"

#include <QAction>
#include <QDialog>
#include <QScopedPointer>

#include "IoObj/qbaseio.h"
#include "IoObj/qbaseiodefs.h"
#include "ModuleObj/mybasehuvngmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "b1form.h"
#include "b2form.h"
#include "b4form.h"
#include "b6form.h"
#include "globalclass/qnodedata.h"
#include "IoObj/qdaliio.h"
#include "ModuleObj/myjoqew01module.h"
#include "ModuleObj/qintdalimodule.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qelecio.h"
#include "daliform.h"
#include "owoskefaform.h"
#include "ojoqew01form.h"
#include "dmxdialog.h"
#include "myamplidialog.h"
#include "IoObj/qsoundio.h"
#include "IoObj/qdmxio.h"
#include "folkaz01form.h"
#include "IoObj/qiremitio.h"
#include "kew04form.h"
#include "kruvasip01form.h"
#include "kew08form.h"
#include "movform.h"
#include "mykyb02form.h"
#include "mykyb02testdialog.h"
#include "dmxtestdialog.h"
#include "obryx01form.h"
#include "okyz01form.h"
#include "okyz02form.h"
#include "kew20form.h"
#include "okvo02form.h"
#include "hozform.h"
#include "ethform.h"
#include "gsmform.h"
#include "zw01form.h"
#include "zw02form.h"
#include "ModuleObj/qzw232_01module.h"
#include "ModuleObj/qzw232_02module.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/myethmodule.h"
#include "myoifmanager.h"
#include "ModuleObj/mybaseipmodule.h"
#include "ModuleObj/mykyb02module.h"
#include "dimform.h"
#include "foyform.h"
#include "foykform.h"
#include "irform.h"
#include "ledform.h"
#include "krot01form.h"
#include "kujform.h"
#include "ModuleObj/qpulsemodule.h"
#include "out10vform.h"
#include "oxjform.h"
#include "ozqform.h"
#include "wyzform.h"
#include "wyzjoform.h"
#include "kusaveno01form.h"
#include "ModuleObj/myokvo05module.h"
#include "ohuv02form.h"
#include "okvo05form.h"
#include "mainwindow.h"
#include "ModuleObj/mybasemodbusmodule.h"
#include "ModuleObj/myvoxal02module.h"
#include "mymodbusmoduleform.h"
#include "ovezk01form.h"
#include "voxal02form.h"
#include "wunosax01form.h"
#include "za10j02form.h"
#include "owejform.h"
#include "ozobu01form.h"
#include "zev02form.h"
#include "zev04form.h"
#include "zev06form.h"
#include "ziq01form.h"
#include "ziq02form.h"
#include "ziq04form.h"
#include "ohovizdialog.h"
#include "ojemvotdialog.h"
#include "ziq06form.h"
#include "xw01form.h"
#include "xwioform.h"
#include "ModuleObj/mydoorstationmodule.h"
#include "mydoorstationform.h"
#include "ojyw01form.h"

namespace {

// The node kinds that show an IO of a module in the trees.
const int kIoNodeTypes[] = {3, 4, 12, 34};

bool runModal(QDialog *dialog)
{
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // Gone at once: a deferred delete could outlive the installation it
    // edits when the window closes before the next event loop.
    delete dialog;
    return accepted;
}

QBaseIo *ioOf(QNodeData *node)
{
    QBaseIo *io = nullptr;
    return node->getData(&io) ? io : nullptr;
}

bool openOwej(MainWindow *window, QNodeData *node)
{
    return runModal(new owejform(window, ioOf(node)));
}

bool openOzobu01(MainWindow *window, QNodeData *node)
{
    return runModal(new ozobu01form(window, ioOf(node), window->engine()));
}

bool openOvezk01(MainWindow *window, QNodeData *node)
{
    return runModal(new Ovezk01Form(window, ioOf(node), window->installation(), window->engine()));
}

bool openKew04(MainWindow *window, QNodeData *node)
{
    return runModal(new kew04form(window, ioOf(node), window->engine()));
}

bool openKusaveno01(MainWindow *window, QNodeData *node)
{
    QBaseIo *io = ioOf(node);
    QBaseModule *module = nullptr;
    // the module node opens on the module's temperature sensor
    if (!io && node->getData(&module))
        io = module->getIoOfKind(QBaseIoDefs::TypeTempIo, 0);
    return runModal(new kusaveno01form(window, io));
}

bool openOkvo05(MainWindow *window, QNodeData *node)
{
    QBaseIo *io = ioOf(node);
    QBaseModule *module = io ? io->getParentModule() : nullptr;
    if (!io)
        node->getData(&module);
    return runModal(new okvo05form(window, dynamic_cast<MyOkvo05Module *>(module), window->engine(),
                                   window->installation(), io));
}

bool openOhuv02(MainWindow *window, QNodeData *node)
{
    QBaseIo *io = ioOf(node);
    QBaseModule *module = io ? io->getParentModule() : nullptr;
    if (!io)
        node->getData(&module);
    return runModal(new ohuv02form(window, dynamic_cast<MyBaseHuvNgModule *>(module), window->engine(),
                                   window->installation(), io));
}

template <typename Dialog> bool openWithIo(MainWindow *window, QNodeData *node)
{
    return runModal(new Dialog(window, ioOf(node)));
}

template <typename Dialog> bool openWithIoAndEngine(MainWindow *window, QNodeData *node)
{
    return runModal(new Dialog(window, ioOf(node), window->engine()));
}

bool openVoxAl02(MainWindow *window, QNodeData *node)
{
    QBaseModule *module = nullptr;
    node->getData(&module);
    if (!runModal(new VoxAl02Form(window, window->engine(), dynamic_cast<MyVoxAl02Module *>(module))))
        return false;
    // devices came or went under the interface: the trees get their nodes
    // again once the edit that holds this node is over
    QMetaObject::invokeMethod(window, [window] { window->drawTrees(); }, Qt::QueuedConnection);
    return true;
}

// A door station from any of its IOs; its display lines change what the trees show.
bool openHoz(MainWindow *window, QNodeData *node)
{
    QBaseIo *io = ioOf(node);
    auto *module = io ? dynamic_cast<MyBaseIpModule *>(io->getParentModule()) : nullptr;
    if (!runModal(new hozform(window, module, window->engine())))
        return false;
    QMetaObject::invokeMethod(window, [window] { window->drawTrees(); }, Qt::QueuedConnection);
    return true;
}

// The module of a module node, or the parent of an IO node.
QBaseModule *moduleOf(QNodeData *node)
{
    if (QBaseIo *io = ioOf(node))
        return io->getParentModule();
    QBaseModule *module = nullptr;
    return node->getData(&module) ? module : nullptr;
}

bool openEth(MainWindow *window, QNodeData *node)
{
    if (!runModal(new ethform(window, dynamic_cast<MyEthModule *>(moduleOf(node)), window->engine(),
                              *window->installation()->getParamGlobal())))
        return false;
    QMetaObject::invokeMethod(window, [window] { window->drawTrees(); }, Qt::QueuedConnection);
    return true;
}

bool openGsm(MainWindow *window, QNodeData *node)
{
    if (!runModal(new gsmform(window, dynamic_cast<QGsmModule *>(moduleOf(node)), window->engine())))
        return false;
    QMetaObject::invokeMethod(window, [window] { window->drawTrees(); }, Qt::QueuedConnection);
    return true;
}

// A dialog that edits the module of the node and changes what the trees show.
template <typename Dialog, typename Module> bool openModuleRedraw(MainWindow *window, QNodeData *node)
{
    if (!runModal(new Dialog(window, dynamic_cast<Module *>(moduleOf(node)))))
        return false;
    QMetaObject::invokeMethod(window, [window] { window->drawTrees(); }, Qt::QueuedConnection);
    return true;
}

// A Modbus device from its node, or from one of its IOs, which the dialog
// then opens on.
bool openModbusDevice(MainWindow *window, QNodeData *node)
{
    QBaseIo *io = ioOf(node);
    QBaseModule *module = nullptr;
    if (io)
        module = io->getParentModule();
    else
        node->getData(&module);
    if (!runModal(
            new MyModbusModuleForm(window, dynamic_cast<MyBaseModbusModule *>(module), window->installation(), io)))
        return false;
    // IOs deleted in its lists leave the trees
    QMetaObject::invokeMethod(window, [window] { window->drawTrees(); }, Qt::QueuedConnection);
    return true;
}

bool openMov(MainWindow *window, QNodeData *node)
{
    return runModal(new movform(window, window->engine(), ioOf(node)));
}

// An OKYB02 output from its node; its module's new outputs come from the tree menu.
bool openKyb02(MainWindow *window, QNodeData *node)
{
    auto *output = dynamic_cast<QDmxIo *>(ioOf(node));
    auto *module = output ? dynamic_cast<MyKyb02Module *>(output->getParentModule()) : nullptr;
    return runModal(new MyKyb02Form(window, module, output, window->installation()));
}

bool openKruvasip01(MainWindow *window, QNodeData *node)
{
    return runModal(new kruvasip01form(window, dynamic_cast<QElecIo *>(ioOf(node)), window->engine()));
}

bool openWunosax01(MainWindow *window, QNodeData *node)
{
    return runModal(new wunosax01form(window, dynamic_cast<QElecIo *>(ioOf(node)), window->engine()));
}

bool openZa10j02(MainWindow *window, QNodeData *node)
{
    return runModal(new za10j02form(window, ioOf(node), window->installation()));
}

bool openFolkaz01(MainWindow *window, QNodeData *node)
{
    return runModal(new folkaz01form(window, dynamic_cast<QIrEmitIo *>(ioOf(node)), window->engine()));
}

bool openDali(MainWindow *window, QNodeData *node)
{
    return runModal(new daliform(window, dynamic_cast<QDaliIo *>(ioOf(node)), window->engine()));
}

// A module dialog that talks to the bus and changes the module's IOs: the
// trees are redrawn after an accepted edit, and after a cancelled one whose
// inner edits (a slave's own dialog, a bus search) reached the installation
// at once.
template <typename Dialog, typename Module> bool openBusModuleRedraw(MainWindow *window, QNodeData *node)
{
    bool changed = false;
    QMetaObject::Connection marks;
    if (MyOifManager *oif = window->installation())
        marks = QObject::connect(oif, &MyOifManager::modified, window, [&changed](bool value) { changed |= value; });
    const bool accepted =
        runModal(new Dialog(window, dynamic_cast<Module *>(moduleOf(node)), window->engine(), window->installation()));
    QObject::disconnect(marks);
    if (accepted || changed)
        QMetaObject::invokeMethod(window, [window] { window->drawTrees(); }, Qt::QueuedConnection);
    return accepted;
}

// The pulse counter edits its whole module, from the module node or any of its IOs.
bool openKrot01(MainWindow *window, QNodeData *node)
{
    QBaseIo *io = ioOf(node);
    QBaseModule *module = io ? io->getParentModule() : nullptr;
    if (!io)
        node->getData(&module);
    return runModal(new krot01form(window, dynamic_cast<QPulseModule *>(module), window->engine()));
}

// The LCD push-button editors: a window of their own, filled before the run.
// The monochrome module's layout may change what the trees show even when
// the edit is cancelled; the colour module's only when accepted.
template <typename Dialog> bool runLcdEditor(MainWindow *window, QNodeData *node)
{
    auto *dialog = new Dialog(window->installation(), ioOf(node), window->engine(), window);
    dialog->setWindowFlags(Qt::Window);
    dialog->loadFromOif();
    return runModal(dialog);
}

bool openOhoviz(MainWindow *window, QNodeData *node)
{
    const bool accepted = runLcdEditor<OhovizDialog>(window, node);
    QMetaObject::invokeMethod(window, [window] { window->drawTrees(); }, Qt::QueuedConnection);
    return accepted;
}

bool openOjemvot(MainWindow *window, QNodeData *node)
{
    if (!runLcdEditor<OjemvotDialog>(window, node))
        return false;
    QMetaObject::invokeMethod(window, [window] { window->drawTrees(); }, Qt::QueuedConnection);
    return true;
}

// A door station from its module node or any of its IOs.
bool openDoorStation(MainWindow *window, QNodeData *node)
{
    auto *module = dynamic_cast<MyDoorStationModule *>(moduleOf(node));
    if (!module)
        return false;
    return runModal(new MyDoorStationForm(window, module, window->installation()));
}

// The network gateway from its module node; its door stations change the trees.
bool openOjyw02(MainWindow *window, QNodeData *node)
{
    if (!runModal(new ojyw01form(window, moduleOf(node), window->engine(), window->installation())))
        return false;
    QMetaObject::invokeMethod(window, [window] { window->drawTrees(); }, Qt::QueuedConnection);
    return true;
}

// The channel dialog of a DMX output of the first DMX model.
bool openDmx(MainWindow *window, QNodeData *node)
{
    auto *output = dynamic_cast<QDmxIo *>(ioOf(node));
    return output && runDmxSlaveDialog(window, output);
}

// The amplifier dialog edits the whole module from any of its outputs.
bool openAmpli(MainWindow *window, QNodeData *node)
{
    auto *output = dynamic_cast<QSoundIo *>(ioOf(node));
    return output && runModal(new MyAmpliDialog(output, window->installation(), window));
}

struct ModuleDialog {
    QBaseModuleDefs::ModuleType moduleType;
    bool (*open)(MainWindow *, QNodeData *);
    bool fromModuleNode;
    // what of the trees is redrawn after an accepted edit
    EditDialogRow::After after;
};

const ModuleDialog kModuleDialogs[] = {
    {QBaseModuleDefs::TypeOkew04, &openKew04, false, EditDialogRow::ModuleIosInput},
    {QBaseModuleDefs::TypeOwej01, &openOwej, false, EditDialogRow::ModuleIosBoth},
    // a switch of operating mode replaces the module's outputs
    {QBaseModuleDefs::TypeOvezk01, &openOvezk01, false, EditDialogRow::Redraw},
    {QBaseModuleDefs::TypeOkusaveno01, &openKusaveno01, true, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeOzobu01, &openOzobu01, false, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeOkvo05, &openOkvo05, true, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeOzev02, &openWithIo<zev02form>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOzev04, &openWithIo<zev04form>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOzev06, &openWithIo<zev06form>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOziq01, &openWithIo<ziq01form>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOyok01, &openWithIo<ziq01form>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOziq02, &openWithIo<ziq02form>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOyok02, &openWithIo<ziq02form>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOziq04, &openWithIo<ziq04form>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOyok04, &openWithIo<ziq04form>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeB1, &openWithIo<b1form>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeB2, &openWithIo<b2form>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeB4, &openWithIo<b4form>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeB6, &openWithIo<b6form>, false, EditDialogRow::ModuleIosBoth},
    // devices and IOs deleted in these dialogs are gone before the trees are read
    {QBaseModuleDefs::TypeOvoxal02, &openVoxAl02, true, EditDialogRow::Redraw},
    {QBaseModuleDefs::TypeModbus, &openModbusDevice, true, EditDialogRow::Redraw},
    {QBaseModuleDefs::TypeModbusEnergyMeter, &openModbusDevice, true, EditDialogRow::Redraw},
    {QBaseModuleDefs::TypeModbusHvac, &openModbusDevice, true, EditDialogRow::Redraw},
    // energy meters, IR emitter, 0-10 V input and DALI outputs
    {QBaseModuleDefs::TypeOwunosax01, &openWunosax01, false, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeOkruvasip01, &openKruvasip01, false, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeOza10j02, &openZa10j02, false, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeOwoskefa01, &openDali, false, EditDialogRow::ObjectNodes},
    {QBaseModuleDefs::TypeOfolkaz01, &openFolkaz01, false, EditDialogRow::AllBoth},
    // input, sensor and interface modules
    {QBaseModuleDefs::TypeOkew08, &openWithIoAndEngine<Kew08_form>, false, EditDialogRow::ModuleIosInput},
    {QBaseModuleDefs::TypeOkew20, &openWithIoAndEngine<kew20form>, false, EditDialogRow::ModuleIosInput},
    // the touch screen's LED indicators and screen lock are outputs
    {QBaseModuleDefs::TypeOkvo02, &openWithIoAndEngine<okvo02form>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOkvo04, &openWithIoAndEngine<okvo02form>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOhoz01, &openHoz, false, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeOhoz02, &openHoz, false, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeOqol02, &openEth, true, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeOqol03, &openEth, true, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeOzw23201, &openModuleRedraw<zw01form, QZw232_01Module>, true, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeOzw23202, &openModuleRedraw<zw02form, QZw232_02Module>, true, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeOpyv01, &openMov, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOpyv06, &openMov, false, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeOpyv07, &openMov, false, EditDialogRow::ModuleIosBoth},
    // DALI interface, light bus, environment, wind and DMX modules
    {QBaseModuleDefs::TypeOkyz01, &openWithIoAndEngine<okyz01form>, false, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeOkyz02, &openWithIoAndEngine<Okyz02Form>, false, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeObryx01, &openWithIoAndEngine<Obryx01Form>, false, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeOyok06, &openWithIo<ziq06form>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOkyb02, &openKyb02, false, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeOxwn500, &openWithIoAndEngine<xw01_form>, false, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeOjoqew01, &openWithIoAndEngine<XwIoForm>, false, EditDialogRow::ModuleIosBoth},
    // output modules
    {QBaseModuleDefs::TypeOkuj01, &openWithIoAndEngine<kuj_form>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOfoy01, &openWithIoAndEngine<foyform>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOxj01, &openWithIoAndEngine<oxjform>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOxj02, &openWithIoAndEngine<oxjform>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOjoq01, &openWithIoAndEngine<dim_form>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOkrota01, &openKrot01, true, EditDialogRow::ObjectNodes},
    {QBaseModuleDefs::TypeOwyz01, &openWithIoAndEngine<wyzform>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOfoy02, &openWithIoAndEngine<foykform>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOzq01, &openWithIo<ozqform>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOwyzjo01, &openWithIo<wyzjoform>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOqaf01, &openWithIoAndEngine<ledform>, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOyeb01, &openWithIo<irform>, false, EditDialogRow::ModuleIosInput},
    {QBaseModuleDefs::TypeOkep10y02, &openWithIoAndEngine<out10vform>, false, EditDialogRow::ModuleIosBoth},
    // LCD push-buttons
    {QBaseModuleDefs::TypeOhoviz01, &openOhoviz, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOjemvot02, &openOjemvot, false, EditDialogRow::ModuleIosBoth},
    // Ethernet masters
    {QBaseModuleDefs::TypeOhuv02, &openOhuv02, true, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeOhuv03, &openOhuv02, true, EditDialogRow::AllBoth},
    {QBaseModuleDefs::TypeOhuv04, &openOhuv02, true, EditDialogRow::AllBoth},
    // DMX outputs and the amplifier
    {QBaseModuleDefs::TypeOkyb01, &openDmx, false, EditDialogRow::ModuleIosBoth},
    {QBaseModuleDefs::TypeOvorux01, &openAmpli, false, EditDialogRow::ModuleIosBoth},
    // door stations
    {QBaseModuleDefs::TypeDoorStation, &openDoorStation, true, EditDialogRow::AllBoth},
};

// Dialogs opened from the module's own node only; its IOs open others.
struct ModuleNodeDialog {
    QBaseModuleDefs::ModuleType moduleType;
    bool (*open)(MainWindow *, QNodeData *);
    EditDialogRow::After after;
};

const ModuleNodeDialog kModuleNodeDialogs[] = {
    {QBaseModuleDefs::TypeOhyx01, &openGsm, EditDialogRow::AllBoth},
    // network gateway
    {QBaseModuleDefs::TypeOjyw02, &openOjyw02, EditDialogRow::AllBoth},
    // DALI interface and light-bus dimmer driver: their slaves deleted on OK
    // are gone before the trees are read
    {QBaseModuleDefs::TypeOwoskefa01, &openBusModuleRedraw<OwosKefaForm, QIntDaliModule>, EditDialogRow::Redraw},
    {QBaseModuleDefs::TypeOjoqew01, &openBusModuleRedraw<Ojoqew01Form, MyJoqew01Module>, EditDialogRow::Redraw},
};

} // namespace

bool runDmxSlaveDialog(MainWindow *window, QDmxIo *output)
{
    return runModal(new DmxDialog(window->installation(), output, window));
}

QList<EditDialogRow> paramFormEditRows()
{
    QList<EditDialogRow> rows;
    for (const ModuleDialog &dialog : kModuleDialogs) {
        for (int nodeType : kIoNodeTypes)
            rows.append(EditDialogRow{nodeType, int(dialog.moduleType), dialog.open, dialog.after});
        if (dialog.fromModuleNode)
            rows.append(EditDialogRow{2, int(dialog.moduleType), dialog.open, dialog.after});
    }
    for (const ModuleNodeDialog &dialog : kModuleNodeDialogs)
        rows.append(EditDialogRow{2, int(dialog.moduleType), dialog.open, dialog.after});
    return rows;
}

void MainWindow::cb_displayKyb2TestModeDialog()
{
    auto *action = qobject_cast<QAction *>(sender());
    QNodeData *node = action ? action->data().value<QNodeData *>() : nullptr;
    QBaseIo *io = nullptr;
    auto *output = node && node->getData(&io) ? dynamic_cast<QDmxIo *>(io) : nullptr;
    QScopedPointer<MyKyb02TestDialog> dialog(new MyKyb02TestDialog(output, engine(), this));
    dialog->exec();
}

void MainWindow::cb_displayDmxTestModeDialog()
{
    auto *action = qobject_cast<QAction *>(sender());
    QNodeData *node = action ? action->data().value<QNodeData *>() : nullptr;
    QBaseIo *io = nullptr;
    auto *output = node && node->getData(&io) ? dynamic_cast<QDmxIo *>(io) : nullptr;
    if (!output)
        return;
    // the test changes nothing in the installation: its result is not used
    DmxTestDialog dialog(output, engine(), this);
    dialog.exec();
}
