// The examples of the Modbus help pages do what the pages say: the device
// description imports into a device with the IOs and scripts described, and
// each script gives the results the page shows for the values it types.
#include <QtTest>

#include <QJsonDocument>
#include <QRegularExpression>

#include "IoObj/mybasemodbusio.h"
#include "IoObj/qbaseio.h"
#include "ModuleObj/mygenmodbusmodule.h"
#include "myluaengine.h"
#include "myluascriptmarker.h"
#include "orvanta/myjsonmodbusdevtoovmodule.h"
#include "parser/myjsonmodbusdevgenparser.h"
#include "parser/myjsonmodbusdevparser.h"
#include "oiftestaccess.h"

namespace {

// Reads a help page from the docs directory of the source tree. A page that can't be opened gives
// an empty string, in which examples() finds nothing; the callers check the number of examples, so
// a missing page fails the test.
QString page(const QString &name)
{
    QFile file(QStringLiteral(SOURCE_ROOT "/docs/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString unescaped(QString html)
{
    html.replace(QLatin1String("&lt;"), QLatin1String("<"));
    html.replace(QLatin1String("&gt;"), QLatin1String(">"));
    html.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // The ampersand has to come last: &amp;lt; stands for the text &lt;, and replacing &amp; first
    // would turn it into <.
    html.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return html;
}

// One example of a page: its attributes by name, and its text with the entities resolved and the
// outer blanks removed.
struct Example {
    QMap<QString, QString> attributes;
    QString text;
};

// The <pre class="kind"> blocks of a page, with their data attributes.
QList<Example> examples(const QString &html, const QString &kind)
{
    static const QRegularExpression attribute(QStringLiteral("([a-z-]+)=\"([^\"]*)\""));
    // The lazy match ends a block at the first closing tag, so that two blocks don't run together,
    // and the option lets the dot pass line ends, as scripts have several lines. The kind goes
    // into the pattern unescaped and must not hold characters special to regular expressions.
    const QRegularExpression block(QStringLiteral("<pre class=\"%1\"([^>]*)>(.*?)</pre>").arg(kind),
                                   QRegularExpression::DotMatchesEverythingOption);
    QList<Example> found;
    auto it = block.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        Example example;
        auto attrs = attribute.globalMatch(m.captured(1));
        while (attrs.hasNext()) {
            const QRegularExpressionMatch a = attrs.next();
            // Entities are resolved after the value has been cut out, so a &quot; inside a value
            // doesn't end it early.
            example.attributes.insert(a.captured(1), unescaped(a.captured(2)));
        }
        example.text = unescaped(m.captured(2)).trimmed();
        found << example;
    }
    return found;
}

} // namespace

class TestHelpExamples : public QObject {
    Q_OBJECT
private slots:
    void deviceDescriptionImports();
    void scriptsGiveWhatThePageShows_data();
    void scriptsGiveWhatThePageShows();
};

void TestHelpExamples::deviceDescriptionImports()
{
    const QList<Example> found = examples(page(QStringLiteral("modbusjson.html")), QStringLiteral("example-json"));
    QCOMPARE(found.size(), 1);
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(found.first().text.toUtf8(), &parseError);
    QVERIFY2(!doc.isNull(), qPrintable(parseError.errorString()));

    QString error;
    QCOMPARE(MyJsonModbusDevParser::getDeviceType(doc, error), MyJsonModbusDev::DevGeneric);
    MyJsonModbusDevGen dev;
    QVERIFY2(MyJsonModbusDevGenParser::extractFromJson(doc, dev, error), qPrintable(error));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    LocalModule<MyGenModbusModule> moduleHeld(0xF1000001, QVersionNumber(1, 0, 0));
    MyGenModbusModule &module = *moduleHeld;
    // The converter takes the address of a pointer, so it needs a named variable to point at.
    MyGenModbusModule *target = &module;
    QVERIFY(MyJsonModbusDevToOvModule::jsonDevGenToGenModbusModule(dev, &target));
    // what the page says of the device it gives
    QCOMPARE(module.getName(), QStringLiteral("Tank pump"));
    QCOMPARE(module.getSlaveId(), quint16(12));
    QCOMPARE(module.getIoCount(), 2);

    // the level input's script, as imported, gives 123.4 cm for 1234
    auto *level = dynamic_cast<MyBaseModbusIo *>(module.getIo(1));
    QVERIFY(level);
    const QList<MyLuaModbusItem> items = level->getLuaModbusItemList();
    QCOMPARE(items.size(), 1);
    MyLuaEngine engine;
    engine.addInput(QStringLiteral("mb_level"), quint32(1234));
    const QList<QVariant> results = engine.runScript(items.first().getScriptIn());
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().toFloat(), 123.4f);
}

void TestHelpExamples::scriptsGiveWhatThePageShows_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");
    const QList<Example> found = examples(page(QStringLiteral("modbuslua.html")), QStringLiteral("example-lua"));
    QVERIFY(!found.isEmpty());
    int index = 0;
    for (const Example &example : found) {
        // the script as the editor stores and runs it: marker, header, body
        const QString script = QLatin1String(MyLuaScriptMarker::kText) + QLatin1Char('\n')
                               + example.attributes.value(QStringLiteral("data-header")) + QLatin1Char('\n')
                               + example.text;
        // Rows are numbered from 1 in page order, which leads from a failing row to its example.
        // An attribute that is absent splits into one empty string, which toFloat() later turns
        // into 0, so such an example runs with a single input of 0.
        QTest::newRow(qPrintable(QStringLiteral("example %1").arg(++index)))
            << script << example.attributes.value(QStringLiteral("data-inputs")).split(QLatin1Char(' '))
            << example.attributes.value(QStringLiteral("data-results")).split(QLatin1Char(' '));
    }
}

// The inputs are all added under one name, in the order of the page. The engine's error is checked
// before the results, so a script that fails reports its Lua message instead of a wrong count.
void TestHelpExamples::scriptsGiveWhatThePageShows()
{
    QFETCH(QString, script);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    MyLuaEngine engine;
    for (const QString &input : inputs)
        engine.addInput(QStringLiteral("value"), input.toFloat());
    const QList<QVariant> got = engine.runScript(script);
    QVERIFY2(engine.getLastError().isEmpty(), qPrintable(engine.getLastError()));
    // Equal sizes are required first, which keeps results.at(i) in range in the loop below.
    QCOMPARE(got.size(), results.size());
    for (int i = 0; i < got.size(); ++i)
        QCOMPARE(got.at(i).toFloat(), results.at(i).toFloat());
}

QTEST_MAIN(TestHelpExamples)
#include "tst_helpexamples.moc"
