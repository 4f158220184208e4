// Every edit dialog of the trees, taken through the installation file: Cancel
// and Escape leave the file as it was, OK keeps what the dialog shows, and a
// value given to any input comes back after save and reopen. Then, on the
// same site with stored values off the widgets' grids, an untouched OK
// leaves the file as it was; and so do Cancel, the window's close and an
// untouched OK on the site whose parameter records hold every value at the
// extremes of its byte.
#include <vector>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimeEdit>
#include <QScrollBar>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QPointer>
#include <QTimer>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <ctime>
#include <functional>

#include "../OHOVIZ/hovizimagedb.h"
#include "mainwindow.h"
#include "mainwindow_objecteditors.h"
#include "IoObj/qhorlobj.h"
#include "LinkObj/mycondition.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"
#include "myoifmanager.h"
#include "ParamObj/myparamglobal.h"
#include "Tools/qsun.h"
#include "ovclock.h"
#include "paramformwindow.h"
#include "tst_dialogroundtrip_foreign.h"
#include "tst_dialogroundtrip_inputs.h"
#include "tst_dialogroundtrip_limits.h"
#include "tst_dialogroundtrip_offgrid.h"
#include "tst_dialogroundtrip_site.h"
#include "tst_dialogroundtrip_unset.h"
#include "retyped.h"
#include "windowtesthome.h"

namespace {

// Inputs and dialogs the round trip leaves out, and why. `dialog` is the
// class name ("*" for every dialog); `input` an object name on the input's
// path (a trailing '*' matches the names that start so), empty for the
// whole dialog.
struct LeftOut {
    const char *dialog;
    const char *input;
    const char *reason;
};

#define NETWORK "DHCP off or a manual gateway or DNS needs address, netmask and gateway of one subnet, which OK checks together"
const LeftOut kLeftOut[] = {
    {"*", "cbFilterType", "filters the voice-assistant list on screen, no setting"},
    {"*", "leFilter", "filters the voice-assistant list on screen, no setting"},
    {"folkaz01form", "comboBoxTypeIr", "the kind of the next IR code Add takes with a learned code, no setting"},
    {"folkaz01form", "lineEditNameIr", "the name of the next IR code Add takes with a learned code, no setting"},
    {"MyWebradioEditorForm", "leName", "the name of the next radio, which Save writes at once, no setting of OK"},
    {"MyWebradioEditorForm", "leUrl", "the address of the next radio, which Save writes at once, no setting of OK"},
    {"VoxAl02Form", "comboBoxModuleType", "chooses the kind of device the next Add creates, no setting"},
    {"OwosKefaForm", "chkUnaddressed", "an option of the next bus search, no setting"},
    {"OwosKefaForm", "chkVisual", "an option of the next bus search, no setting"},
    {"wunosax01form", "lineEditNameB", "the three-phase meter has one energy IO: phase B is not stored"},
    {"wunosax01form", "lineEditNameC", "the three-phase meter has one energy IO: phase C is not stored"},
    {"Obryx01Form", "dsb_alertS", "the record holds tenths of a knot: km/h come back to the nearest"},
    {"OhovizDialog", "sbBacklightingPerc", "with the night mode off the night percent is not used and OK keeps the stored one"},
    {"OjemvotDialog", "sbBacklightingPerc", "with the night mode off the night percent is not used and OK keeps the stored one"},
    {"hozform", "checkBoxDhcp", "DHCP off needs the station's fixed address, which OK checks"},
    {"ohuv02form", "cbUseDHCP", NETWORK},
    {"ohuv02form", "cbManualGw", NETWORK},
    {"ohuv02form", "cbManualDns", NETWORK},
    {"okvo05form", "cbUseDHCP", NETWORK},
    {"okvo05form", "cbManualGw", NETWORK},
    {"okvo05form", "cbManualDns", NETWORK},
    {"ojyw01form", "cbUseDHCP", NETWORK},
    {"ojyw01form", "cbManualGw", NETWORK},
    {"ojyw01form", "cbManualDns", NETWORK},
};
#undef NETWORK

// Nodes whose dialog refuses OK on the small site, by a check of their own
// that needs what the site does not hold; matched on the start of the label.
const QPair<const char *, const char *> kTargetsLeftOut[] = {
    // the interface's first port takes the module's name
    {"link Module OZW23201", "the RS-BUS interface of the site has no text for the link to send"},
    {"link Input 1 [257-1] -> RS232 output", "the RS-BUS interface of the site has no text for the link to send"},
    {"link Input 1 [257-1] -> Ir emitter", "the IR emitter of the site has learned no code for the link to send"},
    {"link Input 1 [257-1] -> OKVO04 video", "the site has no camera for the link to start"},
    {"link Access control", "the site has no access card for the link to check"},
    {"link Input 1 [257-1] -> DMX output", "the link made to the DMX output names no channel yet"},
};

// Faults the record limits bring out that are not mended yet, one row each:
// the row, what it finds (byte offsets left out) and the fault. A row whose
// every finding is listed is an expected failure; a finding not listed
// fails it, and so does a listed row that finds nothing: a mended row
// leaves the table. Each dialog's rows stand together under its fault.
struct FaultAtTheLimits {
    const char *row;
    const char *finding;
    const char *fault;
};

// None is left now; a fault the check finds is mended, or stands here.
const std::vector<FaultAtTheLimits> kFaultsAtTheLimits;

// What an untouched OK writes because the dialog's own steps write it so:
// the check's function and row, and the runs that change, byte offsets left
// out. A row whose changes are these passes when the dialog said above its
// buttons, as it opened, what OK writes: no untouched OK changes the file
// unseen.
struct WrittenByItsSteps {
    const char *function;
    // the row, or with rowIsPattern a pattern every row it stands for matches
    const char *row;
    const char *runs;
    bool rowIsPattern = false;
    // what the dialog must say among its notes, each part apart ('|'),
    // where a row's notes could say some of its writes and not others
    const char *saying = nullptr;
};

#define LIMITS "dialogsKeepTheRecordLimits"
#define SENSOR "node kind 11 \"Sensor OKAF01 [Virtual-0-1]\""
#define MASTER "OHUV02 52000101, "
#define GATEWAY "OJYW02 5dffffff, module"
// The master's module and each of its IOs open the same dialog.
#define MASTER_ROW(extreme, target, runs) {LIMITS, extreme ", " MASTER target, runs}
#define MASTER_ROWS(extreme, runs)                                                                                 \
    MASTER_ROW(extreme, "IO type 1", runs), MASTER_ROW(extreme, "IO type 10", runs),                               \
        MASTER_ROW(extreme, "IO type 2", runs), MASTER_ROW(extreme, "IO type 23", runs),                           \
        MASTER_ROW(extreme, "IO type 40", runs), MASTER_ROW(extreme, "IO type 6", runs),                           \
        MASTER_ROW(extreme, "module", runs)
#define RGBW "OVEZK01 5cffffff, IO type 46"
// the older Ethernet modules of the site, by their module and their input
#define ETHERNET "OQOL0[23] 2[bc]000[bc]01, (module|IO type [0-9]+)$"
// every clock's node: the trees' first, and one of each other kind
#define CLOCK "(node kind 16|clock kind [0-9]+) "
#define REGULATION "node kind 18 \"Relay output 1 [257-1] [Proportional direct regulation]\""
// The temperature sensor window writes both display masks whole: the
// regulation mask with every mode the sensor does not offer hidden, the
// temperature mask in its four low bits; and the sensor's increment, kept
// beyond its box, becomes the installation's.
const WrittenByItsSteps kWrittenByItsSteps[] = {
    // A short push on an input with long push selected is told apart only
    // on release: the link editor opens a push link there showing "Action
    // on end of push" checked and off, and its OK writes the event shown.
    {LIMITS, "^0x[0-9a-f]{2}, link ", "Link: \" 1\" -> \" 2\"", true},
    {"untouchedOkKeepsOffGridValues", SENSOR, "Parametre 127: \" 0\" -> \"f0\""},
    // The dialogs' steps on the site of another writer's values, the same
    // on every way that opens the dialog (`dialogs`: its classes).
#define FOREIGN_STEP(rows, dialogs, runs, saying)                                                                  \
    {"untouchedOkKeepsForeignValues", "^" rows "$", runs, true, saying},                                         \
        {"everyWayEndsAsTheInstallerMeant", "^" rows ", .+ \\[" dialogs "\\]$", runs, true, saying}
#define LCD_DIALOGS "O(hoviz|jemvot)Dialog"
    // An LCD screen's numerical clock screensaver with a delay of 0 s is given
    // the delay of 60 s its box shows, and the screensaver is then on.
    FOREIGN_STEP("(OHOVIZ0[12] 26ffff(fc|fd|fe|ff)|OJEMVOT02 29ffffff), IO type (2|8|20)", LCD_DIALOGS,
                 "Parametre 48: \" 0\" -> \" 1\", Parametre 48: \" 0\" -> \"3c\"", "Screensaver delay"),
    // The same with push handling in screensaver mode written off by the
    // OHOVIZ01 of a version without it, and soft dimming written on by the
    // OJEMVOT02 of a version that always dims softly.
    FOREIGN_STEP("OHOVIZ01 26fffffd, IO type (2|20)", LCD_DIALOGS,
                 "Parametre 48: \" 5\" -> \" 1\", Parametre 48: \" 0\" -> \" 1\", Parametre 48: \" 0\" -> \"3c\"",
                 "Screensaver delay|Push handling in screensaver mode"),
    FOREIGN_STEP("OJEMVOT02 29ffffff, IO type (2|8|20)", LCD_DIALOGS,
                 "Parametre 48: \" 5\" -> \" 4\", Parametre 48: \" 0\" -> \" 1\", Parametre 48: \" 0\" -> \"3c\"",
                 "Screensaver delay|Soft dimming"),
    // A 0-10 V input's minimum voltage of 8 V above its maximum of 2.5 V is
    // shown and written 0.5 V, as the coupled lists move it.
    FOREIGN_STEP("OZA10J02 1fffffff, IO type 21", "za10j02form",
                 "Parametre 32: \"20\" -> \"32\", Parametre 32: \" 3\" -> \" 0\"", "Minimum voltage: 8.00 V in the file"),
    // A DALI output's reset value above its maximum level is written as the
    // maximum, by the output's own rules.
    FOREIGN_STEP("OWOSKEFA01 3fffffff, IO type 29", "daliform", "Param Dyn: \"c8\" -> \"64\"",
                 "Reset value: 200 in the file"),
#undef LCD_DIALOGS
#undef FOREIGN_STEP
    {LIMITS, "0x00, " SENSOR, "Parametre 127: \" 0\" -> \"f0\""},
    {LIMITS, "0x5b, " SENSOR,
     "Parametre 127: \"5b5b\" -> \"ff b\", Parametre Global: \" 0\" -> \"64\", Parametre Global: \" 5\" -> \" 1\", "
     "QtData: \"3fe0\" -> \"4059\", QtData: \"000000000000\" -> \"066666666666\""},
    {LIMITS, "0x7f, " SENSOR, "Parametre 127: \"7f\" -> \"ff\", Parametre 127: \"7f\" -> \" f\""},
    {LIMITS, "0x80, " SENSOR, "Parametre 127: \"80\" -> \"f0\", Parametre 127: \"80\" -> \" 0\""},
    {LIMITS, "0xff, " SENSOR, "Parametre 127: \"ff\" -> \" f\""},
    // The master's OK writes the services its boxes show, with the
    // program's own connection always on and no other bit, and no address
    // nor netmask while it takes its address by DHCP.
    MASTER_ROWS("0x7f", "Parametre 127: \"7b7f7f7f7f7f7f7f\" -> \"30 0 0 0 0 0 0 0\""),
    MASTER_ROWS("0x80", "Parametre 127: \"80\" -> \"10\", Parametre 127: \"80\" -> \" 0\", Parametre 127: \"80\" -> "
                        "\" 0\", Parametre 127: \"80\" -> \" 0\", Parametre 127: \"80\" -> \" 0\", Parametre 127: "
                        "\"80\" -> \" 0\""),
    MASTER_ROWS("0x87", "Parametre 127: \"8387878787878787\" -> \"10 0 0 0 0 0 0 0\""),
    MASTER_ROWS("0xff", "Parametre 127: \"fbffffffffffffff\" -> \"30 0 0 0 0 0 0 0\", Parametre 127: \"ffffffff\" -> "
                        "\" 0 0 0 0\""),
    // The network gateway's OK writes no address nor netmask while it
    // takes its address by DHCP; a fixed address stored without netmask
    // gets the netmask of its class.
    {LIMITS, "0x00, " GATEWAY, "Parametre 127: \" 0\" -> \"ff\""},
    {LIMITS, "0x65, " GATEWAY, "Parametre 127: \"65656565\" -> \" 0 0 0 0\""},
    {LIMITS, "0x7f, " GATEWAY, "Parametre 127: \"7f7f7f7f\" -> \" 0 0 0 0\""},
    {LIMITS, "0x80, " GATEWAY,
     "Parametre 127: \"80\" -> \" 0\", Parametre 127: \"80\" -> \" 0\", Parametre 127: \"80\" -> \" 0\", "
     "Parametre 127: \"80\" -> \" 0\""},
    {LIMITS, "0xff, " GATEWAY, "Parametre 127: \"ffffffffffffffff\" -> \" 0 0 0 0 0 0 0 0\""},
    // The RGBW dimmer dialog has no box for an output's maximum level and
    // writes it 100, as it says when it opens.
    {LIMITS, "0x00, " RGBW, "Parametre 8: \" 0\" -> \"64\""},
    {LIMITS, "0x65, " RGBW, "Parametre 8: \"65\" -> \"64\""},
    {LIMITS, "0x7f, " RGBW, "Parametre 8: \"7f\" -> \"64\""},
    {LIMITS, "0x80, " RGBW, "Parametre 8: \"80\" -> \"64\""},
    {LIMITS, "0xff, " RGBW, "Parametre 8: \"ff\" -> \"64\""},
    // Proportional regulation writes the deltas and the period its boxes
    // hold, a stored one they brought into their range too, as the dialog
    // says when it opens: a period of 1 to 60 min, deltas of 0.5 to 10.
    {LIMITS, "0x00, " REGULATION,
     "Parametre 16: \" 0\" -> \"3c\", Parametre 16: \" 0\" -> \" 5\", Parametre 16: \" 0\" -> \" 5\""},
    {LIMITS, "0x0a, " REGULATION,
     "Parametre 16: \" a\" -> \"d8\", Parametre 16: \" a\" -> \" 9\", Parametre 16: \" b\" -> \" a\", "
     "Parametre 16: \" b\" -> \" a\""},
    {LIMITS, "0x10, " REGULATION,
     "Parametre 16: \"1011\" -> \" e a\", Parametre 16: \" 611\" -> \" 0 a\", Parametre 16: \" 6\" -> \" 0\""},
    {LIMITS, "0x7f, " REGULATION,
     "Parametre 16: \"7f7f\" -> \"10 e\", Parametre 16: \" 0\" -> \" 5\", Parametre 16: \" 0\" -> \" 5\""},
    {LIMITS, "0x80, " REGULATION,
     "Parametre 16: \"80\" -> \"10\", Parametre 16: \"80\" -> \" e\", Parametre 16: \" 0\" -> \" 5\", "
     "Parametre 16: \" 0\" -> \" 5\""},
    {LIMITS, "0xff, " REGULATION,
     "Parametre 16: \"ffff\" -> \"10 e\", Parametre 16: \" 0\" -> \" 5\", Parametre 16: \" 0\" -> \" 5\""},
    // An LCD screen's screensaver type its list does not offer (the
    // temperature below firmware 85) is shown and written as the analogue
    // clock, its data bytes with it, as the screen dialog says when it opens.
    {LIMITS, "^0x04, OHOVIZ01 26fffffd, IO type 20?$",
     "Parametre 48: \" 4\" -> \" 1\", Parametre 48: \"17\" -> \" 0\"", true},
    {LIMITS, "^0x04, OHOVIZ01 26ffffff, IO type 20?$",
     "Parametre 48: \" 4\" -> \" 1\", Parametre 48: \" e\" -> \" 0\"", true},
    // A clock button shows the time centred in the middle size, without its
    // name and without long push: the screen dialogs write it so, as they
    // say when they open.
    {LIMITS, "^0x05, (OHOVIZ02 26ffff(fc|fe)|OJEMVOT02 29ffffff), IO type (2|8|20)$",
     "Inputs: \" 5\" -> \" 0\", Parametre 48: \" 1\" -> \" 0\", Parametre 48: \" 141\" -> \" 211\"", true},
    // A clock without any day fires every day: the clock editor shows every
    // day ticked and its OK writes the seven days, bit 7 as it came, as it
    // says when it opens.
    {LIMITS, "^0x00, " CLOCK, "Horloge: \" 0\" -> \"7f\"", true},
    {LIMITS, "^0x80, " CLOCK, "Horloge: \"80\" -> \"ff\"", true},
    // The older Ethernet modules' timeout box sets the "no timeout" option
    // from the minutes it shows as the form is filled: a timeout stored with
    // that option is written without it, as the dialog says when it opens.
    {LIMITS, "^0x7f, " ETHERNET, "Parametre 127: \"7f\" -> \"7d\"", true},
    {LIMITS, "^0xff, " ETHERNET, "Parametre 127: \"ff\" -> \"fd\"", true},
};

// What an untouched OK refuses because the dialog's own steps refuse it:
// the check's function and row, and the boxes that tell the installer why;
// in the round trip, what OK refuses with one input changed: that input,
// then the boxes.
struct RefusedByItsSteps {
    const char *function;
    const char *row;
    const char *boxes;
};

// Time from the site's time server needs a route out: with a fixed address
// the master dialog ticks the manual gateway and DNS as it opens, and OK
// asks for a gateway the record does not hold.
#define NO_GATEWAY "The gateway is not taken: Type an IP address: four numbers from 0 to 255 separated by dots, as " \
                   "192.168.1.10."
#define DHCP_OFF "ScrollingBody#0/qt_scrollarea_viewport/ethformBody/groupBoxConnection/checkBoxUseDHPC"
const RefusedByItsSteps kRefusedByItsSteps[] = {
    {LIMITS, "0x00, " MASTER "IO type 1", NO_GATEWAY},  {LIMITS, "0x00, " MASTER "IO type 10", NO_GATEWAY},
    {LIMITS, "0x00, " MASTER "IO type 2", NO_GATEWAY},  {LIMITS, "0x00, " MASTER "IO type 23", NO_GATEWAY},
    {LIMITS, "0x00, " MASTER "IO type 40", NO_GATEWAY}, {LIMITS, "0x00, " MASTER "IO type 6", NO_GATEWAY},
    {LIMITS, "0x00, " MASTER "module", NO_GATEWAY},
    // The round trip of the row before on the same Ethernet module left it
    // taking its address by DHCP, none stored: switched off alone, DHCP
    // leaves the IP address box empty and OK disabled until one is typed.
    {"everyDialogRoundTrips", "OQOL02 2b000b01, module", DHCP_OFF},
    {"everyDialogRoundTrips", "OQOL03 2c000c01, IO type 22", DHCP_OFF},
    // Another maximum current chosen for a lamp is confirmed twice, as it
    // may damage the lamp; the round trip's installer says no.
    {"everyDialogRoundTrips", "OJOQEW01 5affffff, IO type 42",
     "tabWidget/qt_tabwidget_stackedwidget/tabSettings/cbMaxCurrent / The maximum current does not match parameters "
     "of module. This operation may cause damage to your lamp!\nConfirm changes? / The maximum current will be "
     "updated to 350mA\nConfirm?"},
};
#undef DHCP_OFF
#undef NO_GATEWAY
#undef MASTER_ROWS
#undef MASTER
#undef GATEWAY
#undef REGULATION
#undef CLOCK
#undef RGBW
#undef SENSOR
#undef LIMITS

// The boxes of a refused OK are those the dialog's steps show, in the row
// the test runs.
bool refusedByItsSteps(const QStringList &boxes)
{
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    return std::any_of(std::begin(kRefusedByItsSteps), std::end(kRefusedByItsSteps), [&](const RefusedByItsSteps &r) {
        return function == QLatin1String(r.function) && row == QLatin1String(r.row)
            && boxes.join(QStringLiteral(" / ")) == QLatin1String(r.boxes);
    });
}

// What the dialog says above its buttons as it opens, empty for nothing.
QString saysOnOpening(const QDialog *d)
{
    const auto *notes = d->findChild<QLabel *>(QStringLiteral("lblOpeningNotes"));
    return notes && !notes->isHidden() ? notes->text() : QString();
}

// The runs that changed are those the dialog's steps write, in the row the
// test runs, and the dialog said so as it opened where it is to.
// The runs a check found, their byte offsets left out, as the tables name them.
QString withoutOffsets(QStringList runs, const QString &separator)
{
    runs.replaceInStrings(QRegularExpression(QStringLiteral(" @[0-9]+")), QString());
    return runs.join(separator);
}

// The notes an entry's `saying` names, each apart.
QStringList saidParts(const char *saying)
{
    return QString::fromLatin1(saying).split(QLatin1Char('|'));
}

bool writtenByItsSteps(const QStringList &runs, const QString &said)
{
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    const QString changed = withoutOffsets(runs, QStringLiteral(", "));
    for (const WrittenByItsSteps &w : kWrittenByItsSteps)
        if (function == QLatin1String(w.function) && changed == QLatin1String(w.runs) &&
            (w.rowIsPattern ? QRegularExpression(QLatin1String(w.row)).match(row).hasMatch()
                            : row == QLatin1String(w.row)))
        {
            const QStringList parts = w.saying ? saidParts(w.saying) : QStringList();
            return !said.isEmpty() && std::all_of(parts.cbegin(), parts.cend(),
                                                  [&](const QString &part) { return said.contains(part); });
        }
    return false;
}

// What OK writes with the boxes retyped as they show because the dialog's
// own steps make a retyped box change another: the rows (a pattern) and the
// runs that change, byte offsets left out.
// A refusal is one when `refused` is set: the boxes said, as for the
// untouched OK's, in place of runs.
struct RetypedWritesByItsSteps {
    const char *rows;
    const char *runs;
    bool refused = false;
    // a row of the record limits, which the check makes, or of the
    // untouched OK on the other sites
    bool atTheLimits = true;
};
const RetypedWritesByItsSteps kRetypedWritesByItsSteps[] = {
    // The scene's name, typed, is copied unchanged into the voice assistant's
    // name while voice control is off; opening gave that name the spoken
    // form of the scene's name, its '#' read as a blank.
    {"^(0x[0-9a-f]{2}, )?node kind 13 \" - Scene #1\"$", "QtData: \"20\" -> \"23\""},
    // The same on the site of another writer, whose value variable the scene
    // sets with two more bytes: its value typed writes parameters 1 and 2 as
    // 0, as a scene item's "Value" is encoded.
    {"^node kind 13 \" - Scene #1\"$",
     "AmbianceAct: \" 5\" -> \" 0\", AmbianceAct: \" 6\" -> \" 0\", QtData: \"20\" -> \"23\"", false, false},
    // A motor power of 0 typed is refused; the untouched OK keeps another
    // writer's.
    {"^0x00, OWYZJO01 1effffff, IO type 7$", "Please enter the motor power", true},
    // The maximum voltage's list at its top, 10.00 V, is moved to 9.75 V and
    // back as the arrow keys move it: a maximum less than 2 V above the
    // minimum lowers the minimum, 8.00 V, to 7.75 V as the coupled lists do,
    // and the maximum chosen again does not raise it; the minimum's list
    // shows 7.75 V.
    {"^0x(05|7f|80|ff), OZA10J02 1fffffff, IO type 21$", "Parametre 32: \"20\" -> \" 7\""},
    // A screen tile's kind is moved from Button to Clock and back as the
    // arrow keys move it: Clock makes the tile show its value, in the middle
    // size, without its name and without long push (its check boxes show
    // so), and Button chosen again keeps them.
#define SCREEN_TILES "(OHOVIZ0[12] 26ffff(fc|fd|fe|ff)|OJEMVOT02 29ffffff), IO type "
// the row's extreme, and the input's byte Clock clears as the file shows it
#define CLOCK_AND_BACK(extreme, cleared)          \
    {"^0x" extreme ", " SCREEN_TILES "(2|8|20)$", \
     "Inputs: \"" cleared "\" -> \" 0\", Parametre 48: \" 1\" -> \" 0\""}
    {"^0x00, " SCREEN_TILES "(2|8|20)$", "Parametre 48: \" 0\" -> \" 1\", Parametre 48: \" 0\" -> \" 2\""},
    // the site's tiles, which show their name
    {"^" SCREEN_TILES "(2|8|20)$", "Parametre 48: \" 1\" -> \" 0\"", false, false},
    CLOCK_AND_BACK("04", " 4"),
    CLOCK_AND_BACK("18", "18"),
    CLOCK_AND_BACK("65", "65"),
    CLOCK_AND_BACK("7f", "7f"),
    CLOCK_AND_BACK("80", "80"),
    CLOCK_AND_BACK("ff", "ff"),
#undef CLOCK_AND_BACK
#undef SCREEN_TILES
};
#undef ETHERNET

bool retypedWritesByItsSteps(const QStringList &runs, bool refused = false)
{
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    const QString changed = withoutOffsets(runs, refused ? QStringLiteral(" / ") : QStringLiteral(", "));
    return std::any_of(std::begin(kRetypedWritesByItsSteps), std::end(kRetypedWritesByItsSteps),
                       [&](const RetypedWritesByItsSteps &w) {
                           return w.refused == refused && changed == QLatin1String(w.runs)
                                  && QRegularExpression(QLatin1String(w.rows)).match(row).hasMatch();
                       });
}

// A row the table names by itself (not by a pattern) as written by the
// dialog's own steps: one whose OK keeps the file leaves the table.
bool listedAsWrittenByItsSteps()
{
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    return std::any_of(std::begin(kWrittenByItsSteps), std::end(kWrittenByItsSteps), [&](const WrittenByItsSteps &w) {
        return !w.rowIsPattern && function == QLatin1String(w.function) && row == QLatin1String(w.row);
    });
}

// The rows the record limits' tables name, one by one or by a pattern, that
// are none of `made`.
constexpr int kNoRow = -2;
QStringList rowsTheTablesNameAtTheLimits(const QStringList &made)
{
    const QLatin1String limits("dialogsKeepTheRecordLimits");
    QStringList none;
    const auto check = [&](const char *row, bool isPattern) {
        const QString name = QString::fromLatin1(row);
        const QRegularExpression pattern(name);
        const bool found = isPattern ? std::any_of(made.begin(), made.end(),
                                                   [&](const QString &m) { return pattern.match(m).hasMatch(); })
                                     : made.contains(name);
        if (!found && !none.contains(name))
            none << name;
    };
    for (const WrittenByItsSteps &w : kWrittenByItsSteps)
        if (limits == QLatin1String(w.function))
            check(w.row, w.rowIsPattern);
    for (const RefusedByItsSteps &r : kRefusedByItsSteps)
        if (limits == QLatin1String(r.function))
            check(r.row, false);
    for (const FaultAtTheLimits &f : kFaultsAtTheLimits)
        check(f.row, false);
    for (const RetypedWritesByItsSteps &r : kRetypedWritesByItsSteps)
        if (r.atTheLimits)
            check(r.rows, true);
    return none;
}

// The fault a finding of a row of the record limits is, null for one not
// known.
const char *faultAtTheLimits(const QString &row, QString finding)
{
    finding.remove(QRegularExpression(QStringLiteral(" @[0-9]+")));
    for (const FaultAtTheLimits &f : kFaultsAtTheLimits)
        if (row == QLatin1String(f.row) && finding == QLatin1String(f.finding))
            return f.fault;
    return nullptr;
}

// A row the table lists as a known fault.
bool listedAtTheLimits(const QString &row)
{
    return std::any_of(std::begin(kFaultsAtTheLimits), std::end(kFaultsAtTheLimits),
                       [&](const FaultAtTheLimits &f) { return row == QLatin1String(f.row); });
}

QString targetLeftOut(const QString &label)
{
    for (const auto &out : kTargetsLeftOut)
        if (label.startsWith(QLatin1String(out.first)))
            return QString::fromLatin1(out.second);
    return QString();
}

bool names(const QString &path, const char *input)
{
    const QString name = QString::fromLatin1(input);
    if (!name.endsWith(QLatin1Char('*')))
        return DialogInputs::pathNames(path, name);
    const QString start = name.chopped(1);
    for (const QString &part : path.split(QLatin1Char('/')))
        if (part.startsWith(start))
            return true;
    return false;
}

QString leftOutReason(const QString &dialog, const QString &path)
{
    for (const LeftOut &out : kLeftOut) {
        if (qstrcmp(out.dialog, "*") != 0 && dialog != QLatin1String(out.dialog))
            continue;
        if (!*out.input ? path.isEmpty() : names(path, out.input))
            return QString::fromLatin1(out.reason);
    }
    return QString();
}

// The inputs of the dialog the round trip checks.
struct CheckedInputs : DialogInputs {
    CheckedInputs(QDialog *d, const QString &dialog) : DialogInputs(d)
    {
        leaveOut([&](const QString &path) { return !path.isEmpty() && !leftOutReason(dialog, path).isEmpty(); });
    }
};

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The inputs whose value after reopening differs from the one before.
QStringList differences(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList out;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            out << QStringLiteral("%1: set \"%2\", gone after reopening").arg(it.key(), it.value());
        else if (after.value(it.key()) != it.value())
            out << QStringLiteral("%1: set \"%2\", shown \"%3\"").arg(it.key(), it.value(), after.value(it.key()));
    }
    // an input that comes up only now (the page of another command) was
    // given nothing to keep
    return out;
}

// The name of the file's table that holds the byte at `offset`: the line
// above the table's "*[ n]***" line.
QString tableAt(const QByteArray &file, int offset)
{
    int mark = file.lastIndexOf("\n*[", offset);
    if (mark < 0)
        return QStringLiteral("?");
    const int start = file.lastIndexOf('\n', mark - 1) + 1;
    return QString::fromLatin1(file.mid(start, mark - start)).trimmed();
}

// The first runs of bytes that differ, as "table @offset: before -> after"
// (the file's text); a difference in size ends the list at the shorter end.
QStringList changedRuns(const QByteArray &before, const QByteArray &after)
{
    QStringList out;
    const int common = qMin(before.size(), after.size());
    int i = 0;
    while (i < common && out.size() < 6) {
        if (before.at(i) == after.at(i)) {
            ++i;
            continue;
        }
        // whole cells of the line: two characters a byte
        const int lineStart = before.lastIndexOf('\n', i) + 1;
        const int first = i - (i - lineStart) % 2;
        int last = i;
        while (last < common && last - first < 16 && before.at(last) != after.at(last))
            ++last;
        last += (last - first) % 2;
        out << QStringLiteral("%1 @%2: \"%3\" -> \"%4\"")
                   .arg(tableAt(before, first))
                   .arg(first)
                   .arg(QString::fromLatin1(before.mid(first, last - first)),
                        QString::fromLatin1(after.mid(first, last - first)));
        i = last;
    }
    if (out.size() < 6 && before.size() != after.size())
        out << QStringLiteral("from %1 on the sizes differ").arg(i < common ? i : common);
    return out;
}

// Empty when the file saved after an untouched OK is the one saved before;
// else what it changed.
QString untouchedChange(const QByteArray &before, const QByteArray &after)
{
    return after == before ? QString()
                           : QStringLiteral("an untouched OK changed the file: %1")
                                 .arg(changedRuns(before, after).join(QStringLiteral(", ")));
}

// One way the window opens a dialog: a node's edit command, its
// double-click or an entry of its context menu; an entry of the Project or
// Tools menu; a button of the toolbar.
struct Way {
    enum Kind { Edit, DoubleClick, ContextEntry, MenuEntry, ToolbarButton };
    Kind kind;
    int target;   // the node's target, -1 for the menus and the toolbar
    QString name; // the entry's text, or the action's or button's object name
    QString label;
};

// The buttons of the toolbar that load, save or connect: no dialog of
// theirs edits the installation.
const char *const kFileButtons[] = {"tbNew", "tbOpen", "tbSave", "tbSaveAs"};

// An entry of the menu or of its submenus, by its text.
QAction *entryOf(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->menu()) {
            if (QAction *inner = entryOf(action->menu(), text))
                return inner;
        } else if (!action->isSeparator() && action->isEnabled() && action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

QStringList entryTexts(QMenu *menu)
{
    QStringList out;
    for (QAction *action : menu->actions()) {
        if (action->menu())
            out << entryTexts(action->menu());
        else if (!action->isSeparator() && action->isEnabled())
            out << action->text();
    }
    return out;
}

// Context-menu entries whose cancelled dialog still marks the installation
// modified, by design: the file saved afterwards is the same all the same.
const QPair<const char *, const char *> kCancelMarksModified[] = {
    {"Add a scene", "the new scene is made before its editor opens and taken out again when it is cancelled"},
};

bool cancelMarksModified(const Way &way)
{
    for (const auto &entry : kCancelMarksModified)
        if (way.kind == Way::ContextEntry && way.name == QLatin1String(entry.first))
            return true;
    return false;
}

// Whether a way's OK makes an object: the file then changes, and only what
// the dialog wrote has to come back.
bool makesObject(const Way &way)
{
    static const char *const starts[] = {"Add", "Create", "New"};
    for (const char *start : starts)
        if (way.name.startsWith(QLatin1String(start)))
            return true;
    return false;
}


// Ways an installer leaves a cell the click opened, editing nothing: the
// keys that move to another cell, a click on another cell, the focus taken
// by another widget. An arrow key belongs to a box that takes it (a list or
// a number), so it is a way out only of the other editors.
struct CellExit {
    const char *name;
    std::function<void(QDialog *, QAbstractItemView *, const QModelIndex &)> leave;
};

QWidget *focusOr(QWidget *fallback)
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus : fallback;
}

bool takesArrows(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(w))
            return false;
        if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w))
            return true;
    }
    return false;
}

void pressKeyAtFocus(QAbstractItemView *view, Qt::Key key)
{
    QWidget *focus = focusOr(view);
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && takesArrows(focus))
        return;
    QTest::keyClick(focus, key);
    QCoreApplication::processEvents();
}

void clickCell(QAbstractItemView *view, const QModelIndex &cell)
{
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    QCoreApplication::processEvents();
}

const CellExit kCellExits[] = {
    {"Tab", [](QDialog *, QAbstractItemView *view, const QModelIndex &) { pressKeyAtFocus(view, Qt::Key_Tab); }},
    {"arrow down and up",
     [](QDialog *, QAbstractItemView *view, const QModelIndex &) {
         pressKeyAtFocus(view, Qt::Key_Down);
         pressKeyAtFocus(view, Qt::Key_Up);
     }},
    {"another cell",
     [](QDialog *, QAbstractItemView *view, const QModelIndex &cell) {
         const QAbstractItemModel *model = view->model();
         const QModelIndex other = cell.row() + 1 < model->rowCount(cell.parent())
                                       ? cell.sibling(cell.row() + 1, cell.column())
                                       : cell.sibling(cell.row(), cell.column() == 0 ? 1 : 0);
         if (other.isValid())
             clickCell(view, other);
     }},
    {"another widget",
     [](QDialog *d, QAbstractItemView *, const QModelIndex &) {
         for (QDialogButtonBox *box : d->findChildren<QDialogButtonBox *>())
             if (box->isVisible() && box->button(QDialogButtonBox::Ok)) {
                 box->button(QDialogButtonBox::Ok)->setFocus();
                 break;
             }
         QCoreApplication::processEvents();
     }},
};

// A cell the installer opens by a click: editable, no tick box of its own
// (a click on that is an edit), no widget in its place.
bool opensByClick(const QAbstractItemView *view, const QModelIndex &cell)
{
    const QAbstractItemModel *model = view->model();
    return (model->flags(cell) & Qt::ItemIsEditable) && !model->data(cell, Qt::CheckStateRole).isValid()
           && !view->indexWidget(cell);
}

// Every view of the dialog with cells that open an editor, brought on
// screen: for each column that has such a cell, the first one is clicked and
// left each way. The names of the cells walked.
QStringList walkCells(QDialog *d)
{
    QStringList walked;
    QApplication::setActiveWindow(d);
    for (QAbstractItemView *view : d->findChildren<QAbstractItemView *>()) {
        // a header sorts, and a combo box's list picks: neither is a table
        if (!view->model() || qobject_cast<QHeaderView *>(view) || qobject_cast<QComboBox *>(view->parentWidget()))
            continue;
        // the page the view is on, in each tab widget around it
        for (QWidget *w = view; w && w != d; w = w->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                if (tabs->indexOf(w) >= 0 && tabs->isTabEnabled(tabs->indexOf(w)))
                    tabs->setCurrentWidget(w);
        QCoreApplication::processEvents();
        if (!view->isVisible() || !view->isEnabled())
            continue;
        const QAbstractItemModel *model = view->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            QModelIndex cell;
            for (int row = 0; row < model->rowCount() && !cell.isValid(); ++row)
                if (opensByClick(view, model->index(row, column)))
                    cell = model->index(row, column);
            if (!cell.isValid())
                continue;
            for (const CellExit &exit : kCellExits) {
                clickCell(view, cell);
                exit.leave(d, view, cell);
            }
            walked << QStringLiteral("%1 column %2").arg(view->objectName()).arg(column);
        }
    }
    return walked;
}

// What a dialog does between opening and OK without closing: an inner
// dialog accepted, a list editor confirmed, a search typed. `target` is the
// start of the node's label; `act` runs the action, and with `edit` also
// edits inside it (the inner dialog's inputs, a slave deleted in the list).
struct InnerAction {
    const char *target;
    const char *name;
    std::function<void(QDialog *, bool edit)> act;
};

// The modal dialog that comes up next, played by `play`.
void whenInnerShown(const std::function<void(QDialog *)> &play)
{
    QTimer::singleShot(0, [play] {
        if (auto *inner = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            play(inner);
    });
}

const InnerAction kInnerActions[] = {
    {"OWOSKEFA01 3fffffff, module", "Edit slave accepted",
     [](QDialog *d, bool edit) {
         whenInnerShown([edit](QDialog *slave) {
             if (edit)
                 DialogInputs(slave).changeAll();
             pressButton(slave, QDialogButtonBox::Ok);
         });
         QMetaObject::invokeMethod(d, "cb_editSlave_requested", Q_ARG(int, 0));
     }},
    {"OWOSKEFA01 3fffffff, module", "list editor Ok",
     [](QDialog *d, bool edit) {
         QMetaObject::invokeMethod(d, "cb_createDisplayListLayout_requested");
         if (edit)
             QMetaObject::invokeMethod(d, "cb_deleteItemPresent", Q_ARG(int, 0));
         QMetaObject::invokeMethod(d, "cb_displayListOK");
     }},
    {"OKUJ01 6ffffff, IO type 1", "voice search typed and cleared",
     [](QDialog *d, bool) {
         auto *search = d->findChild<QLineEdit *>(QStringLiteral("leFilter"));
         if (!search)
             return;
         for (const QString &text : {QStringLiteral("x"), QStringLiteral("Enabled"), QString()})
             search->setText(text);
     }},
};

// Types into every cell an installer can open in the dialog's tables: a
// text gets a letter more, a yes or no the other. The cells typed.
QStringList typeIntoCells(QDialog *d)
{
    QStringList typed;
    for (QAbstractItemView *view : d->findChildren<QAbstractItemView *>()) {
        QAbstractItemModel *model = view->model();
        if (!model || qobject_cast<QHeaderView *>(view) || view->editTriggers() == QAbstractItemView::NoEditTriggers
            || !view->isEnabled())
            continue;
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex cell = model->index(row, column);
                if (!opensByClick(view, cell))
                    continue;
                const QVariant value = model->data(cell, Qt::EditRole);
                bool set = false;
                if (value.type() == QVariant::Bool)
                    set = model->setData(cell, !value.toBool(), Qt::EditRole);
                else if (value.type() == QVariant::String)
                    set = model->setData(cell, value.toString() + QLatin1Char('x'), Qt::EditRole);
                if (set)
                    typed << QStringLiteral("%1[%2,%3]").arg(view->objectName()).arg(row).arg(column);
            }
    }
    return typed;
}
} // namespace

class TestDialogRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void everyDialogRoundTrips_data();
    void everyDialogRoundTrips();
    void untouchedOkKeepsOffGridValues_data();
    void untouchedOkKeepsOffGridValues();
    void untouchedOkKeepsForeignValues_data();
    void untouchedOkKeepsForeignValues();
    void retypedOkStoresWhatItShows_data();
    void retypedOkStoresWhatItShows();
    void unsetFieldsStoreWhatTheyShowOnceEdited_data();
    void unsetFieldsStoreWhatTheyShowOnceEdited();
    void unsetConditionTimesStoreWhatTheyShowOnceEdited_data();
    void unsetConditionTimesStoreWhatTheyShowOnceEdited();
    void unsetCityStoresWhatItShowsOnceEdited_data();
    void unsetCityStoresWhatItShowsOnceEdited();
    void everyWayEndsAsTheInstallerMeant_data();
    void everyWayEndsAsTheInstallerMeant();
    void cellsLeftUneditedChangeNothing_data();
    void cellsLeftUneditedChangeNothing();
    void innerActionsKeepWhatWasTyped_data();
    void innerActionsKeepWhatWasTyped();
    void mixedRecordsChangeNothingUnseen_data();
    void mixedRecordsChangeNothingUnseen();
    void dialogsKeepTheRecordLimits_data();
    void dialogsKeepTheRecordLimits();
    void fieldsAreTracedByTheirBytes();

private:
    bool saveAndReopen();
    // The file written back as `bytes` and the installation opened from it.
    bool reopenFrom(const QByteArray &bytes);
    // The site as built, each link as the link editor makes it, then the
    // values `give` sets, saved and reopened.
    void startFrom(const std::function<QStringList(MyOifManager *)> &give, const char *what,
                   const std::function<int(MyOifManager *)> &commands = {});
    // The site with each link as the link editor makes it and the defaults
    // of a first OK, kept once made.
    const QByteArray &linkedSite();
    // Gives the site its off-grid values once and makes them the file's.
    void goOffGrid();
    // The site with the cloud on: the voice assistant's tables can be edited.
    void goVoiceOn();
    // The same from the site with the values another writer leaves.
    void goForeign();
    // The linked site with every parameter value at `extreme`, as the file
    // keeps it once read and written again.
    void goRecordLimits(quint8 extreme);
    // The linked site made into `site` by `make`, unless it is that already.
    void goRecordSite(const QString &site, const std::function<QByteArray(const QByteArray &, QStringList *)> &make);
    // For each of m_okTargets the stored bytes one above the ranges of its
    // dialog's boxes that follow one, learned from the dialog opened on
    // records at each of the probes; and in `pairs` the fields of two to
    // four bytes one above those that follow them and just short of them,
    // learned from the dialog opened on records at each offset bit.
    QList<QList<quint8>> oneAboveEachTargetsBoxes(QList<QList<StoredField>> *pairs);
    // The two-byte fields, their low bytes at offsets of `parity`, of boxes
    // whose range ends before they follow both bytes at once (`shown`, at
    // every probe), added to `pairs`.
    void pairsPastTheHalves(int parity, const QVector<QList<QMap<QString, ShownNumber>>> &shown,
                            QList<QList<StoredField>> *pairs);
    // What the boxes of each target show on the site `site` is.
    QVector<QMap<QString, ShownNumber>> shownByTargets(const QString &site, const QList<int> &targets);
    // OK pressed on the target's dialog as it opened; the file saved
    // afterwards must be the one saved before, byte for byte.
    void checkUntouchedOk(const DialogTarget &t);
    // The target's dialog with every box not painted as kept typed again as
    // it shows, then OK: the file saved afterwards must be `okFile`, the
    // untouched OK's. What differs is added to `failures`, naming the boxes.
    void checkRetypedAsShown(const DialogTarget &t, const QByteArray &okFile, QStringList *failures);
    // Opens a dialog the way `way` says; `act` plays the installer.
    OpenedDialog openWay(const Way &way, const std::function<void(QDialog *)> &act);
    // Every way of the trees, the menus and the toolbar that brings up a
    // dialog, found by opening each once and cancelling it.
    void findWays();
    // Opens the target's dialog; `act` plays the installer. Fails the test
    // when the node is gone or no dialog came up.
    OpenedDialog open(const DialogTarget &target, const std::function<void(QDialog *)> &act);

    QTemporaryDir m_home;
    RoundTripDialogs m_dialogs;
    QScopedPointer<SilentParamPrompts> m_prompts;
    QScopedPointer<MainWindow> m_window;
    QScopedPointer<HovizImageDb> m_images;
    QList<DialogTarget> m_targets;
    int m_dialogsChecked = 0;
    int m_inputsChecked = 0;
    QByteArray m_siteFile; // the site as built, before any row
    QByteArray m_linkedSite;
    bool m_offGrid = false;
    bool m_foreign = false;
    bool m_voiceOn = false;
    QString m_limits; // the site m_limitsFile holds
    QByteArray m_limitsFile;
    // the targets and the dialogs of the menus an untouched OK is tried on
    QList<DialogTarget> m_okTargets;
    QList<Way> m_ways;
};

void TestDialogRoundTrip::initTestCase()
{
    // the window's traces of every opening would bury the test's own lines
    startSiteTest(m_home.path(), QStringLiteral("default.debug=false"));
    openSiteWindow(m_home.path(), m_dialogs, m_prompts, m_window, m_images);
    QStringList problems;
    const bool built = buildRoundTripSite(*m_window, &problems);
    for (const QString &problem : qAsConst(problems))
        qInfo().noquote() << problem;
    QVERIFY(built);
    QVERIFY2(m_window->saveAs(true, true), qPrintable(m_dialogs.shown.join(" / ")));
    QVERIFY(m_window->loadOif(m_dialogs.savePath));
    m_siteFile = fileBytes(m_dialogs.savePath);
    m_targets = collectDialogTargets(*m_window);
    QVERIFY(!m_targets.isEmpty());
    m_okTargets = m_targets;
    // the trees show a node kind once; a clock's editor differs by kind
    m_okTargets << clockTargets(*m_window, m_targets);
    m_okTargets << DialogTarget{QStringLiteral("menu regional settings"), QString(), QStringLiteral("actionRegionalPref")};
}

void TestDialogRoundTrip::cleanupTestCase()
{
    qInfo().noquote() << QStringLiteral("round trip: %1 dialogs, %2 inputs checked")
                             .arg(m_dialogsChecked)
                             .arg(m_inputsChecked);
    closeSiteWindow(m_window);
}

// A row that failed half-way leaves its edit behind: the next starts from the file.
void TestDialogRoundTrip::init()
{
    if (m_window && (m_window->isModified() || m_window->installation()->isModified()))
        QVERIFY(m_window->loadOif(m_dialogs.savePath));
}

bool TestDialogRoundTrip::saveAndReopen()
{
    return m_window->save() && m_window->loadOif(m_dialogs.savePath);
}

bool TestDialogRoundTrip::reopenFrom(const QByteArray &bytes)
{
    QFile file(m_dialogs.savePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return m_window->loadOif(m_dialogs.savePath);
}

OpenedDialog TestDialogRoundTrip::open(const DialogTarget &target, const std::function<void(QDialog *)> &act)
{
    m_prompts->shown.clear();
    m_dialogs.shown.clear();
    OpenedDialog opened = openTargetDialog(*m_window, target, act);
    // what the dialog showed, and no box of the saves before it
    opened.boxes << m_prompts->shown << m_dialogs.shown;
    if (!opened.found)
        qWarning().noquote() << target.label << "is no longer in the trees";
    else if (!opened.ran)
        qWarning().noquote() << target.label << "opened no dialog";
    return opened;
}

void TestDialogRoundTrip::everyDialogRoundTrips_data()
{
    addTargetRows(m_targets);
    // a refusal the table lists for a row the round trip does not make
    QStringList labels;
    for (const DialogTarget &t : qAsConst(m_targets))
        labels << t.label;
    for (const RefusedByItsSteps &r : kRefusedByItsSteps)
        if (QLatin1String(r.function) == QLatin1String("everyDialogRoundTrips") && !labels.contains(QLatin1String(r.row)))
            QTest::addRow("the table names no row \"%s\"", r.row) << kNoRow;
}

void TestDialogRoundTrip::everyDialogRoundTrips()
{
    QFETCH(int, target);
    if (target == kNoRow)
        QFAIL("a row of kRefusedByItsSteps is not one the round trip makes: take it out of its table");
    const DialogTarget &t = m_targets.at(target);
    QVERIFY(!m_window->isModified());
    if (const QString reason = targetLeftOut(t.label); !reason.isEmpty())
        QSKIP(qPrintable(reason));

    // 1. Cancel, then Escape: the file saved afterwards is the same, byte for byte
    QVERIFY(m_window->save());
    const QByteArray before = fileBytes(m_dialogs.savePath);
    QString dialog;
    QStringList paths;
    for (bool escape : {false, true}) {
        const OpenedDialog opened = open(t, [&](QDialog *d) {
            paths = CheckedInputs(d, QString::fromLatin1(d->metaObject()->className())).paths();
            if (escape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                pressButton(d, QDialogButtonBox::Cancel);
        });
        QVERIFY(opened.ran);
        dialog = opened.dialogClass;
        const QString reason = leftOutReason(dialog, QString());
        if (!reason.isEmpty())
            QSKIP(qPrintable(dialog + ": " + reason));
        QVERIFY2(!opened.stayedOpen, qPrintable(dialog + (escape ? ": Escape" : ": Cancel") + " left it open"));
        QVERIFY2(!opened.accepted, qPrintable(dialog + (escape ? ": Escape" : ": Cancel") + " took the edit"));
        QVERIFY2(!m_window->isModified() && !m_window->installation()->isModified(),
                 qPrintable(dialog + (escape ? ": Escape" : ": Cancel") + " marked the installation modified"));
        QVERIFY(m_window->save());
        QVERIFY2(fileBytes(m_dialogs.savePath) == before,
                 qPrintable(dialog + (escape ? ": Escape" : ": Cancel") + " changed the saved file"));
    }

    // 2. OK untouched: the same dialog on the reopened installation shows the same
    QMap<QString, QString> first;
    OpenedDialog opened = open(t, [&](QDialog *d) {
        first = CheckedInputs(d, dialog).shown();
        pressButton(d, QDialogButtonBox::Ok);
    });
    QVERIFY2(opened.accepted,
             qPrintable(dialog + ": OK refused on the dialog as it opened: " + opened.boxes.join(" / ")));
    QVERIFY(saveAndReopen());
    QMap<QString, QString> again;
    QVERIFY(open(t, [&](QDialog *d) {
                again = CheckedInputs(d, dialog).shown();
                pressButton(d, QDialogButtonBox::Cancel);
            }).ran);
    const QStringList untouched = differences(first, again);

    // 3. every enabled input given another value: each comes back as given
    QMap<QString, QString> given;
    QStringList changed;
    QStringList unchangeable;
    opened = open(t, [&](QDialog *d) {
        CheckedInputs inputs(d, dialog);
        changed = inputs.changeAll(&unchangeable);
        // what the changes brought up or hid, as the installer sees it at OK
        QCoreApplication::processEvents();
        // a disabled input shows what the dialog derives from another
        given = CheckedInputs(d, dialog).shown(true);
        pressButton(d, QDialogButtonBox::Ok);
    });
    QStringList lost;
    QStringList refused;
    bool refusedByTheSteps = false;
    const auto reopenAndCompare = [&] {
        if (!saveAndReopen()) {
            lost << QStringLiteral("save and reopen failed");
            return;
        }
        QMap<QString, QString> back;
        if (!open(t, [&](QDialog *d) {
                 back = CheckedInputs(d, dialog).shown();
                 pressButton(d, QDialogButtonBox::Cancel);
             }).ran) {
            lost << QStringLiteral("no dialog after reopening");
            return;
        }
        lost << differences(given, back);
    };
    if (opened.accepted) {
        reopenAndCompare();
    } else {
        // the dialog refused a combination: which check, then each input alone
        qInfo().noquote() << dialog << "refused every input changed:" << opened.boxes.join(" / ");
        for (const QString &path : qAsConst(changed)) {
            bool changedOne = false;
            const OpenedDialog alone = open(t, [&](QDialog *d) {
                CheckedInputs inputs(d, dialog);
                changedOne = inputs.changeOne(path);
                QCoreApplication::processEvents();
                given = CheckedInputs(d, dialog).shown(true);
                pressButton(d, QDialogButtonBox::Ok);
            });
            if (alone.accepted) {
                reopenAndCompare();
            } else if (changedOne && refusedByItsSteps(QStringList{path} << alone.boxes)) {
                refusedByTheSteps = true;
                qInfo().noquote() << "ROUND TRIP, refused as the dialog's steps refuse:" << path
                                  << alone.boxes.join(QStringLiteral(" / "));
            } else if (changedOne) {
                refused << QStringLiteral("%1: OK refused with %2 changed: %3")
                               .arg(dialog, path, alone.boxes.join(QStringLiteral(" / ")));
            }
            if (m_window->isModified() || m_window->installation()->isModified())
                QVERIFY(m_window->loadOif(m_dialogs.savePath));
        }
    }
    ++m_dialogsChecked;
    m_inputsChecked += paths.size();
    qInfo().noquote() << QStringLiteral("%1 [%2]: %3 inputs, %4 changed: %5")
                             .arg(t.label, dialog)
                             .arg(paths.size())
                             .arg(changed.size())
                             .arg(changed.join(QStringLiteral(", ")));
    QStringList failures;
    for (const QString &d : untouched)
        failures << QStringLiteral("%1, OK untouched: %2").arg(dialog, d);
    for (const QString &d : lost)
        failures << QStringLiteral("%1, changed: %2").arg(dialog, d);
    failures << refused;
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    if (!refusedByTheSteps
        && std::any_of(std::begin(kRefusedByItsSteps), std::end(kRefusedByItsSteps), [&](const RefusedByItsSteps &r) {
               return QLatin1String(r.function) == QLatin1String("everyDialogRoundTrips") && row == QLatin1String(r.row);
           }))
        failures << QStringLiteral("nothing was refused as kRefusedByItsSteps lists for the row: take it out of the "
                                   "table");
    // each on a line of its own: a long message is cut
    for (const QString &failure : qAsConst(failures))
        qWarning().noquote() << "ROUND TRIP" << t.label << "|" << failure;
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 inputs lost or refused, see ROUND TRIP lines")
                                                .arg(failures.size())));
}

// From the site as built: each link as the link editor makes it (its OK
// derives the input event and the input's mode from the command, which the
// site's links are made without), then the values of the row.
void TestDialogRoundTrip::startFrom(const std::function<QStringList(MyOifManager *)> &give, const char *what,
                                    const std::function<int(MyOifManager *)> &commands)
{
    QFile file(m_dialogs.savePath);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(m_siteFile) == m_siteFile.size());
    file.close();
    QVERIFY(m_window->loadOif(m_dialogs.savePath));
    if (commands)
        qInfo().noquote() << what << commands(m_window->installation()) << "links given other commands";
    for (const DialogTarget &target : qAsConst(m_targets))
        if (target.label.startsWith(QLatin1String("link ")) && targetLeftOut(target.label).isEmpty())
            open(target, [](QDialog *d) { pressButton(d, QDialogButtonBox::Ok); });
    for (const QString &line : give(m_window->installation()))
        qInfo().noquote() << what << line;
    m_window->installation()->setModified(true);
    QVERIFY(saveAndReopen());
}

const QByteArray &TestDialogRoundTrip::linkedSite()
{
    if (m_linkedSite.isEmpty()) {
        // with the defaults the first OK of a dialog gives, as it should
        startFrom([](MyOifManager *oif) {
            return QStringList{QStringLiteral("voice defaults on %1 objects").arg(setVoiceDefaults(oif)),
                               QStringLiteral("no manual address on %1 screens").arg(setNoManualScreenAddresses(oif))};
        }, "linked site:");
        m_linkedSite = fileBytes(m_dialogs.savePath);
    }
    return m_linkedSite;
}

void TestDialogRoundTrip::goOffGrid()
{
    if (m_offGrid)
        return;
    m_foreign = m_voiceOn = false;
    startFrom(&setOffGridValues, "off the grid:");
    m_offGrid = true;
}

void TestDialogRoundTrip::goForeign()
{
    if (m_foreign)
        return;
    m_offGrid = m_voiceOn = false;
    startFrom(&setForeignValues, "another writer's:", &setTimedCommands);
    m_foreign = true;
}

void TestDialogRoundTrip::untouchedOkKeepsOffGridValues_data()
{
    addTargetRows(m_targets);
}

// OK on a dialog the installer did not touch writes back what it read: the
// file saved afterwards is the same, byte for byte, also where a stored value
// is finer than the widget's step or outside its list.
void TestDialogRoundTrip::untouchedOkKeepsOffGridValues()
{
    QFETCH(int, target);
    goOffGrid();
    checkUntouchedOk(m_targets.at(target));
}

void TestDialogRoundTrip::untouchedOkKeepsForeignValues_data()
{
    addTargetRows(m_okTargets);
}

// The same on the site whose stored values another writer left: what a
// dialog does not show, or shows in a form of its own, is kept.
void TestDialogRoundTrip::untouchedOkKeepsForeignValues()
{
    QFETCH(int, target);
    goForeign();
    checkUntouchedOk(m_okTargets.at(target));
}

void TestDialogRoundTrip::retypedOkStoresWhatItShows_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < retypedCases().size(); ++i)
        QTest::newRow(retypedCases().at(i).what) << i;
}

// The twin of the untouched OK: every box of the dialog typed again as it
// shows (the installer's edit, though the box holds what it held), and OK
// stores what the boxes showed, not the stored values they could not show.
void TestDialogRoundTrip::retypedOkStoresWhatItShows()
{
    QFETCH(int, row);
    const RetypedCase &c = retypedCases().at(row);
    m_offGrid = m_foreign = m_voiceOn = false;
    startFrom([&](MyOifManager *oif) { return QStringList{QString::number(c.set(oif)) + " objects"}; }, c.what);
    const auto target = std::find_if(m_targets.cbegin(), m_targets.cend(),
                                     [&](const DialogTarget &t) { return t.label.startsWith(QLatin1String(c.target)); });
    QVERIFY2(target != m_targets.cend(), c.target);
    int retyped = 0;
    const OpenedDialog opened = open(*target, [&](QDialog *d) {
        for (QWidget *box : d->findChildren<QWidget *>()) {
            const bool boxOfItsOwn = (qobject_cast<QAbstractSpinBox *>(box) || qobject_cast<QAbstractSlider *>(box))
                                     && !qobject_cast<QAbstractSpinBox *>(box->parentWidget());
            if (boxOfItsOwn && box->isEnabled() && retype(box))
                ++retyped;
        }
        pressButton(d, QDialogButtonBox::Ok);
    });
    QVERIFY(opened.ran);
    QVERIFY2(opened.accepted, qPrintable(opened.boxes.join(" / ")));
    QVERIFY(retyped > 0);
    const QString wrong = c.wrong(m_window->installation());
    // the next row starts from the site again
    QVERIFY(m_window->loadOif(m_dialogs.savePath));
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 boxes retyped; stored %2").arg(retyped).arg(wrong)));
}

void TestDialogRoundTrip::unsetFieldsStoreWhatTheyShowOnceEdited_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("edit");
    const QPair<UnsetEdit, const char *> edits[] = {{UnsetEdit::None, "OK untouched"},
                                                   {UnsetEdit::Elsewhere, "another field edited"},
                                                   {UnsetEdit::OptionOn, "its option switched on"}};
    for (int i = 0; i < unsetFields().size(); ++i) {
        const UnsetField &f = unsetFields().at(i);
        for (const auto &edit : edits)
            if (edit.first != UnsetEdit::OptionOn || f.switchOn)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2, %3")
                                             .arg(QLatin1String(f.dialog), QLatin1String(f.field),
                                                  QLatin1String(edit.second))))
                    << i << int(edit.first);
    }
}

// A field whose value is not set shows the box's default: an untouched OK
// keeps it unset, byte for byte; once the installer edits another field or
// switches the field's option on, OK stores what the field showed, and it
// comes back after save and reopen.
void TestDialogRoundTrip::unsetFieldsStoreWhatTheyShowOnceEdited()
{
    QFETCH(int, field);
    QFETCH(int, edit);
    const UnsetField &f = unsetFields().at(field);
    const auto how = UnsetEdit(edit);
    m_offGrid = m_foreign = m_voiceOn = false;
    // the value unset on every object of the dialog, its option on but
    // where the row switches it on
    QVERIFY(reopenFrom(linkedSite()));
    QVERIFY2(f.unset(m_window->installation(), how != UnsetEdit::OptionOn) > 0, f.dialog);
    m_window->installation()->setModified(true);
    QVERIFY(saveAndReopen());
    const QByteArray before = fileBytes(m_dialogs.savePath);
    if (f.beforeOpening)
        f.beforeOpening(m_window->installation());

    // the first node of those objects whose edit opens the dialog; the
    // targets hold one clock, the others stand beside it in the tree
    QList<DialogTarget> candidates = m_targets;
    for (const DialogTarget &t : qAsConst(m_targets))
        if (t.label.startsWith(QLatin1String("node kind 16 ")))
            for (QHorlObj *clock : m_window->installation()->getHorlObjList())
                candidates << DialogTarget{QStringLiteral("clock \"%1\"").arg(clock->getName()),
                                           t.identity.section(QLatin1Char('/'), 0, -2)
                                               + QStringLiteral("/t16:%1").arg(clock->getSerial(), 0, 16),
                                           QString()};
    QString shown;
    QString label;
    bool edited = false;
    OpenedDialog opened;
    for (const DialogTarget &t : qAsConst(candidates)) {
        if (f.stored(m_window->installation(), t.label) != QString())
            continue;
        bool ours = false;
        opened = open(t, [&](QDialog *d) {
            ours = QLatin1String(d->metaObject()->className()) == QLatin1String(f.dialog);
            if (!ours) {
                pressButton(d, QDialogButtonBox::Cancel);
                return;
            }
            if (how == UnsetEdit::Elsewhere)
                edited = f.elsewhere ? f.elsewhere(d) : editElsewhere(d, f.field);
            else if (how == UnsetEdit::OptionOn)
                f.switchOn(d);
            QCoreApplication::processEvents();
            shown = shownIn(d, f.field);
            pressButton(d, QDialogButtonBox::Ok);
        });
        if (ours) {
            label = t.label;
            break;
        }
    }
    QVERIFY2(!label.isEmpty(), qPrintable(QStringLiteral("no node opens %1").arg(QLatin1String(f.dialog))));
    QVERIFY2(opened.accepted, qPrintable(label + ": OK refused: " + opened.boxes.join(" / ")));
    QVERIFY(how != UnsetEdit::Elsewhere || edited);
    QVERIFY(m_window->save());
    if (how == UnsetEdit::None) {
        const QString changed = untouchedChange(before, fileBytes(m_dialogs.savePath));
        QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("%1 [%2]: %3").arg(label, QLatin1String(f.dialog), changed)));
        return;
    }
    QVERIFY2(!shown.isEmpty(), qPrintable(label + ": the field showed nothing"));
    QCOMPARE(f.stored(m_window->installation(), label), shown);
    QVERIFY(m_window->loadOif(m_dialogs.savePath));
    QCOMPARE(f.stored(m_window->installation(), label), shown);
}

void TestDialogRoundTrip::unsetConditionTimesStoreWhatTheyShowOnceEdited_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("edit");
    const QPair<int, const char *> actions[] = {{MyCondition::CondBefore, "before a time not set"},
                                               {MyCondition::CondTimeBetween, "between two times not set"}};
    for (const auto &action : actions)
        for (bool edit : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(action.second),
                                                                  edit ? QStringLiteral("a day ticked off")
                                                                       : QStringLiteral("OK untouched"))))
                << action.first << edit;
}

// The clock condition of a link whose time is not set (a record's
// impossible time) shows the time box's 00:00. The condition editor opened
// from the link editor and closed by an untouched OK keeps the time unset,
// byte for byte; once a day of the condition is ticked off, OK stores the
// time as shown, and it comes back after save and reopen.
void TestDialogRoundTrip::unsetConditionTimesStoreWhatTheyShowOnceEdited()
{
    QFETCH(int, action);
    QFETCH(bool, edit);
    m_offGrid = m_foreign = m_voiceOn = false;
    QVERIFY(reopenFrom(m_siteFile));
    QBaseLink *link = relayLink(m_window->installation());
    QVERIFY(link);
    MyCondition condition(quint8(MyCondition::RecordClock));
    const QList<Qt::DayOfWeek> days{Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday,
                                    Qt::Friday, Qt::Saturday,  Qt::Sunday};
    QVERIFY(action == MyCondition::CondTimeBetween
                ? condition.setTimeBetween(MyCondition::CondTimeBetween, QTime(), QTime(), days)
                : condition.setTimeBegin(MyCondition::CondBefore, QTime(), days));
    link->addCondition(condition);
    m_window->installation()->setModified(true);
    QVERIFY(saveAndReopen());
    const QString label = QStringLiteral("link Input 1 [257-1] -> Relay output 1 [257-1]");
    const auto target = std::find_if(m_targets.cbegin(), m_targets.cend(),
                                     [&](const DialogTarget &t) { return t.label.startsWith(label); });
    QVERIFY2(target != m_targets.cend(), qPrintable(label));
    // the link editor's own OK first, which derives what it derives
    QVERIFY(open(*target, [](QDialog *d) { pressButton(d, QDialogButtonBox::Ok); }).accepted);
    QVERIFY(m_window->save());
    const QByteArray before = fileBytes(m_dialogs.savePath);

    QStringList shown;
    bool ticked = false;
    bool conditionAccepted = false;
    const OpenedDialog opened = open(*target, [&](QDialog *d) {
        whenInnerShown([&](QDialog *conditions) {
            for (QTimeEdit *time : conditions->findChildren<QTimeEdit *>())
                if (time->isVisible())
                    shown << time->time().toString(QStringLiteral("HH:mm:ss"));
            if (edit)
                for (QCheckBox *day : conditions->findChildren<QCheckBox *>())
                    if (!ticked && day->isVisible() && day->isEnabled() && day->isChecked()) {
                        day->click();
                        ticked = true;
                    }
            pressButton(conditions, QDialogButtonBox::Ok);
            conditionAccepted = conditions->result() == QDialog::Accepted;
        });
        QMetaObject::invokeMethod(d, "AddConditionToForm");
        pressButton(d, QDialogButtonBox::Ok);
    });
    QVERIFY(opened.accepted);
    QVERIFY(conditionAccepted);
    QCOMPARE(shown.size(), action == MyCondition::CondTimeBetween ? 2 : 1);
    QVERIFY(!edit || ticked);
    QVERIFY(m_window->save());
    if (!edit) {
        const QString changed = untouchedChange(before, fileBytes(m_dialogs.savePath));
        QVERIFY2(changed.isEmpty(), qPrintable(changed));
        return;
    }
    const auto storedTimes = [&] {
        QBaseLink *l = relayLink(m_window->installation());
        if (!l || l->getNumberOfCondition() != 1)
            return QStringList{QStringLiteral("no condition")};
        QTime begin;
        QTime end;
        l->getConditionAt(0).getTimes(begin, end);
        QStringList out{begin.toString(QStringLiteral("HH:mm:ss"))};
        if (action == MyCondition::CondTimeBetween)
            out << end.toString(QStringLiteral("HH:mm:ss"));
        return out;
    };
    QCOMPARE(storedTimes(), shown);
    QVERIFY(m_window->loadOif(m_dialogs.savePath));
    QCOMPARE(storedTimes(), shown);
}

void TestDialogRoundTrip::unsetCityStoresWhatItShowsOnceEdited_data()
{
    QTest::addColumn<bool>("edit");
    QTest::newRow("OK untouched") << false;
    QTest::newRow("another time zone chosen") << true;
}

// An installation whose city index names no city of the list: the regional
// settings show Brussels. An untouched OK keeps the stored index, byte for
// byte; once the installer chose another entry elsewhere in the dialog, OK
// stores the city shown, and it comes back after save and reopen.
void TestDialogRoundTrip::unsetCityStoresWhatItShowsOnceEdited()
{
    QFETCH(bool, edit);
    m_offGrid = m_foreign = m_voiceOn = false;
    QVERIFY(reopenFrom(m_siteFile));
    m_window->installation()->getParamGlobal()->setCity(-1);
    m_window->installation()->setModified(true);
    QVERIFY(saveAndReopen());
    QVERIFY(m_window->installation()->getParamGlobal()->getCity().name.isEmpty());
    const QByteArray before = fileBytes(m_dialogs.savePath);
    QString shown;
    bool chosen = false;
    const OpenedDialog opened = open(m_okTargets.last(), [&](QDialog *d) {
        auto *city = d->findChild<QComboBox *>(QStringLiteral("comboBoxCity"));
        auto *zone = d->findChild<QComboBox *>(QStringLiteral("comboBoxContinentTZ"));
        if (!city || !zone) {
            pressButton(d, QDialogButtonBox::Cancel);
            return;
        }
        shown = city->currentText();
        if (edit && zone->count() > 1) {
            const int other = (zone->currentIndex() + 1) % zone->count();
            zone->setCurrentIndex(other);
            QMetaObject::invokeMethod(zone, "activated", Q_ARG(int, other));
            chosen = true;
        }
        pressButton(d, QDialogButtonBox::Ok);
    });
    QVERIFY(opened.ran);
    QVERIFY2(opened.accepted, qPrintable(opened.dialogClass + ": OK refused: " + opened.boxes.join(" / ")));
    QCOMPARE(shown, QStringLiteral("Brussels"));
    QVERIFY(m_window->save());
    if (!edit) {
        const QString changed = untouchedChange(before, fileBytes(m_dialogs.savePath));
        QVERIFY2(changed.isEmpty(), qPrintable(changed));
        return;
    }
    QVERIFY(chosen);
    QCOMPARE(m_window->installation()->getParamGlobal()->getCity().name, shown);
    QVERIFY(m_window->loadOif(m_dialogs.savePath));
    QCOMPARE(m_window->installation()->getParamGlobal()->getCity().name, shown);
}

void TestDialogRoundTrip::checkUntouchedOk(const DialogTarget &t)
{
    if (const QString reason = targetLeftOut(t.label); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QVERIFY(m_window->save());
    const QByteArray before = fileBytes(m_dialogs.savePath);
    QString dialog;
    QMap<QString, QString> shown;
    QString said;
    const OpenedDialog opened = open(t, [&](QDialog *d) {
        dialog = QString::fromLatin1(d->metaObject()->className());
        shown = CheckedInputs(d, dialog).shown();
        said = saysOnOpening(d);
        pressButton(d, QDialogButtonBox::Ok);
    });
    QVERIFY(opened.ran);
    if (const QString reason = leftOutReason(dialog, QString()); !reason.isEmpty())
        QSKIP(qPrintable(dialog + ": " + reason));
    QVERIFY2(opened.accepted, qPrintable(dialog + ": OK refused on the dialog as it opened: " + opened.boxes.join(" / ")));
    QVERIFY(m_window->save());
    const QByteArray after = fileBytes(m_dialogs.savePath);
    const QStringList runs = after == before ? QStringList() : changedRuns(before, after);
    const bool itsSteps = after != before && writtenByItsSteps(runs, said);
    if (itsSteps) {
        qInfo().noquote() << "UNTOUCHED OK, as the dialog's steps write them:" << runs.join(QStringLiteral(", "));
    } else if (after != before) {
        // the bytes that changed, and what the dialog shows after reopening,
        // name the values it changed
        QStringList failures;
        failures << QStringLiteral("the saved file changed (%1 bytes before, %2 after): %3")
                        .arg(before.size())
                        .arg(after.size())
                        .arg(runs.join(QStringLiteral(", ")));
        QVERIFY(m_window->loadOif(m_dialogs.savePath));
        QMap<QString, QString> again;
        open(t, [&](QDialog *d) {
            again = CheckedInputs(d, dialog).shown();
            pressButton(d, QDialogButtonBox::Cancel);
        });
        failures << differences(shown, again);
        for (const QString &failure : qAsConst(failures))
            qWarning().noquote() << "UNTOUCHED OK" << t.label << "[" + dialog + "] |" << failure;
    }
    // the next row starts from the file as it was
    QFile file(m_dialogs.savePath);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    file.close();
    QVERIFY(m_window->loadOif(m_dialogs.savePath));
    QVERIFY2(itsSteps || after == before,
             qPrintable(dialog + QStringLiteral(": an untouched OK changed the file, see UNTOUCHED OK lines")));
    // what the boxes show is what OK keeps: typed again as they show, they
    // write the untouched OK's file
    QStringList failures;
    checkRetypedAsShown(t, after, &failures);
    for (const QString &failure : qAsConst(failures))
        qWarning().noquote() << "UNTOUCHED OK" << t.label << "[" + dialog + "] |" << failure;
    QVERIFY2(failures.isEmpty(), qPrintable(dialog + QStringLiteral(": the boxes show another value than OK keeps, "
                                                                    "see UNTOUCHED OK lines")));
}

OpenedDialog TestDialogRoundTrip::openWay(const Way &way, const std::function<void(QDialog *)> &act)
{
    if (way.kind == Way::Edit)
        return open(m_targets.at(way.target), act);
    m_prompts->shown.clear();
    m_dialogs.shown.clear();
    // a file a dialog would write goes beside the site, never over it
    const QString site = m_dialogs.savePath;
    m_dialogs.savePath = m_home.filePath(QStringLiteral("elsewhere.bin"));
    OpenedDialog opened;
    QTreeWidgetItem *item = way.target >= 0 ? targetItem(*m_window, m_targets.at(way.target)) : nullptr;
    const QString tree = item ? item->treeWidget()->objectName() : QString();
    switch (way.kind) {
    case Way::DoubleClick:
        if (item)
            opened = openDialogBy(*m_window, [&]() -> std::optional<bool> {
                QMetaObject::invokeMethod(m_window.data(), qPrintable("on_" + tree + "_itemDoubleClicked"),
                                          Qt::DirectConnection, Q_ARG(QTreeWidgetItem *, item), Q_ARG(int, 0));
                return std::nullopt;
            }, act);
        break;
    case Way::ContextEntry:
        if (item)
            opened = openDialogBy(*m_window, [&]() -> std::optional<bool> {
                m_window->treeEditors.execMenu = [&](QMenu *menu, const QPoint &) -> QAction * {
                    QAction *entry = entryOf(menu, way.name);
                    if (entry)
                        entry->trigger();
                    return entry;
                };
                item->treeWidget()->scrollToItem(item);
                const QPoint pos = item->treeWidget()->visualItemRect(item).center();
                QMetaObject::invokeMethod(m_window.data(), qPrintable("on_" + tree + "_customContextMenuRequested"),
                                          Qt::DirectConnection, Q_ARG(QPoint, pos));
                m_window->treeEditors.execMenu = nullptr;
                return std::nullopt;
            }, act);
        break;
    case Way::MenuEntry:
        if (QAction *action = m_window->findChild<QAction *>(way.name))
            opened = openDialogBy(*m_window, [&]() -> std::optional<bool> {
                action->trigger();
                return std::nullopt;
            }, act);
        break;
    case Way::ToolbarButton:
        if (auto *button = m_window->findChild<QToolButton *>(way.name))
            opened = openDialogBy(*m_window, [&]() -> std::optional<bool> {
                button->click();
                return std::nullopt;
            }, act);
        break;
    case Way::Edit:
        break;
    }
    m_dialogs.savePath = site;
    opened.boxes << m_prompts->shown << m_dialogs.shown;
    return opened;
}

void TestDialogRoundTrip::findWays()
{
    QList<Way> candidates;
    for (int i = 0; i < m_targets.size(); ++i) {
        const DialogTarget &target = m_targets.at(i);
        if (!targetLeftOut(target.label).isEmpty())
            continue;
        candidates << Way{Way::Edit, i, QStringLiteral("edit"), target.label + QStringLiteral(", edit")};
        QTreeWidgetItem *item = targetItem(*m_window, target);
        if (!item)
            continue;
        candidates << Way{Way::DoubleClick, i, QStringLiteral("double-click"),
                          target.label + QStringLiteral(", double-click")};
        QStringList texts;
        m_window->treeEditors.execMenu = [&](QMenu *menu, const QPoint &) -> QAction * {
            texts = entryTexts(menu);
            return nullptr;
        };
        const QString tree = item->treeWidget()->objectName();
        item->treeWidget()->scrollToItem(item);
        QMetaObject::invokeMethod(m_window.data(), qPrintable("on_" + tree + "_customContextMenuRequested"),
                                  Qt::DirectConnection, Q_ARG(QPoint, item->treeWidget()->visualItemRect(item).center()));
        m_window->treeEditors.execMenu = nullptr;
        texts.removeDuplicates();
        for (const QString &text : qAsConst(texts))
            candidates << Way{Way::ContextEntry, i, text, target.label + QStringLiteral(", menu \"%1\"").arg(text)};
    }
    for (const char *menuName : {"menuProject", "menuTools"}) {
        auto *menu = m_window->findChild<QMenu *>(QLatin1String(menuName));
        for (QAction *action : menu ? menu->actions() : QList<QAction *>())
            if (!action->menu() && !action->isSeparator() && !action->objectName().isEmpty())
                candidates << Way{Way::MenuEntry, -1, action->objectName(),
                                  QStringLiteral("%1 \"%2\"").arg(QLatin1String(menuName), action->text())};
    }
    if (auto *bar = m_window->findChild<QToolBar *>(QStringLiteral("mainToolBar")))
        for (QToolButton *button : bar->findChildren<QToolButton *>()) {
            const QString name = button->objectName();
            const bool file = std::any_of(std::begin(kFileButtons), std::end(kFileButtons),
                                          [&](const char *b) { return name == QLatin1String(b); });
            if (!name.isEmpty() && !file)
                candidates << Way{Way::ToolbarButton, -1, name, QStringLiteral("toolbar %1").arg(name)};
        }
    // each once, cancelled: what brings up a dialog is a way
    for (Way way : qAsConst(candidates)) {
        const OpenedDialog opened = openWay(way, [](QDialog *d) { pressButton(d, QDialogButtonBox::Cancel); });
        if (opened.ran && leftOutReason(opened.dialogClass, QString()).isEmpty()) {
            way.label += QStringLiteral(" [%1]").arg(opened.dialogClass);
            m_ways << way;
        }
        if (m_window->isModified() || m_window->installation()->isModified() || opened.stayedOpen)
            QVERIFY(m_window->loadOif(m_dialogs.savePath));
    }
    qInfo().noquote() << QStringLiteral("%1 ways of %2 tried bring up a dialog").arg(m_ways.size()).arg(candidates.size());
}

void TestDialogRoundTrip::everyWayEndsAsTheInstallerMeant_data()
{
    QTest::addColumn<int>("way");
    // found here, on the site as built, and only when the rows are run
    if (m_window && m_ways.isEmpty()) {
        QVERIFY(m_window->loadOif(m_dialogs.savePath));
        findWays();
    }
    for (int i = 0; i < m_ways.size(); ++i)
        QTest::newRow(qPrintable(m_ways.at(i).label)) << i;
}

// On the site of another writer, each way of opening each dialog: Cancel,
// Escape and the window's close button leave the installation as it was
// and the file saved afterwards the same, byte for byte; an untouched OK
// changes nothing either (a way that makes an object changes the file by
// that object only), and what it wrote comes back after reopening.
void TestDialogRoundTrip::everyWayEndsAsTheInstallerMeant()
{
    QFETCH(int, way);
    const Way &w = m_ways.at(way);
    goForeign();
    QVERIFY(m_window->save());
    const QByteArray before = fileBytes(m_dialogs.savePath);
    QStringList failures;
    struct Ending {
        const char *name;
        std::function<void(QDialog *)> act;
    };
    const QMessageBox::StandardButton answer = m_prompts->answer;
    const Ending endings[] = {
        {"Cancel", [](QDialog *d) { pressButton(d, QDialogButtonBox::Cancel); }},
        {"Escape", [](QDialog *d) { QTest::keyClick(d, Qt::Key_Escape); }},
        // asked whether to keep what was edited, the installer says no
        {"the close button", [&](QDialog *d) {
             m_prompts->answer = QMessageBox::No;
             d->close();
             m_prompts->answer = answer;
         }},
    };
    for (const Ending &ending : endings) {
        const OpenedDialog opened = openWay(w, ending.act);
        if (!opened.ran) {
            failures << QStringLiteral("%1: no dialog came up").arg(QLatin1String(ending.name));
            continue;
        }
        if (opened.stayedOpen)
            failures << QStringLiteral("%1 left it open").arg(QLatin1String(ending.name));
        if (opened.accepted)
            failures << QStringLiteral("%1 took the edit").arg(QLatin1String(ending.name));
        if ((m_window->isModified() || m_window->installation()->isModified()) && !cancelMarksModified(w))
            failures << QStringLiteral("%1 marked the installation modified").arg(QLatin1String(ending.name));
        QVERIFY(m_window->save());
        const QByteArray after = fileBytes(m_dialogs.savePath);
        if (after != before)
            failures << QStringLiteral("%1 changed the saved file: %2")
                            .arg(QLatin1String(ending.name), changedRuns(before, after).join(QStringLiteral(", ")));
        if (after != before || m_window->installation()->isModified())
            QVERIFY(m_window->loadOif(m_dialogs.savePath));
    }
    QString said;
    const OpenedDialog opened = openWay(w, [&](QDialog *d) {
        said = saysOnOpening(d);
        pressButton(d, QDialogButtonBox::Ok);
    });
    if (opened.accepted) {
        QVERIFY(m_window->save());
        const QByteArray written = fileBytes(m_dialogs.savePath);
        if (!makesObject(w) && written != before) {
            const QStringList runs = changedRuns(before, written);
            if (writtenByItsSteps(runs, said))
                qInfo().noquote() << "WAY, as the dialog's steps write them:" << runs.join(QStringLiteral(", "));
            else
                failures << QStringLiteral("an untouched OK changed the saved file: %1")
                                .arg(runs.join(QStringLiteral(", ")));
        }
        QVERIFY(m_window->loadOif(m_dialogs.savePath));
        m_window->installation()->setModified(true);
        QVERIFY(m_window->save());
        const QByteArray again = fileBytes(m_dialogs.savePath);
        if (again != written)
            failures << QStringLiteral("what the OK wrote did not come back after reopening: %1")
                            .arg(changedRuns(written, again).join(QStringLiteral(", ")));
    }
    // the next row starts from the site as it was
    if (fileBytes(m_dialogs.savePath) != before || m_window->isModified() || m_window->installation()->isModified()) {
        QFile file(m_dialogs.savePath);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
        file.close();
        QVERIFY(m_window->loadOif(m_dialogs.savePath));
    }
    for (const QString &failure : qAsConst(failures))
        qWarning().noquote() << "WAY" << w.label << "|" << failure;
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 faults, see WAY lines").arg(failures.size())));
}

void TestDialogRoundTrip::goVoiceOn()
{
    if (m_voiceOn)
        return;
    m_offGrid = m_foreign = false;
    startFrom([](MyOifManager *oif) {
        oif->getParamGlobal()->setCloudMode(1);
        return QStringList{QStringLiteral("the cloud on")};
    }, "voice assistant:");
    m_voiceOn = true;
}

void TestDialogRoundTrip::innerActionsKeepWhatWasTyped_data()
{
    QTest::addColumn<int>("action");
    for (int i = 0; i < int(std::size(kInnerActions)); ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kInnerActions[i].target),
                                                               QLatin1String(kInnerActions[i].name))))
            << i;
}

// Every input of the dialog given another value, then its inner action run,
// then OK: each value comes back after save and reopen. And the inner action
// with an edit inside it, then Cancel: the edit is undone, or the
// installation is marked modified.
void TestDialogRoundTrip::innerActionsKeepWhatWasTyped()
{
    QFETCH(int, action);
    const InnerAction &a = kInnerActions[action];
    goVoiceOn();
    const auto target = std::find_if(m_targets.cbegin(), m_targets.cend(), [&](const DialogTarget &t) {
        return t.label.startsWith(QLatin1String(a.target));
    });
    QVERIFY2(target != m_targets.cend(), a.target);
    QVERIFY(m_window->save());
    const QByteArray site = fileBytes(m_dialogs.savePath);
    const auto restore = [&] { QVERIFY(reopenFrom(site)); };
    QString dialog;
    QMap<QString, QString> given;
    QStringList changed;
    OpenedDialog opened = open(*target, [&](QDialog *d) {
        dialog = QString::fromLatin1(d->metaObject()->className());
        CheckedInputs inputs(d, dialog);
        changed = inputs.changeAll() + typeIntoCells(d);
        QCoreApplication::processEvents();
        given = CheckedInputs(d, dialog).shown(true);
        a.act(d, false);
        QCoreApplication::processEvents();
        pressButton(d, QDialogButtonBox::Ok);
    });
    QVERIFY(opened.ran);
    QVERIFY2(opened.accepted, qPrintable(dialog + ": OK refused: " + opened.boxes.join(" / ")));
    QVERIFY(!changed.isEmpty());
    QVERIFY(saveAndReopen());
    QMap<QString, QString> back;
    QVERIFY(open(*target, [&](QDialog *d) {
                back = CheckedInputs(d, dialog).shown();
                pressButton(d, QDialogButtonBox::Cancel);
            }).ran);
    const QStringList lost = differences(given, back);
    restore();

    opened = open(*target, [&](QDialog *d) {
        a.act(d, true);
        QCoreApplication::processEvents();
        pressButton(d, QDialogButtonBox::Cancel);
    });
    QVERIFY(opened.ran);
    const bool marked = m_window->isModified() || m_window->installation()->isModified();
    QVERIFY(m_window->save());
    const bool undone = fileBytes(m_dialogs.savePath) == site;
    restore();
    for (const QString &line : lost)
        qWarning().noquote() << "INNER ACTION" << a.target << a.name << "|" << line;
    QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("%1: %2 values lost after \"%3\", see INNER ACTION lines")
                                            .arg(dialog).arg(lost.size()).arg(QLatin1String(a.name))));
    QVERIFY2(undone || marked, qPrintable(QStringLiteral("%1: \"%2\" with an edit, then Cancel, kept the edit "
                                                         "without marking the installation modified")
                                              .arg(dialog, QLatin1String(a.name))));
}

void TestDialogRoundTrip::cellsLeftUneditedChangeNothing_data()
{
    addTargetRows(m_okTargets);
}

// Every table and tree of every dialog, with the cloud on so that the voice
// assistant's tables can be edited: a cell clicked and left without an edit,
// whatever way, changes nothing; OK afterwards writes what an untouched OK
// writes, byte for byte.
void TestDialogRoundTrip::cellsLeftUneditedChangeNothing()
{
    QFETCH(int, target);
    const DialogTarget &t = m_okTargets.at(target);
    if (const QString reason = targetLeftOut(t.label); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    goVoiceOn();
    QVERIFY(m_window->save());
    const QByteArray site = fileBytes(m_dialogs.savePath);
    const auto restore = [&] { QVERIFY(reopenFrom(site)); };
    // what an untouched OK writes
    QString dialog;
    OpenedDialog opened = open(t, [&](QDialog *d) {
        dialog = QString::fromLatin1(d->metaObject()->className());
        pressButton(d, QDialogButtonBox::Ok);
    });
    QVERIFY(opened.ran);
    if (const QString reason = leftOutReason(dialog, QString()); !reason.isEmpty())
        QSKIP(qPrintable(dialog + ": " + reason));
    if (!opened.accepted) {
        restore();
        QSKIP(qPrintable(dialog + ": OK refused on the dialog as it opened"));
    }
    QVERIFY(m_window->save());
    const QByteArray untouched = fileBytes(m_dialogs.savePath);
    restore();

    QStringList walked;
    // a cell's editor may bring up a box of its own: the installer closes it
    QTimer closer;
    QPointer<QDialog> played;
    connect(&closer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != played)
            modal->close();
    });
    closer.start(50);
    opened = open(t, [&](QDialog *d) {
        played = d;
        walked = walkCells(d);
        pressButton(d, QDialogButtonBox::Ok);
    });
    closer.stop();
    QVERIFY(opened.ran);
    QVERIFY2(opened.accepted, qPrintable(dialog + ": OK refused after the cells were walked: " + opened.boxes.join(" / ")));
    QVERIFY(m_window->save());
    const QByteArray after = fileBytes(m_dialogs.savePath);
    restore();
    if (walked.isEmpty())
        return;
    qInfo().noquote() << QStringLiteral("%1 [%2]: %3").arg(t.label, dialog, walked.join(QStringLiteral(", ")));
    QVERIFY2(after == untouched,
             qPrintable(QStringLiteral("%1: cells clicked and left (%2) changed the saved file: %3")
                            .arg(dialog, walked.join(QStringLiteral(", ")),
                                 changedRuns(untouched, after).join(QStringLiteral(", ")))));
}

QString storedFieldSite(const StoredField &pair)
{
    QStringList bytes;
    for (int at : pair.at)
        bytes << QString::number(at);
    return QStringLiteral("0x%1 in bytes %2")
        .arg(pair.value, 2 * pair.at.size(), 16, QLatin1Char('0'))
        .arg(bytes.join(QStringLiteral(", ")));
}

QString extremeSite(quint8 extreme)
{
    return QStringLiteral("0x%1").arg(extreme, 2, 16, QLatin1Char('0'));
}

void TestDialogRoundTrip::goRecordLimits(quint8 extreme)
{
    goRecordSite(extremeSite(extreme),
                 [extreme](const QByteArray &file, QStringList *what) { return atRecordLimits(file, extreme, what); });
}

void TestDialogRoundTrip::goRecordSite(const QString &site,
                                       const std::function<QByteArray(const QByteArray &, QStringList *)> &make)
{
    if (m_limits == site)
        return;
    m_limits.clear();
    m_offGrid = m_foreign = m_voiceOn = false;
    QVERIFY(reopenFrom(linkedSite()));
    QVERIFY(m_window->save());
    QStringList what;
    const QByteArray limits = make(fileBytes(m_dialogs.savePath), &what);
    for (const QString &line : qAsConst(what))
        qInfo().noquote() << QStringLiteral("record limits %1:").arg(site) << line;
    QVERIFY(!what.isEmpty());
    QVERIFY(reopenFrom(limits));
    // what the reader keeps of them is what a dialog must keep
    m_window->installation()->setModified(true);
    QVERIFY(saveAndReopen());
    m_limitsFile = fileBytes(m_dialogs.savePath);
    m_limits = site;
}

QVector<QMap<QString, ShownNumber>> TestDialogRoundTrip::shownByTargets(const QString &site, const QList<int> &targets)
{
    QVector<QMap<QString, ShownNumber>> shown(m_okTargets.size());
    if (m_limits != site)
        return shown;
    for (int i : targets) {
        if (!targetLeftOut(m_okTargets.at(i).label).isEmpty())
            continue;
        open(m_okTargets.at(i), [&](QDialog *d) {
            shown[i] = shownNumbers(d);
            pressButton(d, QDialogButtonBox::Cancel);
        });
        if (m_window->installation()->isModified() && !reopenFrom(m_limitsFile)) {
            QTest::qFail("the site at the probe could not be opened again", __FILE__, __LINE__);
            break;
        }
    }
    return shown;
}

QList<QList<quint8>> TestDialogRoundTrip::oneAboveEachTargetsBoxes(QList<QList<StoredField>> *pairs)
{
    QList<int> every;
    for (int i = 0; i < m_okTargets.size(); ++i)
        every << i;
    QVector<QList<QMap<QString, ShownNumber>>> shown(m_okTargets.size());
    for (quint8 probe : boxProbes()) {
        goRecordLimits(probe);
        const QVector<QMap<QString, ShownNumber>> numbers = shownByTargets(extremeSite(probe), every);
        for (int i = 0; i < m_okTargets.size(); ++i)
            shown[i] << numbers.at(i);
    }
    // only the dialogs with a box that may follow two bytes tell, at each
    // offset bit, where those bytes are
    QList<int> steep;
    for (int i = 0; i < m_okTargets.size(); ++i)
        if (!mayFollowTwoBytes(shown.at(i)).isEmpty())
            steep << i;
    QVector<QList<QMap<QString, ShownNumber>>> atBits(m_okTargets.size());
    for (int bit = 0; bit < kOffsetBits && !steep.isEmpty(); ++bit) {
        const QString site = QStringLiteral("offset bit %1").arg(bit);
        goRecordSite(site, [bit](const QByteArray &file, QStringList *what) { return atOffsetBit(file, bit, what); });
        const QVector<QMap<QString, ShownNumber>> numbers = shownByTargets(site, steep);
        for (int i : qAsConst(steep))
            atBits[i] << numbers.at(i);
    }
    QList<QList<quint8>> above;
    pairs->clear();
    for (int i = 0; i < shown.size(); ++i) {
        QStringList which;
        above << oneAboveTheBoxes(shown.at(i), &which);
        *pairs << fieldsAboveTheBoxes(shown.at(i), atBits.at(i), &which);
        if (!which.isEmpty())
            qInfo().noquote() << "one above the boxes of" << m_okTargets.at(i).label << "|" << which.join(", ");
    }
    for (int parity : {0, 1})
        pairsPastTheHalves(parity, shown, pairs);
    return above;
}

void TestDialogRoundTrip::pairsPastTheHalves(int parity, const QVector<QList<QMap<QString, ShownNumber>>> &shown,
                                             QList<QList<StoredField>> *pairs)
{
    const QString offsets = QLatin1String(parity ? "odd offsets" : "even offsets");
    QList<int> every;
    for (int i = 0; i < m_okTargets.size(); ++i)
        every << i;
    QVector<QList<QMap<QString, ShownNumber>>> half(m_okTargets.size());
    for (quint8 probe : halfProbes()) {
        const QString site = QStringLiteral("%1 at 0x%2").arg(offsets).arg(probe, 2, 16, QLatin1Char('0'));
        goRecordSite(site, [=](const QByteArray &file, QStringList *what) { return atHalf(file, parity, probe, what); });
        const QVector<QMap<QString, ShownNumber>> numbers = shownByTargets(site, every);
        for (int i = 0; i < m_okTargets.size(); ++i)
            half[i] << numbers.at(i);
    }
    QVector<QStringList> boxes(m_okTargets.size());
    QList<int> halfOnly;
    for (int i = 0; i < m_okTargets.size(); ++i) {
        boxes[i] = followHalfOnly(shown.at(i), half.at(i));
        if (!boxes.at(i).isEmpty())
            halfOnly << i;
    }
    if (halfOnly.isEmpty())
        return;
    QVector<QList<QMap<QString, ShownNumber>>> atBits(m_okTargets.size());
    for (int bit = 0; bit < kOffsetBits; ++bit) {
        const QString site = QStringLiteral("%1 at 1 or 2 by bit %2").arg(offsets).arg(bit);
        goRecordSite(site, [=](const QByteArray &file, QStringList *what) { return atHalfBit(file, parity, bit, what); });
        const QVector<QMap<QString, ShownNumber>> numbers = shownByTargets(site, halfOnly);
        for (int i : qAsConst(halfOnly))
            atBits[i] << numbers.at(i);
    }
    // each low byte's neighbours, to find which of them is its high byte
    QVector<QMap<QString, int>> lows(m_okTargets.size());
    QMap<int, QList<int>> byNext;
    for (int i : qAsConst(halfOnly)) {
        lows[i] = lowBytesAt(half.at(i), atBits.at(i), boxes.at(i));
        for (int lowAt : qAsConst(lows[i]))
            for (int next : {lowAt - 1, lowAt + 1})
                if (next >= 0 && !byNext.value(next).contains(i))
                    byNext[next] << i;
    }
    QVector<QMap<int, QMap<QString, ShownNumber>>> withNext(m_okTargets.size());
    for (auto it = byNext.cbegin(); it != byNext.cend(); ++it) {
        const int next = it.key();
        const QString site = QStringLiteral("%1 at 1 with byte %2").arg(offsets).arg(next);
        goRecordSite(site, [=](const QByteArray &file, QStringList *what) { return atHalfWith(file, parity, next, what); });
        const QVector<QMap<QString, ShownNumber>> numbers = shownByTargets(site, it.value());
        for (int i : it.value())
            withNext[i].insert(next, numbers.at(i));
    }
    for (int i : qAsConst(halfOnly)) {
        QStringList which;
        for (const StoredField &pair : pairsPastHalfBoxes(half.at(i), lows.at(i), withNext.at(i), &which))
            if (!(*pairs)[i].contains(pair))
                (*pairs)[i] << pair;
        if (!which.isEmpty())
            qInfo().noquote() << "one above the boxes of" << m_okTargets.at(i).label << "through" << offsets << "|"
                              << which.join(", ");
    }
}

// Another writer's records hold fields in combinations no single probe
// gives (a reset level above the maximum, a kind next to a layout, a
// period off the lists): each record byte at a value of a short list, the
// value picked by the byte's offset and the site's seed. An untouched OK
// that changes the file says so above its buttons as the dialog opens, and
// a refused one says why.
void TestDialogRoundTrip::mixedRecordsChangeNothingUnseen_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("target");
    for (int seed = 1; seed <= 6; ++seed)
        for (int i = 0; i < m_okTargets.size(); ++i)
            QTest::addRow("seed %d, %s", seed, qPrintable(m_okTargets.at(i).label)) << seed << i;
}

void TestDialogRoundTrip::mixedRecordsChangeNothingUnseen()
{
    QFETCH(int, seed);
    QFETCH(int, target);
    const DialogTarget &t = m_okTargets.at(target);
    if (const QString reason = targetLeftOut(t.label); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    goRecordSite(QStringLiteral("mixed bytes %1").arg(seed), [seed](const QByteArray &file, QStringList *what) {
        return atMixedBytes(file, seed, what);
    });
    QVERIFY(m_window->save());
    const QByteArray before = fileBytes(m_dialogs.savePath);
    QString dialog;
    QString said;
    const OpenedDialog opened = open(t, [&](QDialog *d) {
        dialog = QString::fromLatin1(d->metaObject()->className());
        said = saysOnOpening(d);
        pressButton(d, QDialogButtonBox::Ok);
    });
    QVERIFY(opened.ran);
    if (const QString reason = leftOutReason(dialog, QString()); !reason.isEmpty())
        QSKIP(qPrintable(dialog + ": " + reason));
    if (!opened.accepted) {
        QVERIFY2(!opened.boxes.isEmpty(), qPrintable(dialog + ": OK refused without a word"));
        return;
    }
    QVERIFY(m_window->save());
    const QByteArray after = fileBytes(m_dialogs.savePath);
    const QStringList runs = after == before ? QStringList() : changedRuns(before, after);
    if (!runs.isEmpty())
        qInfo().noquote() << "MIXED BYTES" << t.label << "[" + dialog + "] |" << runs.join(QStringLiteral(", "))
                          << "| said:" << said;
    QVERIFY(reopenFrom(before));
    QVERIFY2(runs.isEmpty() || !said.isEmpty(),
             qPrintable(dialog + QStringLiteral(": an untouched OK changed the file unseen: ")
                        + runs.join(QStringLiteral(", "))));
}

void TestDialogRoundTrip::dialogsKeepTheRecordLimits_data()
{
    QTest::addColumn<int>("extreme");
    QTest::addColumn<int>("target");
    // a field's bytes and value, with the extreme -1
    QTest::addColumn<StoredField>("pair");
    // each dialog also at the bytes one above the ranges of its boxes that
    // follow a stored byte, and just short of them; 101, one above every
    // percent box, where none does
    QList<QList<StoredField>> pairs;
    const QList<QList<quint8>> above = oneAboveEachTargetsBoxes(&pairs);
    QList<quint8> extremes = recordExtremes();
    for (const QList<quint8> &bytes : above)
        for (quint8 b : bytes)
            if (!extremes.contains(b))
                extremes << b;
    std::sort(extremes.begin(), extremes.end());
    const quint8 percent = 0x65;
    QStringList made;
    for (quint8 extreme : qAsConst(extremes))
        for (int i = 0; i < m_okTargets.size(); ++i) {
            const QList<quint8> &boxes = above.at(i);
            const bool everyDialog = recordExtremes().contains(extreme) && extreme != percent;
            if (everyDialog || boxes.contains(extreme) || (extreme == percent && boxes.isEmpty())) {
                made << QString::asprintf("0x%02x, %s", extreme, qPrintable(m_okTargets.at(i).label));
                QTest::newRow(qPrintable(made.last())) << int(extreme) << i << StoredField();
            }
        }
    // and each at its fields of two to four bytes one above the ranges of
    // the boxes that follow them and just short of them, the rest of the
    // site as built
    QList<StoredField> every;
    for (const QList<StoredField> &fields : qAsConst(pairs))
        for (const StoredField &pair : fields)
            if (!every.contains(pair))
                every << pair;
    std::sort(every.begin(), every.end());
    for (const StoredField &pair : qAsConst(every))
        for (int i = 0; i < m_okTargets.size(); ++i)
            if (pairs.at(i).contains(pair)) {
                made << storedFieldSite(pair) + QStringLiteral(", ") + m_okTargets.at(i).label;
                QTest::newRow(qPrintable(made.last())) << -1 << i << pair;
            }
    // a row the tables name that the check does not make would pass for a
    // change no row meets: it fails, naming the entry
    for (const QString &listed : rowsTheTablesNameAtTheLimits(made))
        QTest::addRow("the tables name no row \"%s\"", qPrintable(listed)) << -1 << kNoRow << StoredField();
}

// Every dialog opened on objects whose parameter records hold a value at
// the extreme of its byte (0, the maximum, beyond every box's range, a time
// not set, one above the range of each of its boxes that follows a stored
// byte and the largest short of it), and on the site as built with a field
// of two to four bytes one of its boxes follows one above that box's range
// or just short of it: Cancel, the window's close and an untouched OK each
// leave the file saved afterwards as it was, byte for byte; and OK with every
// list not painted as kept chosen again at the entry it shows, then every
// box not painted as kept typed again as it showed, leaves the untouched
// OK's.
void TestDialogRoundTrip::dialogsKeepTheRecordLimits()
{
    QFETCH(int, extreme);
    QFETCH(int, target);
    QFETCH(StoredField, pair);
    if (target == kNoRow)
        QFAIL("a row of kWrittenByItsSteps, kRefusedByItsSteps or kFaultsAtTheLimits is not one the check makes: take "
              "it out of its table");
    const DialogTarget &t = m_okTargets.at(target);
    if (const QString reason = targetLeftOut(t.label); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    if (extreme >= 0)
        goRecordLimits(quint8(extreme));
    else
        goRecordSite(storedFieldSite(pair),
                     [pair](const QByteArray &file, QStringList *what) { return atStoredField(file, pair, what); });
    if (QTest::currentTestFailed())
        return;
    if (m_window->isModified() || m_window->installation()->isModified()
        || fileBytes(m_dialogs.savePath) != m_limitsFile)
        QVERIFY(reopenFrom(m_limitsFile));
    QVERIFY(m_window->save());
    const QByteArray before = fileBytes(m_dialogs.savePath);
    QString dialog;
    QStringList failures;
    // what the untouched OK keeps, the file a retyped OK must keep too
    bool okKept = false;
    QByteArray okFile = before;
    enum Way { Cancel, Close, Ok };
    const char *const wayNames[] = {"Cancel", "the window's close", "OK untouched"};
    for (Way way : {Cancel, Close, Ok}) {
        QString said;
        const OpenedDialog opened = open(t, [&](QDialog *d) {
            dialog = QString::fromLatin1(d->metaObject()->className());
            said = saysOnOpening(d);
            if (way == Close)
                d->close();
            else
                pressButton(d, way == Ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        });
        QVERIFY(opened.ran);
        if (const QString reason = leftOutReason(dialog, QString()); !reason.isEmpty())
            QSKIP(qPrintable(dialog + ": " + reason));
        if (way == Ok && !opened.accepted) {
            if (refusedByItsSteps(opened.boxes))
                qInfo().noquote() << "RECORD LIMITS, refused as the dialog's steps refuse:" << opened.boxes.join(" / ");
            else
                failures << QStringLiteral("OK refused on the dialog as it opened: %1").arg(opened.boxes.join(" / "));
            continue;
        }
        if (way != Ok && (opened.accepted || opened.stayedOpen))
            failures << QStringLiteral("%1 took the edit or left the dialog open").arg(QLatin1String(wayNames[way]));
        QVERIFY(m_window->save());
        const QByteArray after = fileBytes(m_dialogs.savePath);
        if (way == Ok) {
            okKept = true;
            okFile = after;
        }
        if (after == before) {
            if (way == Ok && listedAsWrittenByItsSteps())
                failures << QStringLiteral("OK kept the file of a row the table lists as written by the dialog's "
                                           "steps: take it out of the table");
            continue;
        }
        const QStringList runs = changedRuns(before, after);
        if (way == Ok && writtenByItsSteps(runs, said))
            qInfo().noquote() << "RECORD LIMITS, as the dialog's steps write them:" << runs.join(QStringLiteral(", "));
        else {
            failures << QStringLiteral("%1 changed the saved file: %2")
                            .arg(QLatin1String(wayNames[way]), runs.join(QStringLiteral(", ")));
            // a retyped OK has no file of the dialog's own to match
            okKept = false;
        }
        // the next way starts from the file as it was
        QVERIFY(reopenFrom(before));
    }
    if (okKept)
        checkRetypedAsShown(t, okFile, &failures);
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    QVERIFY2(!failures.isEmpty() || !listedAtTheLimits(row),
             "a row kFaultsAtTheLimits lists as a known fault keeps the file: take it out of the table");
    QStringList faults;
    for (const QString &failure : qAsConst(failures)) {
        qWarning().noquote() << "RECORD LIMITS" << t.label << "[" + dialog + "] |" << failure;
        if (const char *fault = faultAtTheLimits(row, failure))
            faults << QString::fromLatin1(fault);
    }
    if (!failures.isEmpty() && faults.size() == failures.size()) {
        faults.removeDuplicates();
        QEXPECT_FAIL("", qPrintable(faults.join(QStringLiteral("; "))), Continue);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(dialog + QStringLiteral(": the file changed or OK was refused, see "
                                                                    "RECORD LIMITS lines")));
}

namespace {

// The boxes of the dialog an installer can type in or move, in the order
// the dialog holds them: a box inside another (a spin box's text) is its
// box's, a scroll bar no box.
QList<QWidget *> typableBoxes(QDialog *d)
{
    QList<QWidget *> boxes;
    for (QWidget *box : d->findChildren<QWidget *>()) {
        const bool own = (qobject_cast<QAbstractSpinBox *>(box) || qobject_cast<QLineEdit *>(box)
                          || (qobject_cast<QAbstractSlider *>(box) && !qobject_cast<QScrollBar *>(box)))
                         && !qobject_cast<QAbstractSpinBox *>(box->parentWidget())
                         && !qobject_cast<QComboBox *>(box->parentWidget());
        if (!own || !box->isVisibleTo(d) || !box->isEnabled())
            continue;
        if (const auto *edit = qobject_cast<QLineEdit *>(box); edit && edit->isReadOnly())
            continue;
        if (const auto *spin = qobject_cast<QAbstractSpinBox *>(box); spin && spin->isReadOnly())
            continue;
        boxes << box;
    }
    return boxes;
}

// The lists of the dialog an installer can choose in, in the order the
// dialog holds them: those that show an entry. An editable list's text is
// its entry's; its line edit is no box of its own.
QList<QWidget *> choosableLists(QDialog *d)
{
    QList<QWidget *> lists;
    for (QComboBox *list : d->findChildren<QComboBox *>())
        if (list->isVisibleTo(d) && list->isEnabled() && list->count() > 0 && list->currentIndex() >= 0)
            lists << list;
    return lists;
}

// The lists first, as an installer who chooses an entry before typing in
// the boxes it fills, then the boxes.
QList<QWidget *> retypableBoxes(QDialog *d)
{
    return choosableLists(d) + typableBoxes(d);
}

// The lists an installer can choose in that show none of their entries and
// are not painted as keeping a value: what they stand for is not shown.
QStringList blankLists(QDialog *d)
{
    QStringList blank;
    for (QComboBox *list : d->findChildren<QComboBox *>())
        if (list->isVisibleTo(d) && list->isEnabled() && !list->isEditable() && list->count() > 0
            && list->currentIndex() < 0 && !paintedAsKept(list))
            blank << (list->objectName().isEmpty() ? QStringLiteral("QComboBox") : list->objectName());
    return blank;
}

QString boxName(const QWidget *box, int index)
{
    return box->objectName().isEmpty()
               ? QStringLiteral("%1 #%2").arg(QLatin1String(box->metaObject()->className())).arg(index)
               : box->objectName();
}

} // namespace

void TestDialogRoundTrip::checkRetypedAsShown(const DialogTarget &t, const QByteArray &okFile, QStringList *failures)
{
    const QByteArray before = fileBytes(m_dialogs.savePath);
    // Retypes the boxes `which` picks (by their index among the dialog's
    // lists and typable boxes), each as it showed when the dialog opened,
    // presses OK; the file saved afterwards, empty when OK was refused; the
    // boxes retyped, and those that could not be typed back as they showed.
    struct Retyped {
        QByteArray file;
        QStringList boxes;
        QList<int> at; // the boxes' places among the dialog's typable boxes
        QStringList untypable;
        QString refusal;
        QStringList refusedBy; // the boxes that said so
        QStringList blank;     // lists that showed no entry, unpainted
    };
    const auto retypeAndOk = [&](const std::function<bool(int)> &which) {
        Retyped r;
        const OpenedDialog opened = open(t, [&](QDialog *d) {
            const QList<QWidget *> boxes = retypableBoxes(d);
            r.blank = blankLists(d);
            // a list chosen may refill the boxes after it: each is typed
            // back as it showed before any was
            QStringList shown;
            for (const QWidget *box : boxes)
                shown << shownText(box);
            for (int i = 0; i < boxes.size(); ++i) {
                QWidget *box = boxes.at(i);
                if (paintedAsKept(box) || !which(i))
                    continue;
                r.boxes << boxName(box, i);
                r.at << i;
                if (!retype(box, shown.at(i)))
                    r.untypable << r.boxes.last();
            }
            pressButton(d, QDialogButtonBox::Ok);
        });
        if (!opened.accepted) {
            r.refusal = opened.boxes.join(QStringLiteral(" / "));
            r.refusedBy = opened.boxes;
        }
        else if (m_window->save())
            r.file = fileBytes(m_dialogs.savePath);
        reopenFrom(before);
        return r;
    };
    const Retyped all = retypeAndOk([](int) { return true; });
    if (!all.blank.isEmpty())
        *failures << QStringLiteral("lists show none of their entries, unpainted: %1")
                         .arg(all.blank.join(QStringLiteral(", ")));
    if (!all.untypable.isEmpty())
        qInfo().noquote() << "RECORD LIMITS, boxes not typed back as they show:" << all.untypable.join(", ");
    if (!all.refusal.isEmpty() && retypedWritesByItsSteps(all.refusedBy, true)) {
        qInfo().noquote() << "RECORD LIMITS, retyped, refused as the dialog's steps refuse:" << all.refusal;
        return;
    }
    if (!all.refusal.isEmpty()) {
        *failures << QStringLiteral("OK refused with the boxes retyped as shown (%1): %2")
                         .arg(all.boxes.join(QStringLiteral(", ")), all.refusal);
        return;
    }
    if (all.file == okFile)
        return;
    // each box retyped alone
    QList<Retyped> alone;
    QMap<QByteArray, int> aloneFiles;
    for (int i : qAsConst(all.at)) {
        alone << retypeAndOk([i](int at) { return at == i; });
        if (alone.last().refusal.isEmpty())
            ++aloneFiles[alone.last().file];
    }
    // A dialog edited anywhere writes the times and choices it holds unset
    // as their boxes show them: the file every box, retyped alone, leaves
    // when all do and only unset fields change is the edited dialog's, not
    // a box's.
    QByteArray edited = okFile;
    if (aloneFiles.size() == 1 && all.boxes.size() > 1) {
        const QStringList runs = changedRuns(okFile, aloneFiles.firstKey());
        static const QRegularExpression unset(QStringLiteral(": \"f+\" -> "));
        if (std::all_of(runs.cbegin(), runs.cend(), [](const QString &run) { return unset.match(run).hasMatch(); })) {
            edited = aloneFiles.firstKey();
            qInfo().noquote() << "RECORD LIMITS, unset fields written as shown once the dialog is edited:"
                              << runs.join(QStringLiteral(", "));
        }
    }
    if (all.file == edited)
        return;
    if (const QStringList runs = changedRuns(edited, all.file); retypedWritesByItsSteps(runs)) {
        qInfo().noquote() << "RECORD LIMITS, retyped, as the dialog's steps write them:" << runs.join(", ");
        return;
    }
    QStringList changing;
    for (const Retyped &one : qAsConst(alone))
        if (!one.refusal.isEmpty() || one.file != edited)
            changing << one.boxes;
    *failures << QStringLiteral("OK with the boxes retyped as shown (%1) wrote another file than OK untouched: %2")
                     .arg(changing.join(QStringLiteral(", ")), changedRuns(edited, all.file).join(QStringLiteral(", ")));
}

// A dialog whose boxes show fields of two, three and four bytes, in either
// order, as the record-limits check meets it: each field is found by its
// bytes, and given the value just past its box's range and just short of it.
void TestDialogRoundTrip::fieldsAreTracedByTheirBytes()
{
    struct Box {
        const char *name;
        QList<int> at; // most significant first
        double unit;
        double minimum;
        double maximum;
    };
    const QList<Box> boxes{
        {"word", {7, 6}, 1, 0, 60000},
        {"count", {20, 21, 22}, 1, 10, 9999999},
        {"total", {43, 42, 41, 40}, 0.01, 0, 1e7},
    };
    const auto shownWith = [&](const std::function<int(int)> &byte) {
        QMap<QString, ShownNumber> shown;
        for (const Box &box : boxes) {
            double field = 0;
            for (int at : box.at)
                field = field * 256 + byte(at);
            shown.insert(QLatin1String(box.name),
                         {qBound(box.minimum, box.unit * field, box.maximum), box.minimum, box.maximum});
        }
        return shown;
    };
    QList<QMap<QString, ShownNumber>> shown;
    for (quint8 probe : boxProbes())
        shown << shownWith([probe](int) { return int(probe); });
    QList<QMap<QString, ShownNumber>> atBits;
    for (int bit = 0; bit < kOffsetBits; ++bit)
        atBits << shownWith([bit](int at) { return (at >> bit) & 1 ? 2 : 1; });
    QCOMPARE(mayFollowTwoBytes(shown), (QStringList{"count", "total", "word"}));
    QStringList which;
    const QList<StoredField> fields = fieldsAboveTheBoxes(shown, atBits, &which);
    qInfo().noquote() << which.join(QStringLiteral(", "));
    const QList<StoredField> expected{
        {{20, 21, 22}, 9},              // one short of the minimum, 10
        {{7, 6}, 60001},                // above 60000
        {{20, 21, 22}, 10000000},       // above 9999999
        {{43, 42, 41, 40}, 1000000001}, // above 1e7 in hundredths
    };
    QCOMPARE(fields, expected);
    // the site gives each byte of a field its place in the value
    QCOMPARE(storedFieldSite(expected.at(3)), QStringLiteral("0x3b9aca01 in bytes 43, 42, 41, 40"));
}

// As QTEST_MAIN, with no cap on messages by default: the ROUND TRIP lines
// come after the window's thousands of warnings, also under ctest.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestDialogRoundTrip test;
    QTEST_SET_MAIN_SOURCE_PATH
    QStringList arguments = app.arguments();
    if (!arguments.contains(QStringLiteral("-maxwarnings")))
        arguments << QStringLiteral("-maxwarnings") << QStringLiteral("0");
    return QTest::qExec(&test, arguments);
}
#include "tst_dialogroundtrip.moc"
