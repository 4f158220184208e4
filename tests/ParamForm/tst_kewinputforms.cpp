/*
 * Runs one set of checks on two dialog classes, Kew08_form and kew20form, which differ in row
 * count and in a few texts and widget names. A KewCase carries those differences: the data
 * functions put it in a row, the test fetches it, makeModule builds the matching module and
 * openKew the matching dialog. init prepares just the fixture, so a test has to call makeModule
 * before it uses input(). The last test goes without a module and covers kew20form alone.
 */
#include <QtTest>

#include "kew08form.h"
#include "kew20form.h"
#include "myvoiceassistantioconfigform.h"
#include "paramformfixture.h"

#include "IoObj/qinputio.h"
#include "ParamObj/myparamglobal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTranslator>

namespace {

// What tells the two dry-contact dialogs apart in a test.
struct KewCase {
    QBaseModuleDefs::ModuleType type;
    // Doubles as the expected row count, the number of the last row and the first index past the
    // end.
    int inputs;
    const char *typeText;
    // Object name of the box holding Ok and Cancel, which is not the same in the two dialogs.
    const char *okBox;
};

const KewCase kKew08{QBaseModuleDefs::TypeOkew08, 8, "OKEW08", "buttonBoxOkCancel"};
const KewCase kKew20{QBaseModuleDefs::TypeOkew20, 20, "OKEW20", "buttonBox"};

// Any type other than TypeOkew08 gets the twenty-input dialog. The dialog has no parent, so the
// caller owns it; the tests hold it in a QScopedPointer.
QDialog *openKew(const KewCase &c, QBaseIo *io, MyTreatComPc *engine)
{
    if (c.type == QBaseModuleDefs::TypeOkew08)
        return new Kew08_form(nullptr, io, engine);
    return new kew20form(nullptr, io, engine);
}

// Builds a numbered widget name: nth("edInput", 5) gives "edInput5". Wrapped in qPrintable, the
// text lives until the end of the full expression, which is long enough for a lookup in the same
// statement.
QString nth(const char *prefix, int n)
{
    return QString::fromLatin1(prefix) + QString::number(n);
}

// Shows every text as the context it is looked up in and its source, so a
// test sees which dialog's translation a text comes from.
class ContextEchoTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // "Enable long push" looked up by Kew08_form becomes "[Kew08_form] Enable long push". The
        // disambiguation and the plural number are ignored.
        return QStringLiteral("[%1] %2").arg(QLatin1String(context), QString::fromUtf8(source));
    }
    // No translation file is loaded, so the base class would report itself empty.
    // installTranslator returns false for an empty translator, and the QVERIFY around it would
    // fail.
    bool isEmpty() const override { return false; }
};

} // namespace

// Lets a test data column hold a KewCase. The macro belongs at global scope, outside the unnamed
// namespace, and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(KewCase)

// The eight- and twenty-input dry-contact modules; each test runs on both.
class TestKewInputForms : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    // Qt Test does not run slots ending in _data as tests, so this one can serve as a shared
    // helper. It finds a test's data by name, which is why the tests below need forwarders of
    // their own.
    void bothDialogs_data();
    void showsTheModuleAndMarksTheOpenedInput_data() { bothDialogs_data(); }
    void showsTheModuleAndMarksTheOpenedInput();
    void lookupsStopAtTheRows_data() { bothDialogs_data(); }
    void lookupsStopAtTheRows();
    void linkThatForcesLongPushKeepsItsState_data() { bothDialogs_data(); }
    void linkThatForcesLongPushKeepsItsState();
    void tipsAreTranslatedAsTheDialogsOwn_data() { bothDialogs_data(); }
    void tipsAreTranslatedAsTheDialogsOwn();
    void okWritesCancelDoesNot_data();
    void okWritesCancelDoesNot();
    void twentyInputsWithoutModuleClosesItself();

private:
    QBaseModule *makeModule(const KewCase &c);
    QInputIo *input(int index) const { return dynamic_cast<QInputIo *>(m_module->getIo(index)); }
    ParamFormFixture *m_f = nullptr;
    QBaseModule *m_module = nullptr;
};

void TestKewInputForms::init()
{
    m_f = new ParamFormFixture;
    QVERIFY(m_f->addModule(QBaseModuleDefs::TypeOjyw02, 1, QVersionNumber(1)));
    m_f->oif().getParamGlobal()->setCloudMode(1);
}

void TestKewInputForms::cleanup()
{
    delete m_f;
    // init does not assign this pointer, so without the reset it would carry over from the
    // previous test until makeModule runs.
    m_module = nullptr;
}

void TestKewInputForms::bothDialogs_data()
{
    QTest::addColumn<KewCase>("kew");
    QTest::newRow("OKEW08") << kKew08;
    QTest::newRow("OKEW20") << kKew20;
}

// Returns null instead of using QVERIFY, which returns without a value and so does not fit a
// function with a result. Callers wrap the call in QVERIFY to stop there.
QBaseModule *TestKewInputForms::makeModule(const KewCase &c)
{
    m_module = m_f->addModule(c.type, 3, QVersionNumber(2, 1));
    // A wrong count is caught before the loop below, which uses input(i) without a null check for
    // i up to c.inputs - 1.
    if (!m_module || m_module->getIoCount() != c.inputs)
        return nullptr;
    m_module->setName(QStringLiteral("hall"));
    for (int i = 0; i < c.inputs; ++i)
        input(i)->setName(QStringLiteral("in%1").arg(i + 1));
    // The naming above must not count as a change when a test later reads isModified.
    m_f->oif().setModified(false);
    return m_module;
}

void TestKewInputForms::showsTheModuleAndMarksTheOpenedInput()
{
    QFETCH(KewCase, kew);
    QVERIFY(makeModule(kew));
    // Index 4 is the fifth input, so row 5 is the one expected in red below.
    QScopedPointer<QDialog> form(openKew(kew, input(4), m_f->engine()));
    QCOMPARE(child<QLabel>(*form, "labelTypeValue")->text(), QString::fromLatin1(kew.typeText));
    QCOMPARE(child<QLabel>(*form, "labelVersionValue")->text(), m_module->getVersionInString());
    QCOMPARE(child<QLabel>(*form, "LabelAdressValue")->text(), m_module->getAddressInString(false));
    QCOMPARE(child<QLineEdit>(*form, "lineEditName")->text(), QStringLiteral("hall"));
    if (kew.type == QBaseModuleDefs::TypeOkew08)
        QCOMPARE(form->windowTitle(), QStringLiteral("Settings of %1").arg(m_module->getReferenceName()));
    for (int n = 1; n <= kew.inputs; ++n) {
        auto *name = child<QLineEdit>(*form, qPrintable(nth("edInput", n)));
        QCOMPARE(name->text(), QStringLiteral("in%1").arg(n));
        // The whole style sheet is compared, so rows other than the fifth must have none at all,
        // not just no red.
        QCOMPARE(name->styleSheet(), n == 5 ? QStringLiteral("QLineEdit {color:red}") : QString());
        // every input takes the 63 characters its record keeps of a name
        name->clear();
        QTest::keyClicks(name, QString(70, QLatin1Char('x')));
        QCOMPARE(name->text().size(), 63);
        QVERIFY(child<QCheckBox>(*form, qPrintable(nth("cbLong", n)))->isEnabled());
        QCOMPARE(child<QCheckBox>(*form, qPrintable(nth("cbInvert", n)))->toolTip(),
                 QStringLiteral("Invert button status. Usefull for normally closed (NC) pushbuttons and detectors."));
    }
    // The two dialogs differ here: the eight-input one explains the box, the twenty-input one must
    // leave the tip empty.
    QCOMPARE(child<QCheckBox>(*form, "cbLong1")->toolTip(),
             kew.type == QBaseModuleDefs::TypeOkew08 ? QStringLiteral("Enable long push") : QString());

    auto *va = form->findChild<MyVoiceAssistantIoConfigForm *>();
    QVERIFY(va);
    QCOMPARE(va->parentWidget(), child<QWidget>(*form, "tabVoiceAssist"));
    QCOMPARE(child<QTableView>(*va, "tableView")->model()->rowCount(), kew.inputs);
    QVERIFY(child<QDialogButtonBox>(*va, "buttonBox")->isHidden());
}

void TestKewInputForms::lookupsStopAtTheRows()
{
    QFETCH(KewCase, kew);
    QVERIFY(makeModule(kew));
    QScopedPointer<QDialog> form(openKew(kew, input(0), m_f->engine()));
    // The getters have the same names in both classes, but QDialog does not offer them, so the
    // dialog is cast to its real class first. Returning plain QObject pointers lets a single
    // comparison cover the three widgets of a row.
    auto lookups = [&](int index) {
        if (auto *k8 = qobject_cast<Kew08_form *>(form.data()))
            return QList<QObject *>{k8->getInputNameEdit(index), k8->getLongPushCheckBox(index),
                                    k8->getInvertCheckBox(index)};
        auto *k20 = qobject_cast<kew20form *>(form.data());
        return QList<QObject *>{k20->getInputNameEdit(index), k20->getLongPushCheckBox(index),
                                k20->getInvertCheckBox(index)};
    };
    // Tries the index just before and just after the rows: with 8 inputs the valid ones are 0 to
    // 7, so -1 and 8 must give null. The extra parentheses below keep the macro from splitting the
    // list at its commas.
    for (int index : {-1, kew.inputs})
        QCOMPARE(lookups(index), (QList<QObject *>{nullptr, nullptr, nullptr}));
    // Index 7 of 8 must give edInput8, which shows that the last row is still reachable and that
    // the getters count from 0.
    const QList<QObject *> last = lookups(kew.inputs - 1);
    QCOMPARE(last.at(0)->objectName(), nth("edInput", kew.inputs));
    QCOMPARE(last.at(1)->objectName(), nth("cbLong", kew.inputs));
    QCOMPARE(last.at(2)->objectName(), nth("cbInvert", kew.inputs));
}

void TestKewInputForms::linkThatForcesLongPushKeepsItsState()
{
    QFETCH(KewCase, kew);
    QVERIFY(makeModule(kew));
    // Done before the dialog opens, because its boxes are checked straight after construction.
    QVERIFY(forceLongPushByLink(*m_f, input(1)));
    QScopedPointer<QDialog> form(openKew(kew, input(0), m_f->engine()));
    auto *forced = child<QCheckBox>(*form, "cbLong2");
    QVERIFY(!forced->isEnabled());
    QVERIFY(forced->isChecked());
    QCOMPARE(forced->toolTip(), QStringLiteral("Long push selection is forced due to a link"));
    QVERIFY(child<QCheckBox>(*form, "cbLong1")->isEnabled());
    clickButton(*form, kew.okBox, QDialogButtonBox::Ok);
    // The box was disabled when Ok saved, and the input must not lose its long push through that.
    QVERIFY(input(1)->isLongPushSelected());
}

// A translator finds the row tips under the dialog's own name, the way its
// other texts are found.
void TestKewInputForms::tipsAreTranslatedAsTheDialogsOwn()
{
    QFETCH(KewCase, kew);
    QVERIFY(makeModule(kew));
    QVERIFY(forceLongPushByLink(*m_f, input(1)));
    ContextEchoTranslator echo;
    // Installed before the dialog is built, so that the texts it looks up during construction pass
    // through the echo.
    QVERIFY(QCoreApplication::installTranslator(&echo));
    QScopedPointer<QDialog> form(openKew(kew, input(0), m_f->engine()));
    // Removed before the first comparison, since a failing one leaves the function at once. Tips
    // already set keep their echoed text.
    QCoreApplication::removeTranslator(&echo);
    // tr() uses the class name as its context, so for the twenty-input dialog the tips must start
    // with "[kew20form]". A tip looked up under another class would show that name instead.
    const QString context = QString::fromLatin1(form->metaObject()->className());
    const auto echoed = [&](const char *text) { return QStringLiteral("[%1] %2").arg(context, QLatin1String(text)); };
    QCOMPARE(child<QCheckBox>(*form, "cbLong2")->toolTip(), echoed("Long push selection is forced due to a link"));
    QCOMPARE(child<QCheckBox>(*form, "cbInvert1")->toolTip(),
             echoed("Invert button status. Usefull for normally closed (NC) pushbuttons and detectors."));
    if (kew.type == QBaseModuleDefs::TypeOkew08)
        QCOMPARE(child<QCheckBox>(*form, "cbLong1")->toolTip(), echoed("Enable long push"));
}

void TestKewInputForms::okWritesCancelDoesNot_data()
{
    QTest::addColumn<KewCase>("kew");
    QTest::addColumn<bool>("ok");
    // Makes four rows, from "OKEW08 ok" to "OKEW20 cancel". addRow takes a printf-style format,
    // unlike newRow.
    for (const KewCase &c : {kKew08, kKew20}) {
        QTest::addRow("%s ok", c.typeText) << c << true;
        QTest::addRow("%s cancel", c.typeText) << c << false;
    }
}

void TestKewInputForms::okWritesCancelDoesNot()
{
    QFETCH(KewCase, kew);
    QFETCH(bool, ok);
    QVERIFY(makeModule(kew));
    // Used as a widget number, while the module index is one less: for OKEW20, cbInvert20 belongs
    // to input(19).
    const int last = kew.inputs;
    // Starts inverted so that the test also unticks a box; input 1 goes the other way.
    input(last - 1)->setInverted(true);
    QScopedPointer<QDialog> form(openKew(kew, input(0), m_f->engine()));
    QVERIFY(child<QCheckBox>(*form, qPrintable(nth("cbInvert", last)))->isChecked());
    child<QLineEdit>(*form, "lineEditName")->clear();
    child<QLineEdit>(*form, "edInput1")->setText(QStringLiteral("door"));
    child<QLineEdit>(*form, qPrintable(nth("edInput", last)))->clear();
    child<QCheckBox>(*form, "cbLong1")->setChecked(true);
    child<QCheckBox>(*form, "cbInvert1")->setChecked(true);
    child<QCheckBox>(*form, qPrintable(nth("cbInvert", last)))->setChecked(false);
    clickButton(*form, kew.okBox, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    QCOMPARE(form->result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
    // empty names are stored as they are
    QCOMPARE(m_module->getName(), ok ? QString() : QStringLiteral("hall"));
    QCOMPARE(input(0)->getName(), QString(ok ? "door" : "in1"));
    QCOMPARE(input(last - 1)->getName(), ok ? QString() : QStringLiteral("in%1").arg(last));
    QCOMPARE(input(0)->isLongPushSelected(), ok);
    QCOMPARE(input(0)->isInverted(), ok);
    QCOMPARE(input(last - 1)->isInverted(), !ok);
    // Row 2 was left alone, so its name must survive both buttons.
    QCOMPARE(input(1)->getName(), QStringLiteral("in2"));
    QCOMPARE(input(0)->getParamVoiceControl()->getType() != 0, ok);
    QCOMPARE(m_f->oif().isModified(), ok);
}

void TestKewInputForms::twentyInputsWithoutModuleClosesItself()
{
    // Created before the dialog, because the message compared below is raised while the dialog is
    // being constructed.
    RecordingPrompts prompts;
    kew20form form(nullptr, nullptr, m_f->engine());
    QCOMPARE(prompts.shown, QStringList{QStringLiteral("Please contact the support")});
    // Both ways of closing give Rejected, so the time tells them apart. A coarse timer may fire 5%
    // early, at about 4750 ms, which still fails the 4000 ms limit below. With the form as
    // context, the timer does nothing once the form is gone.
    QTimer::singleShot(5000, &form, &QDialog::reject);  // a way out if the queued close never came
    QElapsedTimer clock;
    clock.start();
    // A queued close needs a running event loop, which exec provides; the dialog cannot have
    // closed itself before this call.
    QCOMPARE(form.exec(), int(QDialog::Rejected));
    QVERIFY(clock.elapsed() < 4000);
    // With no module to name, the field must hold this fixed text.
    QCOMPARE(child<QLineEdit>(form, "lineEditName")->text(), QStringLiteral("OKEW20 module"));
}

QTEST_MAIN(TestKewInputForms)
#include "tst_kewinputforms.moc"
