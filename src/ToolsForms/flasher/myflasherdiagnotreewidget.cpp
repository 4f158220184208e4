#include "myflasherdiagnotreewidget.h"

#include <QHeaderView>

#include "ModuleObj/mybaseipmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "filereader/mymoduleorder.h"
#include "globalclass/qnodedata.h"
#include "myflasherdiagnotreemodel.h"
#include "myflasherenums.h"
#include "Widgets/mycachedsizedelegate.h"
#include "mytreewidget.h"

// The placeholder icons of the groups and scanned types live in this
// static library: registered once, before the first icon is asked for.
static void initFlasherResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(flasher);
        return true;
    }();
    Q_UNUSED(done)
}

namespace {

QNodeData *nodeDataOf(const QTreeWidgetItem *item)
{
    const QVariant v = item->data(0, MyFlasherDiagnoTreeWidget::kDataRole);
    return v.canConvert<QNodeData *>() ? v.value<QNodeData *>() : nullptr;
}

QTreeWidgetItem *addLine(QTreeWidgetItem *node, const QString &text)
{
    auto *line = new QTreeWidgetItem(node);
    line->setText(0, text);
    return line;
}

// Icons of the modules a scan finds, by type code.
struct TypeIcon {
    int code;
    const char *path;
};
const TypeIcon kTypeIcons[] = {
    {1, ":/Icons/Kew08Off"}, {6, ":/Icons/TorBipOff"}, {7, ":/Icons/WyzIcoUp"}, {8, ":/Icons/FoyIcoOff"},
    {9, ":/Icons/DimIco000"}, {10, ":/Icons/T1Ico"}, {11, ":/Icons/T2Ico"}, {13, ":/Icons/IrIcoOff"},
    {14, ":/Icons/OQafIcoOff"}, {15, ":/Icons/Kew04IcoOff"}, {20, ":/Icons/GsmIn"}, {22, ":/Icons/RSBusIco"},
    {23, ":/Icons/FanOff"}, {24, ":/Icons/RuzIcoOff"}, {28, ":/Icons/Zw02Ico"}, {30, ":/Icons/WyzjoIcoUp"},
    {31, ":/Icons/In10VIco"}, {34, ":/Icons/FoykIcoUp"}, {35, ":/Icons/AmpliIcoOn"}, {36, ":/Icons/Out10VIco000"},
    {37, ":/Icons/IrEmit"}, {39, ":/Icons/OWejOff"}, {40, ":/Icons/TorMonOff"}, {41, ":/Icons/JemvotTemp"},
    {42, ":/Icons/Zev2ButOff"}, {43, ":/Icons/Qol02Ico"}, {44, ":/Icons/Qol03Ico"}, {46, ":/Icons/RazaDazoIco"},
    {47, ":/Icons/TriElecAIco"}, {50, ":/Icons/OKVO0xInputIco"}, {52, ":/Icons/DmxModuleIco"},
    {53, ":/Icons/ModBusIco"}, {55, ":/Icons/OKVO0xInputIco"}, {58, ":/Icons/Ohoz"}, {60, ":/Icons/Zev4ButOff"},
    {61, ":/Icons/PulseIco"}, {62, ":/Icons/Ohoz"}, {63, ":/Icons/DaliIco"}, {65, ":/Icons/Ziq1Off"},
    {66, ":/Icons/Ziq2Off"}, {67, ":/Icons/Ziq4Off"}, {69, ":/Icons/Zev6ButOff"}, {70, ":/Icons/Kew20IcoOff"},
    {71, ":/Icons/ModBusIco"}, {72, ":/Icons/Jyw01IcoOn"}, {73, ":/Icons/Obryx01"}, {74, ":/Icons/DmxModuleIco"},
    {76, ":/Icons/Oyok01InOff"}, {77, ":/Icons/Oyok02InOff"}, {78, ":/Icons/Oyok04InOff"},
    {79, ":/Icons/Oyok06InOff"}, {81, ":/Icons/Oxw01Dim000"}, {82, ":/Icons/Ohuv02"}, {83, ":/Icons/Ohuv03"},
    {84, ":/Icons/Ohuv04"}, {85, ":/Icons/OKVO0xInputIco"}, {86, ":/Icons/Okyz01"}, {87, ":/Icons/Okyz02"},
    {88, ":/Icons/OpyvLux"}, {90, ":/Icons/DaliIco"}, {92, ":/Icons/RgbwModuleOnIco"}, {93, ":/Icons/Jyw01IcoOn"},
    {104, ":/Icons/RazaDazoIco"}, {106, ":/Icons/TorMonOff"},
};

// Push buttons: the icon follows the line the version names (3 and 4 have
// icons of their own), then the number of keys.
QString pushButtonIcon(int code, int line)
{
    switch (code) {
    case 2:
        return line == 3 ? QStringLiteral(":/Icons/Zul1IcoOff") : QStringLiteral(":/Icons/B1IcoOff");
    case 3:
        return line == 3 ? QStringLiteral(":/Icons/Zul2IcoOff") : QStringLiteral(":/Icons/B2IcoOff");
    case 4:
        if (line == 3)
            return QStringLiteral(":/Icons/Zul4IcoOff");
        return line == 4 ? QStringLiteral(":/Icons/Ofumz04IcoOff") : QStringLiteral(":/Icons/B4IcoOff");
    default:
        return line == 4 ? QStringLiteral(":/Icons/Ofumz06IcoOff") : QStringLiteral(":/Icons/B6IcoOff");
    }
}

bool isOsVersionType(int code)
{
    return code == 72 || (code >= 82 && code <= 85) || code == 93;
}

bool hasIpSide(int code) { return code == 50 || code == 55 || code == 58 || code == 62; }

} // namespace

MyFlasherDiagnoTreeWidget::MyFlasherDiagnoTreeWidget(QWidget *parent, MyFlasherDiagnoTreeModel *model)
    : QTreeWidget(parent)
    , m_model(model)
    , m_sizes(new MyCachedSizeDelegate(this))
{
    initFlasherResources();
    setColumnCount(1);
    header()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setTextElideMode(Qt::ElideNone);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setRootIsDecorated(false);
    setItemDelegate(m_sizes);
    m_missing = addGroup(QStringLiteral(":/Icons/NoXRed"), tr("Missing"));
    m_virtual = addGroup(QStringLiteral(":/PrgIcons/VirtualIco"), tr("Virtual"));
    m_new = addGroup(QStringLiteral(":/PrgIcons/NewIco"), tr("New"));
    m_present = addGroup(QStringLiteral(":/Icons/YesVGreen"), tr("OK"));
    cb_refreshDiagnoList();
}

MyFlasherDiagnoTreeWidget::~MyFlasherDiagnoTreeWidget() { deleteModuleNodes(this); }

QTreeWidgetItem *MyFlasherDiagnoTreeWidget::addGroup(const QString &icon, const QString &text)
{
    auto *group = new QTreeWidgetItem(this);
    group->setIcon(0, MyTreeWidget::iconOfPath(icon));
    group->setText(0, text);
    return group;
}

void deleteModuleNodes(QTreeWidget *tree)
{
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = tree->topLevelItem(g);
        while (group->childCount() > 0) {
            QTreeWidgetItem *child = group->takeChild(0);
            delete nodeDataOf(child);
            delete child;
        }
    }
}

void MyFlasherDiagnoTreeWidget::cb_refreshDiagnoList()
{
    m_sizes->clear();
    cb_resetModuleNodes();
    cb_expandNodes();
    if (m_model) {
        const QList<QBaseModule *> modules = sortModulesByType(m_model->getModuleHash());
        for (QBaseModule *module : modules)
            cb_setModuleInfo(module);
    }
    cb_showUsedNodes();
    adjustSize();
}

void MyFlasherDiagnoTreeWidget::cb_addModule(QBaseModule *module) { cb_setModuleInfo(module); }

void MyFlasherDiagnoTreeWidget::cb_addNewModules(QList<MyReplacedCardInfo> newModules)
{
    cb_resetModuleNodes();
    for (const MyReplacedCardInfo &info : qAsConst(newModules))
        cb_setScannedCardInfo(info);
}

void MyFlasherDiagnoTreeWidget::cb_setConnected(bool isConnected)
{
    m_present->setText(0, isConnected ? tr("Available") : tr("Current modules"));
}

void MyFlasherDiagnoTreeWidget::cb_resetModuleNodes() { deleteModuleNodes(this); }

void MyFlasherDiagnoTreeWidget::cb_showUsedNodes()
{
    for (QTreeWidgetItem *group : {m_present, m_new, m_virtual, m_missing}) {
        group->setHidden(group->childCount() == 0);
        if (group->childCount() > 0)
            group->setExpanded(true);
    }
}

void MyFlasherDiagnoTreeWidget::cb_expandNodes()
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    for (QTreeWidgetItem *group : {m_missing, m_virtual, m_present, m_new}) {
        group->setHidden(false);
        group->setExpanded(true);
    }
}

void MyFlasherDiagnoTreeWidget::cb_setScannedCardInfos(QList<MyReplacedCardInfo> cardInfo)
{
    for (const MyReplacedCardInfo &info : qAsConst(cardInfo))
        cb_setScannedCardInfo(info);
}

void MyFlasherDiagnoTreeWidget::cb_addModules(QList<QBaseModule *> modules)
{
    for (QBaseModule *module : qAsConst(modules))
        cb_setModuleInfo(module);
}

void MyFlasherDiagnoTreeWidget::cb_setScannedCardInfo(MyReplacedCardInfo cardInfo)
{
    const quint32 serial = cardInfo.getCard();
    if ((serial >> 24) == 0)
        return;
    auto *item = new QTreeWidgetItem;
    item->setData(0, kDataRole, QVariant::fromValue(new QNodeData(0, 0)));
    item->setText(0, QStringLiteral("%1 [%2]")
                         .arg(QBaseModuleDefs::getReferenceNameFromSerial(serial, cardInfo.getVersion()))
                         .arg(serial & 0xFFFFFF));
    item->setIcon(0, getIconFromSerial(serial, cardInfo.getVersion()));
    m_new->addChild(item);
}

void MyFlasherDiagnoTreeWidget::cb_setModuleInfo(QBaseModule *myMod)
{
    if (!myMod)
        return;
    auto *node = new QTreeWidgetItem;
    // a QIcon made from a path reads the picture to learn its format: the
    // few dozen module icons are made once, not once a module
    node->setIcon(0, MyTreeWidget::iconOfPath(myMod->getNodeIcon()));
    node->setText(0, myMod->getModuleDescription(false, false));
    node->setData(0, kDataRole, QVariant::fromValue(new QNodeData(myMod)));
    if (myMod->isVirtualModule()) {
        m_virtual->addChild(node);
        node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
    } else if (myMod->isAway()) {
        m_missing->addChild(node);
        node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
    } else {
        m_present->addChild(node);
    }

    const int code = int(myMod->getModuleType());
    if (code == QBaseModuleDefs::TypeOjyw01) {
        const QString newer = QBaseModuleDefs::getReferenceName(QBaseModuleDefs::TypeOjyw02, QVersionNumber());
        QTreeWidgetItem *type = addLine(node, tr("Type : %1 -> %2").arg(myMod->getReferenceName(), newer));
        type->setToolTip(0, tr("Module must be converted to %1 ! Please perform update.").arg(newer));
        type->setForeground(0, QBrush(Qt::red));
    } else {
        addLine(node, tr("Type : %1").arg(myMod->getReferenceName()));
    }
    addLine(node, getVersionText(myMod))->setData(0, kDataRole, int(MyFlasherEnums::Version));
    if (auto *ip = dynamic_cast<MyBaseIpModule *>(myMod)) {
        const QNetworkAddressEntry &entry = ip->getAddressEntry();
        addLine(node, tr("IP : %1").arg(entry.ip().toString()));
        if (!entry.netmask().isNull())
            addLine(node, tr("Netmask : %1").arg(entry.netmask().toString()));
        if (ip->isCloudSupported())
            addCloudLines(node, ip);
        QTreeWidgetItem *status = addLine(node, tr("Last status : %1").arg(ip->getUpdateStatus()));
        status->setData(0, kDataRole, int(MyFlasherEnums::Status));
        status->setHidden(ip->getUpdateStatus().isEmpty());
    }
    node->setExpanded(!(myMod->isAway() && code != QBaseModuleDefs::TypeOhuv01));
}

void MyFlasherDiagnoTreeWidget::addCloudLines(QTreeWidgetItem *node, MyBaseIpModule *ip)
{
    const QString pattern = QStringLiteral("Cloud : %1");
    const MyCloudStatus &cloud = ip->getCloudStatus();
    const quint8 allowed = cloud.getAllowed();
    if (allowed == 255) {
        addLine(node, pattern.arg(tr("not configured")))->setForeground(0, QBrush(Qt::red));
        return;
    }
    if (allowed == 0) {
        addLine(node, pattern.arg(tr("disabled")));
        return;
    }
    addLine(node, pattern.arg(tr("allowed")));
    if (allowed != 1)
        return;
    if (cloud.isRegistered())
        addLine(node, pattern.arg(tr("registered")));
    else
        addLine(node, pattern.arg(tr("not registered")))->setForeground(0, QBrush(Qt::red));
    addLine(node, pattern.arg(cloud.isConnected() ? tr("connected") : tr("not connected")));
    int code = 0;
    QByteArray error = cloud.getError(code);
    const int zero = error.indexOf('\0');
    if (zero >= 0)
        error.truncate(zero);
    if (!error.isEmpty())
        addLine(node, QStringLiteral("Cloud : %1 (%2)").arg(QString::fromLatin1(error)).arg(code))
            ->setForeground(0, QBrush(Qt::red));
}

QString MyFlasherDiagnoTreeWidget::getVersionText(QBaseModule *module)
{
    const int code = int(module->getModuleType());
    if (hasIpSide(code))
        return tr("Version : %1 (bus %2)").arg(module->getDefaultVersion().toString(), module->getVersionInString());
    if (isOsVersionType(code))
        return tr("Version : %1").arg(module->getDefaultVersion().toString());
    return tr("Version : %1").arg(module->getVersionInString());
}

void MyFlasherDiagnoTreeWidget::cb_updateStatusDisplay(MyBaseIpModule *ipModule, QString str)
{
    if (!ipModule)
        return;
    const quint32 ipSerial = ipModule->getSerial();
    const int ipType = int(ipSerial >> 24);
    const bool converting = str.contains(QLatin1String("Converting OJYW01 to OJYW02"), Qt::CaseInsensitive);
    for (int i = 0; i < m_present->childCount(); ++i) {
        QTreeWidgetItem *node = m_present->child(i);
        QNodeData *data = nodeDataOf(node);
        if (!data)
            continue;
        const quint32 serial = data->getModuleSerial();
        if (converting && (serial >> 24) == QBaseModuleDefs::TypeOjyw01
            && (ipType == QBaseModuleDefs::TypeOjyw01 || ipType == QBaseModuleDefs::TypeOjyw02)
            && (serial & 0xFFFFFF) == (ipSerial & 0xFFFFFF)) {
            data->setModuleSerial((serial & 0xFFFFFF) | (quint32(QBaseModuleDefs::TypeOjyw02) << 24));
        } else if (serial != ipSerial) {
            continue;
        }
        const QString versionLabel = tr("Version :");
        const QString statusLabel = tr("Last status : ");
        for (int l = 0; l < node->childCount(); ++l) {
            QTreeWidgetItem *line = node->child(l);
            if (line->text(0).contains(versionLabel)) {
                line->setText(0, getVersionText(ipModule));
            } else if (line->text(0).contains(statusLabel)) {
                line->setHidden(false);
                line->setForeground(0, QBrush(QColor(QStringLiteral("blue"))));
                line->setText(0, statusLabel + str);
            }
        }
    }
}

QString MyFlasherDiagnoTreeWidget::iconPathFromSerial(quint32 serial, const QVersionNumber &version)
{
    const int code = int(serial >> 24);
    QBaseModuleDefs::ModuleType type;
    if (!QBaseModuleDefs::validateModuleType(quint8(code), type))
        return QString();
    if (code >= 2 && code <= 5)
        return pushButtonIcon(code, QBaseModuleDefs::getPushButtonFamily(version));
    if (code == 38)
        return version.segmentCount() > 0 && (version.majorVersion() & 1) ? QStringLiteral(":/Icons/HoVizTemp")
                                                                           : QStringLiteral(":/Icons/HoVizIcoOff");
    for (const TypeIcon &row : kTypeIcons) {
        if (row.code == code)
            return QString::fromLatin1(row.path);
    }
    return QString();
}

QIcon MyFlasherDiagnoTreeWidget::getIconFromSerial(quint32 serial, const QVersionNumber &version)
{
    initFlasherResources();
    const QString path = iconPathFromSerial(serial, version);
    return path.isEmpty() ? QIcon() : MyTreeWidget::iconOfPath(path);
}
