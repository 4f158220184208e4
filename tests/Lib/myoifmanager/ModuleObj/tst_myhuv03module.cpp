#include <QtTest>

#include "IoObj/qdaliio.h"
#include "IoObj/qtorio.h"
#include "ModuleObj/myhuv03module.h"
#include "ModuleObj/myhuv04module.h"
#include "ModuleObj/tmodule.h"
#include "ParamObj/qbaseparam.h"
#include "logcapture.h"
#include "ovbytes.h"
#include "ovstream.h"
#include "oiftestaccess.h"

class TestMyHuv03Module : public QObject {
    Q_OBJECT
private slots:
    void daliOutputsFollowBuiltIns();
    void addDaliIoRefusals();
    void setDaliIoList();
    void removeDaliIoTakesEveryCopy();
    void lookups();
    void keyedFromRecord_data();
    void keyedFromRecord();
    void mastersAnswerParamOffset();
    void huv04HasNoIos();
    void huv04WalksItsDynamicIos();
    void streamLevels_data();
    void streamLevels();
};

namespace {

constexpr quint32 kLow = 4321;

QList<QDaliIo *> daliIos(MyHuv03Module &m, int count)
{
    QList<QDaliIo *> ios;
    for (int i = 0; i < count; ++i)
        ios.append(QBaseIo::make<QDaliIo>(&m, quint8(i)));
    return ios;
}

QByteArray streamOf(const QBaseModule &m)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    m.serializeParam(s);
    return bytes;
}

} // namespace

void TestMyHuv03Module::daliOutputsFollowBuiltIns()
{
    LocalModule<MyHuv03Module> mHeld(kLow, QVersionNumber(15));
    MyHuv03Module &m = *mHeld;
    const QList<QDaliIo *> ios = daliIos(m, 3);
    for (QDaliIo *io : ios)
        QVERIFY(MyOifManagerTestAccess::addDaliIo(m, io));
    QCOMPARE(m.getIoCount(), 29);
    QCOMPARE(m.getOutputCount(), 64);
    QCOMPARE(m.getIoCountOfKind(29), 3);
    QCOMPARE(m.getIoCountOfKind(2), 12);
    QCOMPARE(m.getIo(26), ios.at(0));
    QVERIFY(m.getIo(25) && m.getIo(25) != ios.at(0));
    QVERIFY(!m.getIo(29));
    QCOMPARE(m.getIoOfKind(29, 2), ios.at(2));
    QVERIFY(!m.getIoOfKind(29, -1));
    QVERIFY(!m.getIoOfKind(29, 3));
    QCOMPARE(m.getIoTypeIndex(ios.at(1)), 1);
}

void TestMyHuv03Module::addDaliIoRefusals()
{
    LocalModule<MyHuv03Module> mHeld(kLow, QVersionNumber(15));
    MyHuv03Module &m = *mHeld;
    LogCapture cap;
    QVERIFY(!MyOifManagerTestAccess::addDaliIo(m, nullptr));
    const QList<QDaliIo *> ios = daliIos(m, 65);
    for (int i = 0; i < 64; ++i)
        QVERIFY(MyOifManagerTestAccess::addDaliIo(m, ios.at(i)));
    // a second copy would be deleted twice
    QVERIFY(!MyOifManagerTestAccess::addDaliIo(m, ios.at(3)));
    QVERIFY(!MyOifManagerTestAccess::addDaliIo(m, ios.at(64)));
    QVERIFY(cap.contains(QStringLiteral("Maximum allowed DALI slaves reached, abort")));
    QCOMPARE(m.getDaliIoList().size(), 64);
    QBaseIo::discard(ios.at(64));   // refused, so still ours
}

void TestMyHuv03Module::setDaliIoList()
{
    LocalModule<MyHuv03Module> mHeld(kLow, QVersionNumber(15));
    MyHuv03Module &m = *mHeld;
    QList<QDaliIo *> four = daliIos(m, 4);
    for (QDaliIo *io : four)
        io->setIoIndex(40);
    MyOifManagerTestAccess::setDaliIoList(m, QList<QDaliIo *>{four.at(0), nullptr, four.at(1), four.at(1), four.at(2), four.at(3)});
    QCOMPARE(m.getDaliIoList(), four);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(four.at(i)->getIoIndex()), i);

    QList<QDaliIo *> many = daliIos(m, 70);
    LogCapture cap;
    MyOifManagerTestAccess::setDaliIoList(m, many);   // the four left out are deleted by the module
    QVERIFY(cap.contains(QStringLiteral("Maximum allowed DALI slaves reached, abort")));
    QCOMPARE(m.getDaliIoList(), many.mid(0, 64));
    QCOMPARE(int(many.at(63)->getIoIndex()), 63);
    QBaseIo::discardAll(many.mid(64));
}

void TestMyHuv03Module::removeDaliIoTakesEveryCopy()
{
    LocalModule<MyHuv03Module> mHeld(kLow, QVersionNumber(15));
    MyHuv03Module &m = *mHeld;
    QList<QDaliIo *> ios = daliIos(m, 2);
    MyOifManagerTestAccess::setDaliIoList(m, ios);
    MyOifManagerTestAccess::removeDaliIo(m, nullptr);
    MyOifManagerTestAccess::removeDaliIo(m, ios.at(0));
    QCOMPARE(m.getDaliIoList(), QList<QDaliIo *>{ios.at(1)});
    QCOMPARE(m.getIoCount(), 27);
}

void TestMyHuv03Module::lookups()
{
    LocalModule<MyHuv03Module> mHeld(kLow, QVersionNumber(15));
    MyHuv03Module &m = *mHeld;
    QList<QDaliIo *> ios = daliIos(m, 3);
    ios.at(1)->setEanCode(8712345678901ull);
    ios.at(1)->setSerialNumber(77);
    ios.at(2)->setShortAddress(9);
    MyOifManagerTestAccess::setDaliIoList(m, ios);
    QCOMPARE(m.getDaliIo(8712345678901ull, 77), ios.at(1));
    QVERIFY(!m.getDaliIo(8712345678901ull, 78));
    QCOMPARE(m.getDaliIoByShortAddress(9), ios.at(2));
}

void TestMyHuv03Module::keyedFromRecord_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("icon");
    QTest::newRow("OHUV03") << 83 << ":/Icons/Ohuv03";
    QTest::newRow("OHUV04") << 84 << ":/Icons/Ohuv04";
}

void TestMyHuv03Module::keyedFromRecord()
{
    QFETCH(int, code);
    QFETCH(QString, icon);
    TModule rec;
    OvBytes::putLe32(rec.bytes(), TModule::kSerialOffset, (82u << 24) | kLow);
    QScopedPointer<QBaseModule, QBaseModule::Discard> m(code == 83 ? static_cast<QBaseModule *>(QBaseModule::make<MyHuv03Module>(&rec, nullptr))
                                             : QBaseModule::make<MyHuv04Module>(&rec, nullptr));
    QCOMPARE(m->getSerial(), (quint32(code) << 24) | kLow);
    QCOMPARE(int(m->getModuleType()), code);
    QCOMPARE(m->getNodeIcon(), icon);
    QCOMPARE(static_cast<MyBaseHuvNgModule *>(m.data())->getServiceOptions(), 0x14);
}

void TestMyHuv03Module::mastersAnswerParamOffset()
{
    // the file reader records where the network record lies through the base
    LocalModule<MyHuv04Module> mHeld(kLow, QVersionNumber(15));
    MyHuv04Module &m = *mHeld;
    QVERIFY(m.setParamOv2Offset(12));
    int offset = -1;
    QVERIFY(m.getParamOv2Offset(offset));
    QCOMPARE(offset, 12);
    QCOMPARE(m.getParam().getOv2Offset(), 12);
    MyParamOjyw changed;
    changed.setServiceOptions(0x10);
    m.setParam(changed);
    QCOMPARE(m.getServiceOptions(), 0x10);
    QCOMPARE(m.getParam().getOv2Offset(), 12);
}

void TestMyHuv03Module::huv04HasNoIos()
{
    LocalModule<MyHuv04Module> mHeld(kLow, QVersionNumber(15));
    MyHuv04Module &m = *mHeld;
    QCOMPARE(m.getIoCount(), 0);
    QVERIFY(!m.getIo(0));
    QVERIFY(!m.getIoOfKind(1, 0));
    QCOMPARE(m.getStatusData(0).getValueList().size(), 0);
    m.setAway(true);
    MyStatusData status;
    status.setAddress(m.getSerial());
    status.setValueList({MyStatusData::Entry(0, QVariant(true))});
    const MyStatusData answer = m.updateStatus(status);
    QCOMPARE(answer.getAddress(), 0u);
    QVERIFY(answer.getValueList().isEmpty());
    QVERIFY(!m.isAway());
}

void TestMyHuv03Module::huv04WalksItsDynamicIos()
{
    LocalObjects local;
    MyHuv04Module &m = local.make<MyHuv04Module>(kLow, QVersionNumber(15));
    auto *relay = QBaseIo::make<QTorIo>(&m, 0);
    auto *second = QBaseIo::make<QTorIo>(&m, 1);
    auto *dali = QBaseIo::make<QDaliIo>(&m, 2);
    MyOifManagerTestAccess::addDynamicIos(m, {relay, dali, second});
    QCOMPARE(m.getIoCount(), 3);
    // getIo answers the IOs getIoCount counts, in the order of the dynamic list
    QList<QBaseIo *> walked;
    for (int i = 0; i < m.getIoCount(); ++i)
        walked.append(m.getIo(i));
    QCOMPARE(walked, m.getDynamicIos());
    QVERIFY(!walked.contains(nullptr));
    QVERIFY(!m.getIo(3));
    QVERIFY(!m.getIo(-1));
    QCOMPARE(m.getIoTypeIndex(second), 1);
    QCOMPARE(m.getIoTypeIndex(dali), 0);

    // the positions follow a change of the lists
    QBaseIo::discard(MyOifManagerTestAccess::takeDynamicIo(m, relay));
    QCOMPARE(m.getIoTypeIndex(second), 0);
    QCOMPARE(m.getIo(m.getIoCount() - 1), m.getDynamicIos().last());
    QTorIo &stranger = local.make<QTorIo>(nullptr, 0);
    QCOMPARE(m.getIoTypeIndex(&stranger), -1);
    // an IO whose kind changed is no longer one of its old kind's list
    second->setTypeIo(QBaseIoDefs::TypeDimIo);
    QCOMPARE(m.getIoTypeIndex(second), -1);
    second->setTypeIo(QBaseIoDefs::TypeTorIo);
    QCOMPARE(m.getIoTypeIndex(second), 0);
}

void TestMyHuv03Module::streamLevels_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("OHUV03") << 83;
    QTest::newRow("OHUV04") << 84;
}

void TestMyHuv03Module::streamLevels()
{
    QFETCH(int, code);
    auto make = [code]() -> QBaseModule * {
        return code == 83 ? static_cast<QBaseModule *>(QBaseModule::make<MyHuv03Module>(kLow, QVersionNumber(15)))
                          : QBaseModule::make<MyHuv04Module>(kLow, QVersionNumber(15));
    };
    QScopedPointer<QBaseModule, QBaseModule::Discard> m(make());
    m->setBuiltIn(true);
    const QByteArray bytes = streamOf(*m);
    // OHUV03 wraps the whole OHUV02 stream, which has its own version 2
    QCOMPARE(bytes.left(8), code == 83 ? QByteArray("\0\0\0\x02\0\0\0\x02", 8) : QByteArray("\0\0\0\x02\0\0\0\x01", 8));
    QScopedPointer<QBaseModule, QBaseModule::Discard> back(make());
    QDataStream s(bytes);
    OvStream::prepare(s);
    back->deSerializeParam(s);
    QCOMPARE(s.status(), QDataStream::Ok);
    QVERIFY(back->isBuiltIn());

    // the stream of the level below, without this level's version
    QScopedPointer<QBaseModule, QBaseModule::Discard> old(make());
    QDataStream o(bytes.mid(code == 83 ? 8 : 4));
    OvStream::prepare(o);
    LogCapture cap;
    old->deSerializeParam(o);
    QCOMPARE(o.status(), QDataStream::Ok);
    QVERIFY(cap.contains(QStringLiteral("MyHuv0%1Module::deSerializeParam : unhandled old version. Rollback.").arg(code - 80)));
    QVERIFY(old->isBuiltIn());
}

QTEST_GUILESS_MAIN(TestMyHuv03Module)
#include "tst_myhuv03module.moc"
