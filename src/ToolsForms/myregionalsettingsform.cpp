/*
 * Edits the regional settings of an installation: languages, code page, place, time zone, NTP
 * servers, dynamic DNS and cloud use. The constructor fills the tabs from the stored values, and
 * OK first settles the checks that can refuse, then writes the tabs one after another. Continent,
 * country and city lists depend on each other, and their slots refill the lists below a changed
 * choice. Values noted after filling tell an untouched tab from an edited one, so stored data the
 * dialog cannot show survives. The two buttons for the installation's identifier write at once and
 * do not wait for OK.
 */
#include "myregionalsettingsform.h"

#include <functional>
#include "ui_myregionalsettingsform.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QMap>
#include <QPair>
#include <QPushButton>
#include <QTabBar>
#include <QTimeZone>
#include <QTranslator>
#include <QUrl>
#include <QVersionNumber>

#include <algorithm>
#include <functional>

#include "IoObj/myhorlastroobj.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ModuleObj/mybasehuvngmodule.h"
#include "ParamObj/myparamglobal.h"
#include "Widgets/myhostvalidator.h"
#include "mastertimezones.h"
#include "mydocshelper.h"
#include "myoifmanager.h"
#include "ovclock.h"
#include "qinisettings.h"
#include "userprompts.h"

namespace {

using RegionalNamePair = QPair<QString, QString>;

// Display-module code pages: the Windows code page of each script. Arabic
// (1256) is not offered: the display modules have no font for it.
struct RegionalCodePage {
    // Untranslated text marked for the form's context; fillCodePages translates it with tr() when
    // the list is built.
    const char *name;
    int codePage;
};
const RegionalCodePage kRegionalCodePages[] = {
    {QT_TRANSLATE_NOOP("MyRegionalSettingsForm", "Central European"), 1250},
    {QT_TRANSLATE_NOOP("MyRegionalSettingsForm", "Cyrillic"), 1251},
    {QT_TRANSLATE_NOOP("MyRegionalSettingsForm", "Western European"), 1252},
    {QT_TRANSLATE_NOOP("MyRegionalSettingsForm", "Greek"), 1253},
    {QT_TRANSLATE_NOOP("MyRegionalSettingsForm", "Turkish"), 1254},
    {QT_TRANSLATE_NOOP("MyRegionalSettingsForm", "Hebrew"), 1255},
    {QT_TRANSLATE_NOOP("MyRegionalSettingsForm", "Baltic"), 1257},
};

// The network module and the masters can keep a dynamic-DNS name.
const QList<QBaseModuleDefs::ModuleType> kRegionalDynDnsTypes = {
    QBaseModuleDefs::TypeOjyw02, QBaseModuleDefs::TypeOhuv02, QBaseModuleDefs::TypeOhuv03,
    QBaseModuleDefs::TypeOhuv04};

// Compared part by part: 11.0.8 and 11.1.0 qualify, 11.0.7 does not.
const QVersionNumber kRegionalNtpInMasterFrom(11, 0, 8);

// The servers as the master takes them: one name between every two spaces,
// an empty one included.
QStringList regionalSplitServers(const QString &text)
{
    // With two spaces between them, "a" and "b" give three entries, the middle one empty; an empty
    // text gives one empty entry. fillNtp joins with the same space, so an unchanged list comes
    // back as it was.
    return text.split(QLatin1Char(' '));
}

QString regionalTwoDigits(int value)
{
    // Pads to two digits with a zero: 7 becomes "07", 45 stays "45".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString regionalUidText(const QByteArray &uid)
{
    // The identifier ends at its first zero byte; without one the whole array is shown. The bytes
    // 'A', 'B', 0, 0 give "AB".
    const int end = uid.indexOf('\0');
    return QString::fromLatin1(end < 0 ? uid : uid.left(end));
}

} // namespace

MyRegionalSettingsForm::MyRegionalSettingsForm(QWidget *parent, MyParamGlobal &global, QIniSettings &settings,
                                               MyOifManager &oif, UserPrompts &prompts)
    : QDialog(parent)
    , ui(new Ui::MyRegionalSettingsForm)
    , m_global(global)
    , m_settings(settings)
    , m_oif(oif)
    , m_prompts(prompts)
    , m_sun(QString(), QTimeZone())
{
    ui->setupUi(this);
    ui->labelVisitNtpServerUrl->setText(
        tr("Visit <a href=\"%1\">the NTP pool</a> for a list of public servers near you.")
            .arg(QStringLiteral("https://www.ntppool.org/zone/@")));
    ui->pbOifUidNew->setVisible(m_global.isDebugMenuOn());

    // Zones come before the place: filling the city list computes the sunrise text, which reads
    // the zone selected here.
    fillTimeZones();
    fillNtp();

    connect(ui->buttonBoxOkCancel->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this,
            &QDialog::reject);
    connect(ui->buttonBoxOkCancel->button(QDialogButtonBox::Ok), &QPushButton::clicked, this,
            &MyRegionalSettingsForm::cb_buttonBoxOkCancel_ok_clicked);

    if (!selectStoredPlace()) {
        qDebug() << "Error no city available for Astro Select";
        return;
    }
    fillCodePages();
    fillLanguageList(ui->comboBoxLanguage, m_settings.getLanguage().language());
    fillLanguageList(ui->comboBoxModuleLanguage, QLocale::Language(m_global.getLanguage()));
    fillDynDns();

    const int mode = m_global.getCloudMode();
    // Mode 1 is enabled and 0 disabled; another value shows the third state, not configured. The
    // OK slot maps the states back to 1, 0 and -1.
    ui->cbCloud->setCheckState(mode == 1 ? Qt::Checked : mode == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
    // Setting the state from code raises no clicked signal, so the tab is brought in line by hand.
    on_cbCloud_clicked();

    // From here on the city slot reacts. Watching for edits and noting the shown city also come
    // last, so that the filling above is not mistaken for a choice of the user.
    m_ready = true;
    adjustSize();
    m_touched.watch(this);
    m_shownCity = ui->comboBoxCity->currentData();
}

MyRegionalSettingsForm::~MyRegionalSettingsForm() = default;

// ------------------------------------------------------------ language tab

void MyRegionalSettingsForm::fillLanguageList(QComboBox *combo, const QLocale::Language &current)
{
    const QString dir = QIniSettings::getTranslationsPath();
    const QStringList files =
        QDir(dir).entryList({QStringLiteral("%1_*.qm").arg(QCoreApplication::applicationName())});
    // The map sorts the entries by their shown text and keeps one per text, a later file replacing
    // an earlier one with the same text.
    QMap<QString, QLocale> items;
    for (const QString &file : files) {
        // The locale name lies between the first underscore and the last dot: with an application
        // called "app", "app_pt_BR.qm" gives "pt_BR".
        QString name = file.left(file.lastIndexOf(QLatin1Char('.')));
        name = name.mid(name.indexOf(QLatin1Char('_')) + 1);
        const QLocale locale(name);
        QString text = locale.nativeLanguageName() + QStringLiteral(" - ") + QLocale::languageToString(locale.language());
        QTranslator translator;
        translator.load(file, dir);
        // An empty translation file is marked in the list. English is exempt, since the program's
        // own texts are already English.
        if (translator.isEmpty() && name != QLatin1String("en"))
            text += QStringLiteral(" (No text !)");
        items.insert(text, locale);
    }
    combo->clear();
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        combo->addItem(it.key(), it.value());
    // the C locale has no translation: its texts are the English ones
    const QLocale wanted(current == QLocale::C ? QLocale::English : current, QLocale::AnyCountry);
    int selected = -1;
    for (int i = 0; i < combo->count() && selected < 0; ++i) {
        // Whole locales are compared, territory included. A language without a country resolves to
        // its default one, so French matches a file named "fr" but not one named "fr_CA".
        if (combo->itemData(i).toLocale() == wanted)
            selected = i;
    }
    combo->setCurrentIndex(selected);
    combo->adjustSize();
}

void MyRegionalSettingsForm::fillCodePages()
{
    for (const RegionalCodePage &page : kRegionalCodePages)
        ui->comboCharset->addItem(tr(page.name), page.codePage);
    // A code page no item offers stays unselected, so OK keeps it.
    ui->comboCharset->setCurrentIndex(ui->comboCharset->findData(int(m_global.getCodePage())));
}

void MyRegionalSettingsForm::writeLanguages()
{
    // A box without selection (no translation installed for the stored
    // language) leaves that language as it is.
    if (ui->comboBoxLanguage->currentIndex() >= 0) {
        const QLocale program = ui->comboBoxLanguage->currentData().toLocale();
        // Changes the default locale of the running program as well; the line after it stores the
        // choice in the settings.
        QLocale::setDefault(program);
        m_settings.setLanguage(program);
    }
    if (ui->comboBoxModuleLanguage->currentIndex() >= 0)
        m_global.setLanguage(ui->comboBoxModuleLanguage->currentData().toLocale().language());
}

// ---------------------------------------------------------------- time tab

void MyRegionalSettingsForm::fillTimeZones()
{
    for (const QByteArray &id : MasterTimeZones::offered())
        ui->comboBoxContinentTZ->addItem(QString::fromLatin1(id), id);
    const QByteArray stored = m_global.getNtpInfo().getTimeZone();
    int current = ui->comboBoxContinentTZ->findData(stored, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A zone the list does not offer (a new installation takes the PC's,
    // "Etc/UTC" for instance) is shown as it is stored, so the place, the
    // sunrise and an untouched OK all keep what the installation holds.
    if (current < 0 && !stored.isEmpty() && QTimeZone(stored).isValid()) {
        ui->comboBoxContinentTZ->insertItem(0, QString::fromLatin1(stored), stored);
        ui->comboBoxContinentTZ->setItemData(
            0, tr("The time zone of this installation, which is not among the zones the master offers."),
            Qt::ToolTipRole);
        current = 0;
    }
    // An empty or unknown stored zone leaves the box without selection; selectedZone then returns
    // an invalid zone and writeTime stores an empty identifier.
    ui->comboBoxContinentTZ->setCurrentIndex(current);
}

bool MyRegionalSettingsForm::masterHandlesNtp(const MyOifManager &oif)
{
    const auto &masters = oif.getMasterModuleHash();
    if (masters.isEmpty())
        return false;
    // The main master when there is one, else the lowest serial: never the
    // order of the hash.
    QBaseModule *master = oif.getMainMaster();
    // The main master counts only if it is also in the hash; otherwise serials 7 and 3, for
    // example, lead to the master with serial 3.
    if (!master || !masters.contains(master->getSerial())) {
        QList<quint32> serials = masters.keys();
        std::sort(serials.begin(), serials.end());
        master = masters.value(serials.first());
    }
    return master && master->getVersion() >= kRegionalNtpInMasterFrom;
}

void MyRegionalSettingsForm::fillNtp()
{
    // The group is hidden but still filled below, because writeTime reads its widgets whether they
    // are visible or not.
    if (masterHandlesNtp(m_oif))
        ui->groupBoxNtp->hide();
    const MyNtpInfo &ntp = m_global.getNtpInfo();
    ui->groupBoxNtp->setChecked(ntp.isEnabled());
    ui->lineEditNtpServers->setText(ntp.getServers().join(QLatin1Char(' ')));
}

bool MyRegionalSettingsForm::selectStoredPlace()
{
    // Keeps the city slot quiet while the lists are built; the constructor sets the flag once the
    // tabs are filled.
    m_ready = false;
    QString name = m_global.getCity().name;
    if (name.isEmpty())
        name = QStringLiteral("Brussels");
    // Brussels stands in twice: for an empty stored name, and for a name the city table does not
    // know. If even that is missing, the place lists stay unfilled.
    sCity city = m_sun.setCity(name);
    if (!city.valid)
        city = m_sun.setCity(QStringLiteral("Brussels"));
    if (!city.valid)
        return false;
    // The order matters: the countries are looked up by continent and the cities by country, so
    // each choice must be set before the next list is filled.
    m_continent = city.continent;
    fillContinentList(true);
    m_country = city.country;
    fillCountryList(true);
    m_city = city.name;
    fillCityList(true);
    return true;
}

// A list of place names shown translated, each item holding the pair
// (name, shown name); the item of `selected` is current, else the first.
static void fillRegionalPlaceCombo(QComboBox *combo, const QStringList &names,
                                   const std::function<RegionalNamePair(const QString &)> &translate,
                                   const QString &selected, bool blockSignals)
{
    // A combo box makes its first added item current and signals it. During the first filling that
    // would overwrite the stored choice, so signals are blocked; after a user's change they stay
    // on and carry the new choice down.
    combo->blockSignals(blockSignals);
    combo->clear();
    int current = 0;
    for (const QString &name : names) {
        const RegionalNamePair pair = translate(name);
        if (name == selected)
            current = combo->count();
        combo->addItem(pair.second, QVariant::fromValue(pair));
    }
    combo->setCurrentIndex(combo->count() ? current : -1);
    combo->blockSignals(false);
}

void MyRegionalSettingsForm::fillContinentList(bool blockSignals)
{
    QStringList names;
    m_sun.getContinentList(names);
    // The current choice is matched by its untranslated name, so the selection does not depend on
    // the language of the program.
    fillRegionalPlaceCombo(ui->comboBoxContinent, names, &QSun::translateContinentName, m_continent, blockSignals);
}

void MyRegionalSettingsForm::fillCountryList(bool blockSignals)
{
    QStringList names;
    m_sun.getCountryList(names, m_continent);
    fillRegionalPlaceCombo(
        ui->comboBoxCountry, names, [this](const QString &name) { return m_sun.shownCountryName(name); }, m_country,
        blockSignals);
}

void MyRegionalSettingsForm::fillCityList(bool blockSignals)
{
    QComboBox *combo = ui->comboBoxCity;
    combo->blockSignals(blockSignals);
    combo->clear();
    QStringList names;
    m_sun.getCityList(names, m_country);
    int selected = 0;
    for (const QString &name : names) {
        if (name == m_city)
            selected = combo->count();
        // The data of an item is the city's index, looked up with the country as well as the name;
        // writeCity stores this number.
        combo->addItem(name, m_sun.getCityIndex(name, m_country));
    }
    combo->setCurrentIndex(combo->count() ? selected : -1);
    // Set here directly, because with signals blocked the city slot does not run to refresh it.
    ui->labelSun->setText(getSunRiseLabel());
    combo->blockSignals(false);
}

// The untranslated place name of the item at `index` into `chosen`; false
// when there is no item or it is the place already chosen.
static bool takeRegionalPlace(const QComboBox *combo, int index, QString &chosen)
{
    // Clearing a combo box signals index -1, which arrives here in the middle of a refill and must
    // not touch the choice.
    if (index < 0)
        return false;
    // The first half of the pair is the untranslated name that QSun uses for its lookups; the
    // second half is only for display.
    const QString name = combo->itemData(index).value<RegionalNamePair>().first;
    if (name == chosen)
        return false;
    chosen = name;
    return true;
}

void MyRegionalSettingsForm::on_comboBoxContinent_currentIndexChanged(int index)
{
    if (!takeRegionalPlace(ui->comboBoxContinent, index, m_continent))
        return;
    // With the old country cleared, the refill makes the first country current, and its signal
    // runs the country slot, which sets m_country and fills the cities. The city list is therefore
    // filled last, when the country is known.
    m_country.clear();
    m_city.clear();
    fillCountryList(false);
    fillCityList(false);
}

void MyRegionalSettingsForm::on_comboBoxCountry_currentIndexChanged(int index)
{
    if (!takeRegionalPlace(ui->comboBoxCountry, index, m_country))
        return;
    // No city of the new country is preferred, so the first one becomes current and its signal
    // sets m_city.
    m_city.clear();
    fillCityList(false);
}

void MyRegionalSettingsForm::on_comboBoxCity_currentIndexChanged(const QString &text)
{
    // Skips the filling done by the constructor, the empty text sent when the list is cleared, and
    // a refill that arrives at the same city.
    if (!m_ready || text.isEmpty() || text == m_city)
        return;
    m_city = text;
    ui->labelSun->setText(getSunRiseLabel());
}

QTimeZone MyRegionalSettingsForm::selectedZone() const
{
    // An empty identifier would give the machine's own zone.
    const QByteArray id = ui->comboBoxContinentTZ->currentData().toByteArray();
    return id.isEmpty() ? QTimeZone() : QTimeZone(id);
}

void MyRegionalSettingsForm::on_comboBoxContinentTZ_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    const QTimeZone zone = selectedZone();
    // The state is taken at the current moment, so a zone with summer time shows the cross in
    // winter. Without a valid zone the same text appears.
    if (zone.isValid() && zone.isDaylightTime(OvClock::now())) {
        ui->labelDst->setText(tr("Daylight-saving is in effect (active) at this time."));
        ui->labelDstState->setPixmap(QPixmap(QStringLiteral(":/Icons/YesVGreen")));
    } else {
        ui->labelDst->setText(tr("Daylight-saving is not in effect at this time."));
        ui->labelDstState->setPixmap(QPixmap(QStringLiteral(":/Icons/NoXRed")));
    }
    ui->labelSun->setText(getSunRiseLabel());
}

QString MyRegionalSettingsForm::getSunRiseLabel()
{
    // Selecting the city in m_sun comes first, because the sun times below are computed for the
    // city it currently holds.
    const sCity city = m_sun.setCity(m_city);
    if (!city.valid) {
        qDebug() << "bad city" << m_city;
        return tr("No city");
    }
    const QTimeZone zone = selectedZone();
    QTime sunrise;
    QTime sunset;
    // Near the poles the sun may not rise or set at all on the day.
    if (m_sun.getCityDailySunTz(sunrise, sunset, zone) != 0 || !sunrise.isValid() || !sunset.isValid())
        return tr("Today, no sunrise or sunset time could be computed");
    // Minutes are padded and hours are not: 5:07 and 21:30 read "5h07" and "21h30".
    return tr("Today, sunrise at %1h%2 - sunset at %3h%4")
        .arg(sunrise.hour())
        .arg(regionalTwoDigits(sunrise.minute()))
        .arg(sunset.hour())
        .arg(regionalTwoDigits(sunset.minute()));
}

void MyRegionalSettingsForm::writeCity()
{
    // a stored city the list does not hold shows Brussels: an untouched OK
    // keeps the stored index, an edit of the dialog stores the city shown
    if (m_global.getCity().name.isEmpty() && !m_touched.touched() && ui->comboBoxCity->currentData() == m_shownCity)
        return;
    // An empty list has no current item and stores index 0.
    m_global.setCity(ui->comboBoxCity->currentIndex() < 0 ? 0 : ui->comboBoxCity->currentData().toInt());
}

void MyRegionalSettingsForm::writeTime()
{
    // what the dialog does not show (the last synchronisation the master
    // reported) stays as stored
    MyNtpInfo ntp = m_global.getNtpInfo();
    // no zone chosen: the installation's default zone is stored
    const QByteArray zone = ui->comboBoxContinentTZ->currentIndex() < 0
        ? QByteArray()
        : ui->comboBoxContinentTZ->currentData().toByteArray();
    if (zone != ntp.getTimeZone())
        ntp.setTimeZone(zone);
    ntp.setEnabled(ui->groupBoxNtp->isChecked());
    ntp.setServers(regionalSplitServers(ui->lineEditNtpServers->text()));
    m_global.setNtpInfo(ntp);
}

void MyRegionalSettingsForm::writeAstroClocks()
{
    // Read back from the installation, so writeCity and writeTime must have run before; otherwise
    // the clocks would get the old place or zone.
    const QString cityName = m_global.getCity().name;
    const QTimeZone zone = m_global.getTimeZone();
    for (MyHorlAstroObj *clock : m_oif.getAstroClocks())
        clock->setSun(QSun(cityName, zone));
}

// -------------------------------------------------------------- DynDns tab

namespace {

// The dynamic-DNS item the tab shows; false when it names no module.
bool dynDnsOfTab(const Ui::MyRegionalSettingsForm &ui, MyDynDnsItem *item)
{
    // The list is empty when no module can hold a name and the tab was removed; the caller then
    // has nothing to compare or store.
    if (ui.comboDynModule->count() == 0)
        return false;
    auto *module = ui.comboDynModule->currentData().value<QBaseModule *>();
    if (!module)
        return false;
    item->setEnabled(ui.grpDynDns->isChecked());
    item->setModule(module->getSerial());
    // The box may have no current service, which reads as 0 here, so the number passes through the
    // validation before it is used.
    item->setService(MyDynDnsItem::validateService(ui.comboDynService->currentData().toInt()));
    item->setAlias(ui.leDynHostname->text());
    item->setPassword(ui.leDynPassword->text());
    item->setUser(ui.leDynUsername->text());
    item->setUpdateUrl(QUrl(ui.leDynUpdateURL->text(), QUrl::TolerantMode));
    return true;
}

} // namespace

void MyRegionalSettingsForm::fillDynDns()
{
    m_dynModules = m_oif.getModulesOfTypes(kRegionalDynDnsTypes);
    ui->leDynPassword->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    // Returning here leaves the module list empty, which is how writeDynDns later knows that there
    // is nothing to store.
    if (m_dynModules.isEmpty()) {
        ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->tabDynDns));
        return;
    }
    for (QBaseModule *module : qAsConst(m_dynModules)) {
        if (module)
            ui->comboDynModule->addItem(module->getModuleDescription(false, false), QVariant::fromValue(module));
    }
    for (MyDynDnsItem::Service service : MyDynDnsItem::getServiceList())
        ui->comboDynService->addItem(MyDynDnsItem::getServiceText(service), int(service));

    const MyDynDnsItem &stored = m_global.getDynDns();
    ui->grpDynDns->setChecked(stored.isEnabled());
    // If the stored module is gone, the first one in the list stays selected. The snapshot at the
    // end holds that same first module, so opening the tab and pressing OK does not move the name
    // to it.
    if (QBaseModule *module = m_oif.getModuleBySerial(stored.getModule())) {
        const int index = ui->comboDynModule->findData(QVariant::fromValue(module));
        if (index >= 0)
            ui->comboDynModule->setCurrentIndex(index);
    }
    ui->comboDynService->setCurrentIndex(ui->comboDynService->findData(int(stored.getService())));
    // Called directly, since the box signals only a change of index and the stored service may be
    // the one already current.
    on_comboDynService_currentIndexChanged(ui->comboDynService->currentIndex());
    ui->leDynUsername->setText(stored.getUser());
    ui->leDynPassword->setText(stored.getPassword());
    ui->leDynHostname->setText(stored.getAlias());
    ui->leDynUpdateURL->setText(stored.getUpdateUrl().toString());
    // Removes the warning colour that a refused OK puts on the field. Only typing triggers it, not
    // text set from code.
    connect(ui->leDynUpdateURL, &QLineEdit::textEdited, ui->leDynUpdateURL,
            [box = ui->leDynUpdateURL] { box->setStyleSheet(QString()); });
    // Taken after the fields are filled; writeDynDns compares with it to see whether the user
    // changed anything.
    dynDnsOfTab(*ui, &m_dynDnsShown);
}

void MyRegionalSettingsForm::on_comboDynService_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    // Item data that is no number leaves the address field enabled.
    bool ok = false;
    const int service = ui->comboDynService->itemData(index).toInt(&ok);
    // Only a custom provider needs its update address.
    ui->leDynUpdateURL->setEnabled(!ok || service == MyDynDnsItem::ServiceCustom);
}

void MyRegionalSettingsForm::writeDynDns()
{
    MyDynDnsItem item;
    // a tab left as it opened is no choice: a stored item it cannot show
    // (no item yet, or one of a module gone) stays as it is
    if (!dynDnsOfTab(*ui, &item) || item == m_dynDnsShown)
        return;
    m_global.setDynDns(item);
}

// --------------------------------------------------------------- cloud tab

void MyRegionalSettingsForm::setCloudTabColour(const QColor &colour)
{
    ui->tabWidget->tabBar()->setTabTextColor(ui->tabWidget->indexOf(ui->tabCloud), colour);
}

void MyRegionalSettingsForm::on_cbCloud_clicked()
{
    // Redraws the cloud tab from the check box and the two identifiers without storing anything.
    // It also runs from the constructor and after a restore, so each state sets again what another
    // one may have changed.
    const QByteArray current = m_global.getOifUid();
    const QByteArray original = m_global.getOriginalOifUid();
    ui->lbOifUidData->setText(regionalUidText(current));
    ui->lbOifUidOriData->setText(regionalUidText(original));
    const QList<QWidget *> identity = {ui->lbOifUid, ui->lbOifUidData, ui->lbOifUidOri, ui->lbOifUidOriData,
                                       ui->pbOifUidRestore};
    const QColor normal = ui->tabCloud->palette().color(QPalette::WindowText);

    switch (ui->cbCloud->checkState()) {
    case Qt::PartiallyChecked:
        ui->cbCloud->setText(tr("The use of the Orvanta cloud is not configured"));
        ui->cbCloud->setStyleSheet(QStringLiteral("QCheckBox { color: red }"));
        setCloudTabColour(QColor(QStringLiteral("red")));
        for (QWidget *w : identity)
            w->hide();
        break;
    case Qt::Unchecked:
        ui->cbCloud->setText(tr("The use of the Orvanta cloud is disabled"));
        ui->cbCloud->setStyleSheet(QString());
        setCloudTabColour(normal);
        for (QWidget *w : identity)
            w->hide();
        // Once the user has chosen, the third state is taken away, so further clicks switch
        // between enabled and disabled and cannot return to not configured.
        ui->cbCloud->setTristate(false);
        break;
    case Qt::Checked:
        ui->cbCloud->setText(tr("The use of the Orvanta cloud is enabled"));
        ui->cbCloud->setStyleSheet(QString());
        ui->cbCloud->setTristate(false);
        setCloudTabColour(normal);
        if (original != current) {
            // An identifier changed by hand marks a copy made for a test bench.
            setCloudTabColour(QColor(QStringLiteral("red")));
            ui->lbOifUidData->setStyleSheet(QStringLiteral("QLabel { background: Gold; }"));
            ui->lbOifUidData->setToolTip(
                QStringLiteral("Original OIF UID has been altered to allow use of it on test bench.\n"
                               "Do not send this OIF file anymore to the customer !!"));
            for (QWidget *w : {ui->lbOifUid, ui->lbOifUidData, ui->lbOifUidOri, ui->lbOifUidOriData})
                w->show();
            // Brings the mark into view, also while the dialog opens, because the constructor
            // calls this slot too.
            if (ui->tabWidget->currentWidget() != ui->tabCloud)
                ui->tabWidget->setCurrentWidget(ui->tabCloud);
            ui->pbOifUidRestore->setVisible(m_global.isDebugMenuOn());
        } else {
            // Equal identifiers need one label only. Style and tooltip are reset because an
            // earlier pass may have set them, as happens when the original is restored.
            ui->lbOifUid->show();
            ui->lbOifUidData->show();
            ui->lbOifUidData->setStyleSheet(QString());
            ui->lbOifUidData->setToolTip(QString());
            ui->lbOifUidOri->hide();
            ui->lbOifUidOriData->hide();
            ui->pbOifUidRestore->hide();
        }
        break;
    }
}

void MyRegionalSettingsForm::on_pbOifUidNew_clicked()
{
    const QString br = QStringLiteral("<br>");
    //: %1, %2 and %3 will be replaced by formatting tags; UID means 'Unique ID'
    const QString text = tr("Are you sure you want generate a new UID for this installation ?%1%1This will "
                            "disconnect any active/configured services (Pilota2, notifications, voice assistant, "
                            "...) from this installation.%1%1%2This can not be undone !%3")
                             .arg(br, QStringLiteral("<b>"), QStringLiteral("</b>"));
    if (m_prompts.ask(this, tr("Warning"), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Written at once, so Cancel does not take it back, and the installation is marked modified
    // here. Both identifiers get the same value, so the new one does not count as altered.
    const QByteArray uid = MyParamGlobal::generateOifUid();
    m_global.setOifUid(uid);
    m_global.setOriginalOifUid(uid);
    m_oif.setModified(true);
    ui->lbOifUidData->setText(regionalUidText(uid));
    ui->lbOifUidOriData->setText(regionalUidText(uid));
}

void MyRegionalSettingsForm::on_pbOifUidRestore_clicked()
{
    // With both identifiers equal there is nothing to restore, and no question is asked.
    if (m_global.getOifUid() == m_global.getOriginalOifUid())
        return;
    if (m_prompts.ask(this, QStringLiteral("Question"),
                      QStringLiteral("Are you sure want to restore original OIF UID ?<br><b>This can not be "
                                     "undone !!</b>"),
                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    m_global.setOifUid(m_global.getOriginalOifUid());
    m_oif.setModified(true);
    // The identifiers are equal now, so this pass removes the red tab, the gold label and the
    // restore button.
    on_cbCloud_clicked();
}

void MyRegionalSettingsForm::on_buttonBoxCloud_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::DocCloud);
}

// ---------------------------------------------------------------------- OK

void MyRegionalSettingsForm::cb_buttonBoxOkCancel_ok_clicked()
{
    // a typed update address whose host the URL would drop or read as
    // another is refused before anything is written; the stored one stays
    const QString updateUrl = ui->leDynUpdateURL->text();
    // Only a newly typed address is checked: an empty one, or one equal to the stored text,
    // passes, so an old entry cannot block OK for other changes.
    if (!updateUrl.isEmpty() && updateUrl != m_global.getDynDns().getUpdateUrl().toString()
        && !MyHostValidator::parseUrl(updateUrl).isValid()) {
        ui->leDynUpdateURL->setStyleSheet(QStringLiteral("QLineEdit {background-color:#FFA07A;}"));
        ui->tabWidget->setCurrentWidget(ui->tabDynDns);
        ui->leDynUpdateURL->setFocus();
        // The host found in the typed text decides the message: none means that it is no URL,
        // otherwise the problem of that host is named.
        const QString host = MyHostValidator::typedHostOfUrl(updateUrl);
        m_prompts.tell(this, QMessageBox::Warning, windowTitle(),
                       tr("The update URL cannot be kept as typed. %1")
                           .arg(host.isEmpty() ? tr("It is no URL.")
                                                 : MyHostValidator::problem(MyHostValidator::fromUrlHost(host))));
        return;
    }
    // The cloud question comes before anything is written, so that staying
    // in the dialog (and cancelling it then) leaves the installation as it was.
    qint8 cloudMode = -1;
    // An unset choice the user agrees to postpone keeps -1, which the constructor shows again as
    // not configured.
    switch (ui->cbCloud->checkState()) {
    case Qt::Checked:
        cloudMode = 1;
        break;
    case Qt::Unchecked:
        cloudMode = 0;
        break;
    case Qt::PartiallyChecked: {
        const QString text = QStringLiteral("%1\n\n%2\n\n%3")
                                 .arg(tr("You do not explicitly setup Orvanta cloud !"), ui->lbCloudInfo->text(),
                                      tr("Do you want to ignore this message and configure the Orvanta cloud "
                                         "later ?"));
        // An answer other than Yes returns to the cloud tab with nothing written yet and the
        // dialog still open.
        if (m_prompts.ask(this, tr("Question"), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
            != QMessageBox::Yes) {
            ui->tabWidget->setCurrentWidget(ui->tabCloud);
            ui->cbCloud->setFocus();
            return;
        }
        break;
    }
    }

    // The refusals are behind, so the writing runs through to the end. City and time go before the
    // astronomical clocks, which are rebuilt from both.
    writeCity();
    if (ui->comboCharset->currentIndex() >= 0)
        m_global.setCodePage(quint16(ui->comboCharset->currentData().toInt()));
    writeTime();
    writeAstroClocks();
    writeLanguages();
    writeDynDns();
    m_global.setCloudMode(cloudMode);
    accept();
}
