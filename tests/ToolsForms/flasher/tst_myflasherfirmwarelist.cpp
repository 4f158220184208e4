// The firmware list against a firmware directory in a temporary home: which
// group each module gets, what its version line says, and what the update
// engine is told to update.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include "ModuleObj/mybaseipmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "globalclass/qnodedata.h"
#include "myflasherdiagnotreemodel.h"
#include "myflasherfirmwarelist.h"
#include "myflasherftpupdater.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"
#include "qinisettings.h"
#include "testprogramdata.h"
#include "silentdialogs.h"

namespace {

// An engine that says it is connected, for the master's rule.
class LinkedEngine : public MyTreatComPc {
public:
    using MyTreatComPc::MyTreatComPc;
    // The flag stands in for a real connection. It starts false, and init() sets it true, so the
    // tests here run as if linked unless one clears it.
    bool linked = false;
    bool isConnected() const override { return linked; }
};

// Puts a small file into the firmware directory under the given name; the tests vary only the
// name. A failed QVERIFY in a helper returns from the helper alone: the test is marked failed but
// its remaining lines still run.
void touch(const QString &name)
{
    QFile file(QIniSettings::getFirmwarePath() + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // These five bytes are what copyToSdCard() later looks for in the copies. The file is closed,
    // and so flushed, when the QFile goes out of scope on return.
    file.write("image");
}

} // namespace

class TestMyFlasherFirmwareList : public QObject {
    Q_OBJECT
    QScopedPointer<QTemporaryDir> home;
    // The members from here to the engine stand in order of dependence: the engine is built from
    // the settings and the manager, so it is declared last and would be destroyed first. Keep a
    // new member after whatever it points to.
    QScopedPointer<TestProgramData> programData;
    QScopedPointer<QIniSettings> settings;
    QScopedPointer<MyOifManager> oif;
    QScopedPointer<LinkedEngine> engine;

    // Creates a module in the manager and hands back the last entry of its list, which relies on
    // new modules being appended. A refused creation gives nullptr, so a caller that varies the
    // type should check the result.
    QBaseModule *add(QBaseModuleDefs::ModuleType type, quint32 number, const QVersionNumber &version)
    {
        return oif->CreateModuleItem(type, number, version, 0) ? oif->getModuleList().last() : nullptr;
    }

    // What one refresh showed for one module, copied into plain values, because the list and its
    // items are gone once refresh() returns.
    struct Listed {
        QString group;
        QString version;
        QStringList lines;
        bool offered;
    };
    // Builds a model, an updater and a list from the manager's present modules, refreshes once and
    // reads back the module's entry. Each call starts from new objects, so nothing carries over
    // from an earlier refresh; change the module before calling, not after.
    Listed refresh(QBaseModule *module)
    {
        MyFlasherDiagnoTreeModel model(true, false, oif->getModuleHash(), oif->getModuleList());
        MyFlasherFtpUpdater updater(nullptr, nullptr, engine.data());
        MyFlasherFirmwareList list(nullptr, engine.data(), &updater, &model);
        QList<QBaseModule *> offered;
        // The connection has to stand before the refresh, since the offers are signalled while the
        // list is being rebuilt.
        connect(&list, &MyFlasherFirmwareList::addToUpdateList, this, [&](QBaseModule *m) { offered << m; });
        list.cb_refreshFirmwareList();
        Listed out;
        QTreeWidgetItem *item = list.itemOf(module);
        // A module without an item leaves the texts empty, so a comparison with a group name fails
        // instead of a null item being dereferenced below.
        if (!item)
            return out;
        out.group = item->parent()->text(0);
        out.version = list.versionLineText(module);
        // Child 0 is left out, as the version text is fetched separately through
        // versionLineText(). The lines that follow keep their order, and ipModules() relies on
        // that when it looks at the first one.
        for (int i = 1; i < item->childCount(); ++i)
            out.lines << item->child(i)->text(0);
        out.offered = offered.contains(module);
        return out;
    }

private slots:
    void init()
    {
        home.reset(new QTemporaryDir);
        // The environment has to point into the temporary directory before QIniSettings and the
        // program data are created, or paths worked out from it could lead to the real home of
        // whoever runs the tests.
        qputenv("HOME", home->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home->path() + "/.config").toLocal8Bit());
        qputenv("XDG_DOCUMENTS_DIR", (home->path() + "/Documents").toLocal8Bit());
        programData.reset(new TestProgramData(home->path() + QStringLiteral("/program")));
        settings.reset(new QIniSettings);
        oif.reset(new MyOifManager);
        engine.reset(new LinkedEngine(settings.data(), oif.data()));
        // Without this the engine would report itself offline, and the master rows that expect an
        // offer depend on the connection.
        engine->linked = true;
    }
    void cleanup()
    {
        // Users go before what they use: the engine before the manager and the settings it was
        // given, and the temporary directory last, when nothing needs its files any more.
        engine.reset();
        oif.reset();
        settings.reset();
        programData.reset();
        home.reset();
    }

    // Each row gives a module type and version and the files present, then the expected group,
    // version line and offer. A line with "to" names the version on offer: 1.0.0 with a 2.1.0 file
    // reads "Version : 1.0.0 to 2.1.0".
    void ipModules_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVersionNumber>("version");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("versionLine");
        QTest::addColumn<bool>("offered");
        const QStringList okvo{"OKVO02-2.0.0.bin", "OKVO02-2.0.0.bin.md5"};
        // The three rows of type 50 share the same 2.0.0 files. Version 1.24.0 and version 3.0.0
        // both end up unreachable, and only 0.0.0, a screen whose version is not known, is offered
        // the update.
        QTest::newRow("screen too old") << 50 << QVersionNumber(1, 24, 0) << okvo << "Unreachable"
                                        << "Version : 1.24.0" << false;
        QTest::newRow("screen without version") << 50 << QVersionNumber(0, 0, 0) << okvo << "Update required"
                                                << "Version : 0.0.0 to 2.0.0" << true;
        QTest::newRow("screen newer") << 50 << QVersionNumber(3, 0, 0) << okvo << "Unreachable"
                                      << "Version : 3.0.0" << false;
        // The counterpart of the row above for a master: 3.0.0 against a 2.0.0 file counts as up
        // to date here, not as unreachable, and the line names no target version.
        QTest::newRow("master newer") << 82 << QVersionNumber(3, 0, 0) << QStringList{"OHUV02-2.0.0.bin"}
                                      << "Up to date" << "Version : 3.0.0" << false;
        // Newer than the newest file: the older O.S. is offered, the installer decides.
        QTest::newRow("screen of the new line newer") << 85 << QVersionNumber(3, 0, 0)
                                                      << QStringList{"OKVO05-2.0.0.bin"} << "Update required"
                                                      << "Version : 3.0.0 to 2.0.0" << true;
        QTest::newRow("fourth segment ignored") << 82 << QVersionNumber({1, 2, 3, 9})
                                                << QStringList{"OHUV02-1.2.3.bin"} << "Up to date"
                                                << "Version : 1.2.3.9" << false;
        // The newest file is the greatest version, not the greatest name.
        QTest::newRow("newest by version") << 82 << QVersionNumber(1, 9, 0)
                                           << QStringList{"OHUV02-1.9.0.bin", "OHUV02-1.10.0.bin"}
                                           << "Update required" << "Version : 1.9.0 to 1.10.0" << true;
        // With nothing to compare against, the module counts as up to date and is not offered.
        QTest::newRow("no file") << 82 << QVersionNumber(1, 0, 0) << QStringList() << "Up to date"
                                 << "Version : 1.0.0" << false;
        QTest::newRow("network module takes the newer model's files")
            << 72 << QVersionNumber(1, 0, 0) << QStringList{"OJYW02-2.1.0.bin"} << "Update required"
            << "Version : 1.0.0 to 2.1.0" << true;
    }
    void ipModules()
    {
        QFETCH(int, type);
        QFETCH(QVersionNumber, version);
        QFETCH(QStringList, files);
        QFETCH(QString, group);
        QFETCH(QString, versionLine);
        QFETCH(bool, offered);
        for (const QString &file : files)
            touch(file);
        // For type 50 the row's version is the sub version, set just below, and the main version
        // is fixed at 3. The other types take the row's version directly. Mixing the two up would
        // test the wrong number for the screens.
        QBaseModule *module = add(QBaseModuleDefs::ModuleType(type), 5, type == 50 ? QVersionNumber(3) : version);
        QVERIFY(module);
        if (type == 50)
            module->setSubVersion(version);
        // A precondition of the table: a row whose module cannot be updated over FTP would not
        // exercise the rules meant here.
        QVERIFY(module->isFtpUpdatable());
        const Listed listed = refresh(module);
        QCOMPARE(listed.group, group);
        QCOMPARE(listed.version, versionLine);
        QCOMPARE(listed.offered, offered);
        // An unreachable module must also say why: the first line after the version has to start
        // with "Module ". The joined lines are printed on failure to show what stood there
        // instead.
        if (group == QLatin1String("Unreachable"))
            QVERIFY2(listed.lines.size() >= 1 && listed.lines.first().startsWith(QLatin1String("Module ")),
                     qPrintable(listed.lines.join('|')));
    }

    void awayModuleIsUnreachable()
    {
        touch("OHUV02-2.0.0.bin");
        QBaseModule *module = add(QBaseModuleDefs::TypeOhuv02, 5, {1, 0, 0});
        // Version 1.0.0 against a 2.0.0 file would otherwise call for an update. Being away
        // overrides that comparison: the group changes, "Away" replaces the version text and no
        // offer is signalled.
        module->setAway(true);
        const Listed listed = refresh(module);
        QCOMPARE(listed.group, QStringLiteral("Unreachable"));
        QCOMPARE(listed.version, QStringLiteral("Away"));
        QVERIFY(!listed.offered);
    }

    // The copy of a touch screen's O.S. files: nothing without a directory,
    // both files replaced in one.
    void copyToSdCard()
    {
        touch("OKVO02-2.0.0.bin");
        touch("OKVO02-2.0.0.bin.md5");
        QBaseModule *screen = add(QBaseModuleDefs::TypeOkvo02, 5, QVersionNumber(3));
        // Sub version 0.0.0 is the case the table above expects to be offered, so the screen has
        // an entry and a file to copy.
        screen->setSubVersion(QVersionNumber(0, 0, 0));
        MyFlasherDiagnoTreeModel model(true, false, oif->getModuleHash(), oif->getModuleList());
        MyFlasherFtpUpdater updater(nullptr, nullptr, engine.data());
        MyFlasherFirmwareList list(nullptr, engine.data(), &updater, &model);
        // Answers the directory question with a preset path. An empty path is what a cancelled
        // dialog returns, so the same object plays both the cancelled and the accepted choice.
        struct Chosen : SilentDialogs {
            QString dir;
            QString getExistingDirectory(QWidget *, const QString &, const QString &) override { return dir; }
        } dialogs;
        list.setDialogs(&dialogs);
        list.cb_refreshFirmwareList();
        QAction action;
        // The action carries the same data as the module's item, and the slot is reached by
        // triggering it, as from the context menu, rather than by a direct call.
        action.setData(list.itemOf(screen)->data(0, MyFlasherFirmwareList::kDataRole));
        connect(&action, &QAction::triggered, &list, &MyFlasherFirmwareList::cb_copyOsToSdCard);

        action.trigger();
        QVERIFY(dialogs.shown.isEmpty());
        // With an empty directory, joining it with "/" and a name would give "/OKVO02.tar.bz2".
        // The root is searched for exactly that, as a cancelled choice must write nothing
        // anywhere.
        QVERIFY(QDir(QStringLiteral("/")).entryList({"*.tar.bz2*"}).isEmpty());

        QTemporaryDir card;
        dialogs.dir = card.path();
        // Both target names already exist with other content, because QFile::copy() refuses to
        // overwrite: a copy that does not remove the old file first would leave "old" behind.
        for (const QString &name : {QStringLiteral("OKVO02.tar.bz2"), QStringLiteral("OKVO02.tar.bz2.md5")}) {
            QFile old(card.filePath(name));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        action.trigger();
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.shown.join('|')));
        QStringList copied = QDir(card.path()).entryList(QDir::Files);
        // The card started with two files, so a count of two shows that the copies took over those
        // names. A copy under the source name, such as OKVO02-2.0.0.bin, would make it three.
        QCOMPARE(copied.size(), 2);
        for (const QString &name : copied) {
            QFile file(card.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("image"));
        }
    }

    // With no modules at all the refresh must still report once, and report true. Both groups are
    // hidden and the line for an empty list takes their place.
    void emptyListIsUpToDate()
    {
        MyFlasherDiagnoTreeModel model(false, false, oif->getModuleHash(), oif->getModuleList());
        MyFlasherFtpUpdater updater(nullptr, nullptr, engine.data());
        MyFlasherFirmwareList list(nullptr, engine.data(), &updater, &model);
        QSignalSpy refreshed(&list, &MyFlasherFirmwareList::firmwareListRefreshed);
        list.cb_refreshFirmwareList();
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(refreshed.first().first().toBool(), true);
        QVERIFY(list.updateRequiredGroup()->isHidden());
        QVERIFY(list.upToDateGroup()->isHidden());
        QVERIFY(!list.emptyLine()->isHidden());
    }

    // Status and version texts reach the module's lines in their colour.
    void linesFollowTheUpdater()
    {
        touch("OHUV02-2.0.0.bin");
        auto *master = dynamic_cast<MyBaseIpModule *>(add(QBaseModuleDefs::TypeOhuv02, 5, {1, 0, 0}));
        MyFlasherDiagnoTreeModel model(true, false, oif->getModuleHash(), oif->getModuleList());
        MyFlasherFtpUpdater updater(nullptr, nullptr, engine.data());
        MyFlasherFirmwareList list(nullptr, engine.data(), &updater, &model);
        list.cb_refreshFirmwareList();
        QTreeWidgetItem *item = list.itemOf(master);
        // The status line is the last child of a module's item and stays hidden until the first
        // status text arrives. A line added after it would break this lookup.
        QTreeWidgetItem *status = item->child(item->childCount() - 1);
        QVERIFY(status->isHidden());
        // The updater's texts name the module by serial number, so the list has to find the item
        // for it. The colour ends up in the item's foreground here, while the version text below
        // carries it as a font tag.
        list.cb_MyFlasherFtpUpdater_updateModuleStatus(master->getSerial(), QStringLiteral("Installing"),
                                                       QStringLiteral("blue"));
        QVERIFY(!status->isHidden());
        QCOMPARE(status->text(0), QStringLiteral("Installing"));
        QCOMPARE(status->foreground(0).color(), QColor(QStringLiteral("blue")));
        list.cb_MyFlasherFtpUpdater_updateModuleVersion(master->getSerial(), QStringLiteral("Version : 2.0.0"),
                                                        QStringLiteral("green"));
        QCOMPARE(list.versionLineText(master), QStringLiteral("<font color=\"green\">Version : 2.0.0</font>"));
    }
    // Only modules listed for update get a menu; the touch screens add the
    // installation upload and the SD-card copy.
    void contextMenus_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("touch screen") << 50 << "OKVO02-2.0.0.bin"
                                      << QStringList{"Update this module", "Send Application to module",
                                                     "Copy OS files to SD card"};
        QTest::newRow("master") << 82 << "OHUV02-2.0.0.bin" << QStringList{"Update this module"};
        QTest::newRow("up to date") << 82 << QString() << QStringList();
    }
    void contextMenus()
    {
        // An empty file name means no file is created, which leaves the module up to date and
        // without a menu.
        QFETCH(int, type);
        QFETCH(QString, file);
        QFETCH(QStringList, entries);
        if (!file.isEmpty())
            touch(file);
        QBaseModule *module = add(QBaseModuleDefs::ModuleType(type), 7, {1, 30, 0});
        MyFlasherDiagnoTreeModel model(true, false, oif->getModuleHash(), oif->getModuleList());
        MyFlasherFtpUpdater updater(nullptr, nullptr, engine.data());
        MyFlasherFirmwareList list(nullptr, engine.data(), &updater, &model);
        // The menu depends on what the updater has been told to update. This connection carries
        // the offers there and must exist before the refresh that sends them.
        connect(&list, &MyFlasherFirmwareList::addToUpdateList, &updater, &MyFlasherFtpUpdater::cb_addToUpdateList);
        list.resize(400, 400);
        // The positions come from visualItemRect(), which gives a usable rectangle only for items
        // that are laid out and visible, hence the size and the show().
        list.show();
        list.cb_refreshFirmwareList();
        QTreeWidgetItem *item = list.itemOf(module);
        QVERIFY(item);
        QMenu menu;
        // The menu is filled but not executed, so the test can read its entries without blocking.
        // The return value says whether there is anything to show.
        const bool offered = list.buildContextMenu(menu, list.visualItemRect(item).center());
        QStringList texts;
        for (QAction *action : menu.actions())
            texts << action->text();
        QCOMPARE(texts, entries);
        QCOMPARE(offered, !entries.isEmpty());
        // A group heading is an item too, but it stands for no module, so a click on it must yield
        // no menu.
        QMenu onGroup;
        QVERIFY(!list.buildContextMenu(onGroup, list.visualItemRect(item->parent()).center()));
    }

    // While a master installs its new system its version line says so and
    // it is not offered again; back up after its restart, it is.
    void installingModuleShowsItsUpdate()
    {
        touch("OHUV02-2.0.0.bin");
        auto *master = dynamic_cast<MyBaseIpModule *>(add(QBaseModuleDefs::TypeOhuv02, 5, {1, 0, 0}));
        MyFlasherDiagnoTreeModel model(true, false, oif->getModuleHash(), oif->getModuleList());
        MyFlasherFtpUpdater updater(nullptr, nullptr, engine.data());
        MyFlasherFirmwareList list(nullptr, engine.data(), &updater, &model);
        connect(&updater, &MyFlasherFtpUpdater::refreshFirmwareList, &list, &MyFlasherFirmwareList::cb_refreshFirmwareList);
        QList<QBaseModule *> offered;
        connect(&list, &MyFlasherFirmwareList::addToUpdateList, this, [&](QBaseModule *m) { offered << m; });
        // These statuses put the master into its installing state before the list is refreshed for
        // the first time.
        master->setUpdateStatus(QStringLiteral("Archive uncompress started"));
        master->setUpdateStatus(QStringLiteral("Writing rootfs"));
        list.cb_refreshFirmwareList();
        QCOMPARE(list.itemOf(master)->parent(), list.updateRequiredGroup());
        // The version named here is the module's own 1.0.0, not the 2.0.0 of the file. The module
        // stays in the group of required updates, but the offer is held back so that a running
        // installation is not started again.
        QVERIFY2(list.versionLineText(master).startsWith(QLatin1String("Updating to 1.0.0")),
                 qPrintable(list.versionLineText(master)));
        QVERIFY(offered.isEmpty());
        // The test calls no refresh after this status: the new line and the offer must follow from
        // the status change alone, through the updater's signal connected above. Exactly one offer
        // is expected, as the earlier refresh made none.
        master->setUpdateStatus(QStringLiteral("Master is running"));
        QVERIFY2(list.versionLineText(master).startsWith(QLatin1String("Version : 1.0.0 to 2.0.0")),
                 qPrintable(list.versionLineText(master)));
        QCOMPARE(offered, QList<QBaseModule *>{master});
    }
};

QTEST_MAIN(TestMyFlasherFirmwareList)
#include "tst_myflasherfirmwarelist.moc"
