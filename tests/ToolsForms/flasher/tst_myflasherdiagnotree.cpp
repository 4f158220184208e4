// The diagnostic tree: groups, module lines, live status texts, the
// modules it stands in for the light-bus devices, and the icons of
// scanned modules.
#include <QStyledItemDelegate>
#include <QtTest>

#include "IoObj/myxwio.h"
#include "ModuleObj/mybaseipmodule.h"
#include "ModuleObj/myjoqew01module.h"
#include "ModuleObj/qbasemodule.h"
#include "globalclass/qnodedata.h"
#include "mycachedsizedelegate.h"
#include "myflasherdiagnotreemodel.h"
#include "myflasherdiagnotreewidget.h"
#include "myoifmanager.h"
#include "myvirtualoxwiomodule.h"
#include "oiftestaccess.h"
#include "status/mycloudstatus.h"

namespace {

// Pairs a serial with a version as scan input. The serial's top byte matters to the callers:
// scannedCards gives two cards the same low part, 0x10, and only the one with a type byte of 4
// gets a node.
MyReplacedCardInfo card(quint32 serial, const QVersionNumber &version)
{
    MyReplacedCardInfo info;
    info.setCard(serial);
    info.setVersion(version);
    return info;
}

// Takes the texts of the direct children only, in tree order and from column 0. Hidden lines are
// included, since nothing here looks at isHidden.
QStringList linesOf(QTreeWidgetItem *node)
{
    QStringList out;
    for (int i = 0; i < node->childCount(); ++i)
        out << node->child(i)->text(0);
    return out;
}

// Matches on the serial held in the node's data rather than on its text, so a changed label does
// not matter. Children without data are passed over, and nullptr means the module is not in this
// group, which is how the tests tell one group from another.
QTreeWidgetItem *nodeOf(QTreeWidgetItem *group, const QBaseModule *module)
{
    for (int i = 0; i < group->childCount(); ++i) {
        const auto *data = group->child(i)->data(0, MyFlasherDiagnoTreeWidget::kDataRole).value<QNodeData *>();
        if (data && data->getModuleSerial() == module->getSerial())
            return group->child(i);
    }
    return nullptr;
}

// Gives the first direct child whose text contains the part, or nullptr. It finds hidden lines
// too, and the status tests need that: they fetch the status line while it is still hidden and
// then watch it.
QTreeWidgetItem *lineWith(QTreeWidgetItem *node, const QString &part)
{
    for (int i = 0; i < node->childCount(); ++i)
        if (node->child(i)->text(0).contains(part))
            return node->child(i);
    return nullptr;
}

} // namespace

// Each test fills a manager with modules, builds a model from it, then a tree on that model. The
// model is declared before the tree, so that the tree is destroyed first, and both are locals,
// gone before cleanup drops the manager whose modules they refer to.
class TestMyFlasherDiagnoTree : public QObject {
    Q_OBJECT
    QScopedPointer<MyOifManager> oif;

    // Relies on the manager putting a new module at the end of its list, so last() is the one just
    // created. Gives nullptr when the manager refuses to create it, which callers must check
    // before using the result.
    QBaseModule *add(QBaseModuleDefs::ModuleType type, quint32 number, const QVersionNumber &version)
    {
        return oif->CreateModuleItem(type, number, version, 0) ? oif->getModuleList().last() : nullptr;
    }
    // The caller owns the model, hence the scoped pointers in the tests. It is built from the
    // manager's hash and list as they are at the call, so modules, their flags and their statuses
    // are prepared first.
    MyFlasherDiagnoTreeModel *modelOf() const
    {
        return new MyFlasherDiagnoTreeModel(true, false, oif->getModuleHash(), oif->getModuleList());
    }

private slots:
    // A new manager for every test and every data row, so the same module numbers can be used
    // again without clashing.
    void init() { oif.reset(new MyOifManager); }
    void cleanup() { oif.reset(); }

    void emptyInstallationHidesEveryGroup()
    {
        QScopedPointer<MyFlasherDiagnoTreeModel> model(modelOf());
        MyFlasherDiagnoTreeWidget tree(nullptr, model.data());
        for (QTreeWidgetItem *group : {tree.missingGroup(), tree.virtualGroup(), tree.newGroup(), tree.presentGroup()})
            QVERIFY(group->isHidden());
        // An empty batch of new modules must be accepted and must add no line to the group of
        // present modules.
        tree.cb_addNewModules({});
        QCOMPARE(tree.presentGroup()->childCount(), 0);
    }

    // The two away modules differ in number and version only: version 7 goes to the missing group,
    // version 250 to the virtual one. Being away is therefore not enough to count as missing.
    void modulesGoToTheirGroups()
    {
        QBaseModule *present = add(QBaseModuleDefs::TypeB4, 1, QVersionNumber(7));
        QBaseModule *away = add(QBaseModuleDefs::TypeB4, 2, QVersionNumber(7));
        QBaseModule *virt = add(QBaseModuleDefs::TypeB4, 3, QVersionNumber(250));
        QBaseModule *network = add(QBaseModuleDefs::TypeOjyw01, 4, QVersionNumber(1, 0));
        // Set before the model and the tree exist, because the groups are read straight after
        // construction, with no refresh in between.
        away->setAway(true);
        virt->setAway(true);
        QScopedPointer<MyFlasherDiagnoTreeModel> model(modelOf());
        MyFlasherDiagnoTreeWidget tree(nullptr, model.data());
        QVERIFY(nodeOf(tree.presentGroup(), present));
        QTreeWidgetItem *awayNode = nodeOf(tree.missingGroup(), away);
        QVERIFY(awayNode);
        // A missing module stays folded and shows no expand arrow, although its node still has
        // child lines, as statusOfAMissingModuleChangesNothing shows.
        QVERIFY(!awayNode->isExpanded());
        QCOMPARE(awayNode->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
        QVERIFY(nodeOf(tree.virtualGroup(), virt));
        QVERIFY(tree.newGroup()->isHidden());
        QTreeWidgetItem *networkNode = nodeOf(tree.presentGroup(), network);
        QVERIFY(networkNode);
        // The type line must be the first child. For an OJYW01 it announces the conversion in red,
        // even though the module is present and no update has begun.
        QTreeWidgetItem *type = networkNode->child(0);
        QCOMPARE(type->text(0), QStringLiteral("Type : OJYW01 -> OJYW02"));
        QCOMPARE(type->toolTip(0), QStringLiteral("Module must be converted to OJYW02 ! Please perform update."));
        QCOMPARE(type->foreground(0).color(), QColor(Qt::red));
    }

    // Registration and connection lines are expected for the value 1 only: 2 with registered set
    // still gives the single line "allowed", while 255 and 0 each have a text of their own.
    void cloudLines_data()
    {
        QTest::addColumn<int>("allowed");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QByteArray>("error");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("not configured") << 255 << false << QByteArray() << QStringList{"Cloud : not configured"};
        QTest::newRow("disabled") << 0 << false << QByteArray() << QStringList{"Cloud : disabled"};
        QTest::newRow("allowed other") << 2 << true << QByteArray() << QStringList{"Cloud : allowed"};
        QTest::newRow("allowed") << 1 << false << QByteArray()
                                 << QStringList{"Cloud : allowed", "Cloud : not registered", "Cloud : not connected"};
        // The array holds ten bytes, "refused", a zero byte and "xx", and the shown text must stop
        // at the zero. The 7 in brackets is the error code that cloudLines passes to setError, not
        // the length of the text.
        QTest::newRow("with error") << 1 << true << QByteArray("refused\0xx", 10)
                                    << QStringList{"Cloud : allowed", "Cloud : registered", "Cloud : not connected",
                                                   "Cloud : refused (7)"};
    }
    void cloudLines()
    {
        QFETCH(int, allowed);
        QFETCH(bool, registered);
        QFETCH(QByteArray, error);
        QFETCH(QStringList, lines);
        auto *master = dynamic_cast<MyBaseIpModule *>(add(QBaseModuleDefs::TypeOhuv02, 9, {14, 0, 1}));
        QVERIFY(master);
        // A type without cloud support would have no such lines to compare, so the row is reported
        // as skipped instead of failed.
        if (!master->isCloudSupported())
            QSKIP("this master type has no cloud");
        // The connected flag is left at its default, which is why the rows that list a connection
        // expect "not connected". The code 7 is set for every row, so the rows with an empty text
        // also check that a code alone adds no error line.
        MyCloudStatus cloud;
        cloud.setAllowed(quint8(allowed));
        cloud.setRegistered(registered);
        cloud.setError(7, error);
        // Given before the tree is built: the test reads the lines made at construction, not a
        // later refresh.
        master->setCloudStatus(cloud);
        QScopedPointer<MyFlasherDiagnoTreeModel> model(modelOf());
        MyFlasherDiagnoTreeWidget tree(nullptr, model.data());
        QStringList cloudLines;
        // Keeps only the cloud lines, so the module's other lines may change freely. Their order
        // still counts, as whole lists are compared.
        for (const QString &line : linesOf(nodeOf(tree.presentGroup(), master)))
            if (line.startsWith(QLatin1String("Cloud")))
                cloudLines << line;
        QCOMPARE(cloudLines, lines);
    }

    // A status shows in blue on the module's line; a converting OJYW01
    // takes its new serial and keeps getting its statuses.
    void statusTextsFollowTheModule()
    {
        auto *network = dynamic_cast<MyBaseIpModule *>(add(QBaseModuleDefs::TypeOjyw01, 5, QVersionNumber(1, 0)));
        QVERIFY(network);
        QScopedPointer<MyFlasherDiagnoTreeModel> model(modelOf());
        MyFlasherDiagnoTreeWidget tree(nullptr, model.data());
        // The test makes this connection itself, so that a status announced by the model reaches
        // the tree's slot. The later call to the slot goes round the model.
        connect(model.data(), &MyFlasherDiagnoTreeModel::updateStatusDisplay, &tree,
                &MyFlasherDiagnoTreeWidget::cb_updateStatusDisplay);
        QTreeWidgetItem *node = nodeOf(tree.presentGroup(), network);
        QTreeWidgetItem *status = lineWith(node, QStringLiteral("Last status : "));
        // The status line exists from the start but stays hidden until there is a status. The same
        // item is then reused, so this pointer serves for the rest of the test.
        QVERIFY(status && status->isHidden());
        network->setUpdateStatus(QStringLiteral("installing"));
        QVERIFY(!status->isHidden());
        QCOMPARE(status->text(0), QStringLiteral("Last status : installing"));
        QCOMPARE(status->foreground(0).color(), QColor(QStringLiteral("blue")));

        // The top byte of a serial is the module type and the low 24 bits are its number. The
        // expected serial keeps the number of the old module, 5, and replaces only the type byte.
        const quint32 newSerial = (quint32(QBaseModuleDefs::TypeOjyw02) << 24) | (network->getSerial() & 0xFFFFFF);
        auto *converted = dynamic_cast<MyBaseIpModule *>(add(QBaseModuleDefs::TypeOjyw02, 6, QVersionNumber(2, 0)));
        QVERIFY(converted);
        // Stand-in for the module once converted: same number, new type.
        tree.cb_updateStatusDisplay(network, QStringLiteral("converting ojyw01 to ojyw02"));
        // Read again from the node found before the conversion: the tree must change the serial
        // inside the existing node, not replace the node, or later statuses would no longer find
        // their line.
        auto *data = node->data(0, MyFlasherDiagnoTreeWidget::kDataRole).value<QNodeData *>();
        QCOMPARE(data->getModuleSerial(), newSerial);
        QCOMPARE(status->text(0), QStringLiteral("Last status : converting ojyw01 to ojyw02"));
    }

    // The slot is called directly with a module that is away. Its node has a status line in the
    // missing group, but that line must stay hidden.
    void statusOfAMissingModuleChangesNothing()
    {
        auto *network = dynamic_cast<MyBaseIpModule *>(add(QBaseModuleDefs::TypeOjyw02, 5, QVersionNumber(2, 0)));
        network->setAway(true);
        QScopedPointer<MyFlasherDiagnoTreeModel> model(modelOf());
        MyFlasherDiagnoTreeWidget tree(nullptr, model.data());
        tree.cb_updateStatusDisplay(network, QStringLiteral("installing"));
        QTreeWidgetItem *status = lineWith(nodeOf(tree.missingGroup(), network), QStringLiteral("Last status"));
        QVERIFY(status->isHidden());
    }

    void scannedCards()
    {
        QScopedPointer<MyFlasherDiagnoTreeModel> model(modelOf());
        MyFlasherDiagnoTreeWidget tree(nullptr, model.data());
        tree.cb_setScannedCardInfo(card(0x00000010, QVersionNumber(1)));
        QCOMPARE(tree.newGroup()->childCount(), 0);
        // The label ends with the number in decimal: 0x04000010 without its type byte is 0x10,
        // shown as 16.
        tree.cb_setScannedCardInfo(card(0x04000010, QVersionNumber(7)));
        QCOMPARE(tree.newGroup()->childCount(), 1);
        QVERIFY(tree.newGroup()->child(0)->text(0).endsWith(QLatin1String(" [16]")));
    }

    void iconsOfScannedTypes_data()
    {
        QTest::addColumn<quint32>("serial");
        QTest::addColumn<QVersionNumber>("version");
        QTest::addColumn<QString>("icon");
        // The push-button line comes from the major number: 4 gives line 0,
        // 11 line 4, 7 line 4, 21 line 3.
        QTest::newRow("four buttons, line 4") << 0x04000001u << QVersionNumber(11) << ":/Icons/Ofumz04IcoOff";
        QTest::newRow("four buttons, line 3") << 0x04000001u << QVersionNumber(21) << ":/Icons/Zul4IcoOff";
        QTest::newRow("four buttons, line 0") << 0x04000001u << QVersionNumber(4) << ":/Icons/B4IcoOff";
        QTest::newRow("six buttons, line 3") << 0x05000001u << QVersionNumber(21) << ":/Icons/B6IcoOff";
        // Version 1.2 has an odd major and an even minor, so this row pins the choice to the major
        // number. The row without a version expects the even icon, since an empty QVersionNumber
        // reports 0 as its major.
        QTest::newRow("type 38 odd") << 0x26000001u << QVersionNumber(1, 2) << ":/Icons/HoVizTemp";
        QTest::newRow("type 38 even") << 0x26000001u << QVersionNumber(2, 0) << ":/Icons/HoVizIcoOff";
        QTest::newRow("type 38 no version") << 0x26000001u << QVersionNumber() << ":/Icons/HoVizIcoOff";
        QTest::newRow("light-bus device") << 0x51000001u << QVersionNumber(1) << ":/Icons/Oxw01Dim000";
        // From here on no icon is expected: the path must come back empty, whether the type byte
        // is a known type (0x00, 0x44) or none at all (0x10).
        QTest::newRow("first master") << 0x00000001u << QVersionNumber(1) << QString();
        QTest::newRow("type without icon") << 0x44000001u << QVersionNumber(1) << QString();
        QTest::newRow("not a module type") << 0x10000001u << QVersionNumber(1) << QString();
    }
    // Checks both functions against one row: the path must match exactly, and the icon must be
    // null exactly when the path is empty.
    void iconsOfScannedTypes()
    {
        QFETCH(quint32, serial);
        QFETCH(QVersionNumber, version);
        QFETCH(QString, icon);
        QCOMPARE(MyFlasherDiagnoTreeWidget::iconPathFromSerial(serial, version), icon);
        QCOMPARE(MyFlasherDiagnoTreeWidget::getIconFromSerial(serial, version).isNull(), icon.isEmpty());
    }

    // The device is only an input/output of its driver, not a module of the installation. The
    // model must make a module for it, with the device's serial and its type taken from the top
    // byte: 0x51 is 81.
    void lightBusDevicesGetAStandIn()
    {
        auto *driver = dynamic_cast<MyJoqew01Module *>(add(QBaseModuleDefs::TypeOjoqew01, 7, QVersionNumber(1)));
        QVERIFY(driver);
        auto *xw = QBaseIo::make<MyXwIo>(driver, 0);
        xw->setSerial(0x51000099);
        QVERIFY(MyOifManagerTestAccess::addIo(*driver, xw));
        QScopedPointer<MyFlasherDiagnoTreeModel> model(modelOf());
        QCOMPARE(model->getVirtualModules().size(), 1);
        QBaseModule *standIn = model->getVirtualModules().first();
        QCOMPARE(standIn->getSerial(), 0x51000099u);
        QCOMPARE(int(standIn->getModuleType()), 81);
        QCOMPARE(standIn->getIoCount(), 1);
        QCOMPARE(standIn->getIo(0), static_cast<QBaseIo *>(xw));
        QCOMPARE(standIn->getIo(1), nullptr);
        QCOMPARE(standIn->getIoTypeIndex(xw), 0);
        QCOMPARE(standIn->getIoTypeIndex(nullptr), -1);
        QCOMPARE(standIn->getParent().second, static_cast<QBaseModule *>(driver));
        QVERIFY(standIn->isStm32Updatable());
        QCOMPARE(model->getModuleList().last(), standIn);
        QVERIFY(!oif->getModuleHash().contains(0x51000099));
    }

    // The scan walks the installation's order, whatever the hash says.
    void moduleListKeepsInstallationOrder()
    {
        QList<QBaseModule *> added;
        for (quint32 n : {9u, 3u, 7u, 1u, 5u})
            added << add(QBaseModuleDefs::TypeB4, n, QVersionNumber(7));
        QScopedPointer<MyFlasherDiagnoTreeModel> model(modelOf());
        QCOMPARE(model->getModuleList(), oif->getModuleList());
    }

    // The tree's delegate keeps the hint of each look of a line: every hint
    // is the one a plain delegate gives, for lines with and without an icon,
    // in another font, of another text, aligned otherwise, wrapped at two
    // widths, and again once a line's look changed after its hint was kept.
    void keptSizeHintsAreThoseOfThePlainDelegate()
    {
        QTreeWidget tree;
        // The tree is the delegate's parent and deletes it; setItemDelegate does not take
        // ownership.
        auto *sizes = new MyCachedSizeDelegate(&tree);
        tree.setItemDelegate(sizes);
        auto *group = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("OK")});
        group->setIcon(0, QIcon(QStringLiteral(":/Icons/YesVGreen")));
        // "Type : OHUV02" appears twice on purpose. The second one gets the larger bold font
        // below, so a hint kept by text alone would be wrong for one of them.
        for (const char *text : {"Type : OHUV02", "Version : 1.2.3", "Type : OHUV02", "IP : 192.168.1.10",
                                 "two\nlines", ""})
            new QTreeWidgetItem(group, QStringList{QString::fromLatin1(text)});
        group->child(1)->setIcon(0, QIcon(QStringLiteral(":/Icons/NoXRed")));
        QFont bold = tree.font();
        bold.setBold(true);
        bold.setPointSize(bold.pointSize() + 6);
        group->child(2)->setFont(0, bold);
        tree.expandAll();
        QStyledItemDelegate plain;
        // Compares the group line and each of its children under one option. A mismatch leaves
        // only this lambda: the test is marked failed, but the later calls still run.
        const auto compareAll = [&](const QStyleOptionViewItem &option) {
            const QModelIndex top = tree.model()->index(0, 0);
            QList<QModelIndex> indexes{top};
            for (int row = 0; row < tree.model()->rowCount(top); ++row)
                indexes << tree.model()->index(row, 0, top);
            for (const QModelIndex &index : indexes) {
                // the second time from what was kept
                for (int pass = 0; pass < 2; ++pass)
                    QCOMPARE(sizes->sizeHint(option, index), plain.sizeHint(option, index));
            }
        };
        QStyleOptionViewItem option;
        // initFrom fills in the state, palette and font metrics but neither the widget nor the
        // icon size, so both are set by hand. The two delegates get the same option, which makes
        // their hints comparable.
        option.initFrom(&tree);
        option.widget = &tree;
        option.decorationSize = QSize(16, 16);
        compareAll(option);
        // aligned as a tree view asks: the icon's room grows the hint
        QStyleOptionViewItem aligned = option;
        aligned.displayAlignment = Qt::AlignLeading | Qt::AlignVCenter;
        aligned.decorationAlignment = Qt::AlignCenter;
        aligned.showDecorationSelected = true;
        compareAll(aligned);
        // Copied from the first option, not from the aligned one, so only the wrapping and the
        // rectangle differ from what was already compared.
        QStyleOptionViewItem wrapped = option;
        wrapped.features |= QStyleOptionViewItem::WrapText;
        // The same lines are asked for at both widths, one after the other. A hint kept at 30 must
        // not be given back at 300, where a text may need fewer rows.
        for (int width : {30, 300}) {
            wrapped.rect = QRect(0, 0, width, 20);
            compareAll(wrapped);
        }
        // Changes a text, a font and an icon on lines whose hints were kept under this very
        // option. A hint kept by index alone would now be out of date and differ from the plain
        // delegate's.
        group->child(0)->setText(0, QStringLiteral("Type : OHUV02 -> OHUV03, a longer line"));
        group->child(3)->setFont(0, bold);
        group->child(4)->setIcon(0, QIcon(QStringLiteral(":/Icons/NoXRed")));
        compareAll(option);
    }
};

// Creates the application object before the tests run; the tree widgets, fonts and icons used
// above need it.
QTEST_MAIN(TestMyFlasherDiagnoTree)
#include "tst_myflasherdiagnotree.moc"
