/*
 * Checks the data behind the screen pages: a single frame with its stream format, equality and
 * debug text, then a menu that collects frames, then a layout that collects menus. Frames are
 * shared pointers, so the menu and the layout refer to the same objects. The layout finds a page
 * by menu type and IO, and the order in which menus are added decides which one is shown and which
 * one replaces another. Refused input is checked through the captured log.
 */
#include <QtTest>

#include "IoObj/qtorio.h"
#include "oiftestaccess.h"
#include "Tools/hoviz_menu_generator/myhovizframe.h"
#include "Tools/hoviz_menu_generator/myhovizmenu.h"
#include "Tools/hoviz_menu_generator/myhovizscreenlayout.h"
#include "logcapture.h"
#include "ovbytes.h"

namespace {
// The values must pass the range checks of the stream reader, which gives 0 for function 53 and
// font 4. The id stays at its default because it is not streamed.
MyHovizFrame sample()
{
    MyHovizFrame f;
    f.setFunction(9);
    f.setSize(QSize(100, 50));
    f.setPosition(QPoint(3, 4));
    f.setFG(QColor(1, 2, 3));
    f.setBG(QColor(250, 251, 252, 128));
    f.setCaps(3);
    f.setText(QStringLiteral("21.5°C"));
    f.setFont(2);
    f.setTextAlign(0x41);
    f.setTextDeco(1);
    f.setImgFatOffset(17);
    f.setImgAlign(0x11);
    return f;
}

// Gives the bare bytes of one frame, so that a test can alter them before reading them back.
QByteArray streamed(const MyHovizFrame &f)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s << f;
    return bytes;
}

MyHovizMenu::FramePtr frameWith(int id, QBaseIo *io, int function = 0)
{
    MyHovizMenu::FramePtr f(new MyHovizFrame);
    f->setId(id);
    f->setLinkedIo(io);
    f->setFunction(function);
    return f;
}
} // namespace

class TestMyHovizFrames : public QObject
{
    Q_OBJECT
private slots:
    void streamRoundTripKeepsColoursAndLaterFields();
    void streamReaderValidatesAndRefusesOtherVersions();
    void equalityIgnoresOnlyTheOutput();
    void debugTextOfANewFrame();
    void menuIndexesEachIoOnce();
    void layoutPagesAndMenuBehindFrames();
};

void TestMyHovizFrames::streamRoundTripKeepsColoursAndLaterFields()
{
    const MyHovizFrame f = sample();
    MyHovizFrame back;
    // Set beforehand to show that reading leaves the id of the target alone.
    back.setId(7);
    QDataStream s(streamed(f));
    s >> back;
    QCOMPARE(s.status(), QDataStream::Ok);
    // The reader must take exactly what the writer put, otherwise the next item in a longer stream
    // would be read from the wrong place.
    QVERIFY(s.atEnd());
    QCOMPARE(back.getFG(), f.getFG());
    QCOMPARE(back.getBG(), f.getBG());
    QCOMPARE(back.getCaps(), 3);
    QCOMPARE(back.getText(), f.getText());
    QCOMPARE(back.getImgAlign(), 0x11);
    QCOMPARE(back.getImgFatOffset(), 17);
    QCOMPARE(back.getId(), 7); // not streamed
    // Equality does compare the id, so it goes back to the default -1 that the sample still has.
    back.setId(-1);
    QVERIFY(back == f);
}

void TestMyHovizFrames::streamReaderValidatesAndRefusesOtherVersions()
{
    MyHovizFrame bad = sample();
    // Out-of-range values get through the writer and are dealt with on reading, where both end up
    // as 0.
    bad.setFunction(53);
    bad.setFont(4);
    MyHovizFrame back;
    {
        QDataStream s(streamed(bad));
        s >> back;
    }
    QCOMPARE(back.getFunction(), 0);
    QCOMPARE(back.getFont(), 0);

    QByteArray v2 = streamed(sample());
    // The version is the first field, a 32-bit big-endian number at offset 0. Overwriting it with
    // 2 leaves the rest of the bytes intact.
    OvBytes::putBe32(v2, 0, 2);
    MyHovizFrame untouched;
    LogCapture log;
    QDataStream s(v2);
    s >> untouched;
    QVERIFY(log.contains("!! version of MyHovizFrame not handled 2"));
    // The version is checked before the target is touched, so a refused stream leaves a frame as
    // it was. The stream status is what tells the caller that reading failed.
    QVERIFY(untouched == MyHovizFrame());
    QVERIFY(s.status() != QDataStream::Ok);
}

void TestMyHovizFrames::equalityIgnoresOnlyTheOutput()
{
    MyHovizFrame a = sample();
    MyHovizFrame b = a;
    // The made-up address is stored and compared but not dereferenced, so no real output is
    // needed.
    b.setOutputIo(reinterpret_cast<QHovizOutIo *>(quintptr(0x10)));
    QVERIFY(a == b);
    QCOMPARE(b.getOutputIo(), reinterpret_cast<QHovizOutIo *>(quintptr(0x10)));
    // Copying again also clears the output set above, which leaves the long push as the sole
    // difference.
    b = a;
    b.setLongPush(1);
    QVERIFY(a != b);
    b = a;
    b.setMenuType(2);
    QVERIFY(a != b);
}

void TestMyHovizFrames::debugTextOfANewFrame()
{
    LogCapture log;
    // The temporary QDebug object sends its message when the statement ends, so the log already
    // holds it on the next line.
    qDebug() << MyHovizFrame();
    QCOMPARE(log.messages().size(), 1);
    const QString text = log.messages().first();
    QVERIFY2(text.startsWith(QStringLiteral("(ID:-1, size:QSize(-1, -1)@QPoint(0,0), FG:QColor(Invalid)")), qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral("Text:, Font:0, TextAlign:0, TextDeco:0, ImgFatOffset:0, ImgAlign:0)")));
}

void TestMyHovizFrames::menuIndexesEachIoOnce()
{
    LocalIo<QTorIo> ioHeld(nullptr, 0);
    QTorIo &io = *ioHeld;
    MyHovizMenu menu(MyHovizMenu::MenuMain);
    const MyHovizMenu::FramePtr f = frameWith(4, &io);
    // Adding the same frame twice keeps two entries in the frame list but a single id 4 in the
    // index by IO. The null frame is dropped from both.
    menu.addFrame(f);
    menu.addFrame(f);
    menu.addFrame(MyHovizMenu::FramePtr());
    QCOMPARE(menu.getFrameIdList(), (QList<int>{4, 4}));
    QCOMPARE(menu.getFrameList().size(), 2);
    QCOMPARE(menu.getFrameIdsByIo().value(&io), QList<int>{4});
    QCOMPARE(MyHovizMenu::getLogoNameList().first(), QStringLiteral("01-orvlogo"));
}

void TestMyHovizFrames::layoutPagesAndMenuBehindFrames()
{
    LocalIo<QTorIo> sensorHeld(nullptr, 1);
    QTorIo &sensor = *sensorHeld;
    MyHovizScreenLayout layout;
    LogCapture log;
    layout.addMenu(MyHovizScreenLayout::MenuPtr(), nullptr, 0);
    QVERIFY(log.contains("Unable to add a null menu"));

    MyHovizScreenLayout::MenuPtr first(new MyHovizMenu(MyHovizMenu::MenuThermostat));
    first->addFrame(frameWith(0, &sensor, 9));
    MyHovizScreenLayout::MenuPtr second(new MyHovizMenu(MyHovizMenu::MenuThermostat));
    second->addFrame(frameWith(1, &sensor, 9));
    // Both pages have the same type and the same IO, and so compete for one place in the layout.
    layout.addMenu(first, &sensor, 0);
    layout.addMenu(second, &sensor, 1);
    // the second page under the same IO replaces the first; both frames stay
    QCOMPARE(layout.getFunctionMenuList().value(MyHovizMenu::MenuThermostat).value(&sensor), second);
    QVERIFY(layout.getFrame(0));
    QVERIFY(layout.getFrame(1));
    // The frame added last for an IO is the one found by it, here id 1 from the second page.
    QCOMPARE(layout.getFrameOfIo(&sensor)->getId(), 1);
    QCOMPARE(layout.getMenusInOrder(), QList<MyHovizScreenLayout::MenuPtr>{second});
    // The first menu added became the shown one and stays so after its replacement, hence id 0.
    // Asking for a null menu logs a message and returns the ids still on show.
    QCOMPARE(layout.getShownFrameIdList(), QList<int>{0});
    QCOMPARE(layout.setCurrentMenuShown(MyHovizScreenLayout::MenuPtr()), QList<int>{0});
    QVERIFY(log.contains("Given menu is null"));

    // no main page: the return frame has nowhere to go
    QVERIFY(!layout.getMenuBehindFrame(layout.getFrame(1)));
    QVERIFY(log.contains("Main menu not in functionMenuList ! One special menu only."));

    MyHovizMenu::FramePtr tile = frameWith(5, &sensor, 2);
    // With a menu type set, the target is the page of that type for the IO of the frame. Type 1
    // has no page here, so the same frame then leads nowhere.
    tile->setMenuType(MyHovizMenu::MenuThermostat);
    QCOMPARE(layout.getMenuBehindFrame(tile), second);
    tile->setMenuType(1);
    QVERIFY(!layout.getMenuBehindFrame(tile));

    MyHovizScreenLayout::MenuPtr main(new MyHovizMenu(MyHovizMenu::MenuMain));
    layout.addMenu(main, nullptr, 2);
    // The same frame that led nowhere before now goes back to the main page, as the lookup is made
    // at call time.
    QCOMPARE(layout.getMenuBehindFrame(layout.getFrame(1)), main);
    QVERIFY(!layout.getMenuBehindFrame(MyHovizMenu::FramePtr()));
}

QTEST_GUILESS_MAIN(TestMyHovizFrames)
#include "tst_myhovizframes.moc"
