// PC-active clicks: a press on an output-side node makes the master act on
// it (command 80); a Ctrl+press on a linked input, with its release, makes
// the master run that input's links, short or long (command 81).
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDataStream>
#include <QDebug>
#include <QMouseEvent>

#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qbasemodule.h"
#include "globalclass/qnodedata.h"
#include "myframedecenum.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"
#include "mytreewidget.h"

namespace {

constexpr int kLongPushMs = 400;

} // namespace

void MainWindow::setClickEngine(MyTreatComPc *engine, bool pcActive)
{
    m_clickEngine = engine;
    m_pcActive = pcActive;
    applyPcActiveClickMode();
}

// Follows the PC-active switch: the trees report presses only in PC-active
// mode, and an input pressed before the switch is forgotten so that a later
// release sends nothing.
void MainWindow::applyPcActiveClickMode()
{
    for (MyTreeWidget *tree : {ui->inputTree, ui->outputTree}) {
        tree->setMousePressedEnabled(m_pcActive);
        tree->setDoubleClickDisabled(m_pcActive);
    }
    if (!m_pcActive) {
        m_pressedInput = nullptr;
        m_pressedLink = nullptr;
        m_longPushReached = false;
        m_longPushTimer->stop();
    }
}

void MainWindow::sendClickCommand(int command, const QByteArray &data, const QString &what)
{
    MyTreatComPc *engine = m_clickEngine ? m_clickEngine : m_com;
    if (!engine)
        return;
    // The trees wait for no answer; the engine tells when a command's tries
    // ran out, and the installer hears which press it was.
    if (m_clickFailuresFrom != engine) {
        if (m_clickFailuresFrom)
            disconnect(m_clickFailuresFrom, &MyTreatComPc::errorSendFrame, this, nullptr);
        m_clickFailuresFrom = engine;
        m_sentClicks.clear();
        connect(engine, &MyTreatComPc::errorSendFrame, this,
                [this, engine](MyTreatComPc::ComError error, const MyFrameDec &frame) {
                    tellClickFailure(engine, int(error), frame);
                });
    }
    // No answer is awaited beyond the engine's own acknowledge.
    const MyTreatComPc::retryParams params = engine->getRetryDefault().expecting(1, 0, 0);
    MyFrameDec frame;
    const MyTreatComPc::ComError error = engine->sendFrameToMaster(command, data, params, frame);
    if (error != MyTreatComPc::NoError) {
        // refused before it went
        m_sentClicks.append({frame, what});
        tellClickFailure(engine, int(error), frame);
        return;
    }
    constexpr int kKeptClicks = 16;
    m_sentClicks.append({frame, what});
    while (m_sentClicks.size() > kKeptClicks)
        m_sentClicks.removeFirst();
}

void MainWindow::tellClickFailure(MyTreatComPc *engine, int error, const MyFrameDec &frame)
{
    for (int i = 0; i < m_sentClicks.size(); ++i) {
        // by the send's number: two presses, or another sender, may send
        // the same bytes
        if (m_sentClicks.at(i).frame.sendNumber() != frame.sendNumber())
            continue;
        const QString what = m_sentClicks.takeAt(i).what;
        // the engine's text says when the master may have carried it out
        const QString text = tr("The master did not confirm %1: %2.")
                                 .arg(what, engine->getComErrorText(MyTreatComPc::ComError(error), frame));
        qWarning().noquote() << text;
        // told once the engine's own handling of the failure is over
        QMetaObject::invokeMethod(
            this, [this, text] { m_dialogs->warning(this, tr("PC active"), text); }, Qt::QueuedConnection);
        return;
    }
}

// The master knows a group, a scene or a variable by the number the last
// save gave it; one added since holds a number an older one may hold as
// well, and a command under it would drive that other one. The installer
// is told why the click drives nothing.
bool MainWindow::numberNamesItself(const void *numbered, const void *object, const QString &name)
{
    if (numbered == object)
        return true;
    const QString text =
        tr("%1 has no number of its own in the master yet: save and send the installation to drive it.").arg(name);
    qWarning().noquote() << text;
    m_dialogs->information(this, tr("Error"), text);
    return false;
}

void MainWindow::on_outputTree_mousePressed(QMouseEvent *event)
{
    if (!m_pcActive || !event || event->type() != QEvent::MouseButtonPress || event->button() != Qt::LeftButton)
        return;
    if (!(event->modifiers() & Qt::ControlModifier) && m_settings.getCtrlKey())
        return; // a plain press is left to dragging
    QTreeWidgetItem *item = ui->outputTree->itemAt(event->pos());
    const QNodeData *node = MyTreeWidget::nodeData(item);
    if (!node)
        return;
    MyTreatComPc *engine = m_clickEngine ? m_clickEngine : m_com;
    if (!engine)
        return;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    QString name;
    switch (node->getNodeType()) {
    case 4: {
        QBaseIo *io = nullptr;
        if (!node->getData(&io)) {
            qDebug() << "io is null";
            return;
        }
        QBaseModule *module = io->getParentModule();
        if (!module) {
            qDebug() << "module not found";
            return;
        }
        name = io->getName();
        out << qint8(engine->getNextCommandId()) << qint32(module->getSerial()) << qint32(io->getTypeIo())
            << qint32(module->getIoTypeIndex(io));
        const int ioType = int(io->getTypeIo());
        if (ioType == 13 || ioType == 54)
            out << qint32(16) << qint8(1);
        else
            out << qint32(1);
        break;
    }
    case 5:
    case 6: {
        QMemoObj *memo = nullptr;
        if (!node->getData(&memo)) {
            qDebug() << "memo is null";
            return;
        }
        if (!numberNamesItself(m_oif->getMemoByOv2Offset(memo->getOv2Offset()), memo, memo->getName()))
            return;
        name = memo->getName();
        out << qint8(engine->getNextCommandId()) << qint32(memo->getOv2Offset() - 0x04000000)
            << qint32(memo->getMemoType()) << qint32(0) << qint32(1);
        break;
    }
    case 13: {
        QAmbScene *scene = nullptr;
        if (!node->getData(&scene)) {
            qDebug() << "myScene is null";
            return;
        }
        if (!numberNamesItself(m_oif->getAmbSceneByOv2Offset(scene->getOv2Offset()), scene, scene->getName()))
            return;
        name = scene->getName();
        out << qint8(engine->getNextCommandId()) << qint32(scene->getOv2Offset() - 0x05000000) << qint32(0)
            << qint32(0) << qint32(23);
        break;
    }
    case 15: {
        QVarObj *variable = nullptr;
        if (!node->getData(&variable)) {
            qDebug() << "var is null";
            return;
        }
        if (!numberNamesItself(m_oif->getVariableByOv2Offset(quint32(variable->getOv2Offset())), variable,
                               variable->getName()))
            return;
        name = variable->getName();
        out << qint8(engine->getNextCommandId()) << qint32(variable->getOv2Offset() - 0x02000000)
            << qint32(variable->getTypeofVariable()) << qint32(0);
        if (int(variable->getTypeofVariable()) == 1)
            out << qint32((event->modifiers() & Qt::ShiftModifier) ? 17 : 16);
        else
            out << qint32(1);
        break;
    }
    case 31: {
        QVarSysObj *varSys = nullptr;
        if (!node->getData(&varSys)) {
            qDebug() << "varsys is null";
            return;
        }
        name = varSys->getName();
        out << qint8(engine->getNextCommandId()) << qint32(varSys->ov2_getOffset() - 0x03000000)
            << qint32(varSys->getTypeofVariable()) << qint32(0) << qint32(1);
        break;
    }
    default:
        return;
    }
    sendClickCommand(MyFrameDecEnum::COTOGGLEOUTPUTNG, data, tr("the order to act on %1").arg(name));
}

void MainWindow::sendInputCommand(QInputIo *input, qint32 action)
{
    QBaseModule *module = input ? input->getParentModule() : nullptr;
    MyTreatComPc *engine = m_clickEngine ? m_clickEngine : m_com;
    if (!module || !engine)
        return;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out << qint8(engine->getNextCommandId()) << qint32(module->getSerial()) << qint32(input->getTypeIo())
        << qint32(module->getIoTypeIndex(input)) << action;
    sendClickCommand(MyFrameDecEnum::COLINKLOOPNG, data, tr("the push on %1").arg(input->getName()));
}

void MainWindow::on_inputTree_mousePressed(QMouseEvent *event)
{
    if (!m_pcActive || !event || event->button() != Qt::LeftButton)
        return;
    if (event->type() == QEvent::MouseButtonRelease) {
        m_longPushTimer->stop();
        // A release sends only for the press that chose the input: the input
        // is forgotten here, so a later plain click sends nothing.
        QInputIo *input = m_pressedInput;
        m_pressedInput = nullptr;
        m_pressedLink = nullptr;
        if (input)
            sendInputCommand(input, m_longPushReached ? 4 : 2);
        m_longPushReached = false;
        return;
    }
    if (event->type() != QEvent::MouseButtonPress || !(event->modifiers() & Qt::ControlModifier))
        return;
    const QNodeData *node = MyTreeWidget::nodeData(ui->inputTree->itemAt(event->pos()));
    if (!node)
        return;
    m_longPushReached = false;
    QBaseIo *io = nullptr;
    if (node->getNodeType() != 3 || !node->getData(&io))
        return;
    auto *input = dynamic_cast<QInputIo *>(io);
    if (!input || !input->hasLink())
        return;
    m_pressedInput = input;
    m_pressedLink = input->getLink(0);
    if (input->isLongPushSelected()) {
        m_longPushTimer->setSingleShot(true);
        m_longPushTimer->start(kLongPushMs);
        return;
    }
    sendInputCommand(input, 1);
}

void MainWindow::longPushReached()
{
    if (!m_pcActive || !m_pressedLink || !m_pressedInput)
        return;
    m_longPushReached = true;
    sendInputCommand(m_pressedInput, 3);
}

void MainWindow::connectTreeEdits()
{
    for (MyTreeWidget *tree : {ui->inputTree, ui->outputTree, ui->roomTree})
        connect(tree, &MyTreeWidget::keyPressSignal, this, &MainWindow::cb_treeEditKeyPress);
    connect(ui->inputTree, &MyTreeWidget::dragDropSignal, this, &MainWindow::cb_inputTreeDropDrag);
    connect(ui->roomTree, &MyTreeWidget::dragDropSignal, this, &MainWindow::cb_roomTreeDropDrag);
}

// A link or regulation link of the input tree opens its editor; an accepted
// edit redraws only that node (and a regulation link's sensor).
void MainWindow::on_inputTree_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    const QNodeData *node = MyTreeWidget::nodeData(item);
    if (!node || !m_oif)
        return;
    const bool hex = m_settings.getSerialHexa();
    const bool local = m_settings.getLocaleAddress();
    QBaseLink *link = nullptr;
    QRegulationLink *regulation = nullptr;
    if (node->getNodeType() == 17 && node->getData(&link)) {
        // Without the editor in this build there is nothing to change.
        if (!treeEditors.linkEditor || !treeEditors.linkEditor(this, link))
            return;
        m_oif->setModified(true);
        MyTreeWidget::refreshNode(item, m_pcActive, hex, local);
    } else if (node->getNodeType() == 18 && node->getData(&regulation)) {
        if (!treeEditors.regulationLinkEditor || !treeEditors.regulationLinkEditor(this, regulation))
            return;
        m_oif->setModified(true);
        MyTreeWidget::refreshNode(item, m_pcActive, hex, local);
        if (QTreeWidgetItem *sensor = item->parent()) {
            refreshNodeWarnings(sensor);
            MyTreeWidget::refreshNode(sensor, m_pcActive, hex, local);
        }
    }
}
