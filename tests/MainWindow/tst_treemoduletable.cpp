// Where the trees place the IOs of a module, row by row of the placement
// rules, with the IO states each rule asks about: the kind of an LCD push
// button's tiles, the metering type of a pulse counter's inputs, and the
// order of notifications of the same name.
#include "ui_mainwindow.h"
#include "treefixture.h"

#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qpulsecombinationio.h"
#include "IoObj/qpulseio.h"
#include "ModuleObj/qhovizmodule.h"
#include "ModuleObj/qpulsemodule.h"
#include "globalclass/qnodedata.h"

namespace {

// The title under which `object` is shown as a node of `nodeType`, empty
// when the tree does not show it.
QString titleOf(MyTreeWidget *tree, int nodeType, const void *object)
{
    QTreeWidgetItem *item = tree->findItemByNodeType(nodeType, object);
    if (!item)
        return QString();
    while (item->parent())
        item = item->parent();
    return item->text(0);
}

QBaseModule *addModule(MainWindow &window, QBaseModuleDefs::ModuleType type, quint32 number)
{
    MyOifManager *oif = window.installation();
    if (!oif->CreateModuleItem(type, number, QVersionNumber(1, 0), 0))
        return nullptr;
    return oif->getModuleList().last();
}

} // namespace

class TestTreeModuleTable : public QObject {
    Q_OBJECT
    QScopedPointer<QTemporaryDir> m_home;

private slots:
    void init()
    {
        m_home.reset(new QTemporaryDir);
        prepareTreeHome(*m_home);
    }
    void cleanup() { OvClock::reset(); }

    // An LCD push button shows a tile's input under "Inputs" only for a
    // tile of pictures, the one kind of tile that is pushed.
    void lcdTileInputFollowsTheTileKind_data()
    {
        QTest::addColumn<int>("moduleType");
        QTest::addColumn<int>("tileKind");
        QTest::addColumn<bool>("inputShown");
        const QList<QPair<int, const char *>> modules = {{QBaseModuleDefs::TypeOhoviz01, "OHOVIZ01"},
                                                         {QBaseModuleDefs::TypeOjemvot02, "OJEMVOT02"}};
        const QList<QPair<int, bool>> kinds = {{QHovizOutIo::OutPictures, true},     {QHovizOutIo::OutTemperature, false},
                                               {QHovizOutIo::OutSound, false},       {QHovizOutIo::OutClock, false},
                                               {QHovizOutIo::OutFanCoil, false},     {QHovizOutIo::OutFan, false},
                                               {QHovizOutIo::OutHvac, false}};
        for (const auto &m : modules)
            for (const auto &k : kinds)
                QTest::newRow(qPrintable(QStringLiteral("%1, tile kind %2").arg(QLatin1String(m.second)).arg(k.first)))
                    << m.first << k.first << k.second;
    }
    void lcdTileInputFollowsTheTileKind()
    {
        QFETCH(int, moduleType);
        QFETCH(int, tileKind);
        QFETCH(bool, inputShown);
        FixtureWindow w;
        QVERIFY(w.built);
        auto *lcd = dynamic_cast<QHovizModule *>(addModule(w.window, QBaseModuleDefs::ModuleType(moduleType), 0x701));
        QVERIFY(lcd);
        // six tiles of pictures, the third of the row's kind
        for (int i = 0; i < QHovizModule::kKeyCount; ++i)
            static_cast<QHovizOutIo *>(lcd->getOutputIo(i))->setHovizOutType(QHovizOutIo::OutPictures);
        static_cast<QHovizOutIo *>(lcd->getOutputIo(2))->setHovizOutType(tileKind);
        QCOMPARE(lcd->getNumberOfTiles(), 6);
        w.window.drawTrees();
        MyTreeWidget *in = w.ui->inputTree;
        QCOMPARE(titleOf(in, 3, lcd->getInputIo(2)), inputShown ? QStringLiteral("Inputs") : QString());
        QCOMPARE(titleOf(in, 3, lcd->getInputIo(1)), QStringLiteral("Inputs"));
        // the tiles themselves stay under "LED indicators", whatever their kind
        QCOMPARE(titleOf(w.ui->outputTree, 4, lcd->getOutputIo(2)), QStringLiteral("LED indicators"));
    }

    // A pulse counter shows under "Sensors" the inputs and the combination
    // that meter something (type above 1); with none of them metering, one
    // module node stands for the module.
    void pulseCounterShowsWhatMeters_data()
    {
        QTest::addColumn<int>("firstInputType");
        QTest::addColumn<int>("combinationType");
        QTest::addColumn<bool>("firstShown");
        QTest::addColumn<bool>("combinationShown");
        QTest::addColumn<bool>("moduleShown");
        QTest::newRow("nothing configured") << 0 << 0 << false << false << true;
        QTest::newRow("first input of type 1") << 1 << 0 << false << false << true;
        QTest::newRow("first input metering") << 2 << 0 << true << false << false;
        QTest::newRow("first input of type 6") << 6 << 0 << true << false << false;
        QTest::newRow("combination metering") << 0 << 3 << false << true << false;
        QTest::newRow("both metering") << 4 << 5 << true << true << false;
    }
    void pulseCounterShowsWhatMeters()
    {
        QFETCH(int, firstInputType);
        QFETCH(int, combinationType);
        QFETCH(bool, firstShown);
        QFETCH(bool, combinationShown);
        QFETCH(bool, moduleShown);
        FixtureWindow w;
        QVERIFY(w.built);
        auto *counter = QBaseModule::make<QPulseModule>(quint32(QBaseModuleDefs::TypeOkrota01) << 24 | 0x801, QVersionNumber(2));
        w.window.installation()->addModule(counter);
        QList<QPulseIo *> inputs;
        QPulseCombinationIo *combination = nullptr;
        for (int i = 0; i < counter->getIoCount(); ++i) {
            if (auto *pulse = dynamic_cast<QPulseIo *>(counter->getIo(i)))
                inputs << pulse;
            else if (auto *sum = dynamic_cast<QPulseCombinationIo *>(counter->getIo(i)))
                combination = sum;
        }
        QVERIFY(inputs.size() > 1);
        QVERIFY(combination);
        for (QPulseIo *input : inputs)
            QVERIFY(input->setPulseType(0));
        QVERIFY(inputs.first()->setPulseType(firstInputType));
        QVERIFY(combination->setPulseType(combinationType));
        w.window.drawTrees();
        MyTreeWidget *in = w.ui->inputTree;
        const QString sensors = QStringLiteral("Sensors");
        QCOMPARE(titleOf(in, 3, inputs.first()), firstShown ? sensors : QString());
        QCOMPARE(titleOf(in, 3, combination), combinationShown ? sensors : QString());
        for (int i = 1; i < inputs.size(); ++i)
            QCOMPARE(titleOf(in, 3, inputs.at(i)), QString());
        QCOMPARE(titleOf(in, 2, static_cast<QBaseModule *>(counter)), moduleShown ? sensors : QString());
    }

    // Notifications come by name; of two of the same name, the later one of
    // the list comes first.
    void notificationsOfTheSameNameLaterFirst()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        MyOifManager *oif = w.window.installation();
        const QStringList names{"Gate", "Alarm", "Gate", "Bell"};
        QList<MyCloudNotificationObj *> added;
        for (const QString &name : names) {
            added << oif->addCloudNotification();
            added.last()->setName(name);
        }
        w.window.drawTrees();
        QTreeWidgetItem *title = nullptr;
        for (int i = 0; i < w.ui->outputTree->topLevelItemCount(); ++i)
            if (w.ui->outputTree->topLevelItem(i)->text(0) == QStringLiteral("Notifications"))
                title = w.ui->outputTree->topLevelItem(i);
        QVERIFY(title);
        QList<MyCloudNotificationObj *> shown;
        for (int i = 0; i < title->childCount(); ++i) {
            MyCloudNotificationObj *n = nullptr;
            QNodeData *node = MyTreeWidget::nodeData(title->child(i));
            QVERIFY(node && node->getData(&n));
            shown << n;
        }
        QCOMPARE(shown, (QList<MyCloudNotificationObj *>{added.at(1), added.at(3), added.at(2), added.at(0)}));
    }
};

QTEST_MAIN(TestTreeModuleTable)
#include "tst_treemoduletable.moc"
