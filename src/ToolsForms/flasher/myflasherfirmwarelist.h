#ifndef MYFLASHERFIRMWARELIST_H
#define MYFLASHERFIRMWARELIST_H

#include <QTreeWidget>
#include <QVersionNumber>

class MainWindowDialogs;
class MyFlasherDiagnoTreeModel;
class MyFlasherFtpUpdater;
class MyOifManager;
class MyTreatComPc;
class QBaseModule;
class QLabel;
class QMenu;

// The "Firmware" page: every updatable module of the updater's set under
// "Update required", "Unreachable" or "Up to date", judged against the
// newest file of the firmware directory. Tells the update engine which
// modules need an update and keeps their lines current during updates.
class MyFlasherFirmwareList : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int kDataRole = Qt::UserRole + 1;

    MyFlasherFirmwareList(QWidget *parent, MyTreatComPc *engine, MyFlasherFtpUpdater *updater,
                          MyFlasherDiagnoTreeModel *model);
    ~MyFlasherFirmwareList() override;

    void initTopItem();
    bool isSystemUpToDate() const { return m_upToDate; }
    void setSystemUpToDate(bool upToDate) { m_upToDate = upToDate; }
    // The file and question dialogs of the SD-card copy; the real ones by default.
    void setDialogs(MainWindowDialogs *dialogs) { m_dialogs = dialogs; }

    QTreeWidgetItem *updateRequiredGroup() const { return m_updateRequired; }
    QTreeWidgetItem *unreachableGroup() const { return m_unreachable; }
    QTreeWidgetItem *upToDateGroup() const { return m_upToDateGroup; }
    QTreeWidgetItem *emptyLine() const { return m_emptyLine; }
    QTreeWidgetItem *itemOf(const QBaseModule *module) const;
    // What a module's version line says, label or plain text.
    QString versionLineText(const QBaseModule *module) const;

    // The actions of the menu at `pos`; false, and the menu left empty, where
    // no menu is offered.
    bool buildContextMenu(QMenu &menu, const QPoint &pos);

    // Three-segment comparison: -1, 0 or 1; missing segments count 0.
    static int compareThreeSegments(const QVersionNumber &a, const QVersionNumber &b);

signals:
    void firmwareListRefreshed(bool systemUpToDate);
    void updateModule();
    void clearListToUpdate();
    void updateNext();
    void addToUpdateList(QBaseModule *myMod);

public slots:
    void cb_refreshFirmwareList();
    void cb_label_linkActivated(QString link);
    void on_listFirmware_customContextMenuRequested(const QPoint &pos);
    void cb_copyOsToSdCard();
    void cb_MyFlasherFtpUpdater_updateModuleVersion(quint32 module, QString version, QString color);
    void cb_MyFlasherFtpUpdater_updateModuleStatus(quint32 module, QString status, QString color);

private:
    enum class Form { Upgrade, Updating, Version };

    QTreeWidgetItem *addTopItem(const QString &icon, const QString &text);
    void clearModules();
    QTreeWidgetItem *moduleItem(QBaseModule *module) const;
    void applyStm32Rule(QBaseModule *module, QTreeWidgetItem *item);
    void applyTcpRule(QBaseModule *module, QTreeWidgetItem *item);
    void applyIpRule(QBaseModule *module, QTreeWidgetItem *item);
    // The newest file's version on offer, or the update running towards it.
    void offerNewest(QBaseModule *module, QTreeWidgetItem *item, QTreeWidgetItem *line, const QString &currentText,
                     const QVersionNumber &newest, Form whileUpdating);
    void applyMasterRule(QBaseModule *module, QTreeWidgetItem *item);
    void setVersionLabel(QTreeWidgetItem *line, Form form, const QString &from, const QString &to,
                         const QString &changelog);
    void markAway(QTreeWidgetItem *item, QTreeWidgetItem *line);
    void markUpdateRequired(QBaseModule *module, QTreeWidgetItem *item, bool offer);
    void markUpToDate(QTreeWidgetItem *item);
    void addMessageLine(QTreeWidgetItem *item, const QString &text);
    void addIpLines(QBaseModule *module, QTreeWidgetItem *item);
    bool isBeingUpdated(const QBaseModule *module) const;
    QString changelogOf(const QBaseModule *module) const;
    void updateLines(quint32 serial, const QString &text, const QString &color, int tag);
    QBaseModule *moduleOfSender() const;
    bool copyFile(const QString &from, const QString &to);

    MyOifManager *m_oif;
    MyTreatComPc *m_engine;
    MyFlasherFtpUpdater *m_updater;
    MyFlasherDiagnoTreeModel *m_model;
    MainWindowDialogs *m_dialogs = nullptr;
    QTreeWidgetItem *m_updateRequired = nullptr;
    QTreeWidgetItem *m_unreachable = nullptr;
    QTreeWidgetItem *m_upToDateGroup = nullptr;
    QTreeWidgetItem *m_emptyLine = nullptr;
    bool m_upToDate = false;
};

#endif // MYFLASHERFIRMWARELIST_H
