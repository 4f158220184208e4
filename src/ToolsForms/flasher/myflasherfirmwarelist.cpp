#include "myflasherfirmwarelist.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>

#include "ModuleObj/mybaseipmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "globalclass/qnodedata.h"
#include "mainwindowdialogs.h"
#include "myflasherdiagnotreemodel.h"
#include "myflasherenums.h"
#include "myflasherftpupdater.h"
#include "mymarkdownviewer.h"
#include "myoifmanager.h"
#include "mystm32firmware.h"
#include "mytreatcompc.h"
#include "qinisettings.h"
#include "utils.h"

namespace {

// Touch screens and video door stations: their O.S. only goes forward
// from 1.25.0, and a newer O.S. than ours is not theirs to get.
bool isScreenOrVideo(int type) { return type == 50 || type == 55 || type == 58 || type == 62; }
bool isNetworkOrLaterMaster(int type) { return type == 72 || type == 82 || type == 83 || type == 84 || type == 93; }

QNodeData *nodeOf(const QTreeWidgetItem *item)
{
    const QVariant v = item->data(0, MyFlasherFirmwareList::kDataRole);
    return v.canConvert<QNodeData *>() ? v.value<QNodeData *>() : nullptr;
}

int tagOf(const QTreeWidgetItem *line)
{
    const QVariant v = line->data(0, MyFlasherFirmwareList::kDataRole);
    if (!v.isValid())
        return -1;
    bool ok = false;
    const int tag = v.toInt(&ok);
    return ok ? tag : int(MyFlasherEnums::Status);
}

// The reference name whose files serve a module: an OJYW01 becomes an OJYW02.
QString fileReferenceName(const QBaseModule *module)
{
    if (module->getModuleType() == QBaseModuleDefs::TypeOjyw01)
        return QBaseModuleDefs::getReferenceName(QBaseModuleDefs::TypeOjyw02, QVersionNumber());
    return QBaseModuleDefs::getReferenceNameFromSerial(module->getSerial(), QVersionNumber(0, 0, 0));
}

QString newestFile(const QString &referenceName, QVersionNumber *version)
{
    return Utils::findLatestFile(QIniSettings::getFirmwarePath(), referenceName + QLatin1Char('-'), QString(), version);
}

MessageBoxDialogs &realDialogs()
{
    static MessageBoxDialogs dialogs;
    return dialogs;
}

} // namespace

MyFlasherFirmwareList::MyFlasherFirmwareList(QWidget *parent, MyTreatComPc *engine, MyFlasherFtpUpdater *updater,
                                             MyFlasherDiagnoTreeModel *model)
    : QTreeWidget(parent)
    , m_oif(engine ? engine->getOif() : nullptr)
    , m_engine(engine)
    , m_updater(updater)
    , m_model(model)
    , m_dialogs(&realDialogs())
{
    setColumnCount(1);
    m_updateRequired = addTopItem(QStringLiteral(":/Icons/NoXRed"), tr("Update required"));
    m_unreachable = addTopItem(QStringLiteral(":/Icons/InterroAway"), tr("Unreachable"));
    m_upToDateGroup = addTopItem(QStringLiteral(":/Icons/YesVGreen"),
                                 engine && engine->isConnected() ? tr("Up to date") : tr("Updatable modules"));
    m_emptyLine = new QTreeWidgetItem(this, 0);
    m_emptyLine->setHidden(true);
    header()->hide();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QTreeWidget::customContextMenuRequested, this,
            &MyFlasherFirmwareList::on_listFirmware_customContextMenuRequested);
}

MyFlasherFirmwareList::~MyFlasherFirmwareList() { clearModules(); }

QTreeWidgetItem *MyFlasherFirmwareList::addTopItem(const QString &icon, const QString &text)
{
    auto *item = new QTreeWidgetItem(this, 0);
    item->setIcon(0, QIcon(icon));
    item->setText(0, text);
    item->setExpanded(true);
    item->setHidden(true);
    return item;
}

void MyFlasherFirmwareList::initTopItem()
{
    m_upToDateGroup->setText(0, m_engine && m_engine->isConnected() ? tr("Up to date") : tr("Updatable modules"));
    m_upToDateGroup->setExpanded(true);
    if (indexOfTopLevelItem(m_upToDateGroup) < 0)
        addTopLevelItem(m_upToDateGroup);
}

void MyFlasherFirmwareList::clearModules()
{
    for (int g = 0; g < topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = topLevelItem(g);
        while (group->childCount() > 0) {
            QTreeWidgetItem *child = group->takeChild(0);
            delete nodeOf(child);
            delete child;
        }
    }
}

QTreeWidgetItem *MyFlasherFirmwareList::moduleItem(QBaseModule *module) const
{
    auto *item = new QTreeWidgetItem(0);
    item->setIcon(0, QIcon(module->getNodeIcon()));
    item->setText(0, module->getModuleDescription(false, false));
    item->setData(0, kDataRole, QVariant::fromValue(new QNodeData(module)));
    if (module->getModuleType() == QBaseModuleDefs::TypeOjyw01) {
        const QString newer = QBaseModuleDefs::getReferenceName(QBaseModuleDefs::TypeOjyw02, QVersionNumber());
        item->setText(0, item->text(0) + QStringLiteral(" -> ") + newer);
        item->setToolTip(0, tr("Module must be converted to %1 ! Please perform update.").arg(newer));
        item->setForeground(0, QBrush(Qt::red));
    }
    return item;
}

void MyFlasherFirmwareList::cb_refreshFirmwareList()
{
    clearModules();
    const bool running = m_updater && m_updater->isUpdateAllRunning();
    if (!running)
        emit clearListToUpdate();
    m_upToDate = true;
    for (QTreeWidgetItem *group : {m_updateRequired, m_unreachable, m_upToDateGroup})
        group->setHidden(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const QList<QBaseModule *> modules = m_model ? m_model->getSortedModules() : QList<QBaseModule *>();
    for (QBaseModule *module : modules) {
        QTreeWidgetItem *item = moduleItem(module);
        if (module->isStm32Updatable())
            applyStm32Rule(module, item);
        else if (module->isTcpUpdatable())
            applyTcpRule(module, item);
        else if (module->getModuleType() == QBaseModuleDefs::TypeOhuv01)
            // The first master takes its firmware file, whatever its model
            // says of network updates (it has no O.S. files).
            applyMasterRule(module, item);
        else if (module->isFtpUpdatable())
            applyIpRule(module, item);
        if (!item->parent()) {
            delete nodeOf(item);
            delete item;
            continue;
        }
        addIpLines(module, item);
    }
    m_upToDate = m_updateRequired->childCount() == 0;
    bool allHidden = true;
    for (QTreeWidgetItem *group : {m_updateRequired, m_unreachable, m_upToDateGroup}) {
        group->setHidden(group->childCount() == 0);
        allHidden = allHidden && group->isHidden();
    }
    m_emptyLine->setHidden(!allHidden);
    emit firmwareListRefreshed(m_upToDate);
}

void MyFlasherFirmwareList::addIpLines(QBaseModule *module, QTreeWidgetItem *item)
{
    auto *ip = dynamic_cast<MyBaseIpModule *>(module);
    if (!ip)
        return;
    const QNetworkAddressEntry &entry = ip->getAddressEntry();
    new QTreeWidgetItem(item, {tr("IP address : %1").arg(entry.ip().toString())});
    if (!entry.netmask().isNull())
        new QTreeWidgetItem(item, {tr("Netmask : %1").arg(entry.netmask().toString())});
    auto *status = new QTreeWidgetItem(item, {tr("Last status : %1").arg(ip->getUpdateStatus())});
    status->setData(0, kDataRole, QVariant::fromValue(MyFlasherEnums::Status));
    status->setHidden(ip->getUpdateStatus().isEmpty());
}

QString MyFlasherFirmwareList::changelogOf(const QBaseModule *module) const
{
    const QString name = module->getModuleType() == QBaseModuleDefs::TypeOjyw01
                             ? QBaseModuleDefs::getReferenceName(QBaseModuleDefs::TypeOjyw02, QVersionNumber())
                             : module->getReferenceName();
    return Utils::findChangelog(QIniSettings::getFirmwarePath(), name);
}

void MyFlasherFirmwareList::setVersionLabel(QTreeWidgetItem *line, Form form, const QString &from, const QString &to,
                                            const QString &changelog)
{
    auto *label = new QLabel;
    line->setData(0, kDataRole, int(MyFlasherEnums::Version));
    const QString open = QStringLiteral("<a href='") + changelog + QStringLiteral("'>");
    const QString close = QStringLiteral("</a>");
    const bool link = !changelog.isEmpty();
    QString text;
    switch (form) {
    case Form::Upgrade:
        text = link ? tr("Version : %1 to %2 (%3Changelog%4)").arg(from, to, open, close)
                    : tr("Version : %1 to %2").arg(from, to);
        break;
    case Form::Updating:
        text = link ? tr("Updating to %1 (%2Changelog%3)").arg(from, open, close) : tr("Updating to %1").arg(from);
        break;
    case Form::Version:
        text = link ? tr("Version : %1 (%2Changelog%3)").arg(from, open, close) : tr("Version : %1").arg(from);
        break;
    }
    label->setText(text);
    if (form != Form::Version) {
        label->setOpenExternalLinks(false);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    }
    if (link)
        connect(label, &QLabel::linkActivated, this, &MyFlasherFirmwareList::cb_label_linkActivated);
    setItemWidget(line, 0, label);
}

void MyFlasherFirmwareList::markAway(QTreeWidgetItem *item, QTreeWidgetItem *line)
{
    m_unreachable->addChild(item);
    line->setData(0, kDataRole, 1);
    line->setForeground(0, QBrush(QColor(QStringLiteral("red"))));
    line->setText(0, tr("Away"));
    item->setExpanded(true);
}

void MyFlasherFirmwareList::markUpdateRequired(QBaseModule *module, QTreeWidgetItem *item, bool offer)
{
    m_updateRequired->addChild(item);
    item->setForeground(0, QBrush(QColor(QStringLiteral("red"))));
    m_upToDate = false;
    if (offer && !(m_updater && m_updater->isUpdateAllRunning()))
        emit addToUpdateList(module);
}

void MyFlasherFirmwareList::markUpToDate(QTreeWidgetItem *item)
{
    m_upToDateGroup->addChild(item);
    item->setForeground(0, QPalette().windowText());
}

void MyFlasherFirmwareList::addMessageLine(QTreeWidgetItem *item, const QString &text)
{
    auto *line = new QTreeWidgetItem(item, {text});
    line->setForeground(0, QBrush(QColor(QStringLiteral("red"))));
}

bool MyFlasherFirmwareList::isBeingUpdated(const QBaseModule *module) const
{
    int state = 0;
    if (m_updater) {
        for (const MyModuleInfoModel &info : m_updater->getModuleInfos())
            if (info.getModule() == module)
                state = info.getModuleState();
    }
    return state == MyFlasherEnums::ModuleStateUpdating;
}

int MyFlasherFirmwareList::compareThreeSegments(const QVersionNumber &a, const QVersionNumber &b)
{
    for (int i = 0; i < 3; ++i) {
        const int x = a.segmentAt(i);
        const int y = b.segmentAt(i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

void MyFlasherFirmwareList::applyStm32Rule(QBaseModule *module, QTreeWidgetItem *item)
{
    auto *line = new QTreeWidgetItem(item);
    const MyStm32Firmware firmware(QIniSettings::getFirmwarePath());
    if (module->isAway()) {
        markAway(item, line);
    } else {
        bool updatable = false;
        if (firmware.isUpToDate(module, updatable)) {
            setVersionLabel(line, Form::Version, module->getVersionInString(), QString(), changelogOf(module));
            markUpToDate(item);
        } else {
            setVersionLabel(line, Form::Upgrade, module->getVersionInString(),
                            firmware.getFirmwareVersion(module).toString(), changelogOf(module));
            markUpdateRequired(module, item, true);
        }
    }
    item->setExpanded(true);
}

void MyFlasherFirmwareList::applyTcpRule(QBaseModule *module, QTreeWidgetItem *item)
{
    auto *line = new QTreeWidgetItem(item);
    QVersionNumber newest;
    const QString file =
        newestFile(QBaseModuleDefs::getReferenceNameFromSerial(module->getSerial(), QVersionNumber(0, 0, 0)), &newest);
    if (module->isAway()) {
        markAway(item, line);
    } else if (!file.isEmpty() && compareThreeSegments(module->getVersion(), newest) < 0) {
        setVersionLabel(line, Form::Upgrade, module->getVersionInString(), newest.toString(), changelogOf(module));
        markUpdateRequired(module, item, true);
    } else {
        setVersionLabel(line, Form::Version, module->getVersionInString(), QString(), changelogOf(module));
        markUpToDate(item);
    }
    item->setExpanded(true);
}

void MyFlasherFirmwareList::applyIpRule(QBaseModule *module, QTreeWidgetItem *item)
{
    auto *line = new QTreeWidgetItem(item);
    const int type = int(module->getModuleType());
    const QVersionNumber current = module->getDefaultVersion();
    const QString currentText = current.toString();
    QVersionNumber newest;
    newestFile(fileReferenceName(module), &newest);
    if (module->isAway()) {
        markAway(item, line);
        return;
    }
    const int order = compareThreeSegments(current, newest);
    if (newest.segmentCount() == 0 || QVersionNumber::compare(newest, QVersionNumber(0, 0, 0)) == 0 || order == 0) {
        setVersionLabel(line, Form::Version, currentText, QString(), changelogOf(module));
        markUpToDate(item);
        item->setExpanded(true);
        return;
    }
    if (order < 0) {
        if (isScreenOrVideo(type) && QVersionNumber::compare(QVersionNumber(0, 0, 0), current) < 0
            && QVersionNumber::compare(current, QVersionNumber(1, 25, 0)) < 0) {
            m_unreachable->addChild(item);
            setVersionLabel(line, Form::Version, currentText, QString(), QString());
            const QString support = QIniSettings().getSupportMail();
            addMessageLine(item, tr("Module is too old to be updated. Please contact technical support at %1")
                                     .arg(support));
            return;
        }
        offerNewest(module, item, line, currentText, newest, Form::Updating);
        return;
    }
    if (isScreenOrVideo(type)) {
        m_unreachable->addChild(item);
        setVersionLabel(line, Form::Version, currentText, QString(), QString());
        addMessageLine(item, tr("Module not compatible with this version. Please use a newer version of %1")
                                 .arg(QStringLiteral("Brisalto")));
        return;
    }
    if (isNetworkOrLaterMaster(type)) {
        setVersionLabel(line, Form::Version, currentText, QString(), changelogOf(module));
        markUpToDate(item);
        item->setExpanded(true);
        return;
    }
    // Newer than the newest file: the older O.S. is offered, and the
    // installer decides whether to send it.
    offerNewest(module, item, line, currentText, newest, Form::Version);
}

void MyFlasherFirmwareList::offerNewest(QBaseModule *module, QTreeWidgetItem *item, QTreeWidgetItem *line,
                                        const QString &currentText, const QVersionNumber &newest,
                                        Form whileUpdating)
{
    const bool updating = isBeingUpdated(module);
    if (updating)
        setVersionLabel(line, whileUpdating, currentText, QString(), changelogOf(module));
    else
        setVersionLabel(line, Form::Upgrade, currentText, newest.toString(), changelogOf(module));
    markUpdateRequired(module, item, !updating);
    item->setExpanded(true);
}

void MyFlasherFirmwareList::applyMasterRule(QBaseModule *module, QTreeWidgetItem *item)
{
    auto *line = new QTreeWidgetItem(item);
    const QVersionNumber oifVersion = m_oif ? m_oif->getOifVersion() : QVersionNumber();
    QVersionNumber version(oifVersion.segmentCount() > 0 ? oifVersion.majorVersion() : 0);
    Utils::findMhxFile(QIniSettings::getFirmwarePath(), &version);
    if (!m_engine || !m_engine->isConnected()) {
        setVersionLabel(line, Form::Version, module->getVersionInString(), QString(), QString());
        m_upToDateGroup->addChild(item);
    } else if (QVersionNumber::compare(version, QVersionNumber(0, 0, 0)) == 0 || version.segmentCount() == 0) {
        item->setForeground(0, QBrush(QColor(QStringLiteral("orange"))));
        item->setData(0, Qt::ToolTipRole, tr("Firmware file not found !"));
        setVersionLabel(line, Form::Version, module->getVersionInString(), QString(), QString());
        m_upToDateGroup->addChild(item);
    } else if (Utils::compareVersion(module->getVersion(), version) != 0) {
        setVersionLabel(line, Form::Upgrade, module->getVersionInString(), version.toString(), changelogOf(module));
        markUpdateRequired(module, item, true);
    } else {
        setVersionLabel(line, Form::Version, module->getVersionInString(), QString(), changelogOf(module));
        markUpToDate(item);
    }
    item->setExpanded(true);
}

void MyFlasherFirmwareList::cb_label_linkActivated(QString link)
{
    auto *viewer = new MyMarkdownViewer(this, tr("Changelog"), QString(), link);
    viewer->setModal(false);
    viewer->show();
}

void MyFlasherFirmwareList::updateLines(quint32 serial, const QString &text, const QString &color, int tag)
{
    const bool converting = text.contains(QLatin1String("Converting OJYW01 to OJYW02"), Qt::CaseInsensitive);
    for (QTreeWidgetItem *group : {m_upToDateGroup, m_updateRequired, m_unreachable}) {
        for (int i = 0; i < group->childCount(); ++i) {
            QTreeWidgetItem *item = group->child(i);
            QNodeData *node = nodeOf(item);
            if (!node)
                continue;
            const quint32 own = node->getModuleSerial();
            const int givenType = int(serial >> 24);
            if (converting && (own >> 24) == QBaseModuleDefs::TypeOjyw01
                && (givenType == QBaseModuleDefs::TypeOjyw01 || givenType == QBaseModuleDefs::TypeOjyw02)
                && (own & 0xFFFFFF) == (serial & 0xFFFFFF)) {
                node->setModuleSerial((serial & 0xFFFFFF) | (quint32(QBaseModuleDefs::TypeOjyw02) << 24));
            } else if (own != serial) {
                continue;
            }
            for (int l = 0; l < item->childCount(); ++l) {
                QTreeWidgetItem *line = item->child(l);
                if (tagOf(line) != tag)
                    continue;
                line->setHidden(false);
                if (auto *label = qobject_cast<QLabel *>(itemWidget(line, 0))) {
                    label->setText(QStringLiteral("<font color=\"%1\">%2</font>").arg(color, text));
                } else {
                    line->setForeground(0, QBrush(QColor(color)));
                    line->setText(0, text);
                }
            }
        }
    }
}

void MyFlasherFirmwareList::cb_MyFlasherFtpUpdater_updateModuleVersion(quint32 module, QString version, QString color)
{
    updateLines(module, version, color, MyFlasherEnums::Version);
}

void MyFlasherFirmwareList::cb_MyFlasherFtpUpdater_updateModuleStatus(quint32 module, QString status, QString color)
{
    updateLines(module, status, color, MyFlasherEnums::Status);
}

QTreeWidgetItem *MyFlasherFirmwareList::itemOf(const QBaseModule *module) const
{
    for (QTreeWidgetItem *group : {m_updateRequired, m_unreachable, m_upToDateGroup}) {
        for (int i = 0; i < group->childCount(); ++i) {
            QNodeData *node = nodeOf(group->child(i));
            if (node && node->getModuleSerial() == module->getSerial())
                return group->child(i);
        }
    }
    return nullptr;
}

QString MyFlasherFirmwareList::versionLineText(const QBaseModule *module) const
{
    QTreeWidgetItem *item = itemOf(module);
    if (!item || item->childCount() == 0)
        return QString();
    QTreeWidgetItem *line = item->child(0);
    if (auto *label = qobject_cast<QLabel *>(itemWidget(line, 0)))
        return label->text();
    return line->text(0);
}

void MyFlasherFirmwareList::on_listFirmware_customContextMenuRequested(const QPoint &pos)
{
    QMenu menu;
    if (buildContextMenu(menu, pos))
        menu.exec(mapToGlobal(pos));
}

bool MyFlasherFirmwareList::buildContextMenu(QMenu &menu, const QPoint &pos)
{
    if (!m_updater || m_updater->getUpdateState() != MyFlasherEnums::UpdateStateDone)
        return false;
    QTreeWidgetItem *item = itemAt(pos);
    if (!item || item->parent() != m_updateRequired)
        return false;
    QNodeData *node = nodeOf(item);
    QBaseModule *module = nullptr;
    if (!node || !node->getData(&module) || !module)
        return false;
    bool listed = false;
    for (QBaseModule *m : m_updater->getListToUpdate())
        listed = listed || m->getSerial() == module->getSerial();
    if (!listed) {
        qWarning() << "Module not in list to update " + module->getName();
        return false;
    }
    const QVariant data = QVariant::fromValue(node);
    QAction *update = menu.addAction(tr("Update this module"));
    update->setData(data);
    connect(update, &QAction::triggered, m_updater, &MyFlasherFtpUpdater::cb_updateModule);
    const int type = int(module->getModuleType());
    if (type == QBaseModuleDefs::TypeOkvo02 || type == QBaseModuleDefs::TypeOkvo04) {
        QAction *send = menu.addAction(tr("Send Application to module"));
        send->setData(data);
        connect(send, &QAction::triggered, m_updater, &MyFlasherFtpUpdater::cb_sendOifToFtpModule);
        QAction *copy = menu.addAction(tr("Copy OS files to SD card"));
        copy->setData(data);
        connect(copy, &QAction::triggered, this, &MyFlasherFirmwareList::cb_copyOsToSdCard);
    }
    return true;
}

QBaseModule *MyFlasherFirmwareList::moduleOfSender() const
{
    auto *action = qobject_cast<QAction *>(sender());
    QNodeData *node = action && action->data().canConvert<QNodeData *>() ? action->data().value<QNodeData *>() : nullptr;
    if (!node) {
        qWarning() << "Unable to get QNodeData";
        return nullptr;
    }
    QBaseModule *module = nullptr;
    if (!node->getData(&module) || !module) {
        qWarning() << "Unable to get module associated to QNodeData";
        return nullptr;
    }
    return module;
}

bool MyFlasherFirmwareList::copyFile(const QString &from, const QString &to)
{
    if (QFile::exists(to) && !QFile::remove(to)) {
        m_dialogs->critical(this, QStringLiteral("Error"), QStringLiteral("Unable to replace file : %1").arg(to));
        return false;
    }
    if (!QFile::copy(from, to)) {
        m_dialogs->critical(this, QStringLiteral("Error"), QStringLiteral("Unable to copy file : %1").arg(to));
        return false;
    }
    return true;
}

void MyFlasherFirmwareList::cb_copyOsToSdCard()
{
    QBaseModule *module = moduleOfSender();
    if (!module)
        return;
    auto *ip = dynamic_cast<MyBaseIpModule *>(module);
    if (!ip) {
        qWarning() << "Can't cast basemodule to ip module";
        return;
    }
    QVersionNumber version;
    const QString osFile = newestFile(
        QBaseModuleDefs::getReferenceNameFromSerial(module->getSerial(), QVersionNumber(0, 0, 0)), &version);
    for (const QString &path : {osFile, osFile + QStringLiteral(".md5")}) {
        if (osFile.isEmpty() || !QFile::exists(path)) {
            qWarning() << "File not found at name: " + path;
            m_dialogs->critical(this, QStringLiteral("Error"), QStringLiteral("Unable to find file : %1").arg(path));
            return;
        }
    }
    const QString dir = m_dialogs->getExistingDirectory(this, tr("Select directory"), QIniSettings::getTmpPath());
    // A cancelled dialog names no directory: nothing is copied (an empty
    // path would put the files at the root of the file system).
    if (dir.isEmpty())
        return;
    const MyBaseIpModule::DestFileList files =
        ip->getDestFileList(false, {MyBaseIpModule::FileOsUpdate, MyBaseIpModule::FileOsUpdateMd5});
    const QString description = module->getModuleDescription(false, false);
    if (!files.contains(MyBaseIpModule::FileOsUpdate)) {
        qWarning() << description << "does not provide OS update filename :" << module->getModuleDescription(true, false);
        m_dialogs->critical(this, QStringLiteral("Error"),
                            QStringLiteral("%1 does not provide OS update filename : %2").arg(description, osFile));
        return;
    }
    if (!files.contains(MyBaseIpModule::FileOsUpdateMd5)) {
        qWarning() << description << "does not provide OS MD5 update filename :"
                   << module->getModuleDescription(true, false);
        m_dialogs->critical(this, QStringLiteral("Error"),
                            QStringLiteral("%1 does not provide OS MD5 update filename : %2").arg(description, osFile));
        return;
    }
    const QString osTarget = dir + QDir::separator() + QFileInfo(files.value(MyBaseIpModule::FileOsUpdate).second).fileName();
    const QString md5Target =
        dir + QDir::separator() + QFileInfo(files.value(MyBaseIpModule::FileOsUpdateMd5).second).fileName();
    if (copyFile(osFile, osTarget))
        copyFile(osFile + QStringLiteral(".md5"), md5Target);
}
