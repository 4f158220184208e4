// The regional settings dialog: languages and code page, place and time
// zone with the sun and daylight-saving labels, NTP, dynamic DNS, the cloud
// choice and the identifier buttons, and what OK writes (or does not).
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include "IoObj/myhorlastroobj.h"
#include "ModuleObj/qbasemodule.h"
#include "ParamObj/myparamglobal.h"
#include "logcapture.h"
#include "machinezone.h"
#include "mastertimezones.h"
#include "mydocshelper.h"
#include "myoifmanager.h"
#include "myregionalsettingsform.h"
#include "ovclock.h"
#include "qinisettings.h"
#include "userprompts.h"
#include "windowtesthome.h"

namespace {

// Answers each question from `answers` (No once they run out) and keeps
// the titles asked.
class RegionalPrompts : public UserPrompts {
public:
    // Taken from the front, one per question, so a test queues its answers in the order in which
    // the dialog will ask. Tests of a refusal leave the list empty and get No.
    QList<QMessageBox::StandardButton> answers;
    QStringList asked;
    QMessageBox::StandardButton ask(QWidget *, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        // Title and text are joined by a bar, so that one startsWith() can check both, as with
        // "Warning|Are you sure you want generate a new UID".
        asked << title + QLatin1Char('|') + text;
        return answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
    }
    // Keeps the text of each notice and drops its icon and title. The update address test counts
    // these to tell a refused OK from an accepted one.
    QStringList told;
    void tell(QWidget *, QMessageBox::Icon, const QString &, const QString &text, const QString &) override
    {
        told << text;
    }
};

using RegionalPlace = QPair<QString, QString>;

// Finds a widget by type and object name among all descendants of the form, so widgets nested in
// tab pages are found as well. A name that does not match gives null after a warning that says
// which name it was.
template <typename T>
T *regionalChild(QWidget *form, const char *name)
{
    T *child = form->findChild<T *>(QLatin1String(name));
    if (!child)
        qWarning() << "no child" << name;
    return child;
}

QComboBox *combo(QWidget *form, const char *name) { return regionalChild<QComboBox>(form, name); }
QLabel *label(QWidget *form, const char *name) { return regionalChild<QLabel>(form, name); }

// Clicks the button of the form itself, so the dialog's own checks run and may refuse. Callers
// read result() afterwards: a dialog that was not accepted still has the result 0, which is
// QDialog::Rejected, so a refused OK and a Cancel look the same there.
void clickOk(QDialog &form)
{
    regionalChild<QDialogButtonBox>(&form, "buttonBoxOkCancel")->button(QDialogButtonBox::Ok)->click();
}

// A translation file that loads and holds messages, or one that holds none.
QByteArray qmFile(bool withMessages)
{
    // These 16 bytes are common to both kinds of file; the ten bytes added below are the whole
    // difference between them.
    QByteArray bytes = QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd");
    if (withMessages)
        bytes += QByteArray::fromHex("69000000040000000000");
    return bytes;
}

// Gives the object names of the pages in tab order, not the displayed titles, so the expected
// lists do not depend on the texts of the tabs.
QStringList tabTitles(QTabWidget *tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->widget(i)->objectName();
    return titles;
}

} // namespace

// Each test gets a new installation and new settings under a temporary home of its own, built by
// init() and taken down by cleanup(). A test puts its values into global() and settings() first,
// then constructs the form, acts on its widgets by object name, and checks the widgets or what OK
// has stored. The form is never shown, so visibility is checked through isHidden().
class TestMyRegionalSettingsForm : public QObject {
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_home;
    // Scoped pointers let init() construct the settings and the installation after the temporary
    // home is in place, and let cleanup() destroy them before that home is removed.
    QScopedPointer<QIniSettings> m_settings;
    QScopedPointer<MyOifManager> m_oif;
    RegionalPrompts m_prompts;
    // Created first in init() and deleted last in cleanup(), so it also captures what is logged
    // while the other objects are built and destroyed.
    LogCapture *m_log = nullptr;

    // Goes through m_oif on each call and so reaches the installation of the current test. It
    // needs a non-null m_oif, which holds between init() and cleanup().
    MyParamGlobal &global() { return *m_oif->getParamGlobal(); }
    QIniSettings &settings() { return *m_settings; }

    // Creates a module in the installation and returns it by taking the last one of the list,
    // which relies on new modules being appended at the end. Null means that the installation did
    // not create it.
    QBaseModule *addModule(QBaseModuleDefs::ModuleType type, quint32 number, const QVersionNumber &version)
    {
        if (!m_oif->CreateModuleItem(type, number, version, 0))
            return nullptr;
        return m_oif->getModuleList().last();
    }

    // The installation decided on the cloud, so OK needs no answer.
    void decideCloud() { global().setCloudMode(0); }

    // The map gives a file name and whether that file holds messages. Call it before constructing
    // a form whose language lists are to show the files. A file that cannot be opened records a
    // failure and returns from this helper, not from the calling test.
    void writeTranslations(const QMap<QString, bool> &files)
    {
        const QString dir = QIniSettings::getTranslationsPath();
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QFile f(dir + QLatin1Char('/') + it.key());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(qmFile(it.value()));
        }
    }

private slots:
    void initTestCase()
    {
        // The translation files that the tests expect to see listed start with this same name;
        // other_it.qm in languageLists() does not and must be left out.
        QCoreApplication::setApplicationName(QStringLiteral("brisalto"));
        MyParamGlobal::registerMetaTypes();
    }

    // The order matters: the home and the bundled data folder are set before the settings and the
    // installation are constructed, so that both start with this test's folders in force.
    void init()
    {
        m_log = new LogCapture;
        m_home.reset(new QTemporaryDir);
        useWindowTestHome(m_home->path());
        QDir().mkpath(m_home->path() + "/bundle");
        QIniSettings::setBundledDataPathOverride(m_home->path() + "/bundle");
        m_settings.reset(new QIniSettings);
        m_oif.reset(new MyOifManager);
        // A new installation takes its zone from the machine, as newInstallationOnAPcInUtc()
        // shows. A known zone and server replace it here, so that the expectations hold on any PC.
        MyNtpInfo ntp;
        ntp.setTimeZone("Europe/Brussels");
        ntp.setServers({"0.pool.ntp.org"});
        global().setNtpInfo(ntp);
        // A new object drops the answers, questions and notices left by the previous test or data
        // row.
        m_prompts = RegionalPrompts();
        // With a fixed moment the sun and daylight-saving labels do not depend on the day of the
        // run. Noon UTC on 1 July is 14:00 in Brussels, with daylight saving active.
        OvClock::setFixed(QDateTime(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC));
    }

    void cleanup()
    {
        OvClock::reset();
        // The default locale belongs to the whole process and OK can change it: languageLists()
        // leaves it French. Without this line the next test would start in that language.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The reverse of the order in init(): the installation and the settings go while their
        // folders still exist, then the override, the home and at last the log.
        m_oif.reset();
        m_settings.reset();
        QIniSettings::setBundledDataPathOverride(QString());
        m_home.reset();
        delete m_log;
        m_log = nullptr;
    }

    // The master's zone list: 425 lines ended by CR LF, ascending, UTC last,
    // with the master's count of zones per area.
    void timeZoneResourceHoldsTheMastersZones()
    {
        // The parsed list and the raw resource are both checked, because the line endings can no
        // longer be seen in the parsed one.
        const QStringList zones = MasterTimeZones::supported();
        QFile raw(QStringLiteral(":/docs/ohuv02-tz.txt"));
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        QCOMPARE(bytes.count("\r\n"), 425);
        // Every CR LF holds one LF, so equal counts of 425 prove that no line ends with a bare LF.
        QCOMPARE(bytes.count('\n'), 425);
        QVERIFY(bytes.endsWith("UTC\r\n"));

        QCOMPARE(zones.size(), 425);
        // QString's own comparison orders by character code, so the expected order does not change
        // with the locale of the machine.
        QStringList sorted = zones;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(zones, sorted);
        QMap<QString, int> areas;
        for (const QString &zone : zones) {
            // A carriage return left at the end of a name would keep it from matching any zone
            // identifier of the machine.
            QVERIFY2(!zone.contains(QLatin1Char('\r')), qPrintable(zone));
            // The area is the part before the first slash. "Europe/Brussels" counts for Europe,
            // and a name without a slash is its own area, which gives UTC its single entry.
            ++areas[zone.section(QLatin1Char('/'), 0, 0)];
        }
        // The counts add up to the 425 zones checked above. Comparing them by area also catches a
        // zone exchanged for one of another area, which would leave the total as it is.
        const QMap<QString, int> expected{{"Africa", 52},   {"America", 147}, {"Antarctica", 11}, {"Arctic", 1},
                                          {"Asia", 82},     {"Atlantic", 10}, {"Australia", 12},  {"Europe", 60},
                                          {"Indian", 11},   {"Pacific", 38},  {"UTC", 1}};
        QCOMPARE(areas, expected);
        // The names of that firmware, not the ones renamed since.
        for (const char *old : {"America/Godthab", "Europe/Kiev", "Australia/Currie"})
            QVERIFY2(zones.contains(QLatin1String(old)), old);
        QVERIFY(!zones.contains(QStringLiteral("Asia/Qostanay")));

        // The time-zone box offers the machine's zones that the master knows,
        // in the machine's order.
        m_oif->getParamGlobal()->getNtpInfo().setTimeZone("Europe/Brussels");
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        QComboBox *tz = combo(&form, "comboBoxContinentTZ");
        // Computed from the zone database of this machine, since databases differ between machines
        // and a fixed list would hold on some of them only. Walking the machine's list also yields
        // the order that the box must have.
        QList<QByteArray> expectedIds;
        for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
            if (zones.contains(QString::fromLatin1(id)))
                expectedIds << id;
        QList<QByteArray> shown;
        for (int i = 0; i < tz->count(); ++i)
            shown << tz->itemData(i).toByteArray();
        QCOMPARE(shown, expectedIds);
        QCOMPARE(tz->currentText(), QStringLiteral("Europe/Brussels"));
    }

    void codePages_data()
    {
        // "stored" is the page in the installation, "shown" the text selected when the form opens,
        // "chosen" the text then picked and "written" the page after OK. An empty "shown" means no
        // selection, an empty "chosen" means that nothing is picked.
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("written");
        QTest::newRow("western") << 1252 << "Western European" << QString() << 1252;
        QTest::newRow("baltic") << 1257 << "Baltic" << QString() << 1257;
        // No item for Arabic: nothing selected, and OK keeps it.
        QTest::newRow("arabic kept") << 1256 << QString() << QString() << 1256;
        QTest::newRow("arabic, then cyrillic chosen") << 1256 << QString() << "Cyrillic" << 1251;
    }
    void codePages()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(QString, chosen);
        QFETCH(int, written);
        decideCloud();
        global().setCodePage(stored);
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        QComboBox *pages = combo(&form, "comboCharset");
        // Each entry becomes text and number joined by an equals sign, so one comparison covers
        // the order, the labels and the item data. The list goes from 1255 to 1257, and that gap
        // is what the Arabic rows rely on.
        QStringList texts;
        for (int i = 0; i < pages->count(); ++i)
            texts << pages->itemText(i) + QLatin1Char('=') + pages->itemData(i).toString();
        QCOMPARE(texts, QStringList({"Central European=1250", "Cyrillic=1251", "Western European=1252", "Greek=1253",
                                     "Turkish=1254", "Hebrew=1255", "Baltic=1257"}));
        // currentText() of this box is empty when no item is selected, so the empty text of the
        // Arabic rows checks that no other page is selected in place of 1256.
        QCOMPARE(pages->currentText(), shown);
        if (!chosen.isEmpty())
            pages->setCurrentText(chosen);
        clickOk(form);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(int(global().getCodePage()), written);
    }

    // One item per installed language, an empty file marked (but English,
    // which needs no text), the stored language selected when it has a file.
    void languageLists()
    {
        decideCloud();
        // Five files make three entries: the two French files share one, the German and the
        // English file hold no messages but are still listed, and the file with the other prefix
        // is ignored.
        writeTranslations({{"brisalto_fr.qm", true}, {"brisalto_fr_FR.qm", true}, {"brisalto_de.qm", false},
                           {"brisalto_en.qm", false}, {"other_it.qm", true}});
        // The program's language is kept in the settings, the modules' language in the
        // installation. Storing a different one in each shows a mix-up of the two boxes at once.
        settings().setLanguage(QLocale(QLocale::German));
        global().setLanguage(QLocale::French);
        {
            MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
            QComboBox *program = combo(&form, "comboBoxLanguage");
            QComboBox *modules = combo(&form, "comboBoxModuleLanguage");
            QStringList texts;
            for (int i = 0; i < program->count(); ++i)
                texts << program->itemText(i);
            QCOMPARE(texts, QStringList({"American English - English", "Deutsch - German (No text !)", "français - French"}));
            QCOMPARE(program->currentText(), QStringLiteral("Deutsch - German (No text !)"));
            QCOMPARE(modules->currentText(), QStringLiteral("français - French"));
            // The entries are English, German and French in that order, so index 2 makes the
            // program French and index 0 makes the modules English. Both differ from what was
            // stored.
            program->setCurrentIndex(2);
            modules->setCurrentIndex(0);
            clickOk(form);
        }
        QCOMPARE(settings().getLanguage().language(), QLocale::French);
        // OK also switches the default locale of the running process, besides storing the choice;
        // cleanup() puts it back.
        QCOMPARE(QLocale().language(), QLocale::French);
        QCOMPARE(global().getLanguage(), int(QLocale::English));
    }

    // Languages without a translation file show no selection; OK then keeps
    // what was stored instead of a default locale.
    void languageWithoutFileIsKept()
    {
        decideCloud();
        writeTranslations({{"brisalto_fr.qm", true}});
        settings().setLanguage(QLocale(QLocale::Italian));
        global().setLanguage(QLocale::Dutch);
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        // With index -1 the box has no item data, and reading it would give an empty value. OK
        // must therefore skip such a box, so that Italian and Dutch survive the two comparisons
        // below.
        QCOMPARE(combo(&form, "comboBoxLanguage")->currentIndex(), -1);
        QCOMPARE(combo(&form, "comboBoxModuleLanguage")->currentIndex(), -1);
        clickOk(form);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(settings().getLanguage().language(), QLocale::Italian);
        QCOMPARE(global().getLanguage(), int(QLocale::Dutch));
    }

    // The C locale (no language set for the session) speaks English: the
    // English entry is selected in both lists.
    void cLocaleSelectsEnglish()
    {
        decideCloud();
        // The English file has no messages, yet its entry is expected without the "(No text !)"
        // mark that the German one gets in languageLists().
        writeTranslations({{"brisalto_en.qm", false}});
        settings().setLanguage(QLocale::c());
        global().setLanguage(QLocale::C);
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        QCOMPARE(combo(&form, "comboBoxLanguage")->currentText(), QStringLiteral("American English - English"));
        QCOMPARE(combo(&form, "comboBoxModuleLanguage")->currentText(), QStringLiteral("American English - English"));
    }

    // Every continent of the city list shows its countries without a fault
    // in the log: the ones without a text of their own (UK, USA, Kazakhstan)
    // show their names. London is in the UK, on the list Europe opens with.
    void everyCountryOfTheListIsShownWithoutAWarning()
    {
        decideCloud();
        // Has neither a city nor a zone; it serves only to look up the index of London in the city
        // list.
        QSun sun{QString(), QTimeZone()};
        global().setCity(sun.getCityIndex(QStringLiteral("London"), QStringLiteral("UK")));
        // Drops what the set-up and the look-up have logged, so that a message found at the end
        // comes from the form.
        m_log->clear();
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        QComboBox *continent = combo(&form, "comboBoxContinent");
        QComboBox *country = combo(&form, "comboBoxCountry");
        QCOMPARE(country->currentText(), QStringLiteral("UK"));
        QStringList shown;
        // Selecting a continent refills the country box, so its entries are gathered anew in each
        // round and the inner loop asks for count() after the change.
        for (int i = 0; i < continent->count(); ++i) {
            continent->setCurrentIndex(i);
            for (int j = 0; j < country->count(); ++j)
                shown << country->itemText(j);
        }
        for (const char *name : {"UK", "USA", "Kazakhstan"})
            QVERIFY2(shown.contains(QLatin1String(name)), name);
        QVERIFY2(!m_log->containsPart(QStringLiteral("Unknown country")), qPrintable(m_log->messages().join('\n')));
    }

    // A city index outside the list falls back to Brussels; another country
    // takes its first city and the sun label follows; OK stores the index.
    void placeChoice()
    {
        decideCloud();
        // An index far outside the list, to reach the fallback.
        global().setCity(100000);
        MyParamGlobal stored = global();
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        QComboBox *continent = combo(&form, "comboBoxContinent");
        QComboBox *country = combo(&form, "comboBoxCountry");
        QComboBox *city = combo(&form, "comboBoxCity");
        // The data of a continent or country item is a pair of strings. Its first part is the name
        // used in the city list, which the displayed text need not equal, so the comparison uses
        // the data.
        QCOMPARE(continent->currentData().value<RegionalPlace>().first, QStringLiteral("Europe"));
        QCOMPARE(country->currentData().value<RegionalPlace>().first, QStringLiteral("Belgium"));
        QCOMPARE(city->currentText(), QStringLiteral("Brussels"));
        const QString brussels = label(&form, "labelSun")->text();
        // The pattern accepts one or two digits for the hour and demands two for the minutes. It
        // checks the form of the label, not the times themselves, which depend on the computation.
        QVERIFY2(QRegularExpression("^Today, sunrise at \\d{1,2}h\\d\\d - sunset at \\d{1,2}h\\d\\d$")
                     .match(brussels)
                     .hasMatch(),
                 qPrintable(brussels));

        // The same country again changes nothing.
        city->setCurrentIndex(city->count() - 1);
        const QString lastCity = city->currentText();
        // Sets the index that the box already has. The city picked just before must stay, and not
        // fall back to the first one of the country.
        country->setCurrentIndex(country->currentIndex());
        QCOMPARE(city->currentText(), lastCity);

        // Sweden belongs to Europe, the continent already selected, so its name can be found
        // without touching the continent box.
        const int sweden = country->findText(QStringLiteral("Sweden"));
        QVERIFY(sweden >= 0);
        country->setCurrentIndex(sweden);
        QStringList cities;
        // Asks the city list itself, independently of the form, for the cities of the country; the
        // first of them is the one expected in the box.
        QSun{QString(), QTimeZone()}.getCityList(cities, QStringLiteral("Sweden"));
        QCOMPARE(city->currentText(), cities.first());
        QVERIFY(label(&form, "labelSun")->text() != brussels);
        // The data of a city item is its index in the list. It is read before OK, to be compared
        // with the index that OK stores.
        const int index = city->currentData().toInt();

        clickOk(form);
        QCOMPARE(global().getCityIndex(), index);
        QCOMPARE(global().getCity().name, cities.first());
    }

    // Where the sun does not rise today the label says so, instead of
    // showing times that do not exist.
    void sunriseThatCannotBeComputed()
    {
        // Norilsk lies north of the Arctic Circle, where the sun stays below the horizon in
        // mid-December. On the summer day set by init() the case would not arise.
        OvClock::setFixed(QDateTime(QDate(2026, 12, 17), QTime(12, 0), Qt::UTC));
        const QSun sun{QString(), QTimeZone()};
        global().setCity(sun.indexOfCity(QStringLiteral("Norilsk")));
        // The cloud is left undecided here, as this test does not click OK and so never reaches
        // the cloud question.
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        QCOMPARE(combo(&form, "comboBoxCity")->currentText(), QStringLiteral("Norilsk"));
        QCOMPARE(label(&form, "labelSun")->text(), QStringLiteral("Today, no sunrise or sunset time could be computed"));
    }

    void daylightSavingLabel_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("text");
        QTest::newRow("summer") << QDate(2026, 7, 1) << QByteArray("Europe/Brussels")
                                << "Daylight-saving is in effect (active) at this time.";
        QTest::newRow("winter") << QDate(2026, 1, 15) << QByteArray("Europe/Brussels")
                                << "Daylight-saving is not in effect at this time.";
        // A zone the master does not offer is shown and told as it is stored.
        QTest::newRow("not offered, without daylight saving")
            << QDate(2026, 7, 1) << QByteArray("Etc/UTC") << "Daylight-saving is not in effect at this time.";
        QTest::newRow("not offered, in summer") << QDate(2026, 7, 1) << QByteArray("Europe/Belfast")
                                                << "Daylight-saving is in effect (active) at this time.";
    }
    void daylightSavingLabel()
    {
        QFETCH(QDate, date);
        QFETCH(QByteArray, zone);
        QFETCH(QString, text);
        // The machine must know the zone to tell its offset. Old names such as Europe/Belfast may
        // be absent from a zone database, and the row is then skipped, not failed.
        if (!QTimeZone(zone).isValid())
            QSKIP("this machine's zone database lacks the zone");
        // Replaces the moment set by init(). Noon UTC is 13:00 in Brussels on 15 January, at
        // UTC+1, and 14:00 on 1 July, at UTC+2, which is what separates the winter row from the
        // summer row.
        OvClock::setFixed(QDateTime(date, QTime(12, 0), Qt::UTC));
        global().getNtpInfo().setTimeZone(zone);
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        QCOMPARE(label(&form, "labelDst")->text(), text);
    }

    // A stored zone the master does not offer is shown as stored: an
    // untouched OK keeps it, and a zone of the list replaces it.
    void zoneNotOfferedIsShownAndKept()
    {
        decideCloud();
        // The test needs a zone that this machine knows and the master does not offer.
        // America/Nuuk is the newer name of America/Godthab, the one that the master's list holds.
        QVERIFY(QTimeZone("America/Nuuk").isValid());
        global().getNtpInfo().setTimeZone("America/Nuuk");
        {
            MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
            QComboBox *tz = combo(&form, "comboBoxContinentTZ");
            QCOMPARE(tz->currentText(), QStringLiteral("America/Nuuk"));
            QCOMPARE(tz->currentData().toByteArray(), QByteArray("America/Nuuk"));
            // listed once, and only because it is stored
            QCOMPARE(tz->findText(QStringLiteral("America/Nuuk")), 0);
            // One more than the offered zones: the stored zone, put in front at index 0, is the
            // sole addition.
            QCOMPARE(tz->count(), MasterTimeZones::offered().size() + 1);
            clickOk(form);
        }
        QCOMPARE(global().getNtpInfo().getTimeZone(), QByteArray("America/Nuuk"));
        // Constructed after the first OK, which kept America/Nuuk, so this form starts again from
        // a zone that is not offered and then moves to one that is.
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        combo(&form, "comboBoxContinentTZ")->setCurrentText(QStringLiteral("Europe/Paris"));
        clickOk(form);
        QCOMPARE(global().getNtpInfo().getTimeZone(), QByteArray("Europe/Paris"));
        // a zone the list offers is not listed twice
        MyRegionalSettingsForm again(nullptr, global(), settings(), *m_oif, m_prompts);
        QCOMPARE(combo(&again, "comboBoxContinentTZ")->count(), MasterTimeZones::offered().size());
    }

    // A new installation on a PC whose zone the list does not offer (the
    // zone of a server, "Etc/UTC"): the Time tab shows the place and zone it
    // holds with today's sunrise, and an untouched OK moves no sun clock.
    void newInstallationOnAPcInUtc()
    {
        // Just the construction of the parameters runs with the machine set to Etc/UTC. The form
        // is built later under the machine's real zone, so it has to show what the installation
        // holds.
        const MyParamGlobal fresh = withMachineZone("Etc/UTC", [] { return MyParamGlobal(); });
        QCOMPARE(fresh.getNtpInfo().getTimeZone(), QByteArray("Etc/UTC"));
        // Replaces all parameters, including the Brussels zone from init(). The cloud is decided
        // after this line, since the assignment would overwrite an earlier choice.
        global() = fresh;
        decideCloud();
        // Copied after the cloud choice, so that a difference found after OK can only come from
        // the form.
        const MyParamGlobal before = global();
        // Handed to the installation by appendClock(). The test keeps the pointer to read, after
        // OK, the place and zone of the clock.
        auto *clock = new MyHorlAstroObj(QHorlObj::KindSunrise, global().getCity().name, global().getTimeZone(), false);
        m_oif->appendClock(clock);
        {
            MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
            QCOMPARE(combo(&form, "comboBoxCity")->currentText(), global().getCity().name);
            QCOMPARE(combo(&form, "comboBoxContinentTZ")->currentText(), QStringLiteral("Etc/UTC"));
            QVERIFY2(label(&form, "labelSun")->text().startsWith(QStringLiteral("Today, sunrise at")),
                     qPrintable(label(&form, "labelSun")->text()));
            clickOk(form);
        }
        QCOMPARE(global().getNtpInfo().getTimeZone(), QByteArray("Etc/UTC"));
        QVERIFY(global() == before);
        QCOMPARE(clock->getSun().getTimeZone().id(), QByteArray("Etc/UTC"));
        QCOMPARE(clock->getSun().getCityName(), before.getCity().name);
    }

    // The master's last synchronisation, which the dialog does not show,
    // stays as stored through OK.
    void okKeepsTheLastSynchronisation()
    {
        decideCloud();
        // A moment more than a year before the fixed clock of init(), so a value rewritten with
        // the current time would not match.
        const QDateTime synchronised(QDate(2025, 3, 1), QTime(4, 5, 6), Qt::UTC);
        global().getNtpInfo().setSynchronised(true);
        global().getNtpInfo().setDateTime(synchronised);
        {
            MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
            clickOk(form);
        }
        QVERIFY(global().getNtpInfo().isSynchronised());
        QCOMPARE(global().getNtpInfo().getDateTime(), synchronised);
        // QDateTime compares moments, so the same moment expressed in local time would pass the
        // line above. The time specification is therefore checked by itself.
        QCOMPARE(global().getNtpInfo().getDateTime().timeSpec(), Qt::UTC);
    }

    void ntpServers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("two") << "a.example b.example" << QStringList({"a.example", "b.example"});
        // the master reads one name between every two spaces
        QTest::newRow("two blanks") << "a.example  b.example" << QStringList({"a.example", "", "b.example"});
        // The text is cut at each space and empty parts are kept: a space at either end gives an
        // empty name there, four entries in all.
        QTest::newRow("around") << " a.example b.example " << QStringList({"", "a.example", "b.example", ""});
        // An empty text gives a list with one empty name, not an empty list, as QString::split()
        // does.
        QTest::newRow("empty") << "" << QStringList({""});
    }
    void ntpServers()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, stored);
        decideCloud();
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        QCOMPARE(regionalChild<QLineEdit>(&form, "lineEditNtpServers")->text(), QStringLiteral("0.pool.ntp.org"));
        regionalChild<QLineEdit>(&form, "lineEditNtpServers")->setText(typed);
        // Unchecking the group disables the widgets in it. The servers and the zone must be stored
        // all the same, next to the NTP that is now off.
        regionalChild<QGroupBox>(&form, "groupBoxNtp")->setChecked(false);
        clickOk(form);
        QCOMPARE(global().getNtpInfo().getServers(), stored);
        QVERIFY(!global().getNtpInfo().isEnabled());
        QCOMPARE(global().getNtpInfo().getTimeZone(), QByteArray("Europe/Brussels"));
    }

    void ntpBoxFollowsTheMaster_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("shown");
        // The limit lies at 11.0.8: 11.0.7 still has the box and 11.0.8 has not. The 12.1 row
        // makes sure that the whole version is compared, not just its last number, and without a
        // master the box stays.
        QTest::newRow("no master") << QString() << true;
        QTest::newRow("11.0.7") << "11.0.7" << true;
        QTest::newRow("11.0.8") << "11.0.8" << false;
        QTest::newRow("12.1") << "12.1" << false;
    }
    void ntpBoxFollowsTheMaster()
    {
        QFETCH(QString, version);
        QFETCH(bool, shown);
        // An empty version adds no module at all, which makes the "no master" row.
        if (!version.isEmpty())
            QVERIFY(addModule(QBaseModuleDefs::TypeOhuv04, 1, QVersionNumber::fromString(version)));
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        // isVisible() would be false for all widgets of a form that is not shown. isHidden() tells
        // whether the form has hidden this one explicitly.
        QCOMPARE(!regionalChild<QGroupBox>(&form, "groupBoxNtp")->isHidden(), shown);
    }

    // OK gives the astronomical clocks the place and zone now stored.
    void astronomicalClocksTakeThePlace()
    {
        decideCloud();
        // Starts with a place and zone that both differ from those chosen below, so neither
        // comparison after OK can pass by chance.
        auto *clock = new MyHorlAstroObj(QHorlObj::KindSunrise, QStringLiteral("Brussels"),
                                         QTimeZone("Europe/Brussels"), false);
        m_oif->appendClock(clock);
        QCOMPARE(clock->getSun().getCityName(), QStringLiteral("Brussels"));
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        // Choosing the country also selects its first city, so the test reads the city from the
        // box afterwards and does not name one itself.
        combo(&form, "comboBoxCountry")->setCurrentText(QStringLiteral("Sweden"));
        combo(&form, "comboBoxContinentTZ")->setCurrentText(QStringLiteral("Europe/Stockholm"));
        const QString city = combo(&form, "comboBoxCity")->currentText();
        clickOk(form);
        QCOMPARE(clock->getSun().getCityName(), city);
        QCOMPARE(clock->getSun().getTimeZone().id(), QByteArray("Europe/Stockholm"));
    }

    // Without a network module or master there is no DynDns tab, and OK
    // leaves the stored item alone.
    void noDynDnsTabWithoutModule()
    {
        decideCloud();
        // A module of another type is present, so the missing tab is due to its type and not to an
        // empty installation.
        addModule(QBaseModuleDefs::TypeOkuj01, 2, QVersionNumber(2, 0));
        MyDynDnsItem item;
        item.setUser(QStringLiteral("kept"));
        item.setModule(0x5D000009);
        global().setDynDns(item);
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        QCOMPARE(tabTitles(regionalChild<QTabWidget>(&form, "tabWidget")),
                 QStringList({"tabLang", "tabTime", "tabCloud"}));
        // Although the page is not among the tabs, its widgets still belong to the form and are
        // found by name.
        QCOMPARE(regionalChild<QLineEdit>(&form, "leDynPassword")->echoMode(), QLineEdit::PasswordEchoOnEdit);
        clickOk(form);
        QCOMPARE(global().getDynDns(), item);
    }

    // A stored module no longer there: the first one offered is selected
    // and stored; the update address is only for a custom provider, but its
    // text is stored anyway.
    void dynDnsModuleAndService()
    {
        decideCloud();
        // Added before the master, so it is the first module offered and the one that the fallback
        // must select.
        QBaseModule *gateway = addModule(QBaseModuleDefs::TypeOjyw02, 3, QVersionNumber(1, 0));
        QBaseModule *master = addModule(QBaseModuleDefs::TypeOhuv04, 1, QVersionNumber(12, 0));
        QVERIFY(gateway && master);
        MyDynDnsItem item;
        item.setEnabled(true);
        // Matches neither of the two modules added above, which is what leads to the fallback.
        item.setModule(0x5D000077);
        item.setService(MyDynDnsItem::ServiceCustom);
        item.setUser(QStringLiteral("me"));
        item.setPassword(QStringLiteral("s3cret"));
        item.setAlias(QStringLiteral("home.example"));
        item.setUpdateUrl(QUrl(QStringLiteral("https://update.example/?h=home")));
        global().setDynDns(item);

        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        QComboBox *modules = combo(&form, "comboDynModule");
        QComboBox *services = combo(&form, "comboDynService");
        QLineEdit *url = regionalChild<QLineEdit>(&form, "leDynUpdateURL");
        QCOMPARE(modules->count(), 2);
        // The item data is the module pointer itself; OK stores the serial of that module, as
        // checked further down.
        QCOMPARE(modules->currentData().value<QBaseModule *>(), gateway);
        QCOMPARE(services->itemData(0).toInt(), int(MyDynDnsItem::ServiceNoIp));
        QCOMPARE(services->itemData(2).toInt(), int(MyDynDnsItem::ServiceCustom));
        QCOMPARE(services->currentIndex(), 2);
        QVERIFY(url->isEnabled());
        QVERIFY(regionalChild<QGroupBox>(&form, "grpDynDns")->isChecked());
        QCOMPARE(regionalChild<QLineEdit>(&form, "leDynPassword")->text(), QStringLiteral("s3cret"));
        QCOMPARE(url->text(), QStringLiteral("https://update.example/?h=home"));
        // Neither of the other two services may leave the address box enabled. Index 0 comes last,
        // so it is also the service that OK stores.
        services->setCurrentIndex(1);
        QVERIFY(!url->isEnabled());
        services->setCurrentIndex(0);
        QVERIFY(!url->isEnabled());

        clickOk(form);
        const MyDynDnsItem &written = global().getDynDns();
        QCOMPARE(written.getModule(), gateway->getSerial());
        QCOMPARE(written.getService(), MyDynDnsItem::ServiceNoIp);
        QCOMPARE(written.getUpdateUrl(), QUrl(QStringLiteral("https://update.example/?h=home")));
        QCOMPARE(written.getPassword(), QStringLiteral("s3cret"));
        QCOMPARE(written.getUser(), QStringLiteral("me"));
        QCOMPARE(written.getAlias(), QStringLiteral("home.example"));
        QVERIFY(written.isEnabled());
        // Searches all messages captured since init(), so the password must not have been logged
        // on loading, on showing or on storing.
        QVERIFY(!m_log->containsPart(QStringLiteral("s3cret")));
    }

    void dynDnsUpdateUrlHost_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("reason"); // part of what the refusal tells
        QTest::newRow("name") << "https://update.example/?h=home" << true << "";
        QTest::newRow("address and port") << "http://192.168.1.20:8245/nic/update" << true << "";
        QTest::newRow("leading zero") << "http://192.168.1.020/nic/update" << false << "";
        // Three numbers can also be read as an address, with the last one filling two bytes:
        // 192.168.1 then means 192.168.0.1.
        QTest::newRow("three numbers") << "http://192.168.1/nic/update" << false << "";
        QTest::newRow("space in the name") << "https://update .example/" << false << "";
        // Without a scheme the host still follows the two slashes, so the same rules must apply to
        // it as to a complete address.
        QTest::newRow("no scheme, leading zero") << "//192.168.1.020/nic/update" << false << "";
        // The largest number that fits one byte of an address is 255.
        QTest::newRow("no scheme, above 255") << "//192.168.1.256/nic/update" << false << "";
        QTest::newRow("no scheme, name") << "//update.example/nic/update" << true << "";
        // In a URL the percent sign before the zone is itself written as %25, so the zone here is
        // eth0. The reasons of the rows below quote the address with the plain sign, as in
        // fe80::1%e,x.
        QTest::newRow("IPv6 zone as the URL shows it") << "http://[fe80::1%25eth0]:8245/nic/update" << true << "";
        QTest::newRow("IPv6 zone that is no interface")
            << "http://[fe80::1%25e,x]/nic/update" << false << "The zone \"e,x\" of \"fe80::1%e,x\" is no interface";
        // a control character pasted with the zone is named by its code
        QTest::newRow("IPv6 zone with a control character")
            << QStringLiteral("http://[fe80::1%25") + QChar(0x01) + QStringLiteral("]/nic/update") << false
            << "The zone \"U+0001\" of \"fe80::1%U+0001\" is no interface";
    }

    // The custom provider's address is kept as typed, or OK is refused with
    // the box marked on its tab: a host the URL reads as another address
    // never reaches the gateway.
    void dynDnsUpdateUrlHost()
    {
        QFETCH(QString, typed);
        QFETCH(bool, kept);
        QFETCH(QString, reason);
        decideCloud();
        QVERIFY(addModule(QBaseModuleDefs::TypeOjyw02, 3, QVersionNumber(1, 0)));
        MyDynDnsItem item;
        item.setModule(0x5D000077);
        item.setService(MyDynDnsItem::ServiceCustom);
        // Differs from each address typed by the rows, so the stored value tells whether OK has
        // written anything.
        item.setUpdateUrl(QUrl(QStringLiteral("https://update.example/")));
        global().setDynDns(item);
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        QLineEdit *url = regionalChild<QLineEdit>(&form, "leDynUpdateURL");
        url->setText(typed);
        clickOk(form);
        QCOMPARE(form.result(), int(kept ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(m_prompts.told.size(), kept ? 0 : 1);
        // Only refused rows carry a reason, and for them the count above has already made sure
        // that there is a notice to read.
        if (!reason.isEmpty())
            QVERIFY2(m_prompts.told.first().contains(reason), qPrintable(m_prompts.told.first()));
        if (kept) {
            QCOMPARE(global().getDynDns().getUpdateUrl(), QUrl(typed));
            return;
        }
        QCOMPARE(global().getDynDns().getUpdateUrl(), QUrl(QStringLiteral("https://update.example/")));
        // The mark is a style sheet on the box itself, so a style sheet that is not empty means
        // that it is marked.
        QVERIFY(!url->styleSheet().isEmpty());
        QCOMPARE(regionalChild<QTabWidget>(&form, "tabWidget")->currentWidget()->objectName(),
                 QStringLiteral("tabDynDns"));
    }

    // Undecided: partially checked, red, no identifiers. Decided: the
    // current identifier; an altered one shows both, on gold, and the dialog
    // opens on the Cloud tab.
    void cloudStates_data()
    {
        // "mode" is the stored choice: -1 undecided, 0 disabled, 1 enabled. "altered" makes the
        // current identifier differ from the original, "debug" turns the debug menu on, and
        // "shown" names the identifier widgets left visible, in the order of the loop in
        // cloudStates().
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("altered");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tabRed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("undecided") << -1 << false << true << int(Qt::PartiallyChecked)
                                   << "The use of the Orvanta cloud is not configured" << true << "";
        // The identifier is altered and the debug menu is on, yet a disabled cloud shows no
        // identifier and does not turn the tab red.
        QTest::newRow("disabled") << 0 << true << true << int(Qt::Unchecked)
                                  << "The use of the Orvanta cloud is disabled" << false << "";
        QTest::newRow("enabled") << 1 << false << true << int(Qt::Checked)
                                 << "The use of the Orvanta cloud is enabled" << false << "lbOifUid lbOifUidData";
        // Without the debug menu both identifiers show but the restore button does not; the next
        // row differs in that setting alone.
        QTest::newRow("enabled, altered") << 1 << true << false << int(Qt::Checked)
                                          << "The use of the Orvanta cloud is enabled" << true
                                          << "lbOifUid lbOifUidData lbOifUidOri lbOifUidOriData";
        QTest::newRow("enabled, altered, debug")
            << 1 << true << true << int(Qt::Checked) << "The use of the Orvanta cloud is enabled" << true
            << "lbOifUid lbOifUidData lbOifUidOri lbOifUidOriData pbOifUidRestore";
    }
    void cloudStates()
    {
        QFETCH(int, mode);
        QFETCH(bool, altered);
        QFETCH(bool, debug);
        QFETCH(int, state);
        QFETCH(QString, text);
        QFETCH(bool, tabRed);
        QFETCH(QString, shown);
        global().setCloudMode(qint8(mode));
        global().setDebugMenuOn(debug);
        global().setOriginalOifUid("{original}");
        // The altered value has 12 bytes: seven for {bench}, a null and four more. The length is
        // passed because the constructor would otherwise stop at the null itself; the label must
        // stop there and show {bench}.
        global().setOifUid(altered ? QByteArray("{bench}\0junk", 12) : QByteArray("{original}"));
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        auto *cloud = regionalChild<QCheckBox>(&form, "cbCloud");
        auto *tabs = regionalChild<QTabWidget>(&form, "tabWidget");
        QCOMPARE(int(cloud->checkState()), state);
        QCOMPARE(cloud->text(), text);
        QCOMPARE(cloud->styleSheet().contains("red"), mode == -1);
        // The index is looked up from the page, since the place of the Cloud tab depends on which
        // other tabs are there.
        const QColor title = tabs->tabBar()->tabTextColor(tabs->indexOf(regionalChild<QWidget>(&form, "tabCloud")));
        QCOMPARE(title == QColor("red"), tabRed);
        QStringList visible;
        for (const char *name : {"lbOifUid", "lbOifUidData", "lbOifUidOri", "lbOifUidOriData", "pbOifUidRestore"})
            if (!regionalChild<QWidget>(&form, name)->isHidden())
                visible << QLatin1String(name);
        QCOMPARE(visible.join(' '), shown);
        // The button for a new identifier follows the debug menu alone, whatever the cloud choice,
        // and is therefore checked apart from the list.
        QCOMPARE(!regionalChild<QWidget>(&form, "pbOifUidNew")->isHidden(), debug);
        if (mode == 1 && altered) {
            QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabCloud"));
            QCOMPARE(label(&form, "lbOifUidData")->text(), QStringLiteral("{bench}"));
            QVERIFY(label(&form, "lbOifUidData")->styleSheet().contains("Gold"));
        } else {
            QCOMPARE(tabs->currentIndex(), 0);
        }
        // Once decided, undecided cannot be chosen again.
        cloud->click();
        // In Qt a three-state box goes from partial to checked, then to unchecked, then to partial
        // again. The third click must give checked instead, which shows that the partial state was
        // given up after the first.
        if (mode == -1) {
            QCOMPARE(cloud->checkState(), Qt::Checked);
            cloud->click();
            QCOMPARE(cloud->checkState(), Qt::Unchecked);
            cloud->click();
            QCOMPARE(cloud->checkState(), Qt::Checked);
        }
        QVERIFY(!cloud->isTristate());
    }

    // A new identifier becomes the original too, at once and marked; the
    // restore puts the original back. Both ask first, and No changes nothing.
    void identifierButtons()
    {
        global().setCloudMode(1);
        global().setDebugMenuOn(true);
        global().setOriginalOifUid("{original}");
        global().setOifUid("{bench}");
        // Cleared before the form exists, so that the flag found set later comes from the button.
        m_oif->setModified(false);
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        auto *restore = regionalChild<QPushButton>(&form, "pbOifUidRestore");
        // No answer is queued, so this question gets No and the altered identifier must remain.
        restore->click();
        QCOMPARE(global().getOifUid(), QByteArray("{bench}"));
        m_prompts.answers << QMessageBox::Yes;
        restore->click();
        QCOMPARE(global().getOifUid(), QByteArray("{original}"));
        QVERIFY(m_oif->isModified());
        // The two identifiers are equal again, so there is nothing left to restore, and the
        // widgets of the original go too.
        QVERIFY(restore->isHidden());
        QVERIFY(regionalChild<QWidget>(&form, "lbOifUidOri")->isHidden());

        m_oif->setModified(false);
        // Again without a queued answer: neither the identifier nor the modified flag may change.
        regionalChild<QPushButton>(&form, "pbOifUidNew")->click();
        QCOMPARE(global().getOifUid(), QByteArray("{original}"));
        QVERIFY(!m_oif->isModified());
        m_prompts.answers << QMessageBox::Yes;
        regionalChild<QPushButton>(&form, "pbOifUidNew")->click();
        const QByteArray uid = global().getOifUid();
        QCOMPARE(uid.size(), 38);
        // Read without clicking OK: the buttons write to the installation at once, unlike the
        // other fields of the form.
        QCOMPARE(global().getOriginalOifUid(), uid);
        QCOMPARE(label(&form, "lbOifUidData")->text(), QString::fromLatin1(uid));
        QCOMPARE(label(&form, "lbOifUidOriData")->text(), QString::fromLatin1(uid));
        QVERIFY(m_oif->isModified());
        // Restore and new were each clicked twice, once for No and once for Yes. The entry at
        // index 2 is thus the first question about a new identifier.
        QCOMPARE(m_prompts.asked.size(), 4);
        QVERIFY(m_prompts.asked.at(2).startsWith("Warning|Are you sure you want generate a new UID"));
    }

    // Undecided cloud: the question comes before anything is written; No
    // stays on the Cloud tab with the installation as it was, Yes writes
    // everything and keeps the cloud undecided.
    void cloudQuestionComesFirst()
    {
        // The cloud choice is left alone here, so it is still undecided when OK is clicked.
        global().setCodePage(1252);
        const MyParamGlobal before = global();
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        combo(&form, "comboCharset")->setCurrentText(QStringLiteral("Greek"));
        regionalChild<QLineEdit>(&form, "lineEditNtpServers")->setText(QStringLiteral("ntp.example"));
        // With no answer queued the cloud question gets No.
        clickOk(form);
        QCOMPARE(m_prompts.asked.size(), 1);
        QVERIFY(m_prompts.asked.first().startsWith(
            "Question|You do not explicitly setup Orvanta cloud !\n\nThe Orvant cloud is required"));
        QVERIFY(m_prompts.asked.first().endsWith("configure the Orvanta cloud later ?"));
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(regionalChild<QTabWidget>(&form, "tabWidget")->currentWidget()->objectName(),
                 QStringLiteral("tabCloud"));
        // Greek and the new server are still in the widgets, but none of it may have reached the
        // parameters.
        QVERIFY(global() == before);

        // The same form is confirmed a second time. The edits made before the refusal must still
        // be there, so Greek is stored as 1253 along with the typed server.
        m_prompts.answers << QMessageBox::Yes;
        clickOk(form);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(int(global().getCodePage()), 1253);
        QCOMPARE(global().getNtpInfo().getServers(), QStringList({"ntp.example"}));
        QCOMPARE(int(global().getCloudMode()), -1);
    }

    void cloudChoiceIsWritten()
    {
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        // The box starts partially checked, so one click makes it checked, stored as 1. With the
        // choice made, OK has no question left to ask.
        regionalChild<QCheckBox>(&form, "cbCloud")->click();
        clickOk(form);
        QVERIFY(m_prompts.asked.isEmpty());
        QCOMPARE(int(global().getCloudMode()), 1);
    }

    void helpOpensTheCloudDocument()
    {
        const QString docs = m_home->path() + "/docs";
        QDir().mkpath(docs);
        QFile list(docs + "/doclist.ini");
        QVERIFY(list.open(QIODevice::WriteOnly));
        // The key cloudnotif comes first and begins with the word cloud, so a look-up that matched
        // just the beginning of a line would open notif.pdf.
        list.write("cloudnotif=notif.pdf\ncloud=cloud.pdf\n");
        list.close();
        // Both documents exist, although empty, so a wrong choice would show as the wrong path and
        // not as a missing file.
        for (const char *name : {"/cloud.pdf", "/notif.pdf"}) {
            QFile doc(docs + name);
            QVERIFY(doc.open(QIODevice::WriteOnly));
        }
        QStringList opened;
        MyDocsHelper::setDocsPathOverride(docs);
        // Records the path in place of opening the document. The function refers to a local list
        // and so must be removed before this test returns.
        MyDocsHelper::setFileOpener([&](const QString &path) { opened << path; });
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        regionalChild<QDialogButtonBox>(&form, "buttonBoxCloud")->button(QDialogButtonBox::Help)->click();
        // Both overrides are static and outlive the test. They are undone before the checks,
        // because a QCOMPARE that fails returns at once and would leave them to the tests that
        // follow.
        MyDocsHelper::setDocsPathOverride(QString());
        MyDocsHelper::setFileOpener(nullptr);
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().endsWith("/cloud.pdf"));
    }

    void cancelWritesNothing()
    {
        decideCloud();
        const MyParamGlobal before = global();
        MyRegionalSettingsForm form(nullptr, global(), settings(), *m_oif, m_prompts);
        combo(&form, "comboCharset")->setCurrentIndex(0);
        // The cloud is stored as disabled, so this click checks the box, a change that OK would
        // write as 1.
        regionalChild<QCheckBox>(&form, "cbCloud")->click();
        regionalChild<QDialogButtonBox>(&form, "buttonBoxOkCancel")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(global() == before);
    }
};

// Supplies the QApplication without which no widget can be constructed, then runs the test slots
// in the order of their declaration, with init() and cleanup() around each data row.
QTEST_MAIN(TestMyRegionalSettingsForm)
#include "tst_myregionalsettingsform.moc"
