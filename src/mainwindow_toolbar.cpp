// The main window's toolbar, built in code so it can be rebuilt; its widgets
// are found by object name whenever they are needed.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QDebug>
#include <QMenu>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include "myoifmanager.h"
#include "ParamObj/myparamglobal.h"
#include "mytreatcompc.h"

namespace {

// Copies the action's tip, icon and enabled state once and connects nothing. A later change of the
// action does not reach the button, and a click does nothing until the caller connects it. The
// button is appended to the bar, so the order of the calls is the order on screen.
QToolButton *buttonFor(QToolBar *bar, QAction *action, const QString &name)
{
    auto *button = new QToolButton(bar);
    // A button without a name cannot be found again with findChild. That suits buttons whose state
    // is not changed after the build, such as the one for closing the window.
    if (!name.isEmpty())
        button->setObjectName(name);
    QString tip = action->toolTip();
    // A tip "Save" with the shortcut Ctrl+S becomes "Save (Ctrl+S)", with the keys spelled as the
    // platform does. The added part counts towards the length tested below.
    if (!action->shortcut().isEmpty())
        tip += QStringLiteral(" (%1)").arg(action->shortcut().toString(QKeySequence::NativeText));
    // The action's tip is plain text, as translations know it; a long one is
    // shown as a paragraph, which Qt wraps, so it does not run off the screen.
    constexpr int kLongestLineOfTip = 100;
    // A tip of exactly 100 characters stays as it is. One that already looks like rich text is
    // left alone, since escaping would show its markup as text. The ampersand has to be replaced
    // first, or the ampersands brought in by the other two replacements would be escaped again.
    if (tip.size() > kLongestLineOfTip && !Qt::mightBeRichText(tip)) {
        // quotes need no escape in a paragraph: only what would be markup
        tip.replace(QLatin1Char('&'), QLatin1String("&amp;"))
            .replace(QLatin1Char('<'), QLatin1String("&lt;"))
            .replace(QLatin1Char('>'), QLatin1String("&gt;"));
        tip = QStringLiteral("<p>%1</p>").arg(tip);
    }
    button->setToolTip(tip);
    button->setIcon(action->icon());
    button->setEnabled(action->isEnabled());
    bar->addWidget(button);
    return button;
}

// A checkable button that mirrors a checkable action both ways; each side
// sets the other only on a change, so there is no loop.
QToolButton *toggleFor(QToolBar *bar, QAction *action, const QString &name)
{
    QToolButton *button = buttonFor(bar, action, name);
    button->setCheckable(true);
    button->setChecked(action->isChecked());
    // setChecked on the action emits toggled but not triggered, so code that should react to this
    // button has to listen to the action's toggled signal.
    QObject::connect(button, &QToolButton::toggled, action, &QAction::setChecked);
    QObject::connect(action, &QAction::toggled, button, &QToolButton::setChecked);
    return button;
}

} // namespace

// Can run again at any time. The connections made here end with the buttons they start from, so a
// rebuild does not make a slot run twice for one click.
void MainWindow::buildToolBar()
{
    QToolBar *bar = ui->mainToolBar;
    // The widgets of an earlier build go with their actions, so a lookup by
    // name only ever finds the current ones.
    const QList<QAction *> old = bar->actions();
    // clear() takes the actions off the bar without deleting the widget actions, and the bar lists
    // none afterwards. That is why the list is copied before this call.
    bar->clear();
    for (QAction *action : old) {
        // addWidget wraps a widget in a QWidgetAction that belongs to the bar, and deleting that
        // action deletes its widget too. The parent test spares actions that are owned elsewhere.
        if (qobject_cast<QWidgetAction *>(action) && action->parent() == bar)
            delete action;
    }
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    // The enabled state of the master menu stands for "a master is connected". Buttons that need a
    // master take it over in place of the state of their own action.
    const bool masterOn = ui->menuMaster->isEnabled();

    connect(buttonFor(bar, ui->actionNew, QStringLiteral("tbNew")), &QToolButton::clicked, this,
            &MainWindow::on_actionNew_triggered);
    QToolButton *open = buttonFor(bar, ui->actionOuvrir, QStringLiteral("tbOpen"));
    // The main part of the button opens a project and the arrow beside it drops down the recent
    // projects. setMenu does not take ownership, so the menu outlives the button on a rebuild.
    open->setPopupMode(QToolButton::MenuButtonPopup);
    open->setMenu(ui->menuRecent_projects);
    connect(open, &QToolButton::clicked, this, &MainWindow::on_actionOuvrir_triggered);
    bar->addSeparator();
    QToolButton *saveButton = buttonFor(bar, ui->actionSave, QStringLiteral("tbSave"));
    connect(saveButton, &QToolButton::clicked, this, &MainWindow::on_actionSave_triggered);
    connect(buttonFor(bar, ui->actionSave_as, QStringLiteral("tbSaveAs")), &QToolButton::clicked, this,
            &MainWindow::on_actionSave_as_triggered);
    bar->addSeparator();
    QToolButton *readApp = buttonFor(bar, ui->actionRead_Application, QStringLiteral("tbReadApp"));
    readApp->setEnabled(masterOn);
    connect(readApp, &QToolButton::clicked, this, &MainWindow::on_actionRead_Application_triggered);
    QToolButton *writeApp = buttonFor(bar, ui->actionTransfer_Application, QStringLiteral("tbWriteApp"));
    writeApp->setEnabled(masterOn);
    connect(writeApp, &QToolButton::clicked, this, &MainWindow::on_actionTransfer_Application_triggered);
    bar->addSeparator();
    toggleFor(bar, ui->actionPC_Active, QStringLiteral("tbPcActive"));
    QToolButton *hold = toggleFor(bar, ui->actionTag_triggered_inputs, QStringLiteral("tbHoldLastAction"));
    hold->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(hold, &QToolButton::customContextMenuRequested, this, [this, hold](const QPoint &pos) {
        QMenu menu;
        addHelpEntry(&menu, MyDocsHelper::DocTagInput);
        execTreeMenu(&menu, hold, pos);
    });
    bar->addSeparator();
    QToolButton *scan = buttonFor(bar, ui->actionOrvanta_Scan, QStringLiteral("tbScan"));
    scan->setEnabled(masterOn);
    connect(scan, &QToolButton::clicked, this, &MainWindow::on_actionOrvanta_Scan_triggered);
    connect(buttonFor(bar, ui->actionModules_management, QStringLiteral("tbModuleMgmt")), &QToolButton::clicked,
            this, &MainWindow::on_actionModules_management_triggered);
    connect(buttonFor(bar, ui->actionSysStatus, QStringLiteral("tbSysStatus")), &QToolButton::clicked, this,
            &MainWindow::on_actionSysStatus_triggered);
    bar->addSeparator();
    QToolButton *regional = buttonFor(bar, ui->actionRegionalPref, QStringLiteral("tbRegionalPref"));
    // Kept without any warning, because refreshRegionalPrefButton builds each new tip from this
    // text. Adding to the button's current tip would pile up a warning on each refresh.
    m_regionalPrefBaseToolTip = regional->toolTip();
    connect(regional, &QToolButton::clicked, this, &MainWindow::on_actionRegionalPref_triggered);
    connect(buttonFor(bar, ui->actionRestoreSimulation, QString()), &QToolButton::clicked, this,
            &MainWindow::on_actionRestoreSimulation_triggered);
    bar->addSeparator();

    auto *connectButton = new QToolButton(bar);
    connectButton->setObjectName(QStringLiteral("tbConnect"));
    connectButton->setCheckable(true);
    const bool connected = m_com && m_com->isConnected();
    // Set before the signals are connected below. Otherwise building the bar while connected would
    // run the toggled slot as if the state had just changed.
    connectButton->setChecked(connected);
    connectButton->setToolTip(connected ? tr("Connected. Click to disconnect") : tr("Disconnected. Click to connect"));
    connectButton->setIcon(QIcon(connected ? QStringLiteral(":/PrgIcons/ConnectOnIco")
                                           : QStringLiteral(":/PrgIcons/ConnectOffIco")));
    bar->addWidget(connectButton);
    // toggled also fires when code changes the checked state, while clicked comes from a click
    // alone. On a click, toggled arrives first.
    connect(connectButton, &QToolButton::toggled, this, &MainWindow::cb_tbConnect_toggled);
    connect(connectButton, &QToolButton::clicked, this, &MainWindow::cb_tbConnect_clicked);

    auto *portList = new QComboBox(bar);
    portList->setObjectName(QStringLiteral("tbPortList"));
    portList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    bar->addWidget(portList);
    // When the list becomes empty the index is -1 and itemText gives an empty string, so the slot
    // has to accept an empty port name.
    connect(portList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, portList](int index) { cb_tbPortList_indexChanged(portList->itemText(index)); });

    auto *refresh = new QToolButton(bar);
    refresh->setObjectName(QStringLiteral("tbRefresh"));
    refresh->setToolTip(tr("Refresh port list"));
    refresh->setIcon(QIcon(QStringLiteral(":/PrgIcons/RefreshIco")));
    bar->addWidget(refresh);
    connect(refresh, &QToolButton::clicked, this, &MainWindow::cb_tbRefreshPort_clicked);

    auto *custom = new QToolButton(bar);
    custom->setToolTip(tr("Add a custom port"));
    custom->setIcon(QIcon(QStringLiteral(":/PrgIcons/BookmarkAddIco")));
    bar->addWidget(custom);
    connect(custom, &QToolButton::clicked, this, &MainWindow::cb_actionCustomUrl);
    bar->addSeparator();
    connect(buttonFor(bar, ui->actionClose, QString()), &QToolButton::clicked, this, &QWidget::close);

    // The port list is filled first, because refreshConnectionIcons reads the device of its
    // current entry when connected.
    updateComboPort();
    applyPcActiveTreeMode();
    refreshConnectionIcons(connected);
}

// Sets the master menu first and then copies its enabled state to the buttons, so the two agree.
// Without the port list nothing is changed.
void MainWindow::refreshConnectionIcons(bool connected)
{
    QToolBar *bar = ui->mainToolBar;
    auto *combo = bar->findChild<QComboBox *>(QStringLiteral("tbPortList"));
    if (!combo) {
        qDebug() << "Unable to find combo portlist in toolbar, abort";
        return;
    }
    const QStringList buttons{QStringLiteral("tbScan"), QStringLiteral("tbReadApp"), QStringLiteral("tbWriteApp"),
                              QStringLiteral("tbPcActive")};
    auto *refresh = bar->findChild<QToolButton *>(QStringLiteral("tbRefresh"));
    if (!connected) {
        combo->setEnabled(true);
        if (refresh)
            refresh->setEnabled(true);
        ui->menuMaster->setEnabled(false);
        ui->menuMaster->setToolTip(tr("Menu not available when disconnected."));
    } else {
        // The port cannot be changed while it is in use; the disconnected branch unlocks it again.
        combo->setEnabled(false);
        const QVariant entry = combo->currentData(Qt::UserRole);
        // An empty list gives an invalid variant, which fails this test too. The port is then
        // closed, and the method returns with the menu and the buttons as they were.
        if (!entry.canConvert<MyOvComDevice>()) {
            if (m_com)
                m_com->getOhuvPort()->disconnectPort(QString());
            return;
        }
        // the port list selects this master again at the next start; its
        // password stays out of the settings file
        m_settings.setUri(entry.value<MyOvComDevice>().getUrl(true).toString(QUrl::RemovePassword));
        if (!refresh) {
            qDebug() << "Unable to find refresh button in toolbar, abort";
            return;
        }
        ui->menuMaster->setEnabled(true);
        ui->menuMaster->setToolTip(QString());
    }
    // The names must match those given in buildToolBar. The loop stops at the first button it
    // cannot find, so the ones after it keep their state.
    for (const QString &name : buttons) {
        auto *button = bar->findChild<QToolButton *>(name);
        if (!button) {
            qDebug() << "Unable to find refresh button in toolbar, abort";
            return;
        }
        button->setEnabled(ui->menuMaster->isEnabled());
    }
}

// Picks one of three looks: salmon while the cloud mode is undecided, gold for an altered UID, and
// plain otherwise. Does nothing before the toolbar is built or while no installation is loaded.
void MainWindow::refreshRegionalPrefButton()
{
    auto *button = ui->mainToolBar->findChild<QToolButton *>(QStringLiteral("tbRegionalPref"));
    if (!button || !m_oif)
        return;
    MyParamGlobal *global = m_oif->getParamGlobal();
    // The cloud mode is signed: -1 until the installer decides.
    if (global->getCloudMode() == -1) {
        button->setStyleSheet(QStringLiteral("QToolButton { background: 'Light Salmon'; }"));
        button->setToolTip(m_regionalPrefBaseToolTip + QStringLiteral("\n\n/!\\ ")
                           + tr("You do not explicitly setup Orvanta cloud !") + QStringLiteral(" /!\\"));
    } else if (global->getCloudMode() == 1 && global->getOifUid() != global->getOriginalOifUid()) {
        // Reached with cloud mode 1 and a UID that differs from the original one. In other modes a
        // changed UID gives no warning here.
        button->setStyleSheet(QStringLiteral("QToolButton { background: 'Gold'; }"));
        button->setToolTip(m_regionalPrefBaseToolTip + QStringLiteral("\n\n/!\\ ")
                           + QStringLiteral("OIF UID has been altered ! DO NOT USE THIS OIF anymore on ORIGINAL "
                                            "INSTALLATION !")
                           + QStringLiteral(" /!\\"));
    } else {
        // An empty style sheet gives the button its normal look back after a warning.
        button->setStyleSheet(QString());
        button->setToolTip(m_regionalPrefBaseToolTip);
    }
}
