#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTreeView>

#include "../ParamForm/paramformfixture.h"
#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qsoundio.h"
#include "LinkObj/qbaselink.h"
#include "globalclass/mysceneitemdata.h"
#include "globalclass/mystationclass.h"
#include "myglobaldata.h"
#include "mystationmanagementdialog.h"
#include "simamplimodule.h"
#include "badbus.h"
#include "enginehold.h"

using E = MyFrameDecEnum;

#include "referencesite.h"
#include "doorwatch.h"
#include "../Lib/myoifmanager/filereader/oiffilebytes.h"

namespace {

// An installation with an amplifier, its peer behind the master and the
// stations "Classic" 101.5 and "Jazz" 95.3, Jazz in the group "Mix".
struct StationBench {
    ParamFormFixture f;
    RecordingPrompts prompts;
    QBaseModule *module = nullptr;
    SimAmpliModule *sim = nullptr;
    int classic = 0, jazz = 0;

    bool open(bool connect = true, bool session = false)
    {
        module = f.addModule(QBaseModuleDefs::TypeOvorux01, 0x0105, QVersionNumber(1));
        if (!module)
            return false;
        MyGlobalData *g = f.oif().getGlobalData();
        classic = g->addStation(QStringLiteral("Classic"), 101.5);
        jazz = g->addStation(QStringLiteral("Jazz"), 95.3);
        g->addStationToGroup(g->addStationGroup(QStringLiteral("Mix")), jazz);
        f.oif().setModified(false);
        sim = new SimAmpliModule(module->getSerial(), 1);
        f.master().addModule(sim);
        return !connect || (session ? f.connectWss() : f.connect());
    }
    int stations() const { return f_global()->getNumberOfItem(MyGlobalData::TableStation); }
    const MyGlobalData *f_global() const { return const_cast<ParamFormFixture &>(f).oif().getGlobalData(); }
    // sub-command byte and what follows the output byte
    QStringList sound() const
    {
        QStringList list;
        for (const QByteArray &d : sim->soundFrames)
            list << d.mid(2).toHex();
        return list;
    }
};

void addStation(QDialog &d, const QString &name, double mhz)
{
    child<QLineEdit>(d, "editManualName")->setText(name);
    child<QDoubleSpinBox>(d, "sbManualFrequency")->setValue(mhz);
    child<QPushButton>(d, "btnManualAdd")->click();
}

// "&Delete" of the station list's menu on `row`, as the user chooses it.
void deleteByMenu(QDialog &d, int row)
{
    QTreeView *view = child<QTreeView>(d, "treeViewStations");
    view->doItemsLayout();
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QVERIFY(rect.isValid());
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            QAction *remove = menu->actions().value(0);
            chosen = remove && remove->text() == QStringLiteral("&Delete");
            menu->setActiveAction(remove);
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
    emit view->customContextMenuRequested(rect.center());
    QVERIFY(chosen);
}

// Opens "Station group" and cancels it.
void cancelStationGroups(QDialog &d)
{
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()); modal && modal != &d)
            modal->reject();
    });
    closer.start(20);
    child<QPushButton>(d, "btnGroupStations")->click();
}

QStringList listed(QDialog &d)
{
    QStringList names;
    QAbstractItemModel *model = child<QTreeView>(d, "treeViewStations")->model();
    for (int r = 0; r < model->rowCount(); ++r)
        names << model->index(r, 0).data().toString();
    return names;
}

// A two-byte-addressed frame from local number `local`.
MyFrameDec ovoruxLocalFrame(quint16 local, int command, const QByteArray &data)
{
    MyFrameDec frame;
    frame.buildFrame(1, 0, 0x10, 0x40, E::TXRX_ADDRESSED, E::TXRX_ADDRESSED, local, 0, command, data);
    return frame;
}

MyFrameDec ovoruxSerialFrame(quint32 serial, int command, const QByteArray &data)
{
    MyFrameDec frame;
    frame.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, E::TXRX_ADDRESSED, serial, 0, command, data);
    return frame;
}

} // namespace

class TestMyStationManagementDialog : public QObject
{
    Q_OBJECT
private slots:
    void encodeFrequency_data();
    void encodeFrequency();
    void addingChecksNameThenFrequency();
    void deletingRefusesAStationInUse_data();
    void deletingRefusesAStationInUse();
    void deletingEveryStationOfTheSite();
    void deletingANamedStationNamesItsUser_data();
    void deletingANamedStationNamesItsUser();
    void deleteKeyKeepsTheRowNumber();
    void deleteKeyAfterTheMenuTakesTheCurrentStation_data();
    void deleteKeyAfterTheMenuTakesTheCurrentStation();
    void savingStoresAndMarksModified();
    void noAmplifierClosesTheDialog();
    void playTunesAndSetsTheVolume();
    void playDuringTheStateExchangeStartsTheSound();
    void nextStationShowsTheReportedFrequency();
    void liveGroupNeedsAConnectedEngine();
    void onlyTheModulesFramesCount();
    void playWithoutAStateAnswerSaysSo_data();
    void playWithoutAStateAnswerSaysSo();
    void playUnderABadBus_data() { addBadBusRows(true); }
    void playUnderABadBus();
};

void TestMyStationManagementDialog::encodeFrequency_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("tenThousandths");
    QTest::newRow("101.7") << 101.7 << 101 << 7000;
    QTest::newRow("101.72 goes up") << 101.72 << 101 << 8000;
    QTest::newRow("101.75 goes up") << 101.75 << 101 << 8000;
    QTest::newRow("99.95 stays in 99") << 99.95 << 99 << 10000;
    QTest::newRow("88.0") << 88.0 << 88 << 0;
    QTest::newRow("107.9") << 107.9 << 107 << 9000;
}

void TestMyStationManagementDialog::encodeFrequency()
{
    QFETCH(double, mhz);
    QFETCH(int, whole);
    QFETCH(int, tenThousandths);
    const QPair<quint8, quint16> f = MyStationManagementDialog::encodeFrequency(mhz);
    QCOMPARE(int(f.first), whole);
    QCOMPARE(int(f.second), tenThousandths);
}

void TestMyStationManagementDialog::addingChecksNameThenFrequency()
{
    StationBench b;
    QVERIFY(b.open(false));
    b.f.oif().getGlobalData()->addStation(QStringLiteral("Near"), 101.7001);
    MyStationManagementDialog d(&b.f.oif(), b.f.engine(), nullptr);
    QCOMPARE(d.windowTitle(), QStringLiteral("Station control"));
    QCOMPARE(listed(d).first(), QStringLiteral("Classic (101.50MHz)"));

    addStation(d, QStringLiteral("Radio"), 90.0);
    QCOMPARE(listed(d).size(), 4);
    QVERIFY(child<QPushButton>(d, "btnManualSet")->isEnabled());
    QCOMPARE(child<QTreeView>(d, "treeViewStations")->currentIndex().row(), 3);
    const struct {
        const char *name;
        double mhz;
        const char *message;
    } refused[] = {
        {"Radio", 91.0, "You cannot add this station. This name is already taken."},
        {"", 90.0, "You need to add a name to the station before adding it."},
        {"Other", 101.7, "You cannot add this station. This frequency is already taken."},
    };
    for (const auto &r : refused) {
        b.prompts.shown.clear();
        addStation(d, QString::fromLatin1(r.name), r.mhz);
        QCOMPARE(b.prompts.shown, QStringList{QString::fromLatin1(r.message)});
    }
    QCOMPARE(listed(d).size(), 4);
    b.prompts.shown.clear();
    addStation(d, QStringLiteral("radio"), 101.75);
    addStation(d, QStringLiteral("   "), 92.0);
    QVERIFY(b.prompts.shown.isEmpty());
    QCOMPARE(listed(d).size(), 6);

    // the automatic box adds what the amplifier reported, without "Set in
    // list" (the box is open while an output is selected)
    child<QGroupBox>(d, "gbAutoSearch")->setEnabled(true);
    child<QLineEdit>(d, "editAutoName")->setText(QStringLiteral("Found"));
    child<QPushButton>(d, "btnAutoAdd")->click();
    QCOMPARE(listed(d).size(), 7);
    QVERIFY(!child<QPushButton>(d, "btnManualSet")->isEnabled());

    // "Set in list" checks nothing
    QTreeView *view = child<QTreeView>(d, "treeViewStations");
    view->setCurrentIndex(view->model()->index(0, 0));
    emit view->clicked(view->currentIndex());
    QCOMPARE(child<QLineEdit>(d, "editManualName")->text(), QStringLiteral("Classic"));
    child<QLineEdit>(d, "editManualName")->setText(QStringLiteral("Jazz"));
    child<QDoubleSpinBox>(d, "sbManualFrequency")->setValue(95.3);
    child<QPushButton>(d, "btnManualSet")->click();
    QCOMPARE(listed(d).at(0), QStringLiteral("Jazz (95.30MHz)"));
    QVERIFY(b.prompts.shown.isEmpty());
    QCOMPARE(b.stations(), 3); // nothing stored before OK
}

void TestMyStationManagementDialog::deletingRefusesAStationInUse_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("message");
    // the box names the group, the link or the scene item after its reason
    QTest::newRow("a group") << "group"
                             << "You cannot remove this station. It is used within a station group.\n"
                                "It is used by:";
    const QString used = QStringLiteral("You cannot remove this station. It is used by a link or a scene.\n"
                                        "It is used by:");
    QTest::newRow("a link") << "link" << used;
    QTest::newRow("a scene") << "scene" << used;
    QTest::newRow("a scene, the other station act") << "scene36" << used;
    QTest::newRow("nobody") << "" << "";
}

// A link or a scene left with a deleted station names no station: the
// installation file could not be written.
void TestMyStationManagementDialog::deletingRefusesAStationInUse()
{
    QFETCH(QString, user);
    QFETCH(QString, message);
    StationBench b;
    QVERIFY(b.open(false));
    auto *sound = dynamic_cast<QSoundIo *>(b.module->getIoOfKind(QBaseIoDefs::TypeSoundIo, 0));
    QVERIFY(sound);
    MyStationClass classic;
    QVERIFY(b.f.oif().getGlobalData()->getStationById(classic, b.classic));
    // the refusal names the user after its reason
    QString named;
    if (user == "group") {
        MyGlobalData *g = b.f.oif().getGlobalData();
        g->addStationToGroup(g->addStationGroup(QStringLiteral("Solo")), b.classic);
        named = QStringLiteral("station group \"Solo\"");
    } else if (user == "link") {
        QBaseModule *keys = b.f.addModule(QBaseModuleDefs::TypeOkew08, 3, QVersionNumber(1));
        QVERIFY(keys);
        QBaseLink *link = b.f.oif().CreateNewLinkItem(keys->getIo(0), sound);
        QVERIFY(link);
        if (!keys->getIo(0)->getLinkList().contains(link))
            keys->getIo(0)->addLink(link, false);
        link->setStation(classic);
        named = QStringLiteral("link 0 of %1 IO 0 \"%2\"").arg(keys->getModuleDescription(false, false), keys->getIo(0)->getName());
    } else if (user.startsWith("scene")) {
        auto *group = new QAmbGroupObj;
        group->addIo(sound);
        QAmbScene *scene = group->addNewScene();
        scene->setName(QStringLiteral("Breakfast"));
        // the file writes the station of both acts that play one
        scene->getSceneItemData(0)->setAction(user == "scene36" ? 36 : MySceneItemData::kActionStation);
        scene->getSceneItemData(0)->setStationId(b.classic);
        b.f.oif().appendAmbGroup(group);
        named = QStringLiteral("item 0 of scene \"%1\"").arg(scene->getName());
    }
    MyStationManagementDialog d(&b.f.oif(), b.f.engine(), nullptr);
    QTreeView *view = child<QTreeView>(d, "treeViewStations");
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Delete);
    if (message.isEmpty()) {
        QVERIFY(b.prompts.shown.isEmpty());
        QCOMPARE(listed(d).size(), 1);
    } else {
        QCOMPARE(b.prompts.shown, QStringList{message + QLatin1Char('\n') + named});
        QCOMPARE(listed(d).size(), 2);
    }
    // Jazz is in "Mix"
    view->setCurrentIndex(view->model()->index(listed(d).size() - 1, 0));
    b.prompts.shown.clear();
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(b.prompts.shown.size(), 1);
}

// Every station of the reference site deleted in turn, a scene of the site
// playing Classic as the other station: the free one goes, those in use stay, each refusal
// told; no module and no IO leaves, nothing names a deleted station, and a
// save and reopen finds the same.
void TestMyStationManagementDialog::deletingEveryStationOfTheSite()
{
    StationBench b;
    QVERIFY(b.open(false));
    ReferenceSite site(&b.f.oif());
    QVERIFY(site.complete());
    site.group->addIo(site.amplifier->getIoOfKind(QBaseIoDefs::TypeSoundIo, 0));
    QAmbScene *scene = site.group->addNewScene();
    MySceneItemData *item = scene->getSceneItemData(scene->getNumberOfSceneItem() - 1);
    QVERIFY(item);
    item->setAction(36);
    item->setStationId(b.classic);
    b.f.oif().getGlobalData()->addStation(QStringLiteral("Free"), 88.0);
    const int before = b.stations();
    DoorWatch watch(b.f.oif());
    MyStationManagementDialog d(&b.f.oif(), b.f.engine(), nullptr);
    QTreeView *view = child<QTreeView>(d, "treeViewStations");
    for (int row = listed(d).size() - 1; row >= 0; --row) {
        view->setCurrentIndex(view->model()->index(row, 0));
        QTest::keyClick(view, Qt::Key_Delete);
    }
    d.accept();
    QVERIFY2(watch.gone().isEmpty(), qPrintable(watch.gone().join(", ")));
    // Classic for the scene, Jazz for Mix, the site's station for its group
    QCOMPARE(listed(d).size(), 3);
    QCOMPARE(b.prompts.shown.size(), 3);
    QCOMPARE(b.stations(), before - 1);
    QCOMPARE(item->getStationId(), b.classic);
    VERIFY_NO_DANGLING_REFERENCES(b.f.oif());
    QStringList problems;
    MyOifManager back;
    QVERIFY2(reopenOif(b.f.oif(), back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
    VERIFY_NO_DANGLING_REFERENCES(back);
}

namespace {

// The reference site in the bench's installation, with a station for
// each of its links, scene acts and station groups that names one.
struct NamedStations {
    StationBench b;
    std::unique_ptr<ReferenceSite> site;
    bool build()
    {
        if (!b.open(false))
            return false;
        site.reset(new ReferenceSite(&b.f.oif()));
        return site->complete() && site->nameCodesStationAndContact();
    }
    // Every reference to a station, as the reference check lists them.
    QList<MyReferenceCheck::Finding> references()
    {
        QList<MyReferenceCheck::Finding> found;
        for (const MyReferenceCheck::Finding &f : MyReferenceCheck(b.f.oif()).references())
            if (f.target == MyReferenceCheck::TargetStation)
                found << f;
        return found;
    }
    QString stationNamedBy(MyOifManager &oif, const QString &kind, const QString &holder)
    {
        for (const MyReferenceCheck::Finding &f : MyReferenceCheck(oif).references()) {
            MyStationClass station;
            if (f.target == MyReferenceCheck::TargetStation && f.kind == kind && f.holder == holder)
                return oif.getGlobalData()->getStationById(station, int(f.address)) ? station.getName()
                                                                                     : QStringLiteral("none");
        }
        return QString();
    }
};

} // namespace

// Rows: every reference to a station the reference check lists on the
// site, each the only one naming its station, deleted by the Delete key and
// by the list's menu. The station stays and the refusal names the user,
// which names the same station after a save and reopen.
void TestMyStationManagementDialog::deletingANamedStationNamesItsUser_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<bool>("byMenu");
    NamedStations n;
    QVERIFY(n.build());
    for (const MyReferenceCheck::Finding &f : n.references()) {
        for (bool byMenu : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1: %2, %3").arg(f.kind, f.holder, byMenu ? "menu" : "Delete key")))
                << f.kind << f.holder << byMenu;
    }
}

void TestMyStationManagementDialog::deletingANamedStationNamesItsUser()
{
    QFETCH(QString, kind);
    QFETCH(QString, holder);
    QFETCH(bool, byMenu);
    NamedStations n;
    QVERIFY(n.build());
    const QString station = n.stationNamedBy(n.b.f.oif(), kind, holder);
    QVERIFY(!station.isEmpty());
    int users = 0;
    for (const MyReferenceCheck::Finding &f : n.references())
        users += n.stationNamedBy(n.b.f.oif(), f.kind, f.holder) == station;
    QVERIFY2(users == 1, qPrintable(station + QStringLiteral(" has other users: the row would decide nothing")));
    DoorWatch watch(n.b.f.oif());
    {
        MyStationManagementDialog d(&n.b.f.oif(), n.b.f.engine(), nullptr);
        const int row = listed(d).indexOf(QRegularExpression(QRegularExpression::escape(station) + QStringLiteral(" \\(.*")));
        QVERIFY2(row >= 0, qPrintable(station + QStringLiteral(" not in ") + listed(d).join(", ")));
        QTreeView *view = child<QTreeView>(d, "treeViewStations");
        view->setCurrentIndex(view->model()->index(row, 0));
        if (byMenu)
            deleteByMenu(d, row);
        else
            QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(n.b.prompts.shown.size(), 1);
        QVERIFY2(n.b.prompts.shown.first().endsWith(QLatin1Char('\n') + holder), qPrintable(n.b.prompts.shown.first()));
        QCOMPARE(listed(d).size(), n.b.stations());
        d.accept();
    }
    QVERIFY2(watch.gone().isEmpty(), qPrintable(watch.gone().join(", ")));
    QCOMPARE(n.stationNamedBy(n.b.f.oif(), kind, holder), station);
    VERIFY_NO_DANGLING_REFERENCES(n.b.f.oif());
    QStringList problems;
    MyOifManager back;
    QVERIFY2(reopenOif(n.b.f.oif(), back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
    VERIFY_NO_DANGLING_REFERENCES(back);
    QCOMPARE(n.stationNamedBy(back, kind, holder), station);
}

void TestMyStationManagementDialog::deleteKeyKeepsTheRowNumber()
{
    StationBench b;
    QVERIFY(b.open(false));
    MyStationManagementDialog d(&b.f.oif(), b.f.engine(), nullptr);
    addStation(d, QStringLiteral("A"), 90.0);
    addStation(d, QStringLiteral("B"), 91.0);
    QTreeView *view = child<QTreeView>(d, "treeViewStations");
    view->setCurrentIndex(view->model()->index(2, 0));
    QTest::keyClick(view, Qt::Key_Delete); // in the middle: the next one takes the row
    QCOMPARE(listed(d).at(2), QStringLiteral("B (91.00MHz)"));
    QCOMPARE(view->currentIndex().row(), 2);
    QTest::keyClick(view, Qt::Key_Delete); // the last one: the new last row
    QCOMPARE(listed(d).size(), 2);
    QCOMPARE(view->currentIndex().row(), 1);
}

void TestMyStationManagementDialog::deleteKeyAfterTheMenuTakesTheCurrentStation_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("byMenu");
    QTest::addColumn<bool>("groupsBetween");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("shown");
    const QString inGroup = QStringLiteral("You cannot remove this station. It is used within a station group.\n"
                                           "It is used by:\nstation group \"Mix\"");
    // The current station goes by the menu: the one after it, Jazz of "Mix",
    // becomes current and is refused.
    QTest::newRow("the current one by the menu")
        << 0 << 0 << false << QStringList{"Jazz (95.30MHz)", "A (90.00MHz)", "B (91.00MHz)"} << QStringList{inGroup};
    // The save behind "Station group" frees the station taken out first.
    QTest::newRow("the current one, then Station group")
        << 0 << 0 << true << QStringList{"Jazz (95.30MHz)", "A (90.00MHz)", "B (91.00MHz)"} << QStringList{inGroup};
    // A row above the current one goes: the key takes A, not the station
    // that moved up to A's old row.
    QTest::newRow("a row above") << 2 << 0 << false << QStringList{"Jazz (95.30MHz)", "B (91.00MHz)"} << QStringList();
    QTest::newRow("a row above, then Station group")
        << 2 << 0 << true << QStringList{"Jazz (95.30MHz)", "B (91.00MHz)"} << QStringList();
}

void TestMyStationManagementDialog::deleteKeyAfterTheMenuTakesTheCurrentStation()
{
    QFETCH(int, current);
    QFETCH(int, byMenu);
    QFETCH(bool, groupsBetween);
    QFETCH(QStringList, left);
    QFETCH(QStringList, shown);
    StationBench b;
    QVERIFY(b.open(false));
    MyStationManagementDialog d(&b.f.oif(), b.f.engine(), nullptr);
    d.show();
    addStation(d, QStringLiteral("A"), 90.0);
    addStation(d, QStringLiteral("B"), 91.0);
    QTreeView *view = child<QTreeView>(d, "treeViewStations");
    view->setCurrentIndex(view->model()->index(current, 0));
    deleteByMenu(d, byMenu);
    if (QTest::currentTestFailed())
        return;
    if (groupsBetween)
        cancelStationGroups(d);
    b.prompts.shown.clear();
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(listed(d), left);
    QCOMPARE(b.prompts.shown, shown);
    d.accept();
    QCOMPARE(b.stations(), left.size());
}

void TestMyStationManagementDialog::savingStoresAndMarksModified()
{
    StationBench b;
    QVERIFY(b.open(false));
    {
        MyStationManagementDialog d(&b.f.oif(), b.f.engine(), nullptr);
        addStation(d, QStringLiteral("Gone"), 90.0);
        QTreeView *view = child<QTreeView>(d, "treeViewStations");
        view->setCurrentIndex(view->model()->index(0, 0));
        QTest::keyClick(view, Qt::Key_Delete);
        d.reject();
    }
    QCOMPARE(b.stations(), 2);
    QVERIFY(!b.f.oif().isModified());

    // opening the group dialog stores the stations at once, and says so
    MyStationManagementDialog d(&b.f.oif(), b.f.engine(), nullptr);
    addStation(d, QStringLiteral("New"), 90.0);
    bool groupsShown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            groupsShown = modal->objectName() == QStringLiteral("MyStationGroupDialog");
            static_cast<QDialog *>(modal)->reject();
        }
    });
    closer.start(50);
    QTimer::singleShot(10000, &d, [] { QFAIL("the group dialog stayed open"); });
    child<QPushButton>(d, "btnGroupStations")->click();
    closer.stop();
    QVERIFY(groupsShown);
    QCOMPARE(b.stations(), 3);
    QVERIFY(b.f.oif().isModified());
    d.reject();
    QCOMPARE(b.stations(), 3);

    b.f.oif().setModified(false);
    MyStationManagementDialog again(&b.f.oif(), b.f.engine(), nullptr);
    addStation(again, QStringLiteral("Last"), 99.0);
    again.accept();
    QCOMPARE(b.stations(), 4);
    QVERIFY(b.f.oif().isModified());    VERIFY_NO_DANGLING_REFERENCES(b.f.oif());
}

void TestMyStationManagementDialog::noAmplifierClosesTheDialog()
{
    ParamFormFixture f;
    RecordingPrompts prompts;
    MyStationManagementDialog d(&f.oif(), f.engine(), nullptr);
    QCOMPARE(prompts.shown, QStringList{QStringLiteral("Unable to load information from OVORUX01.")});
    QVERIFY(!child<QGroupBox>(d, "gbScanFrequencies")->isEnabled());
    QTimer::singleShot(5000, &d, &QDialog::accept); // way out should it stay
    QCOMPARE(d.exec(), int(QDialog::Rejected));
}

void TestMyStationManagementDialog::playTunesAndSetsTheVolume()
{
    StationBench b;
    QVERIFY(b.open());
    b.sim->outputs[0].mhz = 98;
    b.sim->outputs[0].volume = qint8(-128); // 0x80: a signed byte, silent
    MyStationManagementDialog d(&b.f.oif(), b.f.engine(), nullptr);
    QVERIFY(child<QGroupBox>(d, "gbScanFrequencies")->isEnabled());
    child<QPushButton>(d, "btnHp1")->click();
    // the output is believed silent: its state is asked, and stays silent
    QTRY_COMPARE_WITH_TIMEOUT(b.sound(), QStringList{"1104"}, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(child<QDoubleSpinBox>(d, "sbAutoFrequency")->value(), 98.0, 10000);
    QVERIFY(!child<QPushButton>(d, "btnPlay")->isChecked());

    b.sim->soundFrames.clear();
    child<QPushButton>(d, "btnPlay")->click();
    QCOMPARE(child<QLabel>(d, "lblVolume")->text(), QStringLiteral("(10)"));
    QTRY_COMPARE_WITH_TIMEOUT(b.sound().size(), 3, 10000);
    QCOMPARE(b.sound().at(0), QStringLiteral("1104"));
    QCOMPARE(b.sound().at(1), QStringLiteral("18620000"));
    QCOMPARE(b.sound().at(2), QStringLiteral("140a0000"));
    QCOMPARE(b.sim->framesOf(E::COREADLOCALADR), 2);
    QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(d, "btnNext")->isEnabled(), 10000);

    // a station chosen while playing is tuned: 101.7 MHz as 101 and 7000
    addStation(d, QStringLiteral("Pop"), 101.7);
    b.sim->soundFrames.clear();
    QTreeView *view = child<QTreeView>(d, "treeViewStations");
    const QModelIndex pop = view->model()->index(2, 0);
    emit view->clicked(pop);
    QTRY_COMPARE_WITH_TIMEOUT(b.sound().size(), 3, 10000);
    QCOMPARE(b.sound().at(1), QStringLiteral("1865581b"));
    QTRY_COMPARE_WITH_TIMEOUT(child<QDoubleSpinBox>(d, "sbAutoFrequency")->value(), 101.7, 10000);

    // Stop: volume 0
    b.sim->soundFrames.clear();
    child<QPushButton>(d, "btnPlay")->click();
    QCOMPARE(child<QLabel>(d, "lblVolume")->text(), QStringLiteral("(0)"));
    QTRY_COMPARE_WITH_TIMEOUT(b.sound().size(), 3, 10000);
    QCOMPARE(b.sound().at(2), QStringLiteral("14000000"));

    // clicking the checked output again selects none
    child<QPushButton>(d, "btnHp1")->click();
    QVERIFY(!child<QPushButton>(d, "btnPlay")->isEnabled());
    QVERIFY(!child<QSlider>(d, "sliderVolume")->isEnabled());
    QVERIFY(!child<QGroupBox>(d, "gbAutoSearch")->isEnabled());
    QVERIFY(!child<QPushButton>(d, "btnManualSearch")->isEnabled());
}

// Play pressed while the output's state is still asked ends that exchange
// first: the start task runs whole, frequency and volume included.
void TestMyStationManagementDialog::playDuringTheStateExchangeStartsTheSound()
{
    StationBench b;
    QVERIFY(b.open());
    b.sim->outputs[0].mhz = 98;
    MyStationManagementDialog d(&b.f.oif(), b.f.engine(), nullptr);
    child<QPushButton>(d, "btnHp1")->click();
    QCOMPARE(b.sim->framesOf(E::COREADLOCALADR), 0); // the hello is not even answered yet
    child<QPushButton>(d, "btnPlay")->click();
    QTRY_COMPARE_WITH_TIMEOUT(b.sound().size(), 3, 10000);
    QCOMPARE(b.sound(), (QStringList{"1104", "18620000", "140a0000"}));
    QVERIFY(child<QPushButton>(d, "btnPlay")->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(d, "btnNext")->isEnabled(), 10000);
}

void TestMyStationManagementDialog::nextStationShowsTheReportedFrequency()
{
    StationBench b;
    QVERIFY(b.open());
    b.sim->outputs[1] = {30, 100, 0};
    QVERIFY(b.f.addModule(QBaseModuleDefs::TypeOvorux01, 0x0106, QVersionNumber(1)));
    MyStationManagementDialog d(&b.f.oif(), b.f.engine(), nullptr);
    child<QPushButton>(d, "btnHp2")->click();
    // the amplifier says the output sounds: Play and the volume follow
    QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(d, "btnPlay")->isChecked(), 10000);
    QCOMPARE(child<QSlider>(d, "sliderVolume")->value(), 30);
    child<QSlider>(d, "sliderSensitivity")->setValue(2);
    b.sim->soundFrames.clear();
    child<QPushButton>(d, "btnNext")->click();
    QTRY_COMPARE_WITH_TIMEOUT(b.sound(), QStringList{"1602"}, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(child<QDoubleSpinBox>(d, "sbAutoFrequency")->value(), 100.4, 10000);
    QCOMPARE(quint8(b.sim->soundFrames.at(0).at(1)), quint8(1));

    // another module: no output, no sound, volume "(0)"
    child<QComboBox>(d, "cbModules")->setCurrentIndex(1);
    QVERIFY(!child<QPushButton>(d, "btnPlay")->isChecked());
    for (const char *name : {"btnHp1", "btnHp2", "btnHp3", "btnHp4"})
        QVERIFY(!child<QPushButton>(d, name)->isChecked());
    QCOMPARE(child<QLabel>(d, "lblVolume")->text(), QStringLiteral("(0)"));
}

// The live controls would move while nothing reaches the amplifier.
void TestMyStationManagementDialog::liveGroupNeedsAConnectedEngine()
{
    StationBench b;
    QVERIFY(b.open(false));
    MyStationManagementDialog d(&b.f.oif(), b.f.engine(), nullptr);
    QVERIFY(!child<QGroupBox>(d, "gbScanFrequencies")->isEnabled());
    MyStationManagementDialog none(&b.f.oif(), nullptr, nullptr);
    QVERIFY(!child<QGroupBox>(none, "gbScanFrequencies")->isEnabled());
    QVERIFY(b.f.connect());
    QTRY_VERIFY_WITH_TIMEOUT(child<QGroupBox>(d, "gbScanFrequencies")->isEnabled(), 10000);
}

// Frames of other modules never move the shown frequency, nor does another
// module's hello take the place of the amplifier's.
void TestMyStationManagementDialog::onlyTheModulesFramesCount()
{
    StationBench b;
    QVERIFY(b.open(false));
    MyStationManagementDialog d(&b.f.oif(), b.f.engine(), nullptr);
    child<QPushButton>(d, "btnHp1")->click();
    auto *shown = child<QDoubleSpinBox>(d, "sbAutoFrequency");
    const auto state = [](quint8 mhz) { return QByteArray::fromHex("00000200040a") + char(mhz) + QByteArray(2, '\0'); };
    const quint32 serial = b.module->getSerial();
    const double start = shown->value();

    d.ovoruxDecodeFrequency(ovoruxLocalFrame(7, E::COSOUND, state(90))); // nobody seen yet
    d.ovoruxDecodeFrequency(ovoruxLocalFrame(7, E::COHELLO, QByteArray::fromHex("00070001")));
    d.ovoruxDecodeFrequency(ovoruxLocalFrame(7, E::COSOUND, state(91)));
    d.ovoruxDecodeFrequency(ovoruxSerialFrame(serial + 1, E::COSOUND, state(92)));
    d.ovoruxDecodeFrequency(ovoruxSerialFrame(serial, E::COSOUND, state(93).left(8))); // 8 bytes
    QCOMPARE(shown->value(), start);

    d.ovoruxDecodeFrequency(ovoruxSerialFrame(serial, E::COSOUND, state(94)));
    QCOMPARE(shown->value(), 94.0);
    d.ovoruxDecodeFrequency(ovoruxSerialFrame(serial, E::COHELLO, QByteArray::fromHex("00090001")));
    d.ovoruxDecodeFrequency(ovoruxLocalFrame(9, E::COSOUND, state(95)));
    QCOMPARE(shown->value(), 95.0);
    d.ovoruxDecodeFrequency(ovoruxLocalFrame(7, E::COSOUND, state(96)));
    QCOMPARE(shown->value(), 95.0);
}

void TestMyStationManagementDialog::playWithoutAStateAnswerSaysSo_data()
{
    QTest::addColumn<bool>("silent");
    QTest::newRow("amplifier silent") << true;
    QTest::newRow("answer not its state") << false;
}

// Play on an output whose state never comes, the amplifier silent or its
// answer not a state (byte 4 is not 4): the request waits on, is resent,
// and its time-out says which request went unanswered, rather than the
// exchange waiting on or ending in silence with Play shown as sounding.
void TestMyStationManagementDialog::playWithoutAStateAnswerSaysSo()
{
    QFETCH(bool, silent);
    StationBench b;
    QVERIFY(b.open());
    MyStationManagementDialog d(&b.f.oif(), b.f.engine(), nullptr);
    child<QPushButton>(d, "btnHp1")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!d.isExchanging(), 10000);
    if (silent)
        b.sim->silent = true;
    else
        b.f.master().cannedAnswers().add(b.module->getSerial(), E::COSOUND, QByteArray(), E::COSOUND,
                                         QByteArray::fromHex("0000020005"));
    const int before = b.f.master().receivedFrames().size();
    child<QPushButton>(d, "btnPlay")->click();
    QVERIFY(d.isExchanging());
    QTRY_VERIFY_WITH_TIMEOUT(!d.isExchanging(), 10000);
    QCOMPARE(child<QLabel>(d, "lblLiveStatus")->text(),
             QStringLiteral("No answer from the amplifier to the request for its state."));
    // the request and its three tries again, nothing after them
    QStringList states;
    for (const MyFrameDec &frame : b.f.master().receivedFrames().mid(before))
        if (frame.getCommand() == E::COSOUND)
            states << frame.getData().mid(2).toHex();
    QCOMPARE(states, (QStringList{"1104", "1104", "1104", "1104"}));
}

// Play under a bad bus: hello, state, frequency and volume reach the
// amplifier in order and the output sounds, or the live group names the
// request that failed; the stations are not touched either way.
void TestMyStationManagementDialog::playUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    StationBench b;
    QVERIFY(b.open(true, true));
    b.sim->outputs[0].mhz = 98;
    EngineHold hold(b.f.engine());
    // frequency reports and the live group's state, heard while the dialog lives
    hold.keepsForItsLife("transfertFrame(MyFrameDec)");
    hold.keepsForItsLife("connectStateChanged(bool,MyOvFtdi::SessionState,QString)");
    MyStationManagementDialog d(&b.f.oif(), b.f.engine(), nullptr);
    child<QPushButton>(d, "btnHp1")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!d.isExchanging(), 10000);
    b.sim->soundFrames.clear();
    b.f.master().restartFaultCount();
    applyBadBusFault(b.f.master(), fault, 2); // the link goes at the state request
    child<QPushButton>(d, "btnPlay")->click();
    QVERIFY(QTest::qWaitFor([&] { return !d.isExchanging(); }, 20000));
    QStringList distinct; // a resent frame is the same request
    for (const QString &frame : b.sound())
        if (distinct.isEmpty() || distinct.last() != frame)
            distinct << frame;
    const QString told = child<QLabel>(d, "lblLiveStatus")->text();
    const bool done = told.isEmpty() && distinct == QStringList{"1104", "18620000", "140a0000"}
                   && b.sim->outputs[0].volume == 10;
    qInfo().noquote() << "TABLE" << "amplifier Play |" << QTest::currentDataTag() << "|"
                      << (done ? QStringLiteral("done") : QStringLiteral("failed: ") + told);
    if (endsAsOnASteadyLink(fault))
        QVERIFY2(done, qPrintable(distinct.join(',') + ' ' + told));
    if (!done)
        QVERIFY2(!told.isEmpty(), qPrintable(distinct.join(',')));
    if (fault == BadBusFault::MasterGone)
        QVERIFY2(told.contains(QLatin1String("lost")), qPrintable(told));
    QVERIFY(!b.f.oif().isModified());
    QVERIFY_LET_GO(hold, b.f.master());
}

QTEST_MAIN(TestMyStationManagementDialog)
#include "tst_mystationmanagementdialog.moc"
