/*
 * Checks the serial and TCP settings widgets by loading a configuration item, reading the child
 * boxes by object name and saving into another item. The tests also hand over items of the other
 * type: a load must then leave the widget as it was, and a save must switch the target to the
 * widget's own type. The slave id travels apart from the item, through setSlaveId() and
 * getSlaveId(). The TCP tests also follow the widget's style sheet, whose background colour tells
 * whether the address is acceptable.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

#include "mymodbuscomserialwidget.h"
#include "mymodbuscomtcpwidget.h"

namespace {

// Data bits, parity and stop bits are codes, not counts: the table below pairs data code 2 with "8
// bits" and stop code 3 with "1.5 bits".
MyModbusComConfigItem serialItem(int baud, quint8 dataBits, quint8 parity, quint8 stopBits)
{
    MyModbusSlaveSerialConfigItem serial;
    serial.setBaudrate(baud);
    serial.setDataBits(dataBits);
    serial.setParity(parity);
    serial.setStopBits(stopBits);
    MyModbusComConfigItem item;
    // The type is not set separately; the tests rely on the item counting as serial after this
    // call, and as TCP after setTcpConfig().
    item.setSerialConfig(serial);
    return item;
}

MyModbusComConfigItem tcpItem(const QHostAddress &host, quint16 port)
{
    MyModbusSlaveTcpConfigItem tcp;
    tcp.setHostAddress(host);
    tcp.setPort(port);
    MyModbusComConfigItem item;
    item.setTcpConfig(tcp);
    return item;
}

// Ends the run with the missing name instead of returning null, so callers can use the result
// directly. A child of another class than T counts as missing too.
template <typename T>
T *child(QWidget &w, const char *name)
{
    T *found = w.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

} // namespace

class TestMyModbusComWidgets : public QObject
{
    Q_OBJECT
private slots:
    void serialLoadAndSave_data();
    void serialLoadAndSave();
    void serialIgnoresOtherTypesAndLocksLineOnly();
    void tcpLoadColoursAndSaves();
    void tcpTypingColours_data();
    void tcpTypingColours();
    void tcpLockDisablesAllAndClearsColour();
};

void TestMyModbusComWidgets::serialLoadAndSave_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<QStringList>("shown");   // baud, data, parity, stop texts
    QTest::addColumn<QList<int>>("saved");    // baud, data, parity, stop codes

    QTest::newRow("19200 8E1") << 19200 << 2 << 2 << 1 << QStringList{"19200", "8 bits", "Even", "1 bit"}
                               << QList<int>{19200, 2, 2, 1};
    // The rate box does not take 300: it goes on showing 1200, and 1200 is what gets saved. The
    // other three settings still load.
    QTest::newRow("300 baud keeps the shown rate") << 300 << 1 << 1 << 2
                                                   << QStringList{"1200", "7 bits", "Odd", "2 bits"}
                                                   << QList<int>{1200, 1, 1, 2};
    QTest::newRow("one and a half stop bits") << 9600 << 2 << 0 << 3
                                              << QStringList{"9600", "8 bits", "None", "1.5 bits"}
                                              << QList<int>{9600, 2, 0, 3};
    // codes the line boxes do not offer are kept as they came
    QTest::newRow("9 data bits, mark parity") << 115200 << 3 << 3 << 1
                                              << QStringList{"115200", "", "", "1 bit"}
                                              << QList<int>{115200, 3, 3, 1};
    // Parity 4 and stop code 7 leave their boxes without text but are saved as 4 and 7, unlike an
    // unknown baud rate, which gives way to the shown one.
    QTest::newRow("space parity, unknown stop code") << 4800 << 2 << 4 << 7
                                                     << QStringList{"4800", "8 bits", "", ""}
                                                     << QList<int>{4800, 2, 4, 7};
}

void TestMyModbusComWidgets::serialLoadAndSave()
{
    QFETCH(int, baud);
    QFETCH(int, dataBits);
    QFETCH(int, parity);
    QFETCH(int, stopBits);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, saved);

    MyModbusComSerialWidget w;
    QCOMPARE(w.objectName(), QStringLiteral("MyModbusComSerialWidget"));
    // Set before the load and read after the save, so neither step may change it.
    w.setSlaveId(17);
    w.loadComSettings(serialItem(baud, quint8(dataBits), quint8(parity), quint8(stopBits)));

    QCOMPARE(child<QComboBox>(w, "comboBoxBaudeRate")->currentText(), shown[0]);
    QCOMPARE(child<QComboBox>(w, "comboBoxData")->currentText(), shown[1]);
    QCOMPARE(child<QComboBox>(w, "comboBoxParity")->currentText(), shown[2]);
    QCOMPARE(child<QComboBox>(w, "comboBoxStop")->currentText(), shown[3]);

    // Starts as a TCP item, so the type check below proves that saving switches it to serial.
    MyModbusComConfigItem out = tcpItem(QHostAddress("10.0.0.1"), 502);
    w.saveComSettings(&out);
    QCOMPARE(int(out.getConfigType()), int(MyModbusComConfigItem::ConfigSerial));
    const MyModbusSlaveSerialConfigItem &s = out.getSerialConfig();
    // The extra parentheses keep the commas in the braces from being taken as separators between
    // macro arguments.
    QCOMPARE((QList<int>{s.getBaudrate(), s.getDataBits(), s.getParity(), s.getStopBits()}), saved);
    QCOMPARE(int(w.getSlaveId()), 17);
}

void TestMyModbusComWidgets::serialIgnoresOtherTypesAndLocksLineOnly()
{
    MyModbusComSerialWidget w;
    auto *stop = child<QComboBox>(w, "comboBoxStop");
    // the coded items carry their enumeration, so the code survives as item data
    QCOMPARE(stop->itemData(1).userType(), qMetaTypeId<MyModbusSlaveSerialConfigItem::StopBits>());
    QCOMPARE(QMetaType::typeName(stop->itemData(1).userType()), "MyModbusSlaveSerialConfigItem::StopBits");

    // Loads values first, so that the TCP item on the next line has something it could wrongly
    // overwrite.
    w.loadComSettings(serialItem(19200, 2, 2, 3));
    w.loadComSettings(tcpItem(QHostAddress("192.168.1.50"), 502));
    QCOMPARE(child<QComboBox>(w, "comboBoxBaudeRate")->currentText(), QStringLiteral("19200"));
    QCOMPARE(stop->currentText(), QStringLiteral("1.5 bits"));

    w.setLocked(true);
    for (const char *name : {"comboBoxBaudeRate", "comboBoxData", "comboBoxParity", "comboBoxStop"})
        QVERIFY2(!child<QWidget>(w, name)->isEnabled(), name);
    // The lock covers the line settings alone: the slave id stays editable and the flag stays
    // unset. The TCP widget differs, as its lock disables the id too and sets the flag.
    QVERIFY(child<QSpinBox>(w, "spinBoxSlaveId")->isEnabled());
    QVERIFY(!w.isFlagSet());
    w.setSlaveId(255);
    QCOMPARE(int(w.getSlaveId()), 255);
    w.setLocked(false);
    QVERIFY(stop->isEnabled());
}

void TestMyModbusComWidgets::tcpLoadColoursAndSaves()
{
    MyModbusComTcpWidget w;
    QCOMPARE(w.objectName(), QStringLiteral("MyModbusComTcpWidget"));
    auto *ip = child<QLineEdit>(w, "lineEditIp");
    auto *port = child<QSpinBox>(w, "spinBoxPort");
    QVERIFY(ip->text().isEmpty());
    // 1 is also the bottom of the port range, see setValue(0) below.
    QCOMPARE(port->value(), 1);

    w.loadComSettings(tcpItem(QHostAddress(), 502));
    QCOMPARE(ip->text(), QStringLiteral("0.0.0.0"));
    QCOMPARE(w.styleSheet(), QStringLiteral("QLineEdit {background-color: #FFA07A;}"));

    // A new widget is needed because the first one already carries a colour; a good address must
    // leave the sheet empty from the start.
    MyModbusComTcpWidget fresh;
    fresh.loadComSettings(tcpItem(QHostAddress("192.168.1.50"), 1502));
    QVERIFY(fresh.styleSheet().isEmpty());
    fresh.loadComSettings(serialItem(9600, 2, 0, 1));   // another type changes nothing
    QCOMPARE(child<QLineEdit>(fresh, "lineEditIp")->text(), QStringLiteral("192.168.1.50"));

    // The spin box raises 0 to its minimum, so port 1 is saved below.
    child<QSpinBox>(fresh, "spinBoxPort")->setValue(0);   // below the port range
    fresh.setSlaveId(3);
    MyModbusComConfigItem out = serialItem(9600, 2, 0, 1);
    fresh.saveComSettings(&out);
    QCOMPARE(int(out.getConfigType()), int(MyModbusComConfigItem::ConfigTcp));
    QCOMPARE(out.getTcpConfig().getHostAddress(), QHostAddress("192.168.1.50"));
    QCOMPARE(int(out.getTcpConfig().getPort()), 1);
    QCOMPARE(int(fresh.getSlaveId()), 3);
}

void TestMyModbusComWidgets::tcpTypingColours_data()
{
    QTest::addColumn<QString>("typed");
    // Colour expected after the last key, while the field still has the focus.
    QTest::addColumn<QString>("whileTyping");
    // When true, leaving the field brings back the palette's base colour; when false, the typing
    // colour stays.
    QTest::addColumn<bool>("validWhenLeft");

    QTest::newRow("partial") << "192.168.1." << "#FFA07A" << false;
    QTest::newRow("complete") << "192.168.1.10" << "#FFEFD5" << true;
    // This is a well-formed IPv4 address, as are the next two; they are turned down for the value
    // of one byte: 255 at the end, or 255 or 0 at the start.
    QTest::newRow("broadcast last byte") << "192.168.1.255" << "#FFA07A" << false;
    QTest::newRow("first byte 255") << "255.1.1.1" << "#FFA07A" << false;
    QTest::newRow("first byte 0") << "0.1.1.1" << "#FFA07A" << false;
}

void TestMyModbusComWidgets::tcpTypingColours()
{
    QFETCH(QString, typed);
    QFETCH(QString, whileTyping);
    QFETCH(bool, validWhenLeft);

    // Leaving the address field needs another widget to take the focus, hence a window with a
    // second line edit.
    QWidget window;
    auto *w = new MyModbusComTcpWidget(&window);
    auto *other = new QLineEdit(&window);
    other->move(0, 200);
    window.show();
    // A widget gets the focus only in an active window, and both changes can arrive late from the
    // window system. So the test waits for the activation first, then for the focus, before it
    // types.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *ip = child<QLineEdit>(*w, "lineEditIp");
    ip->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return ip->hasFocus(); }));

    QTest::keyClicks(ip, typed);
    QCOMPARE(ip->text(), typed);
    QCOMPARE(w->styleSheet(), QStringLiteral("QLineEdit {background-color: %1;}").arg(whileTyping));

    other->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return other->hasFocus(); }));
    // Read at run time, as the base colour depends on the style. Leaving a good address names this
    // colour in the sheet, whereas loading one leaves the sheet empty.
    const QString base = QApplication::style()->standardPalette().color(QPalette::Base).name();
    QCOMPARE(w->styleSheet(),
             QStringLiteral("QLineEdit {background-color: %1;}").arg(validWhenLeft ? base : whileTyping));
}

void TestMyModbusComWidgets::tcpLockDisablesAllAndClearsColour()
{
    MyModbusComTcpWidget w;
    // The null address gives the lock a colour to clear.
    w.loadComSettings(tcpItem(QHostAddress(), 502));
    QVERIFY(!w.styleSheet().isEmpty());
    w.setLocked(true);
    QVERIFY(w.isFlagSet());
    for (const char *name : {"lineEditIp", "spinBoxPort", "spinBoxSlaveId"})
        QVERIFY2(!child<QWidget>(w, name)->isEnabled(), name);
    // An incomplete address set while locked must not bring the colour back.
    child<QLineEdit>(w, "lineEditIp")->setText(QStringLiteral("1.2.3"));
    QVERIFY(w.styleSheet().isEmpty());
    w.setLocked(false);
    QVERIFY(!w.isFlagSet());
}

QTEST_MAIN(TestMyModbusComWidgets)
#include "tst_mymodbuscomwidgets.moc"
