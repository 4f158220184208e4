/*
 * Checks, without any module connected, what freshly built forms show and where their widgets sit.
 * Two data-driven tests share one path: a row names a form and an object, makeForm builds that
 * form anew, and named finds the object in it. After that, texts reads a caption through shown,
 * while cells reads a grid position through cellOf, and each compares the result with the row's
 * expected value. The form is destroyed when the test function returns, so no row sees what
 * another row left behind.
 */
#include <QtTest>

#include "kusaveno01form.h"
#include "myeleciostatuswidget.h"
#include "myinputiolistwidget.h"
#include "myipstatuswidget.h"
#include "mymoduleinfowidget.h"
#include "mytoriolistwidget.h"
#include "mywyziolistwidget.h"
#include "ovezk01form.h"
#include "ozobu01form.h"
#include "paramformfixture.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>

#include <functional>
#include <memory>

// What the forms of the RGBW dimmer, energy-meter and thermostat push-button
// dialogs and of the shared widgets (energy status, IP status, module
// information, IO lists) show before a dialog fills them: captions, titles,
// tool tips and column headings, and where the cells sit.
namespace {

// Builds the form known by this name and hands its ownership to the caller. The name has to be one
// of the keys below: for any other, value() returns an empty std::function, and calling that
// throws std::bad_function_call. A form used in a new row therefore needs its entry here first.
std::unique_ptr<QWidget> makeForm(const QString &form)
{
    // The table is filled once, on the first call, and holds functions rather than widgets, so
    // each call still yields a new form. The lambdas capture nothing, which lets them outlive the
    // call that created them.
    static const QHash<QString, std::function<QWidget *()>> forms{
        // without an IO the dialogs refuse, after their forms are built
        {"Ovezk01Form", [] { return new Ovezk01Form(nullptr, nullptr, nullptr, nullptr); }},
        {"ozobu01form", [] { return new ozobu01form(nullptr, nullptr, nullptr); }},
        {"kusaveno01form", [] { return new kusaveno01form(nullptr, nullptr); }},
        {"MyElecIoStatusWidget",
         [] { return new MyElecIoStatusWidget(nullptr, MyElecIoStatus::UpdateElecTypes(-1), true, true); }},
        {"MyIpStatusWidget", [] { return new MyIpStatusWidget(nullptr); }},
        {"MyModuleInfoWidget", [] { return new MyModuleInfoWidget(nullptr); }},
        {"MyTorIoListWidget", [] { return new MyTorIoListWidget(nullptr, {}, nullptr, true, true); }},
        {"MyWyzIoListWidget", [] { return new MyWyzIoListWidget(nullptr, {}, nullptr); }},
        {"MyInputIoListWidget", [] { return new MyInputIoListWidget(nullptr, {}, nullptr, true, true); }},
    };
    return std::unique_ptr<QWidget>(forms.value(form)());
}

// Finds a widget by its object name, the form itself included. findChild searches only below the
// form, so the form's own name is compared first; the row that reads the title of
// "MyIpStatusWidget" from the form "MyIpStatusWidget" depends on this. The result is null when
// nothing matches, and it belongs to the form, so it must not be used after the form is gone.
QWidget *named(QWidget *form, const QString &object)
{
    return form->objectName() == object ? form : form->findChild<QWidget *>(object);
}

// The text a widget shows under `what`: "text", "title", "toolTip",
// "suffix" or "tab<n>".
QString shown(QWidget *widget, const QString &what)
{
    // Tool tips come first because every QWidget has one, so no cast is needed. The branches below
    // each need a certain class, and a row must pair its word with a widget of that class: the
    // cast gives null for another one, and the result is used at once.
    if (what == QLatin1String("toolTip"))
        return widget->toolTip();
    if (what == QLatin1String("title"))
        return qobject_cast<QGroupBox *>(widget)->title();
    if (what == QLatin1String("suffix"))
        return qobject_cast<QSpinBox *>(widget)->suffix();
    // The digits after "tab" are the zero-based page index: for "tab1", mid(3) is "1" and the
    // caption of the second page is returned.
    if (what.startsWith(QLatin1String("tab")))
        return qobject_cast<QTabWidget *>(widget)->tabText(what.mid(3).toInt());
    // "text" has no branch of its own: any word not matched above ends here too. QLabel and
    // QAbstractButton share no base class that declares text(), so the label is tried first and
    // whatever is not a label must be a button, such as a check box, radio button or push button.
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    return qobject_cast<QAbstractButton *>(widget)->text();
}

// Row and column of the widget in the grid that holds it, or (-1, -1).
QPoint cellOf(QWidget *widget)
{
    // A layout makes the widgets it manages children of the widget it is installed on, even when
    // the layout is nested in another. The parent is therefore the place to look for the grid. A
    // widget without a parent gets an empty list and so (-1, -1).
    QWidget *holder = widget->parentWidget();
    // The search is recursive, so it finds grids nested in other layouts, but also those inside
    // the parent's child widgets.
    const QList<QGridLayout *> grids = holder ? holder->findChildren<QGridLayout *>() : QList<QGridLayout *>();
    for (QGridLayout *grid : grids) {
        // indexOf knows only the grid's direct items and gives -1 for others, which is how grids
        // that belong to inner widgets are passed over.
        const int index = grid->indexOf(widget);
        if (index < 0)
            continue;
        // The spans are fetched because getItemPosition asks for them, but they are not compared:
        // a widget that covers several cells is placed by its top left one.
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        // Column goes first, as x, the same order as in the rows of cells_data. A widget in row 3,
        // column 1 gives QPoint(1, 3).
        return QPoint(column, row);
    }
    // No grid has a cell with negative numbers, so a widget held by another kind of layout fails
    // its comparison instead of matching by chance.
    return QPoint(-1, -1);
}

// Adds one test row for each entry, which must hold exactly what the columns need after the form:
// object, what and expected text, in that order. The row name joins the first three, for example
// "MyIpStatusWidget/pbDhcpServer.toolTip". Having `what` in it keeps the names distinct when an
// object is listed twice, as pbDhcpServer is for its text and its tool tip.
void addTextRows(const QString &form, const QList<QStringList> &rows)
{
    for (const QStringList &row : rows)
        QTest::newRow(qPrintable(form + '/' + row.at(0) + '.' + row.at(1))) << form << row.at(0) << row.at(1)
                                                                              << row.at(2);
}

} // namespace

// Qt Test pairs the slots by name: it runs texts_data first and then texts once for each row, and
// likewise for cells. Renaming one slot of a pair without the other leaves the test without its
// rows.
class TestFormTexts : public QObject
{
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void cells_data();
    void cells();

private:
    // As a member it exists before the first form is built and outlives them all, since each form
    // lives only within one call of a test function.
    RecordingPrompts m_prompts;
};

void TestFormTexts::texts_data()
{
    // The columns must be added before any row. Their order is the one in which addTextRows
    // streams the values, and their names are those that QFETCH uses in texts().
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("expected");
    // ch_follow is expected to have no text because its caption is the separate label lb_follow.
    // The suffix is compared with its leading space, " %", unlike the "%" of spDay in
    // kusaveno01form.
    addTextRows("Ovezk01Form", {{"gb_module", "title", "Module settings"},
                                {"lb_name", "text", "Name"},
                                {"lb_type", "text", "Type"},
                                {"lb_version", "text", "Version"},
                                {"lb_address", "text", "Address"},
                                {"lb_addressVal", "text", "not scanned"},
                                {"gb_iosettings", "title", "Outputs settings"},
                                {"lb_mode", "text", "Choose operating mode :"},
                                {"lb_outName", "text", "Name"},
                                {"lb_minVal", "text", "Minimum value"},
                                {"lb_memo", "text", "Memorize last value"},
                                {"lb_follow", "text", "Follow first output"},
                                {"sp_min1", "suffix", " %"},
                                {"sp_min4", "suffix", " %"},
                                {"ch_follow", "text", ""}});
    // The two tabWidget rows read the same object and differ only in the page index, which also
    // keeps their row names apart.
    addTextRows("ozobu01form", {{"gb_module", "title", "Module settings"},
                                {"lb_name", "text", "Name"},
                                {"lb_type", "text", "Type"},
                                {"lb_typeValue", "text", "OZOBU01"},
                                {"lb_version", "text", "Version"},
                                {"lb_address", "text", "Address"},
                                {"label_2", "text", "Name"},
                                {"tabWidget", "tab0", "Settings"},
                                {"tabWidget", "tab1", "Status"}});
    // Object names are matched case by case, so a name such as lbFRom has to be written just as
    // the form has it; otherwise the widget is not found and the row fails.
    addTextRows("kusaveno01form",
                {{"gbModuleSettings", "title", "Module settings"},
                 {"lbName", "text", "Name"},
                 {"lbModuleType", "text", "Type"},
                 {"lbVersion", "text", "Version"},
                 {"lbAddress", "text", "Address"},
                 {"gbScreensaver", "title", "Screensaver"},
                 {"label", "text", "Delay"},
                 {"lbScSaverType", "text", "Type"},
                 {"lbScSaverDur", "text", "Duration"},
                 {"lbScSaverDur", "toolTip", "Specify the time while screensaver is enabled before screen turns off"},
                 {"ckbProximity", "text", "Use proximity sensor"},
                 {"ckbProximity", "toolTip", "Use proximity sensor to leave screensaver"},
                 {"gbScreenIntensity", "title", "Screen intensity"},
                 {"lbIntensity", "text", "Intensity"},
                 {"lbDay", "text", "Day"},
                 {"lbNight", "text", "Night"},
                 {"spDay", "suffix", "%"},
                 {"gbDateFormat", "title", "Date/time format"},
                 {"lbDateFormat", "text", "Date format"},
                 {"lbTimeFormat", "text", "Time format"},
                 {"rbEuDate", "text", "dd/mm/yyyy"},
                 {"rbUkDate", "text", "mm/dd/yyyy"},
                 {"rbUsDate", "text", "yyyy-mm-dd"},
                 {"rb24h", "text", "24h"},
                 {"rbAmPm", "text", "12h"},
                 {"gbMode", "title", "Mode"},
                 {"lbMode", "text", "Mode"},
                 {"lbFRom", "text", "From"},
                 {"lbTo", "text", "to"},
                 {"gbTouchSens", "title", "Touch sensitivity"},
                 {"lb_low", "text", "Low"},
                 {"lb_vhigh", "text", "Very High"},
                 {"gbSoundPush", "title", "Sound on pushes"}});
    // The dashes in lb_freq and lb_pfL2 are what these labels show while no measured value has
    // been given to the widget.
    addTextRows("MyElecIoStatusWidget", {{"grpPhase", "title", "Phases"},
                                         {"lb_freq", "text", "- Hz"},
                                         {"lb_line1", "text", "Phase 1"},
                                         {"lb_line3", "text", "Phase 3"},
                                         {"lb_volt", "text", "Voltage"},
                                         {"lb_intensity", "text", "Current"},
                                         {"lb_power", "text", "Active power"},
                                         {"lb_energy", "text", "Energy"},
                                         {"lb_pf", "text", "Power factor"},
                                         {"lb_pfL2", "text", "-"},
                                         {"grpPower", "title", "Power"},
                                         {"lb_totalPwr", "text", "Total power"},
                                         {"lb_inPwr", "text", "Consumed power"},
                                         {"lb_outPwr", "text", "Produced power"},
                                         {"grpEnergy", "title", "Energy"},
                                         {"lb_totalEnergy", "text", "Total energy"},
                                         {"lb_FwdEnergy", "text", "Forward energy"},
                                         {"lb_RevEnergy", "text", "Reverse energy"},
                                         {"lb_tariffInd", "text", "Tariff Indicator"},
                                         {"lb_totalEnergyT1", "text", "Total energy Tariff 1"},
                                         {"lb_totalEnergyT4", "text", "Total energy Tariff 4"},
                                         {"pbRefresh", "text", "Refresh"},
                                         {"pbReset", "text", "Reset counters"}});
    // The first row asks for the title of the form itself, so this widget has to be a QGroupBox.
    addTextRows("MyIpStatusWidget", {{"MyIpStatusWidget", "title", "IP"},
                                     {"labelMacAddress", "text", "MAC address"},
                                     {"labelCable", "text", "Cable"},
                                     {"labelCurrentIPAdress", "text", "IP address"},
                                     {"lbDhcp", "text", "DHCP"},
                                     {"labelCurrentNetmask", "text", "Netmask"},
                                     {"lbDhcpServer", "text", "DHCP server"},
                                     {"pbDhcpServer", "text", "Toggle server"},
                                     {"pbDhcpServer", "toolTip", "This can take upto 30s to complete"},
                                     {"labelCurrentGateway", "text", "Gateway"},
                                     {"labelCurrentDns", "text", "DNS"},
                                     {"pbSetAsConfig", "text", "Set as config"},
                                     {"labelCurrentIPv4llAdress", "text", "IPv4LL"},
                                     {"labelCurrentIPv6Adress", "text", "IPv6"},
                                     {"labelCurrentIPv6llAdress", "text", "IPv6LL"},
                                     {"labelCurrentIpv6llAddressData", "text", "-"}});
    addTextRows("MyModuleInfoWidget", {{"lbName", "text", "Name"},
                                       {"lbParent", "text", "Parent"},
                                       {"lbType", "text", "Type"},
                                       {"lbAddress", "text", "Address"},
                                       {"lbVersion", "text", "Version"}});
    // A row with an empty expected text still tests something: the object must exist, as texts()
    // fails on a missing widget before it compares.
    addTextRows("MyTorIoListWidget", {{"label", "text", ""},
                                      {"labelNameRelay", "text", "Name"},
                                      {"labelConsoRelay", "text", "Consumption"},
                                      {"labelDureeRelay", "text", "Operating time"}});
    addTextRows("MyWyzIoListWidget", {{"label", "text", ""},
                                      {"labelName", "text", "Name"},
                                      {"labelTimeUp", "text", "Rise time"},
                                      {"labelTimeDown", "text", "Down time"}});
    addTextRows("MyInputIoListWidget", {{"label", "text", ""},
                                        {"labelNameInputs", "text", "Name"},
                                        {"label_8", "text", "Long push"},
                                        {"label_9", "text", "Inverted"}});
}

void TestFormTexts::texts()
{
    QFETCH(QString, form);
    QFETCH(QString, object);
    QFETCH(QString, what);
    QFETCH(QString, expected);
    // Keeps the form alive until the comparison is done; the widget found below is owned by it.
    const std::unique_ptr<QWidget> built = makeForm(form);
    QWidget *widget = named(built.get(), object);
    // QVERIFY2 leaves the function on failure, so shown() is never given a null widget, and the
    // message names the object that was not found.
    QVERIFY2(widget, qPrintable(object));
    QCOMPARE(shown(widget, what), expected);
}

void TestFormTexts::cells_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QPoint>("cell"); // column, row
    // Each position counts within the grid that directly holds the widget, not within the whole
    // form. That is why gb_module and lb_mode can both be at {0, 0} of Ovezk01Form: they lie in
    // different grids.
    const QList<std::tuple<const char *, const char *, QPoint>> cells{
        {"Ovezk01Form", "gb_module", {0, 0}},
        {"Ovezk01Form", "gb_iosettings", {0, 1}},
        {"Ovezk01Form", "buttonBox", {0, 2}},
        {"Ovezk01Form", "lb_mode", {0, 0}},
        {"Ovezk01Form", "cb_operatingMode", {1, 0}},
        {"Ovezk01Form", "lb_follow", {3, 0}},
        {"Ovezk01Form", "ch_follow", {3, 1}},
        {"Ovezk01Form", "sp_min3", {1, 3}},
        {"Ovezk01Form", "ch_memo4", {2, 4}},
        {"kusaveno01form", "gbModuleSettings", {0, 0}},
        {"kusaveno01form", "gbScreenIntensity", {0, 0}},
        {"kusaveno01form", "gbMode", {1, 0}},
        {"kusaveno01form", "gbSoundPush", {0, 1}},
        {"kusaveno01form", "gbDateFormat", {1, 1}},
        {"kusaveno01form", "gbTouchSens", {0, 2}},
        {"kusaveno01form", "gbScreensaver", {0, 3}},
        {"kusaveno01form", "lbDay", {1, 0}},
        {"kusaveno01form", "lbIntensity", {0, 1}},
        {"kusaveno01form", "lbFRom", {0, 1}},
        {"kusaveno01form", "lbTo", {2, 1}},
        {"kusaveno01form", "lb_low", {0, 0}},
        {"kusaveno01form", "hs_sensitivity", {1, 0}},
        {"kusaveno01form", "lb_vhigh", {2, 0}},
        {"MyIpStatusWidget", "pbDhcpServer", {3, 3}},
        {"MyIpStatusWidget", "pbSetAsConfig", {3, 5}},
        {"MyIpStatusWidget", "labelCurrentIpv6AddressData", {1, 8}},
        {"MyModuleInfoWidget", "lbVersionValue", {1, 4}},
        {"MyTorIoListWidget", "labelDureeRelay", {3, 0}},
        {"MyInputIoListWidget", "label_9", {3, 0}},
    };
    // The values are streamed in the order of the columns above, and the name takes the form
    // "Ovezk01Form/sp_min3". An object listed twice for one form would give two rows with the same
    // name.
    for (const auto &cell : cells)
        QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(std::get<0>(cell), std::get<1>(cell))))
            << QString::fromLatin1(std::get<0>(cell)) << QString::fromLatin1(std::get<1>(cell)) << std::get<2>(cell);
}

void TestFormTexts::cells()
{
    QFETCH(QString, form);
    QFETCH(QString, object);
    QFETCH(QPoint, cell);
    const std::unique_ptr<QWidget> built = makeForm(form);
    QWidget *widget = named(built.get(), object);
    // Has to come before cellOf, which asks the widget for its parent without testing for null.
    QVERIFY2(widget, qPrintable(object));
    QCOMPARE(cellOf(widget), cell);
}

// Supplies main() with the application object that has to exist before any widget is built. The
// moc output is included after it because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestFormTexts)
#include "tst_formtexts.moc"
