#include "mainwindow.h"
#include "mainwindow_paramforms.h"
#include "mainwindow_regionalsettings.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QPixmap>
#include <QProcess>
#include <QCoreApplication>
#include <QDebug>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QSslSocket>
#include <QSysInfo>

#include "buildinfo.h"
#include "mymodbusluaopeners.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"
#include "oifdbconnector.h"
#include "ovbytes.h"
#include "ovconstants.h"
#include "Widgets/recordtext.h"
#include "utils.h"

// The window's images live in a static library: nothing else would pull
// them into the program.
static void initShellResources()
{
    Q_INIT_RESOURCE(shell);
}

MainWindow::MainWindow(QWidget *parent, MainWindowDialogs *dialogs)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , m_dialogs(dialogs ? dialogs : &m_realDialogs)
    , m_longPushTimer(new QTimer)
{
    initShellResources();
    MyModbusLuaOpeners::install();
    // every dialog's record text boxes refuse what the installation file cannot hold
    qApp->installEventFilter(new RecordTextGuard(
        [this] {
            return m_oif && m_oif->getCodec() ? m_oif->getCodec()
                                              : OvBytes::codecForCodePage(OvConstants::kDefaultCodePage);
        },
        this));
    // The new instance gets this one's arguments; the program is this
    // executable itself, not whatever the first argument names.
    restartProgram = []() {
        QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    };
    qInfo() << "GUI" << QCoreApplication::applicationVersion() + QStringLiteral(" (") + BuildInfo::revision() + QLatin1Char(')');
    // the installation library is built with the program, from the same revision
    qInfo() << "OIF" << BuildInfo::version() + QStringLiteral(" (") + BuildInfo::revision() + QLatin1Char(')');
    qInfo() << "COM" << BuildInfo::revision();
    qInfo() << "FRAME" << BuildInfo::revision();
    qInfo() << "Qt" << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(qVersion()),
                                                    QLibraryInfo::isDebugBuild() ? QStringLiteral("debug")
                                                                                 : QStringLiteral("release"));
    qInfo() << "Arch:" << QSysInfo::buildAbi();
    qInfo() << "Args" << QCoreApplication::arguments();

    qInfo() << "Init DB for main thread";
    OifDbConnector::getInstance()->connect(QIniSettings::getImagesDbPath());

    Utils::setTranslationsDir(QIniSettings::getTranslationsPath());
    Utils::loadLanguage(m_settings.getLanguage());

    ui->setupUi(this);
    ui->statusBar->hide();
    loadFonts();
    buildAddModuleMenu();
    if (m_settings.getSearchFlags() & 4)
        ui->actionSearch_for_Ethernet_modules->setChecked(true);
    applyPaneRatios();
    setupTrees();
    m_pcActive = false;

    m_com = new MyTreatComPc(&m_settings);
    qInfo() << "Bus log file used for this session :" << m_com->getLogFileName();
    createPortSearcher();
    connect(m_com, &MyTreatComPc::connectStateChanged, this, &MainWindow::cb_connectStatusChanged);

    setShortcuts();
    buildToolBar();
    connect(ui->actionClose, &QAction::triggered, qApp, &QApplication::closeAllWindows);
    qWarning() << "Build" << QSslSocket::sslLibraryBuildVersionString();
    qWarning() << "Runtime" << QSslSocket::sslLibraryVersionString();

    ui->menuDebug->menuAction()->setVisible(false);
    ui->actionAssignSerial->setVisible(false);
    ui->menuSupport->menuAction()->setVisible(true);
    disableUnavailableActions();

    openFromArguments(QCoreApplication::arguments());

    buildRecentFilesMenu();
    setAcceptDrops(true);
    connect(m_longPushTimer, &QTimer::timeout, this, &MainWindow::cb_longPushCounter_timeout);
    checkDisplayActionsFromSettings();
    resetSearchPanes();
    if (m_settings.getCheckUpdate())
        QTimer::singleShot(1000, this, &MainWindow::on_actionCheck_for_new_version_triggered);
    ui->actionOpen_overview->setVisible(false);
    ui->menuWizard->menuAction()->setVisible(false);
    if (m_settings.getSearchFlags() & 4)
        cb_tbRefreshPort_clicked();
}

MainWindow::~MainWindow()
{
    if (ui->actionSave_size_of_panes->isChecked())
        m_settings.setPanesRatio(ui->splitter->sizes(), false);
    ui->inputTree->clearTree();
    ui->outputTree->clearTree();
    ui->roomTree->clearTree();
    // A quick search runs on a pool thread with the engine: it must have
    // ended before the engine goes, however long it takes.
    waitForPortSearch();
    if (m_com)
        m_com->clearOif();
    deleteOif();
    resetTreeEditState();
    delete m_com;
    m_com = nullptr;
    delete ui;
    ui = nullptr;
    delete m_longPushTimer;
    OifDbConnector::getInstance()->close();
}

void MainWindow::waitForPortSearch()
{
    if (m_searchWatcher && m_searchWatcher->isRunning())
        m_searchWatcher->waitForFinished();
}

void MainWindow::openFromArguments(const QStringList &arguments)
{
    if (arguments.size() > 1 && QFileInfo(arguments.last()).isFile() && loadOif(arguments.last()))
        return;
    if (!m_oif)
        on_actionNew_triggered();
}

void MainWindow::loadFonts()
{
    QDirIterator it(QStringLiteral(":/Fonts"), QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().isDir())
            continue;
        if (QFontDatabase::addApplicationFont(path) == -1)
            qDebug() << "Unable to load " << path;
    }
}

void MainWindow::applyPaneRatios()
{
    const QList<int> ratio = m_settings.getPanesRatio();
    if (m_settings.getSavePanesSize() && !ratio.isEmpty() && ratio.size() >= ui->splitter->count()) {
        for (int i = 0; i < ui->splitter->count(); ++i)
            ui->splitter->setStretchFactor(i, ratio.at(i));
        return;
    }
    resetMainPanes();
}

QList<int> MainWindow::mainPaneStretchFactors() const
{
    QList<int> factors;
    for (int i = 0; i < ui->splitter->count(); ++i)
        factors << ui->splitter->widget(i)->sizePolicy().horizontalStretch();
    return factors;
}

void MainWindow::setupTrees()
{
    for (MyTreeWidget *tree : {ui->roomTree, ui->inputTree, ui->outputTree}) {
        tree->header()->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        tree->header()->setStretchLastSection(false);
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        tree->setHeaderHidden(true);
    }
    ui->inputTree->setMouseTracking(true);
    ui->outputTree->setMouseTracking(true);
    ui->inputTree->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->roomTree->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->outputTree->setMultiSelectionDrag(false);

    ui->tabWidget->hide();
    ui->tabWidget->setTabsClosable(true);
    ui->tabWidget->setUsesScrollButtons(true);
    ui->tabWidget->setElideMode(Qt::ElideNone);
    ui->listWidgetMultiOhuv->hide();
    ui->actionMulti_OHUV->setVisible(false);
    ui->splitSearch->setHandleWidth(ui->splitSearch->handleWidth() * 2);
    ui->splitSearch->setCollapsible(1, false);

    connect(ui->inputTree, &MyTreeWidget::dragEnterSignal, this, &MainWindow::cb_inputTreeEnterDrag);
    connect(ui->inputTree, &MyTreeWidget::dragMoveSignal, this, &MainWindow::cb_inputTreeMoveDrag);
    connect(ui->outputTree, &MyTreeWidget::dragEnterSignal, this, &MainWindow::cb_outputTreeEnterDrag);
    connect(ui->outputTree, &MyTreeWidget::dragMoveSignal, this, &MainWindow::cb_outputTreeMoveDrag);
    connect(ui->outputTree, &MyTreeWidget::dragDropSignal, this, &MainWindow::cb_outputTreeDropDrag);
    connect(ui->roomTree, &MyTreeWidget::dragEnterSignal, this, &MainWindow::cb_roomTreeEnterDrag);
    connect(ui->roomTree, &MyTreeWidget::dragMoveSignal, this, &MainWindow::cb_roomTreeMoveDrag);
    for (MyTreeWidget *tree : {ui->inputTree, ui->outputTree, ui->roomTree})
        connect(tree, &MyTreeWidget::keyPressSignal, this, &MainWindow::cb_myTreeWidgetKeyPress);
    connectTreeEdits();
    // a deletion refused because the object is in use shows where it is used
    treeEditors.openSearchTab = [](MainWindow *window, QNodeData *node, bool module) { window->searchNode(node, module); };
    treeEditors.regionalSettings = &runRegionalSettingsDialog;
    if (m_dialogs == &m_realDialogs) {
        installLinkEditor();
        treeEditors.dmxSlaveEditor = &runDmxSlaveDialog;
    }
}

void MainWindow::setShortcuts()
{
    ui->actionNew->setShortcuts({QKeySequence(QKeySequence::New), QKeySequence(QKeySequence::Close)});
    ui->actionOuvrir->setShortcuts(QKeySequence::Open);
    ui->actionSave->setShortcuts(QKeySequence::Save);
    if (QKeySequence::keyBindings(QKeySequence::SaveAs).isEmpty())
        ui->actionSave_as->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    else
        ui->actionSave_as->setShortcuts(QKeySequence::SaveAs);
    if (QKeySequence::keyBindings(QKeySequence::Quit).isEmpty())
        ui->actionClose->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    else
        ui->actionClose->setShortcuts(QKeySequence::Quit);
    ui->actionAbout->setShortcuts(QKeySequence::HelpContents);
    ui->actionSysStatus->setShortcut(QKeySequence(Qt::Key_F6));
    ui->actionModules_management->setShortcut(QKeySequence(Qt::SHIFT + Qt::Key_F6));
}

void MainWindow::checkDisplayActionsFromSettings()
{
    ui->actionHighlight_triggered_inputs->setChecked(m_settings.getHighlightInputs());
    ui->actionExclude_movement_detector->setChecked(m_settings.getExcludeDetector());
    ui->actionAllow_link_creation_in_pc_active->setChecked(m_settings.getCtrlKey());
    ui->actionSortVariables->setChecked(m_settings.getSortVariables());
    ui->actionSortMemos->setChecked(m_settings.getSortMemos());
    ui->actionSerialHexa->setChecked(m_settings.getSerialHexa());
    ui->actionShowLocaleAddress->setChecked(m_settings.getLocaleAddress());
    ui->actionSave_size_of_panes->setChecked(m_settings.getSavePanesSize());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    cb_tbConnect_toggled(false);
    toggleConnectPort(false);
    if (!hasUnsavedEdits()) {
        event->accept();
        return;
    }
    const QMessageBox::StandardButton answer = m_dialogs->ask(
        this, tr("Exit application"),
        tr("All modifications in your application are not saved. Do you want to save oif file ?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    bool goOn = false;
    if (answer == QMessageBox::Yes)
        goOn = m_currentFile.isEmpty() ? saveAs(true, true) : save();
    else if (answer == QMessageBox::No)
        goOn = true;
    if (goOn)
        event->accept();
    else
        event->ignore();
}

// Shift+Alt+P saves a picture of the widget under the mouse in the log
// directory.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_P || key->modifiers() != (Qt::ShiftModifier | Qt::AltModifier))
        return QMainWindow::eventFilter(watched, event);
    QWidget *widget = QApplication::widgetAt(QCursor::pos());
    if (!widget)
        return QMainWindow::eventFilter(watched, event);
    QPixmap pixmap(widget->geometry().width(), widget->geometry().height());
    widget->render(&pixmap, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    const QString file = QStringLiteral("%1/%2-%3.png")
                             .arg(QIniSettings::getLogPath(), QCoreApplication::applicationName(), widget->objectName());
    pixmap.save(file);
    qDebug() << "Widget shot saved in" << file;
    return true;
}

void MainWindow::installOif(MyOifManager *oif)
{
    if (m_com)
        m_com->clearOif();
    deleteOif();
    resetTreeEditState();
    m_oif = oif;
    m_portMasterSerial = 0; // a guess of the installation it replaces
    m_selectedRoomId = 0;
    m_detectionCounter = 0;
    connect(m_oif, &MyOifManager::modified, this, &MainWindow::cb_oifModified);
    if (m_com)
        m_com->setOif(m_oif);
}

void MainWindow::deleteOif()
{
    if (!m_oif)
        return;
    disconnect(m_oif, &MyOifManager::modified, this, &MainWindow::cb_oifModified);
    delete m_oif;
    m_oif = nullptr;
}
