#include <QtTest>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "globalclass/mysceneitemdata.h"
#include "IoObj/qinputio.h"
#include "IoObj/qtorio.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "ovbytes.h"
#include "ovstream.h"

class TestQAmbGroupObj : public QObject
{
    Q_OBJECT
private slots:
    void records();
    void scenes();
    void ioList();
    void removeOccurrences();
    void replaceIo();
    void sceneBasics();
    void sceneStream_data();
    void sceneStream();
    void sceneStreamErrors();
    void itemsFollowIos();
    void itemsFollowRemovedOccurrences();
    void itemsKeptOnReplace();
    void itemAccess();
};

// Tags each item of a scene with its position so that moves show.
static void tagItems(QAmbScene *scene, quint8 base)
{
    for (int i = 0; i < scene->getNumberOfSceneItem(); ++i)
        scene->getSceneItemData(i)->setAction(quint8(base + i));
}

static QList<int> actions(const QAmbScene *scene)
{
    QList<int> result;
    for (int i = 0; i < scene->getNumberOfSceneItem(); ++i)
        result << scene->getSceneItemData(i)->getAction();
    return result;
}

void TestQAmbGroupObj::records()
{
    const QTextCodec *codec = OvBytes::codecForCodePage(1252);
    SAmbianceGroup groupRecord;
    OvBytes::putU8(groupRecord.bytes(), 4, 0x81);
    groupRecord.putText(16, 64, QString::fromUtf8("Séjour"), codec);
    QAmbGroupObj group(&groupRecord, codec);
    QCOMPARE(group.getName(), QString::fromUtf8("Séjour"));
    QVERIFY(group.isExpanded());
    group.setExpanded(false);
    QCOMPARE(int(group.getFlags()), 0x01);
    QCOMPARE(group.getNodeIcon(true), QStringLiteral(":/Icons/AmbIco"));

    SAmbiance sceneRecord;
    OvBytes::putU8(sceneRecord.bytes(), 6, 0x42);
    OvBytes::putLe16(sceneRecord.bytes(), 10, 300);
    OvBytes::putLe16(sceneRecord.bytes(), 16, 303);
    for (int i = 24; i < SAmbiance::kSize; ++i)
        sceneRecord.bytes()[i] = 'z';
    QAmbScene *scene = new QAmbScene(&sceneRecord, &group, codec);
    QCOMPARE(group.addScene(scene), 0);
    // a name that fills its field comes back whole
    QCOMPARE(scene->getName(), QString(64, QLatin1Char('z')));
    QCOMPARE(int(scene->getFlags()), 0x42);
    QCOMPARE(scene->getImage(0), quint16(300));
    QCOMPARE(scene->getImage(3), quint16(303));
    QCOMPARE(scene->getImage(4), quint16(0));
    QCOMPARE(group.getScene(0), scene);
    QCOMPARE(group.getScene(1), static_cast<QAmbScene *>(nullptr));

    QAmbGroupObj empty(nullptr, codec);
    QCOMPARE(empty.getName(), QString());
}

void TestQAmbGroupObj::scenes()
{
    QAmbGroupObj group;
    group.setName(QStringLiteral("Hall"));
    QAmbScene *first = group.addNewScene();
    QAmbScene *second = group.addNewScene();
    QCOMPARE(first->getName(), QStringLiteral("Hall - Scene #1"));
    QCOMPARE(second->getName(), QStringLiteral("Hall - Scene #2"));
    QCOMPARE(first->getGroup(), &group);
    QVERIFY(group.deleteScene(first));
    QVERIFY(!group.deleteScene(first));
    QCOMPARE(group.getNumberOfScene(), 1);
    QCOMPARE(group.getSceneList().first(), second);
}

void TestQAmbGroupObj::ioList()
{
    LocalObjects local;
    QTorIo &a = local.make<QTorIo>(nullptr, 0);
    QTorIo &b = local.make<QTorIo>(nullptr, 1);
    QAmbGroupObj group;
    group.addIo(&a);
    group.addIo(&b);
    QAmbScene *scene = group.addNewScene();
    QCOMPARE(scene->getNumberOfIo(), 2);
    QCOMPARE(scene->getIo(1), static_cast<QBaseIo *>(&b));
    QVERIFY(group.hasIo(&a));
    QVERIFY(group.containsIo(&b));

    QVERIFY(group.removeIo(-1));
    QCOMPARE(group.getNumberOfIo(), 2);
    LogCapture cap;
    QVERIFY(!group.removeIo(2));
    QVERIFY(cap.contains(QStringLiteral("Can't delete io, offset out of range 2")));
    QVERIFY(group.removeIo(0));
    QCOMPARE(group.getIoList(), (QList<QBaseIo *>{&b}));
    QCOMPARE(group.getIo(1), static_cast<QBaseIo *>(nullptr));
}

void TestQAmbGroupObj::removeOccurrences()
{
    LocalObjects local;
    QTorIo &a = local.make<QTorIo>(nullptr, 0);
    QTorIo &b = local.make<QTorIo>(nullptr, 1);
    QTorIo &c = local.make<QTorIo>(nullptr, 2);
    QAmbGroupObj group;
    for (QBaseIo *io : QList<QBaseIo *>{&a, &b, &c, &b})
        group.addIo(io);
    QVERIFY(group.removeIoOccurrences(&b));
    QCOMPARE(group.getIoList(), (QList<QBaseIo *>{&a, &c}));
    QVERIFY(group.removeIoOccurrences(&b));
    QCOMPARE(group.getNumberOfIo(), 2);
}

void TestQAmbGroupObj::replaceIo()
{
    LocalObjects local;
    QTorIo &a = local.make<QTorIo>(nullptr, 0);
    QTorIo &b = local.make<QTorIo>(nullptr, 1);
    QTorIo &fresh = local.make<QTorIo>(nullptr, 2);
    QInputIo &input = local.make<QInputIo>(nullptr, 0);
    QAmbGroupObj group;
    group.setName(QStringLiteral("Hall"));
    group.addIo(&a);
    group.addIo(&b);
    group.addIo(&a);

    LogCapture cap;
    group.replaceIo(&a, &input);
    QCOMPARE(group.getIo(0), static_cast<QBaseIo *>(&a));
    QVERIFY(cap.containsPart(QStringLiteral("does not have the same type as")));
    group.replaceIo(&fresh, &b);
    QVERIFY(cap.containsPart(QStringLiteral("does not belong to \"Hall\"")));
    group.replaceIo(nullptr, &b);

    group.replaceIo(&a, &fresh);
    QCOMPARE(group.getIoList(), (QList<QBaseIo *>{&fresh, &b, &a}));
}

void TestQAmbGroupObj::sceneBasics()
{
    QAmbGroupObj group;
    QAmbScene scene(nullptr, &group, nullptr);
    QCOMPARE(scene.getName(), QStringLiteral("New scene"));
    QCOMPARE(scene.getImage(0), quint16(118));
    QCOMPARE(scene.getConditionActions().value(QStringLiteral("Same atmosphere")), 14);
    QCOMPARE(scene.getConditionActions().value(QStringLiteral("Diff. atmosphere")), 15);
    scene.setOv2Offset(5);
    QCOMPARE(scene.getSerial(), 0xFB000005u);
    QCOMPARE(scene.getNodeIcon(false), QStringLiteral(":/Icons/SceneIco"));
    QVERIFY(!scene.getParamVoiceControl()->isEnabled());
}

void TestQAmbGroupObj::sceneStream_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    auto build = [](qint32 version, bool withTrailer) {
        QByteArray bytes;
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << version;
        if (version == 1) {
            s << qint8(1) << QStringLiteral("Cinema");
        } else {
            s << qint32(1) << qint8(1) << qint8(4) << QStringLiteral("Cinema");
        }
        if (withTrailer) {
            s << qint32(10);
            s.writeRawData("0123456789", 10);
        }
        s << qint32(0x5A5A5A5A);   // the next record
        return bytes;
    };
    // version 1 leaves the device type as it was (3 here)
    QTest::newRow("version 1") << build(1, false) << true << 3 << "Cinema";
    QTest::newRow("version 2") << build(2, false) << true << 4 << "Cinema";
    QTest::newRow("version 3, trailing block") << build(3, true) << true << 4 << "Cinema";
}

void TestQAmbGroupObj::sceneStream()
{
    QFETCH(QByteArray, record);
    QAmbGroupObj group;
    QAmbScene scene(nullptr, &group, nullptr);
    scene.getParamVoiceControl()->setType(3);
    QDataStream r(record);
    OvStream::prepare(r);
    scene.deSerializeParam(r);
    QCOMPARE(r.status(), QDataStream::Ok);
    QTEST(scene.getParamVoiceControl()->isEnabled(), "enabled");
    QTEST(scene.getParamVoiceControl()->getType(), "type");
    QTEST(scene.getParamVoiceControl()->getName(), "name");
    qint32 next = 0;
    r >> next;
    QCOMPARE(next, qint32(0x5A5A5A5A));

    // the writer always writes version 2
    QByteArray written;
    {
        QDataStream w(&written, QIODevice::WriteOnly);
        OvStream::prepare(w);
        scene.serializeParam(w);
    }
    QCOMPARE(written.left(4), QByteArray("\0\0\0\2", 4));
    QAmbScene back(nullptr, &group, nullptr);
    QDataStream r2(written);
    OvStream::prepare(r2);
    back.deSerializeParam(r2);
    QVERIFY(*back.getParamVoiceControl() == *scene.getParamVoiceControl());
}

void TestQAmbGroupObj::sceneStreamErrors()
{
    QAmbGroupObj group;
    QAmbScene scene(nullptr, &group, nullptr);
    scene.setName(QStringLiteral("Night"));
    LogCapture cap;

    QByteArray unknown("\0\0\0\7\0\0\0\1", 8);
    QDataStream r(unknown);
    scene.deSerializeParam(r);
    QVERIFY(cap.contains(QStringLiteral("Version of Scene param NG not handled for \"Night\"")));
    QCOMPARE(r.status(), QDataStream::ReadCorruptData);

    // a device type above 12 is refused and leaves the settings
    QByteArray badType;
    {
        QDataStream w(&badType, QIODevice::WriteOnly);
        OvStream::prepare(w);
        w << qint32(2) << qint32(1) << qint8(1) << qint8(13) << QStringLiteral("x");
    }
    QDataStream r2(badType);
    OvStream::prepare(r2);
    scene.deSerializeParam(r2);
    QVERIFY(!scene.getParamVoiceControl()->isEnabled());
    QVERIFY(cap.contains(QStringLiteral("deSerializeParam Unable to extract Scene param NG")));

    // version 3 with a trailing block longer than the record
    QByteArray longTrailer;
    {
        QDataStream w(&longTrailer, QIODevice::WriteOnly);
        OvStream::prepare(w);
        w << qint32(3) << qint32(1) << qint8(1) << qint8(2) << QStringLiteral("y") << qint32(1000);
    }
    QDataStream r3(longTrailer);
    OvStream::prepare(r3);
    scene.deSerializeParam(r3);
    QVERIFY(r3.status() != QDataStream::Ok);
    QCOMPARE(scene.getParamVoiceControl()->getName(), QStringLiteral("y"));   // stored before the block

    QByteArray empty;
    QDataStream r4(empty);
    scene.deSerializeParam(r4);
    QVERIFY(cap.contains(QStringLiteral("deSerializeParam Unable to extract version of scene param NG")));
}

void TestQAmbGroupObj::itemsFollowIos()
{
    LocalIo<QTorIo> ios[5] = {LocalIo<QTorIo>(nullptr, 0), LocalIo<QTorIo>(nullptr, 1), LocalIo<QTorIo>(nullptr, 2),
                              LocalIo<QTorIo>(nullptr, 3), LocalIo<QTorIo>(nullptr, 4)};
    QAmbGroupObj group;
    for (const LocalIo<QTorIo> &io : ios)
        group.addIo(&*io);
    // a scene made for five IOs starts with five default items, owned by it
    QAmbScene *made = new QAmbScene(nullptr, &group, nullptr);
    group.addScene(made);
    QCOMPARE(made->getNumberOfSceneItem(), 5);
    QCOMPARE(made->getSceneItemData(4)->getScene(), made);
    QCOMPARE(int(made->getSceneItemData(4)->getAction()), 0);

    QAmbScene *second = group.addNewScene();
    QAmbScene *third = group.addNewScene();
    tagItems(made, 10);
    tagItems(second, 20);
    tagItems(third, 30);

    LocalIo<QTorIo> extraHeld(nullptr, 5);
    QTorIo &extra = *extraHeld;
    group.addIo(&extra);
    for (QAmbScene *scene : group.getSceneList()) {
        QCOMPARE(scene->getNumberOfSceneItem(), 6);
        QCOMPARE(int(scene->getSceneItemData(5)->getAction()), 0);
        QCOMPARE(scene->getSceneItemData(5)->getScene(), scene);
    }

    QVERIFY(group.removeIo(0));
    QCOMPARE(actions(made), (QList<int>{11, 12, 13, 14, 0}));
    QCOMPARE(actions(third), (QList<int>{31, 32, 33, 34, 0}));

    // nothing moves when the index is refused
    QVERIFY(group.removeIo(-1));
    QVERIFY(!group.removeIo(5));
    QCOMPARE(actions(second), (QList<int>{21, 22, 23, 24, 0}));
}

void TestQAmbGroupObj::itemsFollowRemovedOccurrences()
{
    LocalObjects local;
    QTorIo &a = local.make<QTorIo>(nullptr, 0);
    QTorIo &b = local.make<QTorIo>(nullptr, 1);
    QTorIo &c = local.make<QTorIo>(nullptr, 2);
    QAmbGroupObj group;
    for (QBaseIo *io : QList<QBaseIo *>{&a, &b, &c, &b, &a})
        group.addIo(io);
    QAmbScene *first = group.addNewScene();
    QAmbScene *second = group.addNewScene();
    tagItems(first, 10);
    tagItems(second, 20);
    QVERIFY(group.removeIoOccurrences(&b));
    QCOMPARE(group.getIoList(), (QList<QBaseIo *>{&a, &c, &a}));
    QCOMPARE(actions(first), (QList<int>{10, 12, 14}));
    QCOMPARE(actions(second), (QList<int>{20, 22, 24}));
}

void TestQAmbGroupObj::itemsKeptOnReplace()
{
    LocalObjects local;
    QTorIo &a = local.make<QTorIo>(nullptr, 0);
    QTorIo &b = local.make<QTorIo>(nullptr, 1);
    QTorIo &fresh = local.make<QTorIo>(nullptr, 2);
    QAmbGroupObj group;
    group.addIo(&a);
    group.addIo(&b);
    QAmbScene *scene = group.addNewScene();
    tagItems(scene, 40);
    group.replaceIo(&b, &fresh);
    QCOMPARE(scene->getIo(1), static_cast<QBaseIo *>(&fresh));
    QCOMPARE(actions(scene), (QList<int>{40, 41}));
}

void TestQAmbGroupObj::itemAccess()
{
    LocalObjects local;
    QTorIo &a = local.make<QTorIo>(nullptr, 0);
    QTorIo &b = local.make<QTorIo>(nullptr, 1);
    QAmbGroupObj group;
    group.addIo(&a);
    group.addIo(&b);
    QAmbScene *scene = group.addNewScene();
    scene->setName(QStringLiteral("Night"));

    LogCapture cap;
    QCOMPARE(scene->getSceneItemData(2), static_cast<MySceneItemData *>(nullptr));
    QVERIFY(cap.contains(QStringLiteral("Error: MySceneItemData not found out of range 2")));
    QCOMPARE(scene->getSceneItemData(-1), static_cast<MySceneItemData *>(nullptr));

    // a value from the editor replaces the whole item
    MySceneItemData edited;
    edited.setAction(MySceneItemData::kActionStation);
    edited.setStationId(7);
    edited.setParam(55, 2);
    scene->setAmbianceData(1, edited);
    QCOMPARE(scene->getSceneItemData(1)->getStationId(), 7);
    QCOMPARE(int(scene->getSceneItemData(1)->getParam2()), 55);
    scene->setAmbianceData(2, edited);
    QVERIFY(cap.contains(QStringLiteral("Ambiance data not found in scene Night")));

    // an act record fills only the record's fields
    SAmbianceAct act;
    OvBytes::putU8(act.bytes(), 1, 71);
    OvBytes::putLe16(act.bytes(), 10, 0x1234);
    scene->setAmbianceData(1, &act);
    QCOMPARE(int(scene->getSceneItemData(1)->getAction()), 71);
    QCOMPARE(scene->getSceneItemData(1)->getWord1(), quint16(0x1234));
    QCOMPARE(scene->getSceneItemData(1)->getStationId(), 7);
    cap.clear();
    scene->setAmbianceData(-1, &act);
    QVERIFY(cap.contains(QStringLiteral("Ambiance data not found in scene Night")));

    scene->removeSceneItem(5);
    QCOMPARE(scene->getNumberOfSceneItem(), 2);
    scene->removeSceneItem(0);
    QCOMPARE(scene->getNumberOfSceneItem(), 1);
    QCOMPARE(int(scene->getSceneItemData(0)->getAction()), 71);
}

QTEST_GUILESS_MAIN(TestQAmbGroupObj)
#include "tst_qambgroupobj.moc"
