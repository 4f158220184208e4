#include <QtTest>

#include "IoObj/qmemoobj.h"
#include "IoObj/qtorio.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"
#include "globalclass/qnodedata.h"
#include "logcapture.h"
#include "myoifmanager.h"
#include "oiftestaccess.h"

class TestQNodeData : public QObject {
    Q_OBJECT
private slots:
    void metaTypeIsRegisteredWithTheInstallation();
    void ioWithoutParentModule();
    void ioNodesTakeTheModuleSerial();
    void memoNodeKind_data();
    void memoNodeKind();
    void titleNodeExtraData();
    void unknownExtraKindHasNoCell();
    void sameNodeAgainstEqualValues();
    void copiesShareTheCell();
    void typedGettersCheckTheKind();
    void textOfNodesWithoutObject_data();
    void textOfNodesWithoutObject();
    void variableNodeText();
};

void TestQNodeData::metaTypeIsRegisteredWithTheInstallation()
{
    MyOifManager oif;
    QVERIFY(QMetaType::type("QNodeData *") != QMetaType::UnknownType);
    QNodeData node(1, QNodeData::ExtraUInt8);
    const QVariant value = QVariant::fromValue(&node);
    QCOMPARE(value.value<QNodeData *>(), &node);
    QVERIFY(!QVariant(42).value<QNodeData *>());
}

void TestQNodeData::ioWithoutParentModule()
{
    LogCapture log;
    LocalIo<QTorIo> ioHeld(nullptr, 0);
    QTorIo &io = *ioHeld;
    QNodeData node(&io);
    QVERIFY(log.contains("no parent for io"));
    QCOMPARE(node.getNodeType(), 19);
    QCOMPARE(node.getDataType(), QNodeData::DataIo);
    QCOMPARE(node.getModuleSerial(), 0u);
    QBaseIo *out = nullptr;
    QVERIFY(node.getData(&out));
    QCOMPARE(out, static_cast<QBaseIo *>(&io));
}

void TestQNodeData::ioNodesTakeTheModuleSerial()
{
    MyOifManager oif;
    QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0));
    QBaseModule *module = oif.getModuleList().first();
    QBaseIo *io = module->getIo(0);
    QNodeData plain(io);
    QNodeData explicitKind(4, io, 0);
    QNodeData moduleNode(module);
    QCOMPARE(plain.getModuleSerial(), module->getSerial());
    QCOMPARE(explicitKind.getModuleSerial(), module->getSerial());
    QCOMPARE(moduleNode.getModuleSerial(), module->getSerial());
    QCOMPARE(moduleNode.getNodeType(), 2);
    QCOMPARE(QNodeData(static_cast<QBaseModule *>(nullptr)).getModuleSerial(), 0u);
}

void TestQNodeData::memoNodeKind_data()
{
    QTest::addColumn<int>("memoType");
    QTest::addColumn<int>("nodeKind");
    QTest::newRow("follower group") << int(QMemoObj::MemoFollower) << 6;
    QTest::newRow("mixed group") << int(QMemoObj::MemoMixed) << 5;
    QTest::newRow("dimmer group") << int(QMemoObj::MemoDimmers) << 5;
}

void TestQNodeData::memoNodeKind()
{
    QFETCH(int, memoType);
    QFETCH(int, nodeKind);
    QMemoObj memo{QMemoObj::EnumMemoType(memoType)};
    QNodeData node(&memo);
    QCOMPARE(node.getNodeType(), nodeKind);
    QCOMPARE(node.getDataType(), QNodeData::DataMemo);
}

void TestQNodeData::titleNodeExtraData()
{
    QNodeData title(1, QNodeData::ExtraUInt8);
    QVERIFY(title.setExtraData(quint8(27)));
    quint8 kind = 0;
    QVERIFY(title.getExtraData(&kind));
    QCOMPARE(kind, quint8(27));
    // Another kind of value neither goes in nor comes out.
    QVERIFY(!title.setExtraData(5));
    int asInt = -7;
    QVERIFY(!title.getExtraData(&asInt));
    QCOMPARE(asInt, -7);
    LogCapture log;
    QVERIFY(!title.setExtraData(QNodeData::structTranslateRoomId()));
    QVERIFY(log.contains("ERROR bad type of qNode extradata structTranslateRoomId expected)"));
}

void TestQNodeData::unknownExtraKindHasNoCell()
{
    QNodeData node(0, 7);
    QCOMPARE(node.getExtraDataType(), 0);
    QVERIFY(!node.setExtraData(true));
    QVERIFY(!node.setExtraData(quint8(1)));
    QVERIFY(!node.setExtraData(1));
    QVERIFY(!node.setExtraData(QStringLiteral("x")));
    QString text;
    QVERIFY(!node.getExtraData(&text));

    QNodeData room(27, QNodeData::ExtraTranslateRoomId);
    QNodeData::structTranslateRoomId fresh;
    QVERIFY(room.getExtraData(&fresh));
    QCOMPARE(fresh, QNodeData::structTranslateRoomId());
    QCOMPARE(fresh.a, -1);
}

// The tree search compares values; item identity compares cells.
void TestQNodeData::sameNodeAgainstEqualValues()
{
    QNodeData a(1, QNodeData::ExtraUInt8);
    QNodeData b(1, QNodeData::ExtraUInt8);
    a.setExtraData(quint8(24));
    b.setExtraData(quint8(24));
    QVERIFY(!(a == b));
    QVERIFY(a.isEqual(b));
    b.setExtraData(quint8(25));
    QVERIFY(!a.isEqual(b));

    MyOifManager oif;
    QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0));
    QBaseModule *module = oif.getModuleList().first();
    QNodeData m1(module);
    QNodeData m2(module);
    QVERIFY(m1 == m2);
    QVERIFY(!m1.isEqual(m2));
    QVERIFY(m1.isEqual(m1));
}

void TestQNodeData::copiesShareTheCell()
{
    auto *first = new QNodeData(32, QNodeData::ExtraString);
    first->setExtraData(QStringLiteral("Home"));
    QNodeData copy(*first);
    QNodeData renamed(25, *first);
    QVERIFY(copy == *first);
    QCOMPARE(renamed.getNodeType(), 25);
    first->setExtraData(QStringLiteral("House"));
    delete first;
    QString text;
    QVERIFY(copy.getExtraData(&text));
    QCOMPARE(text, QStringLiteral("House"));
    QVERIFY(renamed.getExtraData(&text));
    QCOMPARE(text, QStringLiteral("House"));

    QNodeData own(0, 0);
    own.assignWithOwnExtraData(copy);
    QVERIFY(own != copy);
    QVERIFY(own.isEqual(copy));
    own.setExtraData(QStringLiteral("Flat"));
    QVERIFY(copy.getExtraData(&text));
    QCOMPARE(text, QStringLiteral("House"));
}

void TestQNodeData::typedGettersCheckTheKind()
{
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    QNodeData node(&variable);
    QCOMPARE(node.getNodeType(), 15);
    QCOMPARE(node.getDataType(), QNodeData::DataVariable);
    QVarObj *asVariable = nullptr;
    QVERIFY(node.getData(&asVariable));
    QCOMPARE(asVariable, &variable);
    QBaseIo *asIo = nullptr;
    QVERIFY(node.getData(&asIo));
    QCOMPARE(asIo, static_cast<QBaseIo *>(&variable));
    QBaseModule *module = reinterpret_cast<QBaseModule *>(0x1);
    QVERIFY(!node.getData(&module));
    QCOMPARE(module, reinterpret_cast<QBaseModule *>(0x1));
    // An IO node made through the plain IO constructor knows it is a variable.
    QNodeData asIoNode(static_cast<QBaseIo *>(&variable));
    QCOMPARE(asIoNode.getDataType(), QNodeData::DataVariable);
    QVarSysObj *varSys = nullptr;
    LogCapture log;
    QVERIFY(!node.getData(&varSys));
    QVERIFY(log.containsPart("Unhandled dataType for a QVarSysObj"));
    void *any = nullptr;
    QVERIFY(QNodeData(1, 0).getData(&any));
    QVERIFY(!any);
}

void TestQNodeData::textOfNodesWithoutObject_data()
{
    QTest::addColumn<int>("nodeKind");
    QTest::newRow("link") << 17;
    QTest::newRow("module") << 2;
    QTest::newRow("io") << 3;
    QTest::newRow("periodic") << 21;
    QTest::newRow("system variable") << 31;
    QTest::newRow("title") << 1;
    QTest::newRow("unused kind") << 29;
}

void TestQNodeData::textOfNodesWithoutObject()
{
    QFETCH(int, nodeKind);
    QCOMPARE(QNodeData(nodeKind, static_cast<QBaseLink *>(nullptr), 0).getNodeText(false, false),
             QStringLiteral(" ??? "));
}

void TestQNodeData::variableNodeText()
{
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    variable.setName(QStringLiteral("Away"));
    QCOMPARE(QNodeData(&variable).getNodeText(false, false), QStringLiteral("Away"));
    QCOMPARE(QNodeData(7, static_cast<QBaseIo *>(&variable), 0).getNodeText(false, false), QStringLiteral("Away"));
}

QTEST_GUILESS_MAIN(TestQNodeData)
#include "tst_qnodedata.moc"
