/*
 * Opens a scene table cell on a stored act, works the cell's child widgets and checks what getData
 * returns and what the cell reports through geometryChanged. SceneFixture holds one group with one
 * IO, the manager and the cell; AmplifierFixture puts an amplifier's first IO and two stations
 * behind the same cell. Control runs the same way in nearly all tests: set up the IO and the act's
 * bytes, call makeCell, change a widget, then read the result. The setup has to come before
 * makeCell, because a cell takes its entries and values from what it finds on opening. getData
 * returns a separate copy, so edits in the cell leave the scene's own act as it was.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTimeEdit>

#include "oiftestaccess.h"
#include "retyped.h"
#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qdimio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qsoundio.h"
#include "IoObj/qtextoutputio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qwyzio.h"
#include "ModuleObj/qamplimodule.h"
#include "ParamObj/qparamsound.h"
#include "Widgets/mycomboboxtableitem.h"
#include "logcapture.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "utils.h"

namespace {

// A scene of one group holding one IO; row 0 is that IO's act.
struct SceneFixture {
    // The IO joins the group before addNewScene, so the scene is created over a group that already
    // holds it. act() dereferences row 0 unchecked and relies on that item being there.
    explicit SceneFixture(QBaseIo *io) : io(io)
    {
        group.addIo(io);
        scene = group.addNewScene();
    }
    // This is a reference into the scene, not a copy. What a test sets through it is what the next
    // cell opens on, and reading it after an edit shows whether the cell wrote to the scene.
    MySceneItemData &act() { return *scene->getSceneItemData(0); }
    // As the scene editor does: build, then one call of the slot.
    MyComboBoxTableItem *makeCell()
    {
        // The 0 and 1 come back as the first two values of geometryChanged. On a second makeCell,
        // reset deletes the earlier cell, and widget pointers taken from that cell die with it.
        cell.reset(new MyComboBoxTableItem(&table, io, scene, 0, 1, &oif));
        // The spy is attached before the slot is called, so the signal raised while the cell opens
        // is recorded too; some tests read it straight after makeCell.
        spy.reset(new QSignalSpy(cell.data(), &MyComboBoxTableItem::geometryChanged));
        // The 0 does not choose entry 0. An act stored with action 5 still reads back as 5 after
        // this call.
        cell->currentComboChanged(0);
        return cell.data();
    }
    // Flattens the action combo into text=code strings, so that one comparison covers order,
    // wording and the code kept as item data. An item "Up" with data 10 gives "Up=10"; an item
    // without data would read as 0.
    QStringList entries() const
    {
        QStringList out;
        QComboBox *c = cell->getActionCombo();
        for (int i = 0; i < c->count(); ++i)
            out << QStringLiteral("%1=%2").arg(c->itemText(i)).arg(c->itemData(i).toInt());
        return out;
    }
    // The search is recursive and by type. For QComboBox the action combo is among the results, so
    // a test has to tell it from the others.
    template <typename T>
    QList<T *> children() const { return cell->findChildren<T *>(); }

    // Borrowed: nothing in the fixture deletes it. The IO comes from a LocalIo, from an amplifier
    // module, or from a test that discards it itself.
    QBaseIo *io;
    QAmbGroupObj group;
    QAmbScene *scene = nullptr;
    MyOifManager oif;
    QWidget table;
    // Declared after group, oif and table, so the cell is destroyed while the objects it was given
    // still exist. The spy below goes even earlier.
    QScopedPointer<MyComboBoxTableItem> cell;
    QScopedPointer<QSignalSpy> spy;
};

// isVisible would also depend on the parents being on screen, and no test shows the table.
// isHidden looks at the widget's own state, which is what the cell sets when the action changes.
bool shown(QWidget *w)
{
    return !w->isHidden();
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the rows, and its
// namesake then runs once for each row.
class TestMyComboBoxTableItem : public QObject {
    Q_OBJECT
private slots:
    void entriesByKind_data();
    void entriesByKind();
    void dimmerTimeInAndOut();
    void dimmerValueWidgetsFollowAction();
    void sendTextCutsAndReusesSharedText();
    void dmxChannelsMaskAndValues();
    void rgbwFourByteExtraShowsWhiteZero();
    void rgbwWhiteChannelFlag();
    void unknownActionOpensOnNone();
    void kindsWithoutWidgetsReportFixedSize();
    void valueVariable();
    void storedBytesTheBoxesCannotShow_data();
    void storedBytesTheBoxesCannotShow();
    void missingArgumentsGiveAnEmptyCell();
    void audioActsSurviveAnUntouchedCell_data();
    void audioActsSurviveAnUntouchedCell();
    void audioStationsFollowTheGroup();
    void audioChoicesReachTheAct();
    void audioIoWithoutSoundIoTakesTheReducedEditor();
};

namespace {

// An amplifier whose auxiliary input 2 is on, and two stations of the
// installation.
struct AmplifierFixture {
    AmplifierFixture() : scene(amplifier.getIo(0))
    {
        // Input 2 becomes the second entry of the source combo, after the tuner, under the name
        // given in the next line. The audio tests count on exactly these two entries.
        amplifier.getParamSound()->setSourceEnabled(2, true);
        amplifier.getParamSound()->setSourceName(2, QStringLiteral("CD"));
        // The ids are kept because both the act and the station combo's item data identify a
        // station by id, not by its place in the list.
        first = scene.oif.getGlobalData()->addStation(QStringLiteral("Radio A"), 98.5);
        second = scene.oif.getGlobalData()->addStation(QStringLiteral("Radio B"), 101.2);
    }
    // The module and the reference must stay above scene: members are built in declaration order,
    // and the constructor passes amplifier.getIo(0) to scene. Destruction runs the other way, so
    // the cell goes before the module that supplied its IO.
    LocalModule<QAmpliModule> amplifierHeld{0x1234, QVersionNumber(1, 0)};
    QAmpliModule &amplifier = *amplifierHeld;
    SceneFixture scene;
    // The cell's source combo (it starts with the tuner) and station combo.
    QComboBox *combo(bool sources) const
    {
        // findData returns a position, so the comparison with 0 holds only when the tuner is the
        // first entry; a combo without it gives -1. Comparing that result with the flag picks the
        // source combo for true and the other one for false.
        for (QComboBox *c : scene.children<QComboBox>())
            if (c != scene.cell->getActionCombo() && (c->findData(QParamSound::kTunerIndex) == 0) == sources)
                return c;
        return nullptr;
    }
    int first = 0;
    int second = 0;
};

} // namespace

void TestMyComboBoxTableItem::entriesByKind_data()
{
    QTest::addColumn<int>("type");
    // Expected entries in combo order, in the form entries() builds.
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("dimmer") << int(QBaseIoDefs::TypeDimIo)
                            << QStringList{"None=0", "On=2", "Off=3", "Dimmer value=5"};
    QTest::newRow("0-10 V") << int(QBaseIoDefs::TypeOut10VIo)
                            << QStringList{"None=0", "On=2", "Off=3", "Dimmer value=5"};
    QTest::newRow("shutter") << int(QBaseIoDefs::TypeWyzIo) << QStringList{"None=0", "Up=10", "Down=11"};
    // The same labels carry other codes here: On is 68 and Off is 69, where a dimmer has 2 and 3.
    // Tests must therefore compare codes and not just texts.
    QTest::newRow("rgbw") << int(QBaseIoDefs::TypeRgbwIo) << QStringList{"None=0", "On=68", "Off=69", "Value=71"};
    QTest::newRow("relay") << int(QBaseIoDefs::TypeTorIo) << QStringList{"None=0", "On=2", "Off=3"};
}

void TestMyComboBoxTableItem::entriesByKind()
{
    QFETCH(int, type);
    QFETCH(QStringList, entries);
    // One QDimIo serves for all rows. setTypeIo changes the type it reports, and the action list
    // has to follow that type rather than the C++ class.
    auto *io = QBaseIo::make<QDimIo>(nullptr, 0);
    io->setTypeIo(QBaseIoDefs::TypeIo(type));
    SceneFixture f(io);
    f.makeCell();
    QCOMPARE(f.entries(), entries);
    // Pairs with make above, since no LocalIo holds this IO.
    QBaseIo::discard(io);
}

void TestMyComboBoxTableItem::dimmerTimeInAndOut()
{
    LocalIo<QDimIo> ioHeld(nullptr, 0);
    QDimIo &io = *ioHeld;
    SceneFixture f(&io);
    f.act().setAction(5);
    // setParam takes the value first and the index second: 40 goes into parameter 0, the dimmer
    // value.
    f.act().setParam(40, 0);
    // Parameters 1 and 2 hold the time in seconds, low byte first: 0x10 and 0x0E make 0x0E10,
    // which is 3600.
    f.act().setParam(0x10, 1);
    f.act().setParam(0x0E, 2);
    MyComboBoxTableItem *cell = f.makeCell();
    auto *time = f.children<QTimeEdit>().value(0);
    QCOMPARE(time->time(), QTime(1, 0, 0));  // 3600 s
    QCOMPARE(time->maximumTime(), QTime(12, 0, 0));
    QCOMPARE(time->displayFormat(), QStringLiteral("HH:mm:ss"));
    QCOMPARE(f.children<QSpinBox>().value(0)->value(), 40);
    // 30 seconds fit in the low byte, but both bytes have to be rewritten. With the old 0x0E left
    // in parameter 2 the act would mean 3614 seconds.
    time->setTime(QTime(0, 0, 30));
    const MySceneItemData data = cell->getData();
    QCOMPARE(int(data.getAction()), 5);
    QCOMPARE(int(data.getParam(0)), 40);
    QCOMPARE(int(data.getParam(1)), 30);
    QCOMPARE(int(data.getParam(2)), 0);
    QCOMPARE(int(f.act().getParam(1)), 0x10);  // the scene itself is untouched
}

void TestMyComboBoxTableItem::dimmerValueWidgetsFollowAction()
{
    LocalIo<QDimIo> ioHeld(nullptr, 0);
    QDimIo &io = *ioHeld;
    SceneFixture f(&io);
    MyComboBoxTableItem *cell = f.makeCell();
    auto *spin = f.children<QSpinBox>().value(0);
    QVERIFY(!shown(spin));
    // The index is a position in the list; the code behind position 3 is 5. Both the value box and
    // the time box belong to this action.
    cell->getActionCombo()->setCurrentIndex(3);  // "Dimmer value"
    QVERIFY(shown(spin));
    QVERIFY(shown(f.children<QTimeEdit>().value(0)));
    // The first two values identify the cell. The third must exceed 38, the figure reported for a
    // cell without value widgets, because two more boxes are now shown.
    const QList<QVariant> last = f.spy->last();
    QCOMPARE(last.at(0).toInt(), 0);
    QCOMPARE(last.at(1).toInt(), 1);
    QVERIFY(last.at(2).toInt() > 38);
    cell->getActionCombo()->setCurrentIndex(1);  // "On": only the code changes
    QVERIFY(!shown(spin));
    QCOMPARE(int(cell->getData().getAction()), 2);
}

void TestMyComboBoxTableItem::sendTextCutsAndReusesSharedText()
{
    LocalIo<QTextOutputIo> ioHeld(nullptr, 0);
    QTextOutputIo &io = *ioHeld;
    SceneFixture f(&io);
    // The text is put into the shared list first, and the act then refers to that very item. This
    // is what makes the reuse check below meaningful.
    const QExplicitlySharedDataPointer<MyTextItem> existing = f.oif.getGlobalData()->getOrAddItemText("Welcome");
    f.act().setAction(18);
    f.act().setTextItem(existing);
    MyComboBoxTableItem *cell = f.makeCell();
    QCOMPARE(f.entries(), (QStringList{"None=0", "Send text=18"}));
    // The order in which the two combos are found is not assumed; whichever is not the action
    // combo is the text box.
    auto *texts = f.children<QComboBox>().at(1) == cell->getActionCombo() ? f.children<QComboBox>().at(0)
                                                                        : f.children<QComboBox>().at(1);
    QVERIFY(texts->isEditable());
    QCOMPARE(texts->currentText(), QStringLiteral("Welcome"));
    QVERIFY(shown(texts));

    const int before = f.oif.getGlobalData()->getItemTextList().size();
    // Pointers are compared, not strings. A new item with an equal text would fail here.
    QCOMPARE(cell->getData().getTextItem().data(), existing.data());  // reused, not added
    QCOMPARE(f.oif.getGlobalData()->getItemTextList().size(), before);

    // Capture starts before the long text is entered, because the checks below look for both
    // lengths, 40 typed and 32 kept.
    LogCapture log;
    texts->setCurrentText(QString(40, 'x'));
    // By the time getData returns, the 40 letters have been cut to 32 and the shortened text has
    // joined the shared list, which grows by one.
    const MySceneItemData data = cell->getData();
    QCOMPARE(data.getTextItem()->getText(), QString(32, 'x'));
    QCOMPARE(f.oif.getGlobalData()->getItemTextList().size(), before + 1);
    QVERIFY(log.contains("len 40"));
    QVERIFY(log.contains("len 32"));
}

void TestMyComboBoxTableItem::dmxChannelsMaskAndValues()
{
    LocalIo<QDmxIo> ioHeld(nullptr, 0);
    QDmxIo &io = *ioHeld;
    // The two added channels make three together with the one the IO starts with, which is why the
    // loop runs over 0 to 2 and three check boxes are expected.
    MyOifManagerTestAccess::addChannel(io, QDmxIo::DmxChannel());
    MyOifManagerTestAccess::addChannel(io, QDmxIo::DmxChannel());
    for (int i = 0; i < 3; ++i) {
        MyOifManagerTestAccess::setChannelEnabled(io, i, true);
        io.setChannelName(i, QStringLiteral("Ch%1").arg(i));
        io.setChannelMin(i, 0);
        // The channel's maximum becomes the limit of its spin box, checked further down as 200.
        io.setChannelMax(i, 200);
    }
    SceneFixture f(&io);
    f.act().setAction(71);
    // Bit n of the mask stands for channel n: 0x05 is binary 101, so channels 0 and 2 are checked
    // and channel 1 is not.
    f.act().setDmxChannelMask(0x05);
    // One byte for each channel: 10, 20 and 30. Channel 1 has a stored value although the mask
    // leaves it out.
    f.act().setExtraData(QByteArray::fromHex("0A141E"));
    MyComboBoxTableItem *cell = f.makeCell();
    const QList<QCheckBox *> checks = f.children<QCheckBox>();
    QCOMPARE(checks.size(), 3);
    QCOMPARE(checks.at(0)->text(), QStringLiteral("Ch0"));
    QVERIFY(checks.at(0)->isChecked());
    QVERIFY(!checks.at(1)->isChecked());
    QVERIFY(checks.at(2)->isChecked());
    const QList<QSpinBox *> spins = f.children<QSpinBox>();
    QCOMPARE(spins.at(0)->value(), 10);
    QCOMPARE(spins.at(2)->value(), 30);
    QCOMPARE(spins.at(2)->maximum(), 200);
    QVERIFY(shown(spins.at(0)));

    // Clearing channel 2 drops bit 2, and 0x05 becomes 0x01. The values of unchecked channels are
    // written as zero but keep their places, so 0A 14 1E becomes 0A 00 00 and channel 1 loses its
    // stored 20 as well.
    checks.at(2)->setChecked(false);
    const MySceneItemData data = cell->getData();
    QCOMPARE(int(data.getDmxChannelMask()), 0x01);
    QCOMPARE(data.getExtraData(), QByteArray::fromHex("0A0000"));

    cell->getActionCombo()->setCurrentIndex(0);
    QVERIFY(!shown(spins.at(0)));
}

void TestMyComboBoxTableItem::rgbwFourByteExtraShowsWhiteZero()
{
    LocalIo<QDimIo> ioHeld(nullptr, 0);
    QDimIo &io = *ioHeld;
    io.setTypeIo(QBaseIoDefs::TypeRgbwIo);
    SceneFixture f(&io);
    f.act().setAction(71);
    // A leading byte that no spin box shows, then the three colours. The byte for white is absent,
    // and its box has to open on 0.
    f.act().setExtraData(QByteArray::fromHex("06112233"));
    MyComboBoxTableItem *cell = f.makeCell();
    const QList<QSpinBox *> spins = f.children<QSpinBox>();
    QCOMPARE(spins.size(), 4);
    QCOMPARE(spins.at(0)->value(), 0x11);
    QCOMPARE(spins.at(2)->value(), 0x33);
    QCOMPARE(spins.at(3)->value(), 0);
    QVERIFY(!shown(f.children<QCheckBox>().value(0)));  // "White channel" hidden for values
    // Setting white lengthens the data to five bytes: the leading 06 and the colours come back as
    // stored, and 44 is appended.
    spins.at(3)->setValue(0x44);
    QCOMPARE(cell->getData().getExtraData(), QByteArray::fromHex("0611223344"));
}

void TestMyComboBoxTableItem::rgbwWhiteChannelFlag()
{
    LocalIo<QDimIo> ioHeld(nullptr, 0);
    QDimIo &io = *ioHeld;
    io.setTypeIo(QBaseIoDefs::TypeRgbwIo);
    SceneFixture f(&io);
    f.act().setAction(68);
    // Stores 1 in parameter 0, which opens the box unchecked. Checking it gives 2, so the
    // parameter does not hold a plain 0 or 1.
    f.act().setParam(1, 0);
    MyComboBoxTableItem *cell = f.makeCell();
    QCheckBox *white = f.children<QCheckBox>().value(0);
    QCOMPARE(white->text(), QStringLiteral("White channel"));
    QVERIFY(!white->isChecked());
    QVERIFY(shown(white));
    white->setChecked(true);
    QCOMPARE(int(cell->getData().getParam(0)), 2);
}

void TestMyComboBoxTableItem::unknownActionOpensOnNone()
{
    LocalIo<QWyzIo> ioHeld(nullptr, 0);
    QWyzIo &io = *ioHeld;
    SceneFixture f(&io);
    f.act().setAction(5);  // not a shutter action
    MyComboBoxTableItem *cell = f.makeCell();
    QCOMPARE(cell->getActionCombo()->currentIndex(), 0);
    // An action missing from the list is not carried along: the untouched cell gives 0, not the
    // stored 5.
    QCOMPARE(int(cell->getData().getAction()), 0);
}

void TestMyComboBoxTableItem::kindsWithoutWidgetsReportFixedSize()
{
    LocalIo<QWyzIo> ioHeld(nullptr, 0);
    QWyzIo &io = *ioHeld;
    SceneFixture f(&io);
    MyComboBoxTableItem *cell = f.makeCell();
    // This signal was raised while the cell opened. Choosing "Down" next must report the same four
    // values, because a shutter action brings up no further widgets.
    QCOMPARE(f.spy->last(), (QList<QVariant>{0, 1, 38, 104}));
    cell->getActionCombo()->setCurrentIndex(2);
    QCOMPARE(f.spy->last(), (QList<QVariant>{0, 1, 38, 104}));
    QCOMPARE(int(cell->getData().getAction()), 11);
}

void TestMyComboBoxTableItem::valueVariable()
{
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    // Type 1 yields a variable with a number box limited by setMaxi. The variable further down,
    // left at its default type, gets On and Off instead.
    var.setTypeofVariable(1);
    var.setMaxi(50);
    SceneFixture f(&var);
    f.act().setAction(5);
    f.act().setParam(12, 0);
    // A byte the number box does not show. Typing a new value rewrites it as well, so 7 turns into
    // 0 in the result.
    f.act().setParam(7, 1);
    MyComboBoxTableItem *cell = f.makeCell();
    QCOMPARE(f.entries(), (QStringList{"None=0", "Value=5"}));
    QSpinBox *spin = f.children<QSpinBox>().value(0);
    QCOMPARE(spin->maximum(), 50);
    QCOMPARE(spin->value(), 12);
    spin->setValue(20);
    const MySceneItemData data = cell->getData();
    QCOMPARE(int(data.getParam(0)), 20);
    QCOMPARE(int(data.getParam(1)), 0);

    LocalIo<QVarObj> flagHeld; // true/false: no widgets, fixed size
    QVarObj &flag = *flagHeld;
    SceneFixture g(&flag);
    g.makeCell();
    QCOMPARE(g.entries(), (QStringList{"None=0", "On=2", "Off=3"}));
    QCOMPARE(g.spy->last(), (QList<QVariant>{0, 1, 38, 104}));
}

// What another writer stores beside what the boxes show (a dimmer time past
// their 12 hours, bytes after a variable's value) stays while the value box
// shows what it showed at opening; a typed value writes the cell's own.
void TestMyComboBoxTableItem::storedBytesTheBoxesCannotShow_data()
{
    QTest::addColumn<bool>("dimmer");
    // Zero or more is a number to enter in the value box; -3, in the last row, retypes the time
    // box as it shows.
    QTest::addColumn<int>("typed"); // -1: the value box left as it opened, -2: typed again as it shows
    QTest::addColumn<QList<int>>("params");
    QTest::addColumn<bool>("timePainted"); // as kept, after the edit
    // 0x50 and 0xC3, low byte first, make 0xC350, or 50000 seconds: 13 h 53 min 20 s. The time box
    // ends at 12 hours, so it cannot show this.
    QTest::newRow("dimmer over 13:53:20, untouched") << true << -1 << QList<int>{37, 0x50, 0xC3} << true;
    // Value and time are kept apart in a dimmer act: typing 50 replaces parameter 0 and leaves the
    // long time alone.
    QTest::newRow("dimmer over 13:53:20, value typed") << true << 50 << QList<int>{50, 0x50, 0xC3} << true;
    QTest::newRow("variable with bytes 5 and 6, untouched") << false << -1 << QList<int>{20, 5, 6} << false;
    // In a variable the bytes depend on the value: once 30 is typed, the stored 5 and 6 are
    // written as 0.
    QTest::newRow("variable with bytes 5 and 6, value typed") << false << 30 << QList<int>{30, 0, 0} << false;
    // the installer's edit, though the box shows what it showed: the cell's own
    QTest::newRow("variable with bytes 5 and 6, value retyped") << false << -2 << QList<int>{20, 0, 0} << false;
    // Twelve hours are 43200 seconds, 0xA8C0, so retyping the time replaces 50 C3 with C0 A8.
    QTest::newRow("dimmer over 13:53:20, time retyped as 12 hours") << true << -3 << QList<int>{37, 0xC0, 0xA8}
                                                                    << false;
}

void TestMyComboBoxTableItem::storedBytesTheBoxesCannotShow()
{
    QFETCH(bool, dimmer);
    QFETCH(int, typed);
    QFETCH(QList<int>, params);
    QFETCH(bool, timePainted);
    LocalIo<QDimIo> ioHeld(nullptr, 0);
    QDimIo &io = *ioHeld;
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    var.setTypeofVariable(1);
    var.setMaxi(50);
    // The cast gives both branches a common pointer type; QDimIo and QVarObj pointers do not
    // convert to each other.
    SceneFixture f(dimmer ? static_cast<QBaseIo *>(&io) : &var);
    f.act().setAction(5);
    const QList<int> stored = dimmer ? QList<int>{37, 0x50, 0xC3} : QList<int>{20, 5, 6};
    for (int i = 0; i < stored.size(); ++i)
        f.act().setParam(quint8(stored.at(i)), i);
    MyComboBoxTableItem *cell = f.makeCell();
    // the time beyond 12 hours shows as 12:00:00, painted as kept; the
    // value within its box is not
    QCOMPARE(paintedAsKept(f.children<QSpinBox>().value(0)), false);
    if (dimmer)
        QVERIFY(paintedAsKept(f.children<QTimeEdit>().value(0)));
    // setValue with the number already shown would emit no valueChanged, so the rows that type the
    // same content again go through retype.
    if (typed >= 0)
        f.children<QSpinBox>().value(0)->setValue(typed);
    else if (typed == -2)
        QVERIFY(retype(f.children<QSpinBox>().value(0)));
    else if (typed == -3)
        QVERIFY(retype(f.children<QTimeEdit>().value(0)));
    // The mark on the time box goes only when the time itself is retyped; an edit of the value
    // next to it leaves the mark in place.
    if (dimmer)
        QCOMPARE(paintedAsKept(f.children<QTimeEdit>().value(0)), timePainted);
    const MySceneItemData data = cell->getData();
    QCOMPARE(int(data.getAction()), 5);
    QCOMPARE((QList<int>{data.getParam(0), data.getParam(1), data.getParam(2)}), params);
}

void TestMyComboBoxTableItem::missingArgumentsGiveAnEmptyCell()
{
    LocalIo<QDimIo> ioHeld(nullptr, 0);
    QDimIo &io = *ioHeld;
    SceneFixture f(&io);
    f.act().setAction(3);
    // Both cells in this test are locals declared after f, so they are destroyed before the table
    // and the scene they were given.
    MyComboBoxTableItem cell(&f.table, &io, f.scene, 0, 0, nullptr);
    QCOMPARE(cell.getActionCombo()->count(), 0);
    QCOMPARE(int(cell.getData().getAction()), 0);  // working copy, never filled
    // The manager is present this time: a missing act alone is enough to leave the list empty.
    MyComboBoxTableItem noAct(&f.table, &io, f.scene, 5, 0, &f.oif);  // no act at row 5
    QCOMPARE(noAct.getActionCombo()->count(), 0);
}

void TestMyComboBoxTableItem::audioActsSurviveAnUntouchedCell_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("param0");
    // A flag and not an id, because the stations get their ids only when the fixture is built,
    // after this table has been filled.
    QTest::addColumn<bool>("secondStation");
    QTest::newRow("on") << 79 << 0 << false;
    QTest::newRow("off") << 28 << 0 << false;
    QTest::newRow("volume") << 31 << 37 << false;
    // The full 150 has to come back from an untouched cell, not the highest value the box can
    // show.
    QTest::newRow("volume above what the box shows") << 31 << 150 << false;
    QTest::newRow("station") << 37 << 0 << true;
    // For action 25 parameter 0 names the source; 2 is the input the fixture switches on.
    QTest::newRow("auxiliary source") << 25 << 2 << false;
    QTest::newRow("tuner") << 25 << 4 << false;
}

// OK in the scene editor without touching the cell keeps the amplifier's act.
void TestMyComboBoxTableItem::audioActsSurviveAnUntouchedCell()
{
    QFETCH(int, action);
    QFETCH(int, param0);
    QFETCH(bool, secondStation);
    AmplifierFixture f;
    MySceneItemData &act = f.scene.act();
    act.setAction(quint8(action));
    act.setParam(quint8(param0), 0);
    if (secondStation)
        act.setStationId(f.second);
    f.scene.makeCell();
    const MySceneItemData back = f.scene.cell->getData();
    QCOMPARE(int(back.getAction()), action);
    QCOMPARE(int(back.getParam(0)), param0);
    // An act that names no station must come back with 0; the first station of the combo must not
    // slip into it.
    QCOMPARE(back.getStationId(), secondStation ? f.second : 0);
    QCOMPARE(f.scene.entries(), (QStringList{"None=0", "On=79", "Off=28", "Volume=31", "Station selection=37",
                                             "Source selection=25"}));
}

// A group naming only unknown stations offers no station choice; a group
// with one known station lists just that one.
void TestMyComboBoxTableItem::audioStationsFollowTheGroup()
{
    AmplifierFixture f;
    auto *sound = static_cast<QSoundIo *>(f.amplifier.getIo(0));
    MyGlobalData *global = f.scene.oif.getGlobalData();
    const int group = global->addStationGroup(QStringLiteral("Kitchen"));
    // 999 stands for a station the global data does not know, so the group is not empty but offers
    // nothing to choose.
    global->addStationToGroup(group, 999);
    sound->setStationGroup(quint16(group));
    f.scene.makeCell();
    QVERIFY(!f.scene.entries().contains(QStringLiteral("Station selection=37")));
    global->addStationToGroup(group, f.second);
    // A fresh cell is built to see the changed group. combo() searches this new cell, where "Radio
    // A" is absent because the group does not name it.
    f.scene.makeCell();
    QVERIFY(f.scene.entries().contains(QStringLiteral("Station selection=37")));
    QComboBox *stations = f.combo(false);
    QCOMPARE(stations->count(), 1);
    QCOMPARE(stations->itemData(0).toInt(), f.second);
}

// What the installer picks in the cell is what the act holds.
void TestMyComboBoxTableItem::audioChoicesReachTheAct()
{
    AmplifierFixture f;
    MyComboBoxTableItem *cell = f.scene.makeCell();
    // Both combos exist from the start and are only shown or hidden as the action changes, so
    // these pointers serve for the whole test.
    QComboBox *sources = f.combo(true);
    QComboBox *stations = f.combo(false);
    QCOMPARE(sources->count(), 2);
    QCOMPARE(sources->itemText(1), QStringLiteral("CD"));
    Utils::selectComboItemByData(cell->getActionCombo(), 25);
    QVERIFY(shown(sources) && !shown(stations));
    // Position 1 is "CD", whose item data is 2. The act receives the data and not the position.
    sources->setCurrentIndex(1);
    QCOMPARE(int(cell->getData().getParam(0)), 2);
    Utils::selectComboItemByData(cell->getActionCombo(), 37);
    QVERIFY(!shown(sources) && shown(stations));
    stations->setCurrentIndex(1);
    QCOMPARE(cell->getData().getStationId(), f.second);
    Utils::selectComboItemByData(cell->getActionCombo(), 31);
    cell->findChild<QSpinBox *>()->setValue(64);
    QCOMPARE(int(cell->getData().getParam(0)), 64);
    QCOMPARE(int(cell->getData().getAction()), 31);
}

void TestMyComboBoxTableItem::audioIoWithoutSoundIoTakesTheReducedEditor()
{
    LocalIo<QDimIo> ioHeld(nullptr, 0);
    QDimIo &io = *ioHeld;
    // The type says sound while the object is a QDimIo, so the cell cannot treat it as a QSoundIo.
    // It logs this and offers no actions, and the stored 31 reads back as 0.
    io.setTypeIo(QBaseIoDefs::TypeSoundIo);
    SceneFixture f(&io);
    f.act().setAction(31);
    // Capture has to begin before makeCell, as the message is logged while the cell is made.
    LogCapture log;
    MyComboBoxTableItem *cell = f.makeCell();
    QVERIFY(log.contains("Error: Io is not a QSoundIo"));
    QCOMPARE(cell->getActionCombo()->count(), 0);
    QCOMPARE(int(cell->getData().getAction()), 0);
}

// QTEST_MAIN supplies the application object that widgets need. The .moc include below is required
// because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestMyComboBoxTableItem)
#include "tst_mycomboboxtableitem.moc"
