// The master side of the main window: port list and searches, connection,
// PC-active mode, application transfers, erase and restart.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDebug>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QtEndian>
#include <QToolButton>
#include <QtConcurrent/QtConcurrentRun>

#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"
#include "globalclass/myappinformation.h"
#include "globalclass/mymigrationwarninglist.h"
#include "mycustomporteditor.h"
#include "mydbutils.h"
#include "mylivestatus.h"
#include "mymastereraser.h"
#include "mymasteridentifier.h"
#include "mymasterrules.h"
#include "mynetworkportsearcher.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"
#include "globalclass/qnodedata.h"
#include "mytreewidget.h"
#include "oifdbimagesmanager.h"
#include "status/mystatusdata.h"

using E = MyFrameDecEnum;

namespace {

QString stateKey(MyOvFtdi::SessionState state)
{
    return QString::fromLatin1(QMetaEnum::fromType<MyOvFtdi::SessionState>().valueToKey(int(state)));
}

const QString kSalmonStyle = QStringLiteral("background: 'Light Salmon';");
const QString kGreenStyle = QStringLiteral("background: 'Green Yellow';");

// Gives widgets a highlight while a help box points at them, and takes it
// away when the box has closed.
class HelpHighlight {
public:
    // Null is accepted because callers pass the result of findChild as it is. The sheet replaces
    // the widget's own and the destructor clears it, so this suits widgets that carry no style
    // sheet of their own.
    void add(QWidget *widget, const QString &style)
    {
        if (!widget)
            return;
        widget->setStyleSheet(style);
        m_widgets.append(widget);
    }
    // Runs when the help slot's local object goes out of scope, after its modal box has returned.
    // A widget destroyed while the box was open is skipped, since its QPointer has become null.
    ~HelpHighlight()
    {
        for (const QPointer<QWidget> &widget : qAsConst(m_widgets))
            if (widget)
                widget->setStyleSheet(QString());
    }

private:
    QList<QPointer<QWidget>> m_widgets;
};

} // namespace

// Needs m_com and m_dialogs in place, and must run before a connection is tried or the erase
// command is used: the slots below use m_portSearcher, m_identifier and m_eraser without a null
// check.
void MainWindow::createPortSearcher()
{
    m_portSearcher = new MyNetworkPortSearcher(this);
    connect(m_portSearcher, &MyNetworkPortSearcher::scannedPorts, this, &MainWindow::cb_portSearcher_scannedPorts);
    connect(m_portSearcher, &MyNetworkPortSearcher::presentPorts, this, &MainWindow::cb_portSearcher_presentPorts);
    connect(m_portSearcher, &MyNetworkPortSearcher::newPorts, this, &MainWindow::cb_portSearcher_newPorts);
    connect(m_portSearcher, &MyNetworkPortSearcher::awayPorts, this, &MainWindow::cb_portSearcher_awayPorts);

    // before the identification's own connection, so it runs first
    connect(m_com, &MyTreatComPc::newFrameReceived, this, &MainWindow::takeAnsweredMaster);
    m_identifier = new MyMasterIdentifier(m_com, m_dialogs, this, this);
    connect(m_identifier, &MyMasterIdentifier::masterRefused, this, [this](quint32 masterId) {
        const QString name = QBaseModuleDefs::getModuleNameWithSerial(masterId, QVersionNumber());
        m_dialogs->critical(this, tr("Unsupported OHUV"),
                            tr("Your %1 with serial number %2 is not supported by this version of %3.%4Please "
                               "contact Orvanta support at %5.%6")
                                .arg(QBaseModuleDefs::getReferenceNameFromSerial(masterId, QVersionNumber()))
                                .arg(MyMasterRules::numberOfMasterId(masterId))
                                .arg(QStringLiteral("Brisalto"), QStringLiteral("<br><font color=red>"),
                                     QStringLiteral("<a href=\"mailto:%1?subject=Unsupported %2 with %3 v%4\">%1</a>")
                                         .arg(m_settings.getSupportMail(), name, QStringLiteral("Brisalto"),
                                              QCoreApplication::applicationVersion()),
                                     QStringLiteral("</font>")));
        // Closing through toggleConnectPort also stops the identification and clears the login
        // flags, so the closing session is not taken for one that waits to be retried with a
        // login.
        toggleConnectPort(false);
    });
    // the session stays open, but what depends on the master's identity
    // was not learnt: the status bar says which request went unanswered
    connect(m_identifier, &MyMasterIdentifier::failed, this, [this](const QString &text) {
        ui->statusBar->showMessage(text);
        ui->statusBar->show();
    });
    connect(m_identifier, &MyMasterIdentifier::serialAdopted, this, [this] {
        refreshRegionalPrefButton();
        drawTrees();
    });
    m_eraser = new MyMasterEraser(m_com, this);
    connect(m_eraser, &MyMasterEraser::erased, this,
            [this] { m_dialogs->information(this, QStringLiteral("brisalto"), tr("Application erased")); });
}

// Runs on a pool thread, started by cb_tbRefreshPort_clicked, so it must not touch widgets or
// members of the window. Without a link it returns an empty list.
QList<MyOvComDevice> MainWindow::th_searchPort(MyTreatComPc *myCom, MyOvFtdi::SearchFlags flags)
{
    return myCom ? myCom->searchPort(int(flags)) : QList<MyOvComDevice>();
}

// --- port list ---------------------------------------------------------------

namespace {

// Gateways, the first master and the bus adapter are no master to connect
// to: neither found nor typed in, they are never listed.
bool isListedPort(const MyOvComDevice &device)
{
    switch (device.getModType()) {
    case MyOvComDevice::MODOHUV01:
    case MyOvComDevice::MODOJYW01:
    case MyOvComDevice::MODQOL03:
    case MyOvComDevice::MODUSBBUS:
        return false;
    default:
        return true;
    }
}

// A custom port may not know the serial of the master it reaches.
bool knowsSerial(const MyOvComDevice &device)
{
    const quint32 serial = device.getSerial();
    // Two forms count as unknown: all bits set, and an id whose number is 0, like the identity
    // toggleConnectPort makes up for a guessed master.
    return serial != 0xFFFFFFFFu && MyMasterRules::numberOfMasterId(serial) != 0;
}

QBaseModule *firstMasterOf(const MyOifManager &oif)
{
    for (QBaseModule *module : oif.getModuleList())
        if (MyMasterRules::isMasterType(int(module->getModuleType())))
            return module;
    return nullptr;
}

// A port as the installer knows it: by its master's name and serial once
// known, otherwise as the installer made it (alias, model, address).
QString portName(const MyOvComDevice &device)
{
    return knowsSerial(device) ? QBaseModuleDefs::getModuleNameWithSerial(device.getSerial(), device.getVersion())
                               : device.getDescription();
}

QUrl withoutQuery(QUrl url)
{
    url.setQuery(QString());
    return url;
}

// The stored URI names a device loosely when they differ only in user
// information, or in user information and query.
bool namesLoosely(const QUrl &stored, const QUrl &url)
{
    const QUrl a = MyOvComDevice::withoutUserInfo(stored);
    const QUrl b = MyOvComDevice::withoutUserInfo(url);
    // A stored URI with user anna and no query matches a port with user bob and the query x=1 on
    // the same host, but not one on another host.
    return a == b || withoutQuery(a) == withoutQuery(b);
}

} // namespace

// Every New, Duplicate, Save and Remove of the editor is kept, however it
// was closed; only the unsaved edits of the selected port are dropped.
void MainWindow::cb_actionCustomUrl()
{
    auto *editor = new MyCustomPortEditor(this, m_settings.getCustomComPortList(), m_dialogs);
    if (const QBaseModule *master = m_oif ? firstMasterOf(*m_oif) : nullptr)
        editor->setInstallationMasterType(MyOvComDevice::ftModType(int(master->getModuleType())));
    editor->setModal(true);
    editor->exec();
    takeCustomPorts(editor->getPortList());
    editor->deleteLater();
}

void MainWindow::takeCustomPorts(const QList<MyOvComDevice> &ports)
{
    m_settings.setCustomComPortList(ports);
    updateComboPort();
}

// The found masters, sorted, then a separator and the custom ports; the
// entry of the last connected URI is selected.
void MainWindow::updateComboPort()
{
    // The toolbar's own widgets are looked up by object name, here and in the other slots, so
    // renaming one makes the lookup return null and the slot gives up.
    auto *combo = ui->mainToolBar->findChild<QComboBox *>(QStringLiteral("tbPortList"));
    if (!combo) {
        qWarning() << "Unable to find Combobox in MainToolbar";
        return;
    }
    const QList<MyOvComDevice> custom = m_settings.getCustomComPortList();
    // Clearing and filling would emit index changes for the intermediate entries. They are
    // suppressed until the function ends, which is why the tool tip is set by hand on both ways
    // out below.
    const QSignalBlocker block(combo);
    combo->clear();
    if (m_foundPorts.isEmpty() && custom.isEmpty()) {
        qInfo() << "No port found !";
        // This entry carries no device, so toggleConnectPort has nothing to connect to. The return
        // also skips enabling the connect button, which a refresh has disabled: it stays so until
        // a list with ports comes.
        combo->addItem(tr("No port found !"));
        combo->setToolTip(combo->currentText());
        return;
    }
    const QUrl stored(m_settings.getUri());
    for (const MyOvComDevice &device : qAsConst(m_foundPorts)) {
        if (!isListedPort(device))
            continue;
        combo->addItem(device.getDescription(), QVariant::fromValue(device));
        qInfo() << "Add found port :" << device;
        if (device.getUrl(true) == stored)
            combo->setCurrentIndex(combo->count() - 1);
    }
    // the current entry follows the sort
    combo->model()->sort(0, Qt::AscendingOrder);
    // The separator and the custom ports come after the sort, which would otherwise mix them with
    // the found masters; the custom ports keep the order of the settings.
    combo->insertSeparator(combo->count());
    bool customMatched = false;
    for (const MyOvComDevice &device : custom) {
        if (!isListedPort(device))
            continue;
        combo->addItem(device.getDescription(), QVariant::fromValue(device));
        QUrl url = device.getUrl(true);
        // With the password taken out, a custom port matches a stored URI that has the same user
        // name and no password. It is compared after the found masters, so its match wins over
        // theirs.
        url.setPassword(QString());
        if (url == stored) {
            combo->setCurrentIndex(combo->count() - 1);
            customMatched = true;
        }
    }
    // Without an exact match among the custom ports the list is walked from the top and the first
    // loose match is selected, so a found master comes before a custom port with the same address.
    if (!customMatched && !stored.isEmpty()) {
        for (int i = 0; i < combo->count(); ++i) {
            const QVariant data = combo->itemData(i);
            if (data.userType() == qMetaTypeId<MyOvComDevice>()
                && namesLoosely(stored, data.value<MyOvComDevice>().getUrl(true))) {
                combo->setCurrentIndex(i);
                break;
            }
        }
    }
    combo->setToolTip(combo->currentText());
    if (auto *connectButton = ui->mainToolBar->findChild<QToolButton *>(QStringLiteral("tbConnect")))
        connectButton->setEnabled(true);
    else
        qWarning() << "Unable to find connect button in toolbar, abort";
}

void MainWindow::cb_tbPortList_indexChanged(QString str)
{
    qDebug() << "Port selected" << str;
    if (auto *combo = ui->mainToolBar->findChild<QComboBox *>(QStringLiteral("tbPortList")))
        combo->setToolTip(str);
}

// The refresh always looks for the masters on the network, whatever the
// search at start is set to.
void MainWindow::cb_tbRefreshPort_clicked()
{
    // One search at a time: a new future on the watcher would take the place of the running one,
    // whose result would then not reach the list.
    if (m_searchWatcher && m_searchWatcher->isRunning())
        return;
    auto *combo = ui->mainToolBar->findChild<QComboBox *>(QStringLiteral("tbPortList"));
    if (!combo) {
        qWarning() << "Unable to find Combobox in MainToolbar";
        return;
    }
    combo->clear();
    combo->addItem(tr("Searching..."));
    auto *connectButton = ui->mainToolBar->findChild<QToolButton *>(QStringLiteral("tbConnect"));
    if (!connectButton) {
        qWarning() << "Unable to find connect button in toolbar, abort";
        return;
    }
    // Both buttons stay off while the thread works. cb_thSearchPort_finished gives the refresh
    // back, updateComboPort the connect button if there are ports to list.
    connectButton->setEnabled(false);
    if (auto *refresh = ui->mainToolBar->findChild<QToolButton *>(QStringLiteral("tbRefresh")))
        refresh->setEnabled(false);
    // Made once and kept for later searches, so the finished signal is connected a single time; a
    // connection per search would call the slot several times for one result.
    if (!m_searchWatcher) {
        m_searchWatcher = new QFutureWatcher<QList<MyOvComDevice>>(this);
        connect(m_searchWatcher, &QFutureWatcherBase::finished, this, &MainWindow::cb_thSearchPort_finished);
    }
    // The search function takes m_com as its first argument. The pointer is used on the other
    // thread until the search ends, so the link object has to live that long.
    m_searchWatcher->setFuture(
        QtConcurrent::run(&MainWindow::th_searchPort, m_com, MyOvFtdi::SearchFlags(MyOvFtdi::SearchEthernet)));
}

void MainWindow::cb_thSearchPort_finished()
{
    if (!m_searchWatcher)
        return;
    m_foundPorts = m_searchWatcher->result();
    if (auto *refresh = ui->mainToolBar->findChild<QToolButton *>(QStringLiteral("tbRefresh")))
        refresh->setEnabled(true);
    // The list comes before the help, which counts m_foundPorts and points at the toolbar as it
    // now is. The help opens after each refresh until the user has turned it off.
    updateComboPort();
    if (!m_settings.getDontShow(QIniSettings::DialogWelcome))
        on_actionHow_to_connect_triggered();
}

void MainWindow::on_actionSearch_for_Ethernet_modules_toggled(bool checked)
{
    int flags = m_settings.getSearchFlags();
    // Sets or clears one bit and leaves the others: 3 becomes 7 when checked, and 7 becomes 3
    // again when unchecked.
    flags = checked ? (flags | 4) : (flags & ~4);
    m_settings.setSearchFlags(flags);
}

void MainWindow::on_actionScanWithNetworkSearcher_triggered()
{
    m_portSearcher->startSearch(4);
}

void MainWindow::cb_portSearcher_scannedPorts(QList<MyOvComDevice> ports)
{
    // The whole list is replaced, not merged, so the search that reported last decides what the
    // box shows, be it this one or the toolbar's.
    m_foundPorts = ports;
    updateComboPort();
}

void MainWindow::cb_portSearcher_presentPorts(QList<MyOvComDevice> ports)
{
    qInfo() << "Ports still present:" << ports.size();
}

void MainWindow::cb_portSearcher_newPorts(QList<MyOvComDevice> ports)
{
    for (const MyOvComDevice &d : ports)
        qInfo() << "New port" << MyMasterRules::displayUrl(d.getUrl(false));
}

void MainWindow::cb_portSearcher_awayPorts(QList<MyOvComDevice> ports)
{
    for (const MyOvComDevice &d : ports)
        qInfo() << "Port gone" << MyMasterRules::displayUrl(d.getUrl(false));
}

// --- connection ----------------------------------------------------------------

void MainWindow::cb_tbConnect_toggled(bool checked)
{
    auto *button = ui->mainToolBar->findChild<QToolButton *>(QStringLiteral("tbConnect"));
    if (!button) {
        qWarning() << "Unable to find connect button in toolbar, abort";
        return;
    }
    button->setToolTip(tr("Operation in progress..."));
    button->setIcon(QIcon(QStringLiteral(":/PrgIcons/ConnectRetryIco")));
    // This slot is also called directly, for example for a login retry, so the checked state must
    // be set here. The blocked signal keeps that from coming back as another toggle.
    const QSignalBlocker block(button);
    button->setChecked(checked);
}

// Also invoked by its name, as a string, for the queued reconnects after a login. Renaming it or
// changing its parameter still compiles but makes those calls fail at run time.
void MainWindow::cb_tbConnect_clicked(bool checked)
{
    cb_tbConnect_toggled(checked);
    toggleConnectPort(checked);
}

void MainWindow::setConnectButton(bool on)
{
    auto *button = ui->mainToolBar->findChild<QToolButton *>(QStringLiteral("tbConnect"));
    if (!button)
        return;
    button->setToolTip(on ? tr("Connected. Click to disconnect") : tr("Disconnected. Click to connect"));
    button->setIcon(QIcon(on ? QStringLiteral(":/PrgIcons/ConnectOnIco") : QStringLiteral(":/PrgIcons/ConnectOffIco")));
    const QSignalBlocker block(button);
    button->setChecked(on);
}

// Opens or closes the link to the master. Connecting first makes the installation agree with the
// chosen port, then settles the login, and only then calls connectPort; what follows is told to
// cb_connectStatusChanged. An early return means that connectPort was not called.
void MainWindow::toggleConnectPort(bool connect)
{
    auto *button = ui->mainToolBar->findChild<QToolButton *>(QStringLiteral("tbConnect"));
    if (!button) {
        qWarning() << "Unable to find connect button in toolbar, abort";
        return;
    }
    MyOvFtdi *link = m_com->getOhuvPort();
    if (!connect) {
        if (m_pcActive)
            ui->actionPC_Active->setChecked(false);
        // The flags are cleared before the port closes: a closing reported with m_loginPending
        // still set would be answered with a new connection.
        m_firstAttempt = false;
        m_loginPending = false;
        m_identifier->stop();
        link->disconnectPort(QString());
        return;
    }
    auto *combo = ui->mainToolBar->findChild<QComboBox *>(QStringLiteral("tbPortList"));
    if (!combo) {
        qWarning() << "Unable to find combo portlist in toolbar, abort";
        link->disconnectPort(QString());
        return;
    }
    const QVariant data = combo->currentData();
    // False for the separator and for the texts shown in place of a port, which carry no device.
    if (!data.canConvert<MyOvComDevice>()) {
        link->disconnectPort(QString());
        return;
    }
    MyOvComDevice device = data.value<MyOvComDevice>();
    // Kept as chosen, before a login is put into the URL: givePortTheMasterModel finds the custom
    // port again by this address and alias.
    m_connectPort = device;
    if (m_oif) {
        dropGuessedMaster();
        // A port that does not know its master's serial gives a new
        // installation a master of the port's model numbered 0, which takes
        // the identity the master answers (see takeAnsweredMaster).
        MyOvComDevice described = device;
        const bool guessed = !knowsSerial(device) && MyMasterRules::isMasterType(int(device.getModType()));
        // The model goes to the top byte and the lower 24 bits stay 0, so a model of value 5 gives
        // 0x05000000.
        if (guessed)
            described.setSerial(quint32(device.getModType()) << 24);
        // Taken before the preparation to tell a master it adds from one that was there. Only an
        // added one is recorded in m_portMasterSerial, which opens it to replacement by
        // takeAnsweredMaster or removal by dropGuessedMaster.
        const QList<QBaseModule *> before = m_oif->getModuleList();
        QString error;
        const auto prepared = MyMasterIdentifier::prepareInstallation(*m_oif, described, m_dialogs, this, &error);
        if (prepared == MyMasterIdentifier::PrepareMismatch)
            m_dialogs->critical(this, tr("Error"), mismatchText(device));
        if (prepared != MyMasterIdentifier::PrepareOk) {
            link->disconnectPort(QString());
            setConnectButton(false);
            return;
        }
        QBaseModule *master = firstMasterOf(*m_oif);
        if (guessed && master && !before.contains(master))
            m_portMasterSerial = master->getSerial();
        drawTrees();
    }
    // Second round, started by runLoginDialog: the URL with the login typed there is used once.
    // With m_firstAttempt false, another refusal ends in closeFailedSession instead of a new
    // dialog.
    if (m_loginPending) {
        m_loginPending = false;
        m_firstAttempt = false;
        device.setUrl(m_loginUrl, false);
    } else {
        m_firstAttempt = true;
        // A remembered login goes into the URL without a question. If it has a password,
        // m_firstAttempt stays true, so the login dialog still opens should the master refuse it.
        if (!m_rememberedUser.isEmpty()) {
            m_loginUrl = device.getUrl(false);
            // DecodedMode takes the text literally: a percent sign typed in a name or password is
            // encoded, not read as the start of an escape, so a%41 does not turn into aA.
            m_loginUrl.setUserName(m_rememberedUser, QUrl::DecodedMode);
            m_loginUrl.setPassword(m_rememberedPassword, QUrl::DecodedMode);
            device.setUrl(m_loginUrl, false);
        }
        // A user name without its password is a login the master refuses
        // and counts: the password is asked before anything is sent, and
        // that was this connection's login dialog.
        QUrl url = device.getUrl(true);
        if (!url.userName().isEmpty() && url.password().isEmpty()) {
            m_firstAttempt = false;
            // Cancelled, or still no password: connectPort is not reached and no state change will
            // follow from it, so the button is put back here.
            if (!askCredentials(url) || url.password().isEmpty()) {
                setConnectButton(false);
                return;
            }
            device.setUrl(url, false);
        }
    }
    if (!m_com->connectPort(device)) {
        qWarning() << "Unable to join URL" << MyMasterRules::displayUrl(device.getUrl(false));
        link->disconnectPort(QString());
    }
}

// Empty without a master to compare with. Both texts go into one arg call, so a port alias that
// happens to contain %2 is not taken for a place marker.
QString MainWindow::mismatchText(const MyOvComDevice &device) const
{
    const QBaseModule *master = m_oif ? firstMasterOf(*m_oif) : nullptr;
    if (!master)
        return QString();
    return tr("Unable to connect to %1 because it does not have the same type of the one in the application (%2).")
        .arg(portName(device), QBaseModuleDefs::getModuleNameWithSerial(master->getSerial(), master->getVersion()));
}

// The master a new installation took from a port without serial is the
// port's guess: when the connected master answers another model, the
// installation takes the master as it answered, before the identification
// looks it up.
void MainWindow::takeAnsweredMaster(const MyFrameDec &frame)
{
    // Acts at one moment alone: a guess is on record, the identification runs without a master id
    // yet, and the frame brings at least the 4 bytes read below.
    if (m_portMasterSerial == 0 || !m_oif || !m_identifier->isRunning() || m_identifier->getMasterId() != 0
        || frame.getCommand() != E::COANSMASTERID || frame.getData().size() < 4)
        return;
    // The id comes with its highest byte first: 05 00 01 02 is read as 0x05000102, whatever the
    // byte order of the computer.
    const quint32 id = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(frame.getData().constData()));
    const int type = MyMasterRules::typeOfMasterId(id);
    // a master refused is none the installation takes: the guess stays one
    if (MyMasterRules::isUnsupportedMaster(id) || !MyMasterRules::isMasterType(type))
        return;
    // A supported master has answered, so the guess is settled even if it stays: a later
    // connection will not drop it.
    const quint32 guessed = m_portMasterSerial;
    m_portMasterSerial = 0;
    QBaseModule *master = m_oif->getModuleBySerial(guessed);
    // Replaced only when it is the sole module, unused, and of another model than the one that
    // answered. A guess of the right model stays in the installation.
    if (!master || m_oif->getModuleList().size() != 1 || int(master->getModuleType()) == type
        || MyMasterRules::isModuleUsed(*m_oif, master))
        return;
    // The guess goes first, so prepareInstallation meets an installation without modules and has
    // no other master to compare the answered one with.
    dropMaster(master);
    MyOvComDevice answered;
    answered.setModType(MyOvComDevice::ftModType(type));
    answered.setSerial(id);
    MyMasterIdentifier::prepareInstallation(*m_oif, answered, m_dialogs, this, nullptr);
    drawTrees();
    givePortTheMasterModel(type);
}

// The port's guess is no master anyone reached: a connection that failed
// before a master answered leaves it, and the next connection starts from
// the installation as it was without it, so it takes the master it reaches
// whatever model the port names now.
void MainWindow::dropGuessedMaster()
{
    // The record is cleared before the checks, so a guess that has meanwhile been used or joined
    // by other modules becomes an ordinary master and stays.
    const quint32 guessed = m_portMasterSerial;
    m_portMasterSerial = 0;
    QBaseModule *master = guessed != 0 && m_oif ? m_oif->getModuleBySerial(guessed) : nullptr;
    if (!master || m_oif->getModuleList().size() != 1 || MyMasterRules::isModuleUsed(*m_oif, master))
        return;
    dropMaster(master);
}

// The guessed master goes through the installation's changes; the guess was
// the program's, not the installer's, so the installation is no more
// modified than it was.
void MainWindow::dropMaster(QBaseModule *master)
{
    const bool modified = m_oif->isModified();
    MyOifChanges(*m_oif).removeModule(master, [this] { drawTrees(); }); // no tree item keeps the guessed master
    m_oif->setModified(modified);
}

// A custom port names the model its installer chose, or the editor's own
// choice for its scheme. Once the installation took its master from the
// master's answer, the port takes that master's model: the next connection
// through it is checked against the master it reaches, not against a model
// nobody chose.
void MainWindow::givePortTheMasterModel(int type)
{
    // The login is left out because the port used and the one in the settings may differ in it.
    // The alias is compared as well, so another port with the same address keeps its model.
    const QUrl used = MyOvComDevice::withoutUserInfo(m_connectPort.getUrl(false));
    QList<MyOvComDevice> ports = m_settings.getCustomComPortList();
    bool changed = false;
    // Changes a local copy; the settings and the box follow through takeCustomPorts, and only if a
    // port got another model.
    for (MyOvComDevice &port : ports) {
        if (MyOvComDevice::withoutUserInfo(port.getUrl(false)) != used || port.getAlias() != m_connectPort.getAlias()
            || int(port.getModType()) == type)
            continue;
        qInfo().noquote() << "The port" << port.getAlias() << "takes the model of its master"
                          << MyOvComDevice::getModName(MyOvComDevice::ftModType(type));
        port.setModType(MyOvComDevice::ftModType(type));
        changed = true;
    }
    if (changed)
        takeCustomPorts(ports);
}

// The timeout is in milliseconds, and 0 keeps the text until the next message. An opened session
// with the message Ready reads: Connected. Ready (SessionOpened).
void MainWindow::showConnectionStatus(bool connected, MyOvFtdi::SessionState state, const QString &message,
                                      int timeout)
{
    ui->statusBar->showMessage(QStringLiteral("%1. %2 (%3)")
                                   .arg(connected ? tr("Connected") : tr("Not connected"), message, stateKey(state)),
                               timeout);
    ui->statusBar->show();
}

namespace {
// A failure line of the link framed for the protocol ("ERROR:...:ERROR")
// reaches the installer as the words inside.
QString withoutMarkers(QString text)
{
    // Trimmed first so that blanks around the line do not hide the markers, and again for those
    // inside. Both markers are 6 characters long: ERROR:no answer:ERROR becomes no answer. Either
    // one is also removed alone.
    text = text.trimmed();
    if (text.startsWith(QLatin1String("ERROR:")))
        text.remove(0, 6);
    if (text.endsWith(QLatin1String(":ERROR")))
        text.chop(6);
    return text.trimmed();
}

// A master refused for its certificate: what was refused, the CA this
// program holds and how to build it with another, from a source tree or as
// the package.
QString certificateRefusal(const MyOvFtdi &link, const QString &line)
{
    QString text = line;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    text += QLatin1Char(' ')
            + MainWindow::tr("The master's certificate is not signed by the certificate authority (CA) this "
                             "program trusts, so the connection was refused.");
    if (!link.getCertificateErrors().isEmpty())
        text += QLatin1Char(' ') + MainWindow::tr("Reason:") + QLatin1Char(' ')
                + link.getCertificateErrors().join(QStringLiteral("; ")) + QLatin1Char('.');
    // who signed the master: the certificate file to fetch
    if (!link.masterCertificateDescription().isEmpty())
        text += QStringLiteral("\n\n")
                + MainWindow::tr("The master's certificate %1 is signed by %2.")
                      .arg(link.masterCertificateDescription(), link.masterIssuerDescription());
    // Without a CA certificate the descriptions are not asked for, and the text says that the
    // program holds none.
    const QStringList cas = MyOvFtdi::caCertificates().isEmpty() ? QStringList() : MyOvFtdi::masterCaDescriptions();
    text += QStringLiteral("\n\n")
            + (cas.isEmpty() ? MainWindow::tr("This program holds no usable CA certificate.")
                             : MainWindow::tr("The CA this program holds: %1.").arg(cas.join(QStringLiteral("; "))));
    text += QStringLiteral("\n\n")
            + MainWindow::tr("To trust the CA that signs your masters, build the program with its certificate "
                             "(PEM or DER file):\n- in a source tree: BRISALTO_MASTER_CA=/path/to/ca.pem bash "
                             "scripts/run.sh\n- for the package: BRISALTO_MASTER_CA=/path/to/ca.pem bash "
                             "scripts/package.sh, then install the new package.\nSee the README.");
    return text;
}

// The box shows the line without its markers. A TLS error, told by the link's session error and
// not by the wording, gets the longer explanation.
QString connectionBoxText(const MyOvFtdi *link, const QString &message)
{
    const QString text = withoutMarkers(message);
    if (link && link->getSessionError() == MyOvFtdi::SessionTlsError)
        return certificateRefusal(*link, text);
    return text;
}
} // namespace

// Ends an attempt that will not be retried. The raw message is tested for its prefix, since
// connectionBoxText strips it; a message without the prefix shows in the status bar for 5 seconds
// and opens no box.
void MainWindow::closeFailedSession(bool connected, MyOvFtdi::SessionState state, const QString &message)
{
    m_identifier->stop();
    showConnectionStatus(connected, state, message, 5000);
    if (message.startsWith(QLatin1String("ERROR:")))
        m_dialogs->critical(this, tr("Connection"), connectionBoxText(m_com->getOhuvPort(), message));
}

// Follows the session and decides what a state means for the window. Opened starts the
// identification; a refused first login opens the login dialog, whose answer reconnects through a
// queued call. m_firstAttempt says that a dialog may still be offered, m_loginPending that an
// answer waits to be used.
void MainWindow::cb_connectStatusChanged(bool connected, MyOvFtdi::SessionState state, QString message)
{
    if (sender() && sender() != m_com) {
        qWarning() << "Sender is not a MyTreatComPc object";
        return;
    }
    // The link's messages may quote the URL; never with its login.
    const QUrl url = m_com->getOhuvPort()->getComDevice().getUrl(false);
    if (!url.userInfo().isEmpty())
        message.replace(url.toString(), MyMasterRules::displayUrl(url));
    qInfo() << "Connect :" << (connected ? "true" : "false") << stateKey(state) << message;
    // Also true for the states on the way to a connection. setChecked runs the PC active slot only
    // if the mode was on.
    if (!connected) {
        ui->actionPC_Active->setChecked(false);
        m_identifier->stop();
    }
    // Cleared before start below: takeAnsweredMaster acts while the id is 0, so an id from an
    // earlier session would keep it from acting.
    m_identifier->clearMasterId();
    MyOvFtdi *link = m_com->getOhuvPort();
    switch (state) {
    case MyOvFtdi::SessionResolving:
    case MyOvFtdi::SessionConnecting:
    case MyOvFtdi::SessionOpening:
        showConnectionStatus(connected, state, message, 0);
        break;
    case MyOvFtdi::SessionWaitSalt:
        // Leaves at once, without a message and without the icon refresh at the end.
        return;
    case MyOvFtdi::SessionOpened:
        // The login was accepted, so a later loss of this session must not open the dialog or
        // reconnect by itself.
        m_loginPending = false;
        m_firstAttempt = false;
        showConnectionStatus(connected, state, message, 5000);
        setConnectButton(true);
        m_identifier->start();
        break;
    case MyOvFtdi::SessionBadPsw:
        // Asked once per connection: a refusal that comes after the answer was used finds
        // m_firstAttempt false and closes the attempt.
        if (m_firstAttempt && !m_loginPending) {
            runLoginDialog(connected, state, message);
            break;
        }
        closeFailedSession(connected, state, message);
        break;
    case MyOvFtdi::SessionPswAlgoError:
        closeFailedSession(connected, state, message);
        break;
    case MyOvFtdi::SessionClosed:
        // Covers a refusal first seen when the session closes. If no dialog was shown for it, it
        // opens now; if the login is already given, the reconnect can follow since the old session
        // is closed.
        if (link->getSessionError() == MyOvFtdi::SessionBadPsw && m_firstAttempt) {
            if (!m_loginPending)
                runLoginDialog(connected, state, message);
            else
                QMetaObject::invokeMethod(this, "cb_tbConnect_clicked", Qt::QueuedConnection, Q_ARG(bool, true));
        } else if (m_loginPending) {
            // The closing belongs to the old session, so it is not shown as a failure; the new
            // attempt uses m_loginUrl.
            QMetaObject::invokeMethod(this, "cb_tbConnect_clicked", Qt::QueuedConnection, Q_ARG(bool, true));
        } else {
            closeFailedSession(connected, state, message);
            setConnectButton(false);
        }
        break;
    default:
        if (m_loginPending) {
            QMetaObject::invokeMethod(this, "cb_tbConnect_clicked", Qt::QueuedConnection, Q_ARG(bool, true));
            break;
        }
        showConnectionStatus(connected, state, message, 5000);
        if (!message.isEmpty()) {
            if (message.startsWith(QLatin1String("ERROR:")))
                m_dialogs->critical(this, tr("Connection"), connectionBoxText(link, message));
            else
                m_dialogs->information(this, tr("Connection"), withoutMarkers(message));
        }
        break;
    }
    refreshConnectionIcons(connected);
}

// Changes the URL only when the dialog is accepted. What was remembered is forgotten first, so
// after cancelling or leaving the box unticked the next connection starts without a remembered
// login. Ticked, the login is kept in the window's members, not in the settings.
bool MainWindow::askCredentials(QUrl &url)
{
    m_rememberedUser.clear();
    m_rememberedPassword.clear();
    QString user = url.userName(QUrl::FullyDecoded), password = url.password(QUrl::FullyDecoded);
    bool remember = false;
    if (!m_dialogs->askLogin(this, &user, &password, &remember))
        return false;
    url.setUserName(user, QUrl::DecodedMode);
    url.setPassword(password, QUrl::DecodedMode);
    if (remember) {
        m_rememberedUser = user;
        m_rememberedPassword = password;
    }
    return true;
}

void MainWindow::runLoginDialog(bool connected, MyOvFtdi::SessionState state, const QString &message)
{
    QUrl url = m_com->getOhuvPort()->getComDevice().getUrl(true);
    if (!askCredentials(url)) {
        // Cancelling uses up the attempt: a closing of the session that follows finds
        // m_firstAttempt false and does not ask again.
        m_firstAttempt = false;
        closeFailedSession(connected, state, message);
        setConnectButton(false);
        return;
    }
    m_loginUrl = url;
    m_loginPending = true;
    // Queued so that the slot reporting the refusal returns before the port is opened anew. The
    // flag and the URL are set before, as toggleConnectPort reads both.
    QMetaObject::invokeMethod(this, "cb_tbConnect_clicked", Qt::QueuedConnection, Q_ARG(bool, true));
}

void MainWindow::cb_com_TreatFrame(MyFrameDec myFrame)
{
    m_identifier->cb_com_TreatFrame(myFrame);
}

void MainWindow::on_actionHow_to_connect_triggered()
{
    const int known = m_foundPorts.size() + m_settings.getCustomComPortList().size();
    const QString salmon = QStringLiteral("<span style=\"background-color:'Light Salmon';\">");
    const QString green = QStringLiteral("<span style=\"background-color:'Green Yellow';\">");
    const QString end = QStringLiteral("</span>");
    HelpHighlight highlight;
    QString text;
    if (known > 0) {
        highlight.add(ui->mainToolBar->findChild<QComboBox *>(QStringLiteral("tbPortList")), kSalmonStyle);
        highlight.add(ui->mainToolBar->findChild<QToolButton *>(QStringLiteral("tbConnect")), kGreenStyle);
        text = tr("%n ports are available. Select the one you want to connect to in the list of the toolbar "
                  "(currently highlighted in %1orange%2) and then click on the connect button (currently "
                  "highlighted in %3green%2).",
                  nullptr, known)
                   .arg(salmon, end, green);
    } else {
        highlight.add(ui->mainToolBar->findChild<QToolButton *>(QStringLiteral("tbRefresh")), kSalmonStyle);
        text = tr("No port has been found. Be sure that this computer is connected to the same network (LAN) than "
                  "OHUV module (OHUV02, OHUV04, ...). Then click on the refresh button (currently highlighted in "
                  "%1orange%2).")
                   .arg(salmon, end);
    }
    // The box starts with the stored choice and writes the user's back through the pointer, so the
    // tick can also be taken away again here.
    bool dontShow = m_settings.getDontShow(QIniSettings::DialogWelcome);
    m_dialogs->informationWithCheck(this, tr("Help"), text, tr("Don't show this dialog again"), &dontShow);
    m_settings.setDontShow(QIniSettings::DialogWelcome, dontShow);
}

// --- PC-active mode and live status -------------------------------------------------

void MainWindow::on_actionPC_Active_toggled(bool checked)
{
    // Shared way out of the checks below: tells the user why and takes back the switch that Qt has
    // already made.
    auto refuse = [this](const QString &text) {
        m_dialogs->information(this, tr("Error"), text);
        m_pcActive = false;
        // The toolbar button follows the action after this slot; both are
        // unchecked once that is done, without a second toggle.
        QTimer::singleShot(0, this, [this] {
            const QSignalBlocker block(ui->actionPC_Active);
            ui->actionPC_Active->setChecked(false);
            if (auto *button = ui->mainToolBar->findChild<QToolButton *>(QStringLiteral("tbPcActive"))) {
                const QSignalBlocker blockButton(button);
                button->setChecked(false);
            }
        });
    };
    if (!m_oif) {
        refuse(tr("No application opened. Please open or read an application."));
        return;
    }
    if (m_oif->isEmpty(true)) {
        refuse(tr("Empty application. Unable to set PC active mode."));
        return;
    }
    // Asked only when switching on: a lost connection switches the mode off through this slot, and
    // that must go through without a link.
    if (checked && !m_com->isConnected()) {
        refuse(tr("The PC active mode can not enabled when not connected to a Master."));
        return;
    }
    // The flag is set before the calls below because applyPcActiveTreeMode reads it. The statuses
    // are reset before the refresh is connected, so the mode does not start with those of an
    // earlier session.
    m_pcActive = checked;
    m_oif->resetAllStatus();
    setStatusRefreshConnected(checked);
    applyPcActiveTreeMode();
    if (!checked) {
        drawTrees();
        return;
    }
    if (MyMasterRules::isOsTooOldForPcActive(m_com->getDeviceVersion()))
        m_dialogs->warning(this, tr("Warning"),
                               tr("PC active mode may not work properly because the O.S. of Master is too old. "
                                  "Please update O.S."));
    if (!m_settings.getDontShow(QIniSettings::DialogPcActive))
        on_actionHow_to_use_PC_active_triggered();
    MyFrameDec frame;
    // Sent last, when cb_refreshNode is connected, so that the states the master answers find
    // their way into the trees.
    m_com->sendFrameToMaster(E::COREADSTATE, QByteArray(), m_com->getRetryDefault(), frame);
}

void MainWindow::setStatusRefreshConnected(bool connected)
{
    if (!m_oif)
        return;
    if (connected) {
        ui->actionTag_triggered_inputs->setChecked(false);
        // UniqueConnection leaves a second call without effect; otherwise a status would be
        // handled twice.
        connect(m_oif, &MyOifManager::moduleStatusChanged, this, &MainWindow::cb_refreshNode, Qt::UniqueConnection);
    } else {
        // Works on the current m_oif, so it must be called before another installation takes its
        // place, as replaceWithReadInstallation does.
        disconnect(m_oif, &MyOifManager::moduleStatusChanged, this, &MainWindow::cb_refreshNode);
    }
}

void MainWindow::applyPcActiveTreeMode()
{
    applyPcActiveClickMode();
    {
        const QSignalBlocker block(ui->actionPC_Active);
        ui->actionPC_Active->setChecked(m_pcActive);
    }
    // Double clicks expand nothing while the mode is on. Dragging and selecting remain possible in
    // it when the Ctrl key setting is on.
    for (MyTreeWidget *tree : {ui->inputTree, ui->outputTree}) {
        tree->setExpandsOnDoubleClick(!m_pcActive);
        tree->setDragEnabled(!m_pcActive || m_settings.getCtrlKey());
    }
    if (m_pcActive && !m_settings.getCtrlKey()) {
        ui->inputTree->setSelectionMode(QAbstractItemView::NoSelection);
        ui->outputTree->setSelectionMode(QAbstractItemView::NoSelection);
        // A new selection mode leaves the present selection in place, so it is cleared too.
        ui->inputTree->clearSelection();
        ui->outputTree->clearSelection();
    } else {
        ui->inputTree->setSelectionMode(QAbstractItemView::SingleSelection);
        ui->outputTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
}

void MainWindow::refreshIoItems(const QList<QBaseIo *> &ios)
{
    for (QBaseIo *io : ios)
        refreshObjectNodes(io);
}

// Turns one status into changes of the trees: finds the inputs and outputs it concerns, tags them,
// brings a triggered input into view if the settings ask for it, and refreshes the nodes at the
// end, when the tags are set.
void MainWindow::cb_refreshNode(QSharedPointer<MyStatusData> newStatus, bool ignoreFollow)
{
    Q_UNUSED(ignoreFollow)
    if (!newStatus || !m_oif)
        return;
    const QList<QBaseIo *> ios = MyLiveStatus::iosOfStatus(*m_oif, *newStatus);
    const bool excludeMotion = ui->actionExclude_movement_detector->isChecked();
    for (QBaseIo *io : ios) {
        MyLiveStatus::tagTriggered(io, m_tagTriggered, m_pcActive, excludeMotion, m_detectionCounter);
        if (!m_settings.getHighlightInputs() || !MyLiveStatus::isTriggerInput(io, m_settings.getExcludeDetector()))
            continue;
        for (QTreeWidgetItem *item : ui->inputTree->getIndexedItems(io)) {
            if (MyTreeWidget::nodeData(item)->object() != static_cast<void *>(io))
                continue;
            // Made selectable and enabled first, since Qt does not let the user interface select
            // an item without these flags. If the input has several nodes, the last of them ends
            // up current.
            item->setFlags(item->flags() | Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            ui->inputTree->scrollToItem(item, QAbstractItemView::PositionAtCenter);
            ui->inputTree->setCurrentItem(item);
        }
    }
    refreshIoItems(ios);
}

void MainWindow::cb_longPushCounter_timeout()
{
    // The trees record the pressed input; without one nothing is sent.
    longPushReached();
}

void MainWindow::on_actionHow_to_use_PC_active_triggered()
{
    const QString green = QStringLiteral("<span style=\"background-color:'Green Yellow';\">");
    const QString end = QStringLiteral("</span>");
    const QString br = QStringLiteral("<br>");
    HelpHighlight highlight;
    QString text;
    if (m_com->isConnected()) {
        highlight.add(ui->mainToolBar->findChild<QToolButton *>(QStringLiteral("tbPcActive")), kGreenStyle);
        highlight.add(ui->menuMaster, kGreenStyle);
        for (QWidget *widget : ui->actionPC_Active->associatedWidgets())
            highlight.add(widget, kGreenStyle);
        text = tr("PC active mode can be toggled using the PC active button in the toolbar and then click on the PC "
                  "Active button (currently highlighted in %1green%2).%3%3When PC active is enabled :%3- To toggle "
                  "an output or to execute links related to an input, hold CTRL key (CMD on Mac OS) while clicking "
                  "on the input/output.%3- Double-click to show properties of an element is disabled%3- Multiple "
                  "selection is disabled.%3- Drag-and-drop is disabled. It is not possible to create link.%3- Long "
                  "and short clicks have different behaviour depending the clicked element.")
                   .arg(green, end, br);
    } else {
        auto *connectButton = ui->mainToolBar->findChild<QToolButton *>(QStringLiteral("tbConnect"));
        if (!connectButton)
            qWarning() << "Unable to find connect button in MainToolbar";
        // May be null after the warning; add skips it and the text is shown all the same.
        highlight.add(connectButton, kGreenStyle);
        text = tr("You are not connected to the Master. Please click on the connect button (currently highlighted "
                  "in %1green%2) to be able to use PC active mode.")
                   .arg(green, end);
    }
    bool dontShow = m_settings.getDontShow(QIniSettings::DialogPcActive);
    m_dialogs->informationWithCheck(this, tr("Help"), text, tr("Don't show this dialog again"), &dontShow);
    m_settings.setDontShow(QIniSettings::DialogPcActive, dontShow);
}

// --- master application commands ---------------------------------------------------

// The commands make their checks and then hand over to the master tool
// dialogs. A build without those dialogs stops there; their actions stay
// disabled through the table of unavailable commands.

void MainWindow::on_actionTransfer_Application_triggered()
{
    if (!m_oif)
        return;
    if (m_oif->isModified()) {
        // No backs out: nothing is saved and nothing is sent.
        //: %1 will be replaced by formatting tags
        const QString text = tr("The application has been modified and it needs to be saved before being written to "
                                "the Master. %1%1Do you want to continue ?")
                                 .arg(QStringLiteral("<br>"));
        if (m_dialogs->ask(this, tr("Question"), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return;
        // The send dialog is given the path m_currentFile and not m_oif, so the changes must be in
        // the file first; a save that does not succeed ends the command.
        if (!saveAs(true, true))
            return;
    } else if (m_dialogs->ask(this, tr("Question"), tr("Do you really want to write application to the Master ?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes) {
        return;
    }
    if (!m_masterTools) {
        qInfo() << "Write application: the send dialog is not in this build";
        return;
    }
    const bool wasPcActive = m_pcActive;
    // PC active is set aside during the transfer. The signal is blocked and the slot called by
    // hand, so that it runs once and not also through setChecked.
    if (wasPcActive) {
        const QSignalBlocker block(ui->actionPC_Active);
        ui->actionPC_Active->setChecked(false);
        on_actionPC_Active_toggled(false);
    }
    int endAction = 0;
    const int result = m_masterTools->runSend(this, m_com, m_currentFile, &endAction);
    if (result == 0 && endAction == 1) {
        QMetaObject::invokeMethod(this, "on_actionSysStatus_triggered", Qt::QueuedConnection);
    } else if (result == 0 && endAction == 2) {
        // The settings dialog of the connected master, once this command has
        // returned; the node lives as long as that call.
        const quint32 serial = m_com->getOhuvPort()->getComDevice().getSerial();
        // Only the serial is carried over; the module is looked up when the call runs, as the
        // installation may be another one by then.
        QTimer::singleShot(0, this, [this, serial] {
            QBaseModule *master = m_oif ? m_oif->getModuleBySerial(serial) : nullptr;
            if (!master) {
                qInfo() << "No module of the connected master in the installation";
                return;
            }
            QNodeData node(master);
            cb_editNodeIo_invoked(&node);
        });
    }
    // Restored whatever the result. The slot may refuse, for example if the connection was lost
    // during the transfer, so the action follows m_pcActive and is not simply checked.
    if (wasPcActive) {
        const QSignalBlocker block(ui->actionPC_Active);
        on_actionPC_Active_toggled(true);
        ui->actionPC_Active->setChecked(m_pcActive);
    }
}

void MainWindow::on_actionRead_Application_triggered()
{
    if (m_pcActive)
        ui->actionPC_Active->setChecked(false);
    if (m_oif && m_oif->isModified()) {
        const QMessageBox::StandardButton answer = m_dialogs->ask(
            this, tr("Quit application"),
            tr("All modifications in your application are not saved yet. Do you want to save oif file ?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer == QMessageBox::Yes) {
            // A save that does not succeed must not cost the user the changes, so the read is not
            // started. No goes on without saving, and any other answer stops here as well.
            if (!saveAs(true, true))
                return;
        } else if (answer != QMessageBox::No) {
            return;
        }
    }
    if (!m_masterTools) {
        qInfo() << "Read application: the read-back dialog is not in this build";
        return;
    }
    // Read into an installation of its own, so a failed read leaves the open one in place. On
    // success it is handed over to the window, otherwise it is deleted at the end.
    auto *read = new MyOifManager;
    if (m_masterTools->runReadApp(this, read, m_com) == 1) {
        replaceWithReadInstallation(read);
        m_masterTools->removeReadTmpFile();
        drawTrees();
        drawRoomTree();
        return;
    }
    if (read->getMigrationWarningList().hasWarnings()) {
        // The report is written while the failed read stands in for m_oif. The open installation
        // must be back before read is deleted.
        MyOifManager *current = m_oif;
        m_oif = read;
        writeConversionReport(QString());
        m_oif = current;
    }
    delete read;
}

// The read installation takes the place of the open one. When the user does
// not save it, it stays open and modified without a file, so nothing read
// from the master is lost until the user discards it.
void MainWindow::replaceWithReadInstallation(MyOifManager *read)
{
    // Both calls deal with the installation still open and so come before installOif: the second
    // disconnects its signal through m_oif.
    closeSearchTabs();
    setStatusRefreshConnected(false);
    installOif(read);
    OifDbImagesManager images;
    oifAfterReadStuff(images);
    // The name stored in the application stands as the current file until saveAs has run; without
    // a save it is cleared, so it is not taken for a file on disk.
    m_currentFile = read->getAppInformation().getName();
    m_modified = read->isModified();
    cb_oifModified(m_modified);
    if (!saveAs(false, true)) {
        m_currentFile.clear();
        read->setModified(true);
        cb_oifModified(true);
    }
}

void MainWindow::on_actionOrvanta_Scan_triggered()
{
    if (m_pcActive)
        ui->actionPC_Active->setChecked(false);
    if (!m_oif)
        return;
    if (!m_masterTools) {
        qInfo() << "Bus scan: the scan dialog is not in this build";
        return;
    }
    bool altered = false;
    const int result = m_masterTools->runScan(this, m_com, m_oif, 3, &altered);
    // When the dialog sets this flag, the result is not looked at, and the installation is saved
    // and read again from its file. If the save is given up there is no reload, which would drop
    // the changes.
    if (altered) {
        if (saveAlteredInstallation(
                tr("OIF file has been altered by scan. It must be saved and reloaded to apply modifications.")))
            loadOif(m_currentFile);
        return;
    }
    // Result 1 keeps the installation in memory: its pictures are converted before the trees are
    // redrawn, and it is marked modified so that a later command asks for a save.
    if (result == 1) {
        OifDbImagesManager images;
        myDbUtils(m_oif, &images).convertOv2ImagetoDbImage();
        m_oif->setModified(true);
        drawTrees();
    }
}

void MainWindow::on_actionSysStatus_triggered()
{
    if (!m_masterTools) {
        qInfo() << "System status: the updater dialog is not in this build";
        return;
    }
    // The order in the condition matters: the save is asked for only if the dialog reports a
    // change, and the file is loaded only if it was saved.
    if (m_masterTools->runSystemStatus(this, m_com)
        && saveAlteredInstallation(tr("OIF file has been altered by updater. It must be saved. Please send the "
                                      "application to the Master to finalize the update.")))
        loadOif(m_currentFile);
}

// Asks for a save until one succeeds, but the user may give up: the changed
// installation then stays open and marked modified, so a later command or
// closing the window asks again.
bool MainWindow::saveAlteredInstallation(const QString &reason)
{
    m_oif->setModified(true);
    for (;;) {
        m_dialogs->warning(this, tr("Warning"), reason);
        // The one way to true: the callers reload from the file and may do so only once it is
        // written.
        if (saveAs(true, true))
            return true;
        m_dialogs->critical(this, tr("Warning"), tr("Something went wrong when saving OIF file !"));
        if (m_dialogs->ask(this, tr("Warning"), tr("Do you want to try to save the application again ?"),
                           QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Cancel)
            != QMessageBox::Retry)
            return false;
    }
}

void MainWindow::on_actionErase_Application_triggered()
{
    if (!m_oif)
        return;
    if (m_dialogs->ask(this, QStringLiteral("brisalto"), tr("Do you really want to erase application in the Master ?"),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    if (m_pcActive)
        ui->actionPC_Active->setChecked(false);
    // Success is told by the erased signal, which createPortSearcher connected to a message box.
    m_eraser->start(*m_oif);
}

void MainWindow::cb_EraseApplication(MyFrameDec myFrame)
{
    m_eraser->cb_EraseApplication(myFrame);
}

// The fields start with the given name and password; the tick box starts empty whatever remember
// holds. The three results are written only on OK: a cancelled dialog leaves them untouched and
// returns false.
bool MessageBoxDialogs::askLogin(QWidget *parent, QString *user, QString *password, bool *remember)
{
    QDialog dialog(parent);
    auto *layout = new QFormLayout(&dialog);
    auto *userEdit = new QLineEdit(*user, &dialog);
    auto *passwordEdit = new QLineEdit(*password, &dialog);
    passwordEdit->setEchoMode(QLineEdit::Password);
    auto *rememberBox = new QCheckBox(MainWindow::tr("Remember credentials for this session"), &dialog);
    rememberBox->setToolTip(
        MainWindow::tr("If checked and %1 is disconnected from OHUV, username and password that youhave entered will "
                       "be used for the authentication the next time you try toconnect to OHUV. %1 will forget them "
                       "if it is closed.")
            .arg(QStringLiteral("Brisalto")));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(MainWindow::tr("Username"), userEdit);
    layout->addRow(MainWindow::tr("Password"), passwordEdit);
    layout->addRow(rememberBox);
    layout->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *user = userEdit->text();
    *password = passwordEdit->text();
    *remember = rememberBox->isChecked();
    return true;
}
