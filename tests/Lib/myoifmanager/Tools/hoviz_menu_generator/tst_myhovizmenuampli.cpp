/*
 * Checks the sound page built for a tile that is linked to the sound IO of an amplifier module.
 * The source settings and the sound status are put in place before the page is built, because the
 * constructor reads them, and updatetFrameData then brings single frames in line with the current
 * status. The static text and icon helpers are also called directly, including with null. An IO of
 * another class must give an empty page.
 */
#include <QtTest>

#include "IoObj/qdimio.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qsoundio.h"
#include "ModuleObj/qamplimodule.h"
#include "ModuleObj/qjemvot02module.h"
#include "oiftestaccess.h"
#include "ParamObj/qparamsound.h"
#include "Tools/hoviz_menu_generator/myhovizmenuampli.h"
#include "hovizpages.h"
#include "logcapture.h"
#include "mysoundiostatus.h"

using namespace HovizPages;

namespace {
// The result is null if the module has no sound IO or if it is of another class.
QSoundIo *soundOf(QAmpliModule &ampli) { return dynamic_cast<QSoundIo *>(ampli.getIoOfKind(QBaseIoDefs::TypeSoundIo, 0)); }
} // namespace

class TestMyHovizMenuAmpli : public QObject
{
    Q_OBJECT
private slots:
    void framesAndSourceButtons();
    void stationButtonsFollowTheTuner();
    void helpersAndWrongIo();
};

void TestMyHovizMenuAmpli::framesAndSourceButtons()
{
    LocalObjects local;
    QJemvot02Module &m = local.make<QJemvot02Module>(0x29000301, QVersionNumber(3));
    QAmpliModule &ampli = local.make<QAmpliModule>(0x23000001, QVersionNumber(1));
    // With no source enabled the source buttons have nothing to switch to, so frames 21 and 22
    // must come out with no capability at all.
    for (int i = 0; i < QParamSound::kSourceCount; ++i)
        ampli.getParamSound()->setSourceEnabled(i, false);
    QSoundIo *sound = soundOf(ampli);
    QVERIFY(sound);
    tile(m, 0)->setHovizOutType(3);
    tile(m, 0)->setLinkedIo(sound);
    // Numbering goes on after the given value: from 2, the ids run from 3 to 12.
    int counter = 2;
    MyHovizMenuAmpli page(counter, &m, tile(m, 0));
    QCOMPARE(page.getFrameIdList().first(), 3);
    QCOMPARE(page.getFrameIdList().last(), 12);
    QCOMPARE(frameOf(page, 21)->getCaps(), 0);
    QCOMPARE(frameOf(page, 22)->getCaps(), 0);
    QCOMPARE(frameOf(page, 25)->getImgFatOffset(), -1);
    QCOMPARE(int(frameOf(page, 26)->getLongPush()), 8);
    LogCapture log;
    // Frame 25 has no refresh of its own: the call logs its function number and returns false. The
    // two spaces in the message count in the comparison.
    QVERIFY(!MyHovizMenuAmpli::updatetFrameData(frameOf(page, 25), &m));
    QVERIFY(log.contains("update frame data:  25"));
}

void TestMyHovizMenuAmpli::stationButtonsFollowTheTuner()
{
    LocalObjects local;
    QJemvot02Module &m = local.make<QJemvot02Module>(0x29000302, QVersionNumber(3));
    QAmpliModule &ampli = local.make<QAmpliModule>(0x23000002, QVersionNumber(1));
    QSoundIo *sound = soundOf(ampli);
    MySoundIoStatus status;
    // Sources count from 0, so source 1 is the one named "Aux. 2" when it has no name of its own.
    status.setSource(1);
    status.setVolume(35);
    sound->setStatus(status);
    tile(m, 0)->setHovizOutType(3);
    tile(m, 0)->setLinkedIo(sound);
    int counter = -1;
    MyHovizMenuAmpli page(counter, &m, tile(m, 0));
    // A new page has the button enabled with caps 3 whatever the source is. The first refresh sees
    // source 1 and clears them, and the second finds nothing to change.
    QCOMPARE(frameOf(page, 23)->getCaps(), 3);
    QCOMPARE(frameOf(page, 19)->getText(), QStringLiteral("35%"));
    LogCapture log;
    QVERIFY(MyHovizMenuAmpli::updatetFrameData(frameOf(page, 23), &m));
    QCOMPARE(frameOf(page, 23)->getCaps(), 0);
    QVERIFY(!MyHovizMenuAmpli::updatetFrameData(frameOf(page, 23), &m));
    // An empty name brings back the numbered default, while a set name is shown as it is.
    ampli.getParamSound()->setSourceName(1, QString());
    QCOMPARE(MyHovizMenuAmpli::sourceText(sound), QStringLiteral("Aux. 2"));
    ampli.getParamSound()->setSourceName(1, QStringLiteral("Kitchen"));
    QCOMPARE(MyHovizMenuAmpli::sourceText(sound), QStringLiteral("Kitchen"));
    QCOMPARE(MyHovizMenuAmpli::stationText(sound), QString());
}

void TestMyHovizMenuAmpli::helpersAndWrongIo()
{
    LocalObjects local;
    QAmpliModule &ampli = local.make<QAmpliModule>(0x23000003, QVersionNumber(1));
    QSoundIo *sound = soundOf(ampli);
    MySoundIoStatus status;
    status.setVolume(0);
    sound->setStatus(status);
    QCOMPARE(MyHovizMenuAmpli::volumeText(sound), QStringLiteral("0%"));
    QCOMPARE(MyHovizMenuAmpli::iconName(sound), QStringLiteral("sound_01_menu_off"));
    // Null is allowed in the helpers. The icon is then the same one the fan-coil page falls back
    // to, and the volume becomes a dash.
    QCOMPARE(MyHovizMenuAmpli::iconName(nullptr), QStringLiteral("fan_06_off"));
    QCOMPARE(MyHovizMenuAmpli::volumeText(nullptr), QStringLiteral("-"));

    QJemvot02Module &m = local.make<QJemvot02Module>(0x29000303, QVersionNumber(3));
    // A dimmer is a real IO but not a QSoundIo, so the page ends up without one and leaves the
    // counter at 5.
    QDimIo &dim = local.make<QDimIo>(nullptr, 0);
    tile(m, 0)->setHovizOutType(3);
    tile(m, 0)->setLinkedIo(&dim);
    LogCapture log;
    int counter = 5;
    MyHovizMenuAmpli page(counter, &m, tile(m, 0));
    QVERIFY(log.contains("MyHovizMenuAmpli OzqIo null"));
    QVERIFY(page.getFrameList().isEmpty());
    QCOMPARE(counter, 5);
    QCOMPARE(page.getType(), 3);
}

QTEST_GUILESS_MAIN(TestMyHovizMenuAmpli)
#include "tst_myhovizmenuampli.moc"
