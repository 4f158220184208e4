#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "ModuleObj/qbasemoduledefs.h"
#include "mainwindow_tree.h"
#include "mainwindow_treeedits.h"
#include "mainwindowdialogs.h"
#include "mastertooldialogs.h"
#include "mydocshelper.h"
#include "myframedec.h"
#include "myoifchanges.h"
#include "myovcomdevice.h"
#include "myovftdi.h"
#include "qinisettings.h"

class MyMasterEraser;
class MyMasterIdentifier;
class MyNetworkPortSearcher;
class MyOifManager;
class OifDbImagesManager;
class MyStatusData;
class QBaseIo;
class QBaseLink;
class QRegulationLink;
class MyTreatComPc;
class QAction;
class QCloseEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;
class QTreeWidgetItem;
class QMenu;
class QNodeData;
class QHorlObj;
class QPeriodicObj;
class MyTreeWidget;
class QBaseLink;
class QBaseModule;
class QRegulationLink;
class QInputIo;
class QMouseEvent;

namespace Ui {
class MainWindow;
}

// The program's single top-level window. It owns the settings, the
// communication engine, the open installation and the port searcher, and
// shows the installation in three trees (rooms, inputs, outputs).
//
// The master commands (ports, connection, PC-active, transfers) live in
// mainwindow_master.cpp; the file commands in mainwindow_files.cpp; the
// display, pane and search commands in mainwindow_display.cpp; the toolbar in
// mainwindow_toolbar.cpp; the tool-dialog actions in mainwindow_actions.cpp.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `dialogs` answers the window's questions and file dialogs; null means
    // the real boxes. The window does not own it.
    explicit MainWindow(QWidget *parent = nullptr, MainWindowDialogs *dialogs = nullptr);
    ~MainWindow() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Files (new, open, save).
    bool loadOif(const QString &path);
    bool save();
    bool saveAs(bool updateDate, bool rebuild);
    // The LCD push-buttons' picture lists follow their tiles into the file,
    // and every picture chosen in the images database its object.
    bool prepareImagesForSave();
    // After a read: picture keys of this PC's images database from their
    // names, and the colour modules' themes from their colours.
    void resolveLcdPictures(OifDbImagesManager &images);
    void oifAfterReadStuff(OifDbImagesManager &images);
    // Asks whether to save a modified installation before it is replaced;
    // true when the caller may go on.
    bool maybeSave(const QString &question);
    bool hasUnsavedEdits() const;
    // The start-up choice: the last argument when there is more than the
    // program name and it names an existing file, else a new installation.
    void openFromArguments(const QStringList &arguments);

    // Window title, recent files and panes.
    void setCurrentFile(const QString &path);
    void updateSaveEnabled(bool modified);
    // The tool commands that need a module kind are enabled only while the
    // installation holds one.
    void enableModuleActions();
    void addRecentFile(const QString &path);
    void buildRecentFilesMenu();
    void updateRecentFileActions();
    QList<int> resetMainPanes();
    QList<int> resetSearchPanes();
    QList<int> mainPaneStretchFactors() const;

    // Trees (mainwindow_tree*.cpp; see that header for the state they keep).
    // Full rebuild of the input and output trees: for New, Open and filter
    // changes. An edit refreshes only the nodes it touches (below).
    void drawTrees(int unused = 0, qintptr unusedAddress = 0);
    void resetDetectionOrders();
    void drawRoomTree();
    bool isTitleExpanded(int titleKind) const;
    void setTitleExpanded(int titleKind, bool expanded);
    QTreeWidgetItem *titleItem(MyTreeWidget *tree, int titleKind) const;
    void refreshObjectNodes(const void *object);
    // Redraws every link node of both trees: a link's text names its input's
    // and its output's objects, whichever was renamed.
    void refreshLinkNodes();
    void rebuildLinkNodes(QBaseIo *owner);
    void rebuildLinkNodes(QHorlObj *owner);
    void rebuildLinkNodes(QPeriodicObj *owner);
    void removeObjectNodes(const void *object);
    // The follower nodes and groups for followers, dropped before the model
    // changes its followers (their nodes name objects about to go) and added
    // again after.
    void clearFollowerNodes();
    void rebuildFollowerNodes();
    void refreshFollowersAfter(const QSet<QBaseIo *> &before);
    void markModified();
    void refreshNodeWarnings(QTreeWidgetItem *item);
    // `tree`: the tree of `title`, given while a build holds its nodes out of
    // the view (null: the title's own tree).
    void displayOnChangeIo(QBaseIo *io, QTreeWidgetItem *title, const QList<int> &rooms, bool filtered,
                           MyTreeWidget *tree = nullptr);
    static QNodeData *nodeOfAction(QObject *sender);
    static QAction *addNodeAction(QMenu *menu, const QString &text, QNodeData *node);
    int roomFilter() const { return m_selectedRoomId; }
    // The edit-dialog table (one row per node kind and module kind).
    const EditDialogRow *editDialogFor(const QNodeData *node) const;
    void setEditDialog(const EditDialogRow &row);
    bool editNodeIo(QNodeData *node);

    // Tree edits (mainwindow_tree_<topic>.cpp): menus, rename, delete,
    // copy and paste, drops, PC-active clicks.
    TreeEditors treeEditors;
    // The link editor as the trees' link step and the link nodes' edit
    // dialog. The program installs it; a test with scripted dialogs installs
    // it when it drives the editor itself.
    void installLinkEditor();
    bool openLinkEditor(QBaseLink *link);
    bool deleteTreeItem(MyTreeWidget *tree, QTreeWidgetItem *item);
    void renameNode(QNodeData *node);
    void copyItem(QTreeWidgetItem *item);
    void pasteItem(QTreeWidgetItem *item);
    // The link (or regulation link) last copied, or null; named, not owned:
    // it may be gone, so it is for comparing only.
    const QBaseLink *copiedLink() const;
    const QRegulationLink *copiedRegulationLink() const;
    // Forgets the copied link and the pressed input (new installation, exit).
    void resetTreeEditState();
    // The engine PC-active clicks are sent through (tests give a scripted one).
    void setClickEngine(MyTreatComPc *engine, bool pcActive);
    void applyPcActiveClickMode();
    void longPushReached();
    void connectTreeEdits();
    bool askSerialNumber(QBaseModuleDefs::ModuleType type, int &serial);
    void addNewModule(QBaseModuleDefs::ModuleType type, const QVersionNumber &version);
    void refreshAfterLanguageChange();
    void addDmxSlave(QBaseModule *module);

    // Toolbar.
    void buildToolBar();
    void refreshConnectionIcons(bool connected);
    void refreshRegionalPrefButton();

    // Add-module menu.
    void buildAddModuleMenu();
    // What the about box hands back: the debug menu shows or hides, and a
    // flag that differs from the installation's is written into it.
    void applyAboutFlags(bool debugMenuOn, bool feldquinModeOn);
    bool addModule(QBaseModuleDefs::ModuleType type, const QVersionNumber &version, quint8 byte);
    // No module, or only a master that nothing uses.
    bool isInstallationEmpty() const;
    // Starts the program again; replaced by tests.
    std::function<void()> restartProgram;

    // Master side (mainwindow_master.cpp).
    static QList<MyOvComDevice> th_searchPort(MyTreatComPc *myCom, MyOvFtdi::SearchFlags flags);
    void toggleConnectPort(bool connect);
    void updateComboPort();
    // Keeps the installer's own ports (their passwords in the secret store)
    // and lists them in the toolbar.
    void takeCustomPorts(const QList<MyOvComDevice> &ports);
    void applyPcActiveTreeMode();
    void setStatusRefreshConnected(bool connected);
    // The send, read-back, scan and status dialogs; null (the default) when
    // this build has none. The window does not own them.
    void setMasterToolDialogs(MasterToolDialogs *dialogs) { m_masterTools = dialogs; }

    // Search tabs (mainwindow_search.cpp). A search form shows as one tab;
    // the index of the first tab whose form `isSame` accepts, or -1.
    int findSearchTab(const std::function<bool(QWidget *)> &isSame) const;
    void addSearchTab(QWidget *form, const QIcon &icon, const QString &text);
    // Deletes every search tab and hides the tab area.
    void closeSearchTabs();
    // The model object a tree item shows, or null: the one place that knows
    // how the trees keep it.
    static void *objectOfItem(const QTreeWidgetItem *item);
    // Selects the item of a clicked result (a node type and its object) in
    // the tree that shows that kind; false when it is in neither.
    bool showSearchResult(int nodeType, const void *object);
    // Opens the search tab of a node, or of its module when `module` is set
    // and the node is an IO of a module; an open search of the same node
    // only comes to the front.
    void searchNode(QNodeData *node, bool module);
    // A new module node (the caller's) for an IO node's module, or null.
    static QNodeData *createModuleNodeOfIo(const QNodeData *node);
    // Searches every tab again; tabs whose object left the installation close.
    void refreshSearchTabs();

    // Link deletion asked by the trees (mainwindow_links.cpp): true when the
    // link was removed from the model and deleted.
    bool deleteLink(QBaseLink *link);
    bool deleteRegulationLink(QRegulationLink *link);

    MyOifManager *installation() const { return m_oif; }
    // The boxes the window shows; the editors it opens show theirs through it.
    MainWindowDialogs *dialogs() const { return m_dialogs; }
    MyTreatComPc *engine() const { return m_com; }
    QIniSettings &settings() { return m_settings; }
    QString currentFile() const { return m_currentFile; }
    bool isModified() const { return m_modified; }
    bool isPcActive() const { return m_pcActive; }
    Ui::MainWindow *form() const { return ui; }
    // Receives the "Help" entries of the window's menus.
    MyDocsHelper *docsHelper() { return &m_docsHelper; }

    // Temperature sensors whose pictures are not the fixed set get it back;
    // those the installer chose are named in a box.
    void checkTempIodefaultImage();

    // The images database's start-up checks (folders, database file, user
    // images) in a progress dialog; the window's start does not run them.
    void runStartupTasks();

    // The tool tip of actions whose dialog this build does not have.
    static QString notAvailableText();

signals:
    void onUserImagesSynchronizerActionDone(int action);

public slots:
    // Files.
    void on_actionNew_triggered();
    void on_actionOuvrir_triggered();
    void on_actionSave_triggered();
    void on_actionSave_as_triggered();
    void on_actionExport_triggered();
    void on_actionChangelog_triggered();
    void on_actionLOGINPSW_generator_triggered();
    void on_actionOpen_overview_triggered();
    void cb_startRecentOif();
    void cb_oifModified(bool value);

    // Master (mainwindow_master.cpp).
    void on_actionRead_Application_triggered();
    void on_actionTransfer_Application_triggered();
    void on_actionErase_Application_triggered();
    void on_actionPC_Active_toggled(bool checked);
    void on_actionOrvanta_Scan_triggered();
    void on_actionSysStatus_triggered();
    void on_actionRestartModule_triggered();
    void on_actionSearch_for_Ethernet_modules_toggled(bool checked);
    void on_actionScanWithNetworkSearcher_triggered();
    void on_actionHow_to_connect_triggered();
    void on_actionHow_to_use_PC_active_triggered();
    void cb_tbConnect_clicked(bool checked);
    void cb_tbConnect_toggled(bool checked);
    void cb_tbPortList_indexChanged(QString str);
    void cb_tbRefreshPort_clicked();
    void cb_thSearchPort_finished();
    void cb_portSearcher_scannedPorts(QList<MyOvComDevice> ports);
    void cb_portSearcher_presentPorts(QList<MyOvComDevice> ports);
    void cb_portSearcher_newPorts(QList<MyOvComDevice> ports);
    void cb_portSearcher_awayPorts(QList<MyOvComDevice> ports);
    void cb_connectStatusChanged(bool connected, MyOvFtdi::SessionState state, QString message);
    void cb_com_TreatFrame(MyFrameDec myFrame);
    void cb_EraseApplication(MyFrameDec myFrame);
    void cb_longPushCounter_timeout();
    void cb_refreshNode(QSharedPointer<MyStatusData> newStatus, bool ignoreFollow);

    // Add-module menu (mainwindow_addmodule.cpp).
    void cb_addModuleFromQAction();
    void cb_addModule_OVEQ01();
    void cb_addModule_OVEQ02();
    void cb_addModule_OVEQ04();
    void cb_addModule_OVEQ06();
    void cb_addModule_OJEX01();
    void cb_addModule_OJEX02();
    void cb_addModule_OJEX04();
    void cb_addModule_OJEX06();
    void cb_addModule_OJULF01();
    void cb_addModule_OJULF02();
    void cb_addModule_OJULF04();
    void cb_addModule_OJULF06();
    void cb_addModule_OVESK01();
    void cb_addModule_OVESK02();
    void cb_addModule_OVESK04();
    void cb_addModule_OVESK06();
    void cb_addModule_OFUMZ04();
    void cb_addModule_OFUMZ06();
    void cb_addModule_OZUL01();
    void cb_addModule_OZUL02();
    void cb_addModule_OZUL04();
    void cb_addModule_OKVO02();
    void cb_addModule_OKVO04();
    void cb_addModule_OHOVIZ01();
    void cb_addModule_OHOVIZ02();

    // Tool dialogs (mainwindow_actions.cpp).
    void on_actionRegionalPref_triggered();
    void on_actionTransform_modules_triggered();
    void on_actionSet_clock_triggered();
    void on_actionRestoreSimulation_triggered();
    void on_actionIcon_selection_triggered();
    void on_actionStation_management_triggered();
    void on_actionStation_group_triggered();
    void on_actionContacts_triggered();
    void on_actionWebradio_triggered();
    void on_actionIp_Camera_Management_triggered();
    void on_actionVoice_assistant_triggered();
    void on_actionSmart_detector_triggered();
    void on_actionTemplog_triggered();
    void on_actionSimulationlog_triggered();
    void on_actionOHOVIZ_Img_importer_triggered();
    void on_actionModules_management_triggered();
    void on_actionAbout_triggered();
    void on_actionCheck_for_new_version_triggered();
    void on_actionRegenerate_image_DB_triggered();
    void on_actionTableOfVersions_triggered();
    void on_actionAssignSerial_triggered();
    void on_actionTemperature_profile_dialog_triggered();
    void on_actionHouseLayoutSwap_triggered();
    void cb_actionCustomUrl();
    void handleUserImagesSynchronizerAction(QString error);
    // A start-up task's error, shown in a warning box.
    void abort(const QString &error);

    // Display and panes (mainwindow_display.cpp).
    void on_actionMulti_OHUV_triggered();
    void on_actionCollapse_all_nodes_triggered();
    void on_actionExpand_all_nodes_triggered();
    void on_actionExpand_useful_nodes_triggered();
    void on_actionReset_size_of_panes_triggered();
    void on_actionSave_size_of_panes_triggered(bool value);
    void on_actionSortVariables_toggled(bool value);
    void on_actionSortMemos_toggled(bool value);
    void on_actionSerialHexa_toggled(bool value);
    void on_actionShowLocaleAddress_toggled(bool value);
    void on_actionHighlight_triggered_inputs_toggled(bool value);
    void on_actionExclude_movement_detector_toggled(bool value);
    void on_actionAllow_link_creation_in_pc_active_toggled(bool value);
    void on_actionTag_triggered_inputs_toggled(bool checked);
    void on_actionReset_tag_on_triggered_inputs_triggered();
    void on_inputTree_tooltipRequested(QPoint pos, QTreeWidgetItem *item);
    void on_outputTree_tooltipRequested(QPoint pos, QTreeWidgetItem *item);
    void on_tabWidget_tabCloseRequested(int index);
    void on_statusBar_messageChanged(QString message);
    void on_menuVNC_session_aboutToShow();
    void cb_inputTreeEnterDrag(QDragEnterEvent *event);
    void cb_outputTreeEnterDrag(QDragEnterEvent *event);
    void cb_outputTreeMoveDrag(QTreeWidgetItem *inputItem, QDragMoveEvent *event);
    void cb_outputTreeDropDrag(QDropEvent *event, QTreeWidgetItem *sourceItem, QTreeWidgetItem *destItem);
    void cb_roomTreeEnterDrag(QDragEnterEvent *event);
    void cb_roomTreeMoveDrag(QTreeWidgetItem *inputItem, QDragMoveEvent *event);

    // House and touch-screen layouts (mainwindow_house.cpp).
    void cb_editRoomStage();
    void cb_screenLayout();

    // Trees (mainwindow_tree*.cpp).
    void on_outputTree_itemExpanded(QTreeWidgetItem *item);
    void on_outputTree_itemCollapsed(QTreeWidgetItem *item);
    void on_inputTree_itemExpanded(QTreeWidgetItem *item);
    void on_inputTree_itemCollapsed(QTreeWidgetItem *item);
    void on_roomTree_itemSelectionChanged();
    void on_outputTree_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void cb_inputTreeMoveDrag(QTreeWidgetItem *inputItem, QDragMoveEvent *event);
    void cb_popupAddClassicClock();
    void cb_popupAddSunriseClock();
    void cb_popupAddSunsetClock();
    void cb_popupAddStartupClock();
    void cb_addPeriodicItem();
    void cb_convertMemoFollowToMixedNode();
    void cb_createFollower();
    void cb_deleteFollower();
    void cb_removeNode();
    // The OKYB02 test console on the DMX output of the triggering entry.
    void cb_displayKyb2TestModeDialog();
    // The live test of the DMX output of the triggering entry.
    void cb_displayDmxTestModeDialog();
    void cb_displayModbusTestModeDialog();
    void cb_myTreeWidgetKeyPress(QKeyEvent *event, QTreeWidgetItem *item);
    void cb_qaction_editNodeIo_requested();
    void cb_qaction_editNodeBaseIoFromTempIo_requested();
    void cb_editNodeIo_invoked(QNodeData *node);
    // Tree edits (mainwindow_tree_<topic>.cpp).
    void on_outputTree_customContextMenuRequested(const QPoint &pos);
    void on_inputTree_customContextMenuRequested(const QPoint &pos);
    void on_roomTree_customContextMenuRequested(const QPoint &pos);
    void on_outputTree_mousePressed(QMouseEvent *event);
    void on_inputTree_mousePressed(QMouseEvent *event);
    void on_inputTree_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void cb_treeEditKeyPress(QKeyEvent *event, QTreeWidgetItem *item);
    void cb_renameNode();
    void cb_popupDeleteLink();
    void cb_deleteScene();
    void cb_deleteAmbGroup();
    void cb_deleteVariableItem();
    void cb_deleteZone();
    void cb_deleteCloudNotif();
    void cb_AddMemoListItem();
    void cb_AddMemoItem();
    void cb_AddVariableItem();
    void cb_AddAmbianceGroupItem();
    void cb_AddZoneItem();
    void cb_AddNotificationItem();
    void cb_addNewScene();
    void cb_inputTreeDropDrag(QDropEvent *event, QTreeWidgetItem *sourceItem, QTreeWidgetItem *destItem);
    void cb_roomTreeDropDrag(QDropEvent *event, QTreeWidgetItem *sourceItem, QTreeWidgetItem *destItem);
    // Search tabs (mainwindow_search.cpp): context-menu entries "Search" and
    // "Search module", and a clicked result of a tab.
    void cb_searchNode();
    void cb_searchNodeModule();
    void cb_searchNodeClick(QNodeData *node);

private slots:
    void on_actionGet_log_file_triggered();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Puts `oif` in the window (connects its modified signal, hands it to
    // the engine) and deletes the one it replaces.
    void installOif(MyOifManager *oif);
    void deleteOif();
    // Writes the installation to `path`; a failure is shown and returns false.
    bool writeOif(const QString &path, bool updateDate, bool rebuild);
    // Save As whose dialog starts at `startPath` (a folder and a file name).
    bool saveAs(bool updateDate, bool rebuild, const QString &startPath);
    bool afterSave(const QString &path);
    void loadFonts();
    void setupTrees();
    void setShortcuts();
    void applyPaneRatios();
    void checkDisplayActionsFromSettings();
    void updateWindowTitle();
    void writeConversionReport(const QString &fallbackName);
    QString writeConversionReportFile(const QString &name);
    void showConversionReport(const QString &title, const QString &lead, const QString &reportPath);
    // After Open and a recent file: the connected master takes its version
    // in the new installation, or the link closes when it is not there.
    void checkConnectedMaster();
    void disableUnavailableActions();
    // Master side: the searcher is created and its signals wired there.
    void createPortSearcher();
    // Waits until a quick port search that still uses the engine has ended.
    void waitForPortSearch();

    QIniSettings m_settings;
    QString m_updateBranch = QStringLiteral("newgen");
    Ui::MainWindow *ui = nullptr;
    MainWindowDialogs *m_dialogs = nullptr;
    MessageBoxDialogs m_realDialogs;
    MyDocsHelper m_docsHelper;
    MyOifManager *m_oif = nullptr;
    MyTreatComPc *m_com = nullptr;
    MyNetworkPortSearcher *m_portSearcher = nullptr;
    QFutureWatcher<QList<MyOvComDevice>> *m_searchWatcher = nullptr;
    QList<MyOvComDevice> m_foundPorts;
    quint32 m_connectedMasterSerial = 0;
    QString m_currentFile;
    QString m_lastPath;
    bool m_modified = false;
    bool m_pcActive = false;
    bool m_tagTriggered = false;
    int m_selectedRoomId = 0;
    int m_detectionCounter = 0;
    QList<QAction *> m_recentFileActs;
    QTimer *m_longPushTimer = nullptr;
    QString m_regionalPrefBaseToolTip;
    // Master side (mainwindow_master.cpp).
    MyMasterIdentifier *m_identifier = nullptr;
    MyMasterEraser *m_eraser = nullptr;
    MasterToolDialogs *m_masterTools = nullptr;
    // Saves an installation a master tool changed, until it is saved or the
    // user gives up; true when saved.
    bool saveAlteredInstallation(const QString &reason);
    void replaceWithReadInstallation(MyOifManager *read);
    QUrl m_loginUrl;
    bool m_loginPending = false;
    bool m_firstAttempt = false;
    QString m_rememberedUser, m_rememberedPassword;
    // The login dialog for `url`'s user; false when cancelled.
    bool askCredentials(QUrl &url);
    // The serial of the master a connection gave a new installation from a
    // port without serial, until a master answered it; 0 when none.
    quint32 m_portMasterSerial = 0;
    void dropGuessedMaster();
    void dropMaster(QBaseModule *master);
    // The port of the list this connection goes through.
    MyOvComDevice m_connectPort;
    void takeAnsweredMaster(const MyFrameDec &frame);
    void givePortTheMasterModel(int type);
    QString mismatchText(const MyOvComDevice &device) const;
    void showConnectionStatus(bool connected, MyOvFtdi::SessionState state, const QString &message, int timeout);
    void setConnectButton(bool on);
    void closeFailedSession(bool connected, MyOvFtdi::SessionState state, const QString &message);
    void runLoginDialog(bool connected, MyOvFtdi::SessionState state, const QString &message);
    void refreshIoItems(const QList<QBaseIo *> &ios);
    friend class MainWindowTreeBuilder;
    MainWindowTreeState m_treeState;
    bool addTimeObject(QHorlObj *clock);
    // Tree edits: the copied link's node and its input (compared, never
    // read), the pressed input of PC-active.
    QNodeData *m_copiedNode = nullptr;
    const void *m_copiedInput = nullptr;
    QInputIo *m_pressedInput = nullptr;
    QBaseLink *m_pressedLink = nullptr;
    bool m_longPushReached = false;
    MyTreatComPc *m_clickEngine = nullptr;
    // The PC-active commands sent and not yet settled, each with what the
    // installer is told it was, the engine whose failures are heard for them.
    struct SentClick {
        MyFrameDec frame;
        QString what;
    };
    QList<SentClick> m_sentClicks;
    QPointer<MyTreatComPc> m_clickFailuresFrom;
    QLocale m_currentLanguage;
    void sendClickCommand(int command, const QByteArray &data, const QString &what);
    void tellClickFailure(MyTreatComPc *engine, int error, const MyFrameDec &frame);
    bool numberNamesItself(const void *numbered, const void *object, const QString &name);
    void sendInputCommand(QInputIo *input, qint32 action);
    void forgetCopiedLinkOf(const void *object);
    void tellIoKept(const QString &name, const MyOifChanges::Result &removed);
    bool dropCreatesLink(QTreeWidgetItem *sourceItem, QTreeWidgetItem *destItem);
    void finishPendingLink(QBaseLink *link, bool accepted, QBaseIo *newGsmInput, QBaseIo *newGsmOutput);
    // True, after telling the installer why, when a link from the input to an
    // output of that kind (OifLinkFactory::OutputKind) could not come back
    // from the installation file.
    bool refuseLinkTheFileLoses(const QBaseIo *input, int outputKind);
    bool reorderByDrop(QTreeWidgetItem *sourceItem, QTreeWidgetItem *destItem);
    void dropOnFollowers(QNodeData *source);
    QAction *execTreeMenu(QMenu *menu, QWidget *origin, const QPoint &pos);
    QAction *addHelpEntry(QMenu *menu, MyDocsHelper::DocType topic);
};

#endif // MAINWINDOW_H
