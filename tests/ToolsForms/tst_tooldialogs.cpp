// The tool dialogs that write outside the installation's own round trip
// (the settings file, the master, the installation at once), each driven
// untouched through its Apply, OK or Save against a master and settings
// that hold other values than the installation: nothing changes that the
// installer did not change. One row a dialog.
#include <QBuffer>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "ParamObj/myparamglobal.h"
#include "filereader/myoiffilereader.h"
#include "globalclass/mywebradioitem.h"
#include "mastertoolfixture.h"
#include "mycustomporteditor.h"
#include "mydatetimesetup.h"
#include "myglobaldata.h"
#include "myregionalsettingsform.h"
#include "mywebradioeditorform.h"
#include "scriptedprompts.h"
#include "silentdialogs.h"

namespace {

// The installation as its file would hold it now.
QByteArray fileOf(MyOifManager &oif)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!MyOifFileReader(&oif).saveOifToDisk(buffer, QStringLiteral("site.oif"), false, true, false))
        return QByteArray();
    return buffer.data();
}

QStringList portTexts(const QList<MyOvComDevice> &ports)
{
    QStringList texts;
    for (const MyOvComDevice &port : ports)
        texts << QStringLiteral("%1 %2 %3").arg(port.getAlias()).arg(int(port.getModType())).arg(port.getUrl(true).toString());
    return texts;
}

// Answers Yes to every confirmation, so Save goes through.
class YesDialogs : public SilentDialogs {
public:
    QMessageBox::StandardButton ask(QWidget *, const QString &, const QString &text, QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton) override
    {
        shown << text;
        return QMessageBox::Yes;
    }
};

void pressButton(QWidget *dialog, const char *box, QDialogButtonBox::StandardButton which)
{
    dialog->findChild<QDialogButtonBox *>(QLatin1String(box))->button(which)->click();
}

// Each row first gives the master, the settings and the installation
// values of their own (`prepare`), then plays its dialog untouched and
// returns what it finds changed outside the installation's file, which the
// test compares itself.
struct ToolDialog {
    const char *name;
    void (*prepare)(MasterToolFixture &f);
    QStringList (*play)(MasterToolFixture &f);
};

void preparePorts(MasterToolFixture &f)
{
    QList<MyOvComDevice> stored;
    for (const char *text : {"udp://192.168.1.5:17481?mtu=1200&alias=home&type=oqol03",
                             "wss://installer:s3cret@master.example.net:17483?alias=office&type=ohuv04",
                             "serial://com3?baud=38400&alias=desk&type=ohuv01"}) {
        MyOvComDevice port;
        port.setUrl(QUrl(QString::fromLatin1(text)), false);
        stored << port;
    }
    f.settings->setCustomComPortList(stored);
}

QStringList playPortEditor(MasterToolFixture &f)
{
    QStringList before = portTexts(f.settings->getCustomComPortList());
    ScriptedPrompts prompts;
    MyCustomPortEditor editor(nullptr, f.settings->getCustomComPortList(), &prompts);
    auto *list = editor.findChild<QListWidget *>(QStringLiteral("lwPorts"));
    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentRow(row);
        // nothing edited: Save has nothing to write
        editor.findChild<QPushButton *>(QStringLiteral("pbSave"))->click();
    }
    pressButton(&editor, "buttonBox", QDialogButtonBox::Close);
    // as the main window does whatever closed the editor
    f.settings->setCustomComPortList(editor.getPortList());
    QStringList after = portTexts(f.settings->getCustomComPortList());
    // the list comes back in alias order
    std::sort(after.begin(), after.end());
    std::sort(before.begin(), before.end());
    QStringList changes;
    if (after != before)
        changes << QStringLiteral("ports %1 became %2").arg(before.join(" | "), after.join(" | "));
    if (!prompts.asked.isEmpty())
        changes << QStringLiteral("asked %1").arg(prompts.asked.join(" | "));
    return changes;
}

void prepareClocks(MasterToolFixture &f)
{
    MyNtpInfo &clock = f.master->clock();
    clock.setEnabled(true);
    clock.setServers({"a.example.org", "b.example.org"});
    clock.setTimeZone("America/New_York");
    MyNtpInfo stored = f.oif->getParamGlobal()->getNtpInfo();
    stored.setTimeZone("Europe/Brussels");
    stored.setEnabled(true);
    f.oif->getParamGlobal()->setNtpInfo(stored);
}

QStringList playDateTime(MasterToolFixture &f)
{
    ScriptedPrompts prompts;
    MyDateTimeSetup d(nullptr, f.engine.data(), f.oif.data(), &prompts);
    d.setPollInterval(60000);
    d.show();
    const auto idle = [&d] {
        return QTest::qWaitFor([&d] { return d.taskIndex() == 2 && d.findChild<QDialogButtonBox *>()->isEnabled(); },
                               30000);
    };
    QStringList changes;
    if (!idle() || d.findChild<QLabel *>(QStringLiteral("labelTzVal"))->text() != QLatin1String("America/New_York"))
        return changes << QStringLiteral("the master's clock was not read");
    pressButton(&d, "buttonBox", QDialogButtonBox::Apply);
    if (!QTest::qWaitFor([&f] { return f.master->clockWrites() == 1; }, 30000) || !idle())
        return changes << QStringLiteral("the clock was not written");
    if (f.master->clock().getServers() != QStringList{"a.example.org", "b.example.org"})
        changes << QStringLiteral("master's servers became %1").arg(f.master->clock().getServers().join(' '));
    if (!f.master->clock().isEnabled())
        changes << QStringLiteral("master's NTP turned off");
    return changes;
}

QStringList playRegionalSettings(MasterToolFixture &f)
{
    const MyParamGlobal before = *f.oif->getParamGlobal();
    const QString language = f.settings->getLanguage().name();
    ScriptedPrompts prompts;
    MyRegionalSettingsForm form(nullptr, *f.oif->getParamGlobal(), *f.settings, *f.oif, prompts);
    pressButton(&form, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QStringList changes;
    if (form.result() != QDialog::Accepted)
        changes << QStringLiteral("OK refused: %1").arg((prompts.asked + prompts.told).join(" | "));
    const QByteArray zone = f.oif->getParamGlobal()->getNtpInfo().getTimeZone();
    if (zone != before.getNtpInfo().getTimeZone())
        changes << QStringLiteral("time zone %1 became %2")
                       .arg(QString::fromLatin1(before.getNtpInfo().getTimeZone()), QString::fromLatin1(zone));
    else if (!(*f.oif->getParamGlobal() == before))
        changes << QStringLiteral("the installation's global settings");
    if (f.settings->getLanguage().name() != language)
        changes << QStringLiteral("language %1 became %2").arg(language, f.settings->getLanguage().name());
    return changes;
}

// The demo installation as it is: a master that could keep a dynamic-DNS
// item, and none stored, in a settings file of the program's own language.
void prepareRegional(MasterToolFixture &) {}

// A new installation, as the program makes it before anything is chosen.
void prepareNewInstallation(MasterToolFixture &f)
{
    f.oif.reset(new MyOifManager);
    f.oif->getParamGlobal()->setCloudMode(0);
}

void prepareWebradio(MasterToolFixture &f)
{
    QImage cover(16, 16, QImage::Format_RGB32);
    cover.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    cover.save(&buffer, "PNG");
    QExplicitlySharedDataPointer<MyWebradioItem> radio(new MyWebradioItem);
    radio->setName(QStringLiteral("Jazz"));
    radio->setUrl(QUrl(QStringLiteral("http://192.168.1.20:8000/jazz.mp3")));
    radio->setImage(png, false);
    f.oif->getGlobalData()->addWebradio(radio);
}

QStringList playWebradios(MasterToolFixture &f)
{
    YesDialogs dialogs;
    MyWebradioEditorForm form(nullptr, f.oif.data(), &dialogs);
    auto *list = form.findChild<QListWidget *>(QStringLiteral("lvWebradio"));
    for (int row = 1; row < list->count(); ++row) {
        list->setCurrentRow(row);
        form.findChild<QPushButton *>(QStringLiteral("pbSave"))->click();
    }
    pressButton(&form, "buttonBox", QDialogButtonBox::Close);
    return {};
}

const ToolDialog kToolDialogs[] = {
    {"custom port editor", &preparePorts, &playPortEditor},
    {"master's date and time", &prepareClocks, &playDateTime},
    {"regional settings", &prepareRegional, &playRegionalSettings},
    {"regional settings of a new installation", &prepareNewInstallation, &playRegionalSettings},
    {"web radios", &prepareWebradio, &playWebradios},
};

} // namespace

class TestToolDialogs : public QObject {
    Q_OBJECT

    MasterToolFixture f;

private slots:
    void initTestCase() { QVERIFY2(f.initCase(), qPrintable(f.certs.errorString())); }
    void init() { QVERIFY(f.setUp()); }
    void cleanup() { f.tearDown(); }

    void untouchedChangesNothing_data()
    {
        QTest::addColumn<int>("dialog");
        for (int i = 0; i < int(std::size(kToolDialogs)); ++i)
            QTest::newRow(kToolDialogs[i].name) << i;
    }

    // The installation's file stays byte for byte as it was and is not
    // marked modified; the row says what else it found changed.
    void untouchedChangesNothing()
    {
        QFETCH(int, dialog);
        const ToolDialog &row = kToolDialogs[dialog];
        row.prepare(f);
        f.oif->setModified(false);
        const QByteArray before = fileOf(*f.oif);
        QVERIFY(!before.isEmpty());
        QStringList changes = row.play(f);
        const QByteArray after = fileOf(*f.oif);
        if (after != before) {
            const QList<QByteArray> was = before.split('\n');
            const QList<QByteArray> is = after.split('\n');
            for (int i = 0; i < qMin(was.size(), is.size()); ++i)
                if (was.at(i) != is.at(i)) {
                    changes << QStringLiteral("the installation's file, from line %1: %2 became %3")
                                   .arg(i + 1)
                                   .arg(QString::fromLatin1(was.at(i).left(80)),
                                        QString::fromLatin1(is.at(i).left(80)));
                    break;
                }
        }
        if (f.oif->isModified())
            changes << QStringLiteral("the installation marked modified");
        QVERIFY2(changes.isEmpty(), qPrintable(changes.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestToolDialogs)
#include "tst_tooldialogs.moc"
