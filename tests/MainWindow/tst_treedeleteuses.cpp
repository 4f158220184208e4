// Deleting from the trees an object that others name: every reference the
// reference check walks on the reference site gives a row, its target
// deleted with the tree's Delete. The target stays and the installer is told
// why, or it goes, nothing names it any more and the installer is told.
#include "ui_mainwindow.h"
#include "treefixture.h"

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "referencesite.h"

#include <functional>

namespace {

// How the trees delete an object of a kind a reference points at: its node
// type and the menu entry (none: the Delete key); `objects` lists the
// installation's objects of the kind.
struct TreeDeletion {
    int nodeType;
    const char *menu;
    std::function<QList<const void *>(MyOifManager &)> objects;
};

template <typename T>
QList<const void *> pointers(const QList<T *> &list)
{
    QList<const void *> out;
    for (T *each : list)
        out << static_cast<const void *>(each);
    return out;
}

// By target of the reference check; an IO target here is a variable, the
// only IO the trees delete with Delete besides the DMX channels.
const QMap<int, TreeDeletion> &treeDeletions()
{
    static const QMap<int, TreeDeletion> map{
        {MyReferenceCheck::TargetMemo, {5, nullptr, [](MyOifManager &o) { return pointers(o.getMemoList()); }}},
        {MyReferenceCheck::TargetScene,
         {13, "Delete scene", [](MyOifManager &o) { return pointers(o.getAllAmbScenes()); }}},
        {MyReferenceCheck::TargetGroup, {14, nullptr, [](MyOifManager &o) { return pointers(o.getAmbGroupList()); }}},
        {MyReferenceCheck::TargetZone, {22, "Delete", [](MyOifManager &o) { return pointers(o.getZoneList()); }}},
        {MyReferenceCheck::TargetClock, {16, nullptr, [](MyOifManager &o) { return pointers(o.getHorlObjList()); }}},
        {MyReferenceCheck::TargetPeriodic,
         {21, nullptr, [](MyOifManager &o) { return pointers(o.getPeriodicList()); }}},
        {MyReferenceCheck::TargetNotification,
         {33, "Delete", [](MyOifManager &o) { return pointers(o.getNotificationList()); }}},
        {MyReferenceCheck::TargetIo, {15, "Delete", [](MyOifManager &o) {
                                          QList<const void *> out;
                                          for (QVarObj *variable : o.getVariableList())
                                              out << static_cast<const void *>(static_cast<QBaseIo *>(variable));
                                          return out;
                                      }}},
    };
    return map;
}

// The targets no tree command deletes, and where they are deleted instead.
const QMap<int, const char *> &deletedElsewhere()
{
    static const QMap<int, const char *> map{
        {MyReferenceCheck::TargetModule, "Modules management, scans, conversions"},
        {MyReferenceCheck::TargetRoom, "the floors and rooms editor"},
        {MyReferenceCheck::TargetIrCode, "the IR emitter dialog"},
        {MyReferenceCheck::TargetIrCodeId, "the IR emitter dialog"},
        {MyReferenceCheck::TargetContact, "the GSM module's phone book"},
        {MyReferenceCheck::TargetStation, "the radio station list"},
        {MyReferenceCheck::TargetStationGroup, "the radio station list"},
        {MyReferenceCheck::TargetCamera, "the camera list"},
    };
    return map;
}

// The default layouts are made again from the objects at each save.
bool defaultLayout(const QString &holder)
{
    return holder == QLatin1String("house layout") || holder == QLatin1String("sensor page") ||
           holder == QLatin1String("clock page");
}

struct Row {
    int target;
    int index;   // among the installation's objects of the kind
    QString kind;
    QString holder;
};

// The window of every row: the tree fixture with the reference site in it.
struct SiteWindow {
    LogCapture log;
    YesDialogs dialogs;
    MainWindow window{nullptr, &dialogs};
    TreeFixture f;
    const bool built = f.build(window);
    ReferenceSite s{window.installation()};
    SiteWindow() { window.drawTrees(); }
    MyOifManager &oif() { return *window.installation(); }
};

QList<Row> rows()
{
    QList<Row> out;
    SiteWindow w;
    QSet<QString> seen;
    for (const MyReferenceCheck::Finding &finding : MyReferenceCheck(w.oif()).references()) {
        const auto deletion = treeDeletions().constFind(int(finding.target));
        if (deletion == treeDeletions().constEnd())
            continue;
        const int index = deletion->objects(w.oif()).indexOf(reinterpret_cast<const void *>(finding.address));
        if (index < 0)
            continue;   // an IO, not a variable
        const QString key = QStringLiteral("%1 %2 %3 %4").arg(finding.target).arg(index).arg(finding.kind, finding.holder);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        out << Row{int(finding.target), index, finding.kind, finding.holder};
    }
    return out;
}

} // namespace

class TestTreeDeleteUses : public QObject {
    Q_OBJECT
    QScopedPointer<QTemporaryDir> m_home;

private slots:
    void init()
    {
        m_home.reset(new QTemporaryDir);
        prepareTreeHome(*m_home);
    }
    void initTestCase() { MyOifManager::registerMetaTypes(); }

    void usedObjectStaysOrGoesTold_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("holder");
        QTemporaryDir home;
        prepareTreeHome(home);
        for (const Row &row : rows())
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 / %3 of %4")
                                         .arg(row.target == MyReferenceCheck::TargetIo
                                                  ? QStringLiteral("variable")
                                                  : MyReferenceCheck::targetName(MyReferenceCheck::Target(row.target)))
                                         .arg(row.index)
                                         .arg(row.kind, row.holder)))
                << row.target << row.index << row.kind << row.holder;
    }

    void usedObjectStaysOrGoesTold()
    {
        QFETCH(int, target);
        QFETCH(int, index);
        QFETCH(QString, kind);
        QFETCH(QString, holder);
        SiteWindow w;
        QVERIFY(w.built);
        QVERIFY2(w.s.complete(), qPrintable(w.s.missing().join(QLatin1Char(' '))));
        const TreeDeletion &deletion = treeDeletions()[target];
        const void *object = deletion.objects(w.oif()).value(index);
        QVERIFY(object);
        MyTreeWidget *tree = nullptr;
        QTreeWidgetItem *item = nullptr;
        for (MyTreeWidget *each : {w.window.form()->outputTree, w.window.form()->inputTree})
            if (!item && (item = each->findItemByNodeType(deletion.nodeType, object)))
                tree = each;
        QVERIFY2(item, "the trees show no node of the object");
        if (deletion.menu) {
            const QStringList texts = openMenu(w.window, tree, item, QString::fromLatin1(deletion.menu));
            QVERIFY2(texts.contains(QString::fromLatin1(deletion.menu)), qPrintable(texts.join(", ")));
        } else {
            w.window.deleteTreeItem(tree, item);
        }
        QStringList told;
        for (const QString &text : qAsConst(w.dialogs.shown))
            if (!text.startsWith(QLatin1String("ask|")))
                told << text;
        const bool stays = deletion.objects(w.oif()).contains(object);
        if (stays) {
            QVERIFY2(!told.isEmpty(), "refused without a word");
            return;
        }
        VERIFY_NO_DANGLING_REFERENCES(w.oif());
        if (!defaultLayout(holder))
            QVERIFY2(!told.isEmpty(), qPrintable(QStringLiteral("deleted while the %1 of %2 named it, untold")
                                                     .arg(kind, holder)));
    }

    // Every kind of object a reference can point at is deleted from the
    // trees, and has rows there, or is named with the place it goes from.
    void everyTargetHasItsPlace()
    {
        QSet<int> withRows;
        for (const Row &row : rows())
            withRows << row.target;
        for (int target = 0; target < MyReferenceCheck::TargetCount; ++target) {
            const QString name = MyReferenceCheck::targetName(MyReferenceCheck::Target(target));
            QVERIFY2(treeDeletions().contains(target) || deletedElsewhere().contains(target), qPrintable(name));
            if (treeDeletions().contains(target))
                QVERIFY2(withRows.contains(target), qPrintable(name + QStringLiteral(": no reference on the site")));
        }
    }
};

QTEST_MAIN(TestTreeDeleteUses)
#include "tst_treedeleteuses.moc"
