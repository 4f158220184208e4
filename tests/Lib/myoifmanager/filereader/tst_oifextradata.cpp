#include <QtTest>

#include "IoObj/qiremitio.h"
#include "IoObj/qsoundio.h"
#include "ModuleObj/qamplimodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "ParamObj/qparamsound.h"
#include "filereader/myoiffilereader.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "ovbytes.h"
#include "ovclock.h"

class TestOifExtraData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void amplifierEmittersAndGroups();
};

namespace {

QByteArray saveBytes(MyOifManager &oif)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyOifFileReader reader(&oif);
    if (!reader.saveOifToDisk(buffer, QStringLiteral("house.oif"), false, true, false))
        return QByteArray();
    return buffer.data();
}

bool openBytes(MyOifManager &oif, const QByteArray &file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    MyOifFileReader reader(&oif);
    return reader.openOif(buffer, QStringLiteral("house.oif"), true);
}

QBaseModule *addModule(MyOifManager &oif, int code, quint32 number)
{
    QBaseModule *module = QModuleClassTable::createModule(QBaseModuleDefs::ModuleType(code),
                                                          (quint32(code) << 24) | number, QVersionNumber(1));
    oif.addModule(module);
    return module;
}

} // namespace

void TestOifExtraData::initTestCase()
{
    MyOifManager::registerMetaTypes();
    OvClock::setFixed(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
}

void TestOifExtraData::cleanupTestCase() { OvClock::reset(); }

void TestOifExtraData::amplifierEmittersAndGroups()
{
    MyOifManager a;
    a.createSystemClocks(true);   // as File > New makes them
    QBaseModule *emitters = addModule(a, 37, 1);
    auto *amplifier = static_cast<QAmpliModule *>(addModule(a, 35, 1));
    const int music = a.getGlobalData()->addStationGroup(QStringLiteral("Music"));
    QIrEmitIo *emitter = dynamic_cast<QIrEmitIo *>(emitters->getIo(1));
    QVERIFY(emitter);
    amplifier->getParamSound()->setEmitter(2, emitter);
    auto *first = dynamic_cast<QSoundIo *>(amplifier->getIo(0));
    auto *second = dynamic_cast<QSoundIo *>(amplifier->getIo(1));
    QVERIFY(first && second);
    first->setStationGroup(quint16(music));
    second->setStationGroup(0);

    const QByteArray file = saveBytes(a);
    QVERIFY(!file.isEmpty());
    MyOifManager b;
    QVERIFY(openBytes(b, file));
    auto *back = dynamic_cast<QAmpliModule *>(b.getModuleBySerial(amplifier->getSerial()));
    QVERIFY(back);
    QBaseModule *backEmitters = b.getModuleBySerial(emitters->getSerial());
    QCOMPARE(static_cast<QBaseIo *>(back->getParamSound()->getEmitter(2)), backEmitters->getIo(1));
    QVERIFY(!back->getParamSound()->getEmitter(0));
    QCOMPARE(int(static_cast<QSoundIo *>(back->getIo(0))->getStationGroup()), music);
    // an output without a group reads back with group 0
    QCOMPARE(int(static_cast<QSoundIo *>(back->getIo(1))->getStationGroup()), 0);
    QCOMPARE(saveBytes(b), file);
}

QTEST_GUILESS_MAIN(TestOifExtraData)
#include "tst_oifextradata.moc"
