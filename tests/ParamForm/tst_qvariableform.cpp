/*
 * Checks the dialog that creates or edits a variable of an installation. A null variable opens it
 * for a new one, which joins the installation's list on OK and not before; otherwise the dialog
 * shows the given variable and OK writes the edits back to it. The tests act on child widgets
 * found by object name, click a button of the button box, then read the variable itself. The two
 * types, true/false and value, share one default but have separate fields, and much of the
 * checking is about what survives a change of type or an untouched OK.
 */
#include <QtTest>

#include "paramformfixture.h"
#include "retyped.h"
#include "qvariableform.h"

#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "ParamObj/myparamglobal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Returns the very object the installation now lists, so a test can read from it what OK stored.
QVarObj *addVariable(MyOifManager &oif, const QString &name, QVarObj::EnumVariableType type)
{
    auto *variable = QBaseIo::make<QVarObj>();
    variable->setName(name);
    variable->setTypeofVariable(type);
    oif.appendVariable(variable);
    return variable;
}

// Puts the variable into a group, so the variable is used.
bool useVariable(ParamFormFixture &f, QVarObj *variable)
{
    f.oif().addMemo(QMemoObj::MemoMixed)->addIo(variable);
    // Asks the installation instead of assuming, so a test stops early if being in a group no
    // longer counts as use.
    return f.oif().isVariableUsed(variable);
}

} // namespace

class TestQVariableForm : public QObject
{
    Q_OBJECT
private slots:
    void typeRuleShowsItsFields();
    void valueSettingsStored_data();
    void valueSettingsStored();
    void limitTheBoxCannotShow_data();
    void limitTheBoxCannotShow();
    void switchToTrueFalseKeepsValueSettings();
    void usedVariableKeepsItsType_data();
    void usedVariableKeepsItsType();
    void createsOnOkOnly();
    void okSaysWhetherItChangedTheVariable_data();
    void okSaysWhetherItChangedTheVariable();
    void proposedNameLeavesTheProgramLanguage();
};

void TestQVariableForm::okSaysWhetherItChangedTheVariable_data()
{
    // The type travels as an int and is cast back to the enum in the test.
    QTest::addColumn<int>("type");
    // Object name of the widget to change; empty means OK is clicked on an untouched form.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("changed");
    // These three rows apply to both types, which makes six; the four below need a field that only
    // one type shows.
    for (int type : {int(QVarObj::VarBoolean), int(QVarObj::VarValue)}) {
        const char *kind = type == QVarObj::VarValue ? "value" : "true/false";
        QTest::addRow("%s, untouched", kind) << type << QString() << false;
        QTest::addRow("%s, renamed", kind) << type << "lineEditName" << true;
        QTest::addRow("%s, master only", kind) << type << "checkBoxMasterOnly" << true;
    }
    QTest::newRow("value, limit") << int(QVarObj::VarValue) << "spinBoxLimit" << true;
    QTest::newRow("value, loop") << int(QVarObj::VarValue) << "checkBoxLoop" << true;
    QTest::newRow("true/false, default") << int(QVarObj::VarBoolean) << "comboBoxDefaultTrueFalse" << true;
    QTest::newRow("true/false to value") << int(QVarObj::VarBoolean) << "radioButtonValue" << true;
}

// The window opens the node of a variable OK changed; an OK that changed
// nothing says so, and one that created the variable says it changed.
void TestQVariableForm::okSaysWhetherItChangedTheVariable()
{
    QFETCH(int, type);
    QFETCH(QString, edit);
    QFETCH(bool, changed);
    ParamFormFixture f;
    QVarObj *variable = addVariable(f.oif(), QStringLiteral("heating"), QVarObj::EnumVariableType(type));
    qvariableform d(nullptr, variable, &f.oif());
    // An empty name matches no branch. One above the stored limit differs from it whatever limit a
    // new variable starts with, so no number is fixed here. Index 1 works as an edit because a new
    // true/false variable opens on the other entry.
    if (edit == QLatin1String("lineEditName"))
        child<QLineEdit>(d, "lineEditName")->setText(QStringLiteral("cooling"));
    else if (edit == QLatin1String("checkBoxMasterOnly") || edit == QLatin1String("checkBoxLoop"))
        child<QCheckBox>(d, qPrintable(edit))->toggle();
    else if (edit == QLatin1String("spinBoxLimit"))
        child<QSpinBox>(d, "spinBoxLimit")->setValue(variable->getMaxi() + 1);
    else if (edit == QLatin1String("comboBoxDefaultTrueFalse"))
        child<QComboBox>(d, "comboBoxDefaultTrueFalse")->setCurrentIndex(1);
    else if (edit == QLatin1String("radioButtonValue"))
        child<QRadioButton>(d, "radioButtonValue")->setChecked(true);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.changedVariable(), changed);

    // Nothing is edited in this second form, yet it must report a change, since OK added a
    // variable.
    qvariableform created(nullptr, nullptr, &f.oif());
    clickButton(created, "buttonBox", QDialogButtonBox::Ok);
    QVERIFY(created.getVariable());
    QVERIFY(created.changedVariable());
}

void TestQVariableForm::typeRuleShowsItsFields()
{
    ParamFormFixture f;
    qvariableform d(nullptr, nullptr, &f.oif());
    // Measured before show(), as showing the window can lay it out again and alter its size.
    QCOMPARE(d.size(), QSize(311, 342));
    // isVisible() is true only when the parents are shown too, so without this the checks below
    // would fail for the fields that should appear.
    d.show();
    QVERIFY(child<QRadioButton>(d, "radioButtonTrueFalse")->isChecked());
    const QStringList valueFields{"labelLimit", "spinBoxLimit", "checkBoxLoop", "labelDefaultValue",
                                  "spinBoxDefaultValue"};
    const QStringList flagFields{"labelDefaultTrueFalse", "comboBoxDefaultTrueFalse"};
    // The first round clicks the button that is already checked, which must leave the fields as
    // they are; the third proves that the way back from value works as well.
    for (bool value : {false, true, false}) {
        child<QRadioButton>(d, value ? "radioButtonValue" : "radioButtonTrueFalse")->click();
        for (const QString &name : valueFields)
            QCOMPARE(child<QWidget>(d, qPrintable(name))->isVisible(), value);
        for (const QString &name : flagFields)
            QCOMPARE(child<QWidget>(d, qPrintable(name))->isVisible(), !value);
    }
}

void TestQVariableForm::valueSettingsStored_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<int>("storedDefault");
    // The default is bounded by the limit: with 10 and 50 typed, 10 is stored; with 80 and 50, the
    // 50 fits and is kept.
    QTest::newRow("default above the limit") << 10 << 50 << 10;
    QTest::newRow("default within") << 80 << 50 << 50;
}

void TestQVariableForm::valueSettingsStored()
{
    QFETCH(int, limit);
    QFETCH(int, defaultValue);
    QFETCH(int, storedDefault);
    ParamFormFixture f;
    // Starts as true/false, so the same OK has to store the new type together with the value
    // settings. No group holds the variable, so its type may change.
    QVarObj *variable = addVariable(f.oif(), QStringLiteral("level"), QVarObj::VarBoolean);
    qvariableform d(nullptr, variable, &f.oif());
    child<QRadioButton>(d, "radioButtonValue")->click();
    // The limit goes in before the default, so the default is entered against the new limit.
    child<QSpinBox>(d, "spinBoxLimit")->setValue(limit);
    child<QSpinBox>(d, "spinBoxDefaultValue")->setValue(defaultValue);
    child<QCheckBox>(d, "checkBoxLoop")->setChecked(true);
    child<QCheckBox>(d, "checkBoxMasterOnly")->setChecked(true);
    child<QLineEdit>(d, "lineEditName")->clear();
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(variable->getTypeofVariable(), QVarObj::VarValue);
    // The casts give QCOMPARE two operands of one type.
    QCOMPARE(int(variable->getMaxi()), limit);
    QCOMPARE(int(variable->getDefaultValue()), storedDefault);
    QVERIFY(variable->isLoop());
    QVERIFY(variable->isMasterOnly());
    QCOMPARE(variable->getName(), QString());
}

// A limit of 0, which another writer stores, shows as the box's 1, painted
// as kept: OK keeps the 0 until the installer edits the limit or the
// default, even to the very text the box shows; a default typed above the
// stored limit is bounded by the limit the box shows, then written and no
// longer painted.
void TestQVariableForm::limitTheBoxCannotShow_data()
{
    QTest::addColumn<QString>("box"); // empty: the boxes left as they opened
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("storedLimit");
    QTest::addColumn<int>("storedDefault");
    QTest::addColumn<bool>("limitPainted"); // after the edit
    QTest::newRow("left as it opened") << "" << "" << 0 << 0 << true;
    QTest::newRow("another limit typed") << "spinBoxLimit" << "7" << 7 << 0 << false;
    QTest::newRow("the limit retyped as it shows") << "spinBoxLimit" << "1" << 1 << 0 << false;
    // The typed 1 is above the stored limit 0 but fits the 1 on display, so both are stored as 1
    // and the limit is no longer painted.
    QTest::newRow("a default of 1 typed") << "spinBoxDefaultValue" << "1" << 1 << 1 << false;
    // A default of 0 fits the stored limit of 0, so this edit gives no reason to replace the
    // limit, which stays 0 and painted.
    QTest::newRow("the default retyped as it shows") << "spinBoxDefaultValue" << "0" << 0 << 0 << true;
}

void TestQVariableForm::limitTheBoxCannotShow()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, storedLimit);
    QFETCH(int, storedDefault);
    QFETCH(bool, limitPainted);
    ParamFormFixture f;
    QVarObj *variable = addVariable(f.oif(), QStringLiteral("level"), QVarObj::VarValue);
    // Set on the variable directly, because the box cannot go below 1.
    variable->setMaxi(0);
    variable->setDefaultValue(0);
    qvariableform d(nullptr, variable, &f.oif());
    d.show();
    QCOMPARE(child<QSpinBox>(d, "spinBoxLimit")->value(), 1);
    QVERIFY(paintedAsKept(child<QSpinBox>(d, "spinBoxLimit")));
    // The default of 0 is one its box can show, so only the limit is marked.
    QVERIFY(!paintedAsKept(child<QSpinBox>(d, "spinBoxDefaultValue")));
    if (!box.isEmpty()) {
        auto *spin = child<QSpinBox>(d, qPrintable(box));
        spin->setFocus();
        // The typed digit has to replace the shown text; without the selection, 7 would be added
        // to the 1 already there.
        spin->selectAll();
        // Real key presses matter here: setValue(1) on a box already at 1 emits no change, so the
        // retyped rows would look the same as an untouched form.
        QTest::keyClicks(spin, typed);
        QCOMPARE(spin->text(), typed);
    }
    // Checked before OK, since the edit alone has to remove the paint.
    QCOMPARE(paintedAsKept(child<QSpinBox>(d, "spinBoxLimit")), limitPainted);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(int(variable->getMaxi()), storedLimit);
    QCOMPARE(int(variable->getDefaultValue()), storedDefault);
}

void TestQVariableForm::switchToTrueFalseKeepsValueSettings()
{
    ParamFormFixture f;
    QVarObj *variable = addVariable(f.oif(), QStringLiteral("level"), QVarObj::VarValue);
    // The limit and loop set here must outlast the switch, although the true/false type shows no
    // field for them.
    variable->setMaxi(20);
    variable->setDefaultValue(5);
    variable->setLoop(true);
    qvariableform d(nullptr, variable, &f.oif());
    QVERIFY(child<QRadioButton>(d, "radioButtonValue")->isChecked());
    QCOMPARE(child<QSpinBox>(d, "spinBoxLimit")->value(), 20);
    QCOMPARE(child<QSpinBox>(d, "spinBoxDefaultValue")->value(), 5);
    child<QRadioButton>(d, "radioButtonTrueFalse")->click();
    auto *flag = child<QComboBox>(d, "comboBoxDefaultTrueFalse");
    // Finds the entry by its data, so the test does not depend on the order of the list.
    flag->setCurrentIndex(flag->findData(1));
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(variable->getTypeofVariable(), QVarObj::VarBoolean);
    // Both types keep their default in the same place, so the 5 of the value type is replaced by
    // 1.
    QCOMPARE(int(variable->getDefaultValue()), 1);
    QCOMPARE(int(variable->getMaxi()), 20);
    QVERIFY(variable->isLoop());

    // reopened, the true/false default shows as "True"
    qvariableform again(nullptr, variable, &f.oif());
    QCOMPARE(child<QComboBox>(again, "comboBoxDefaultTrueFalse")->currentData().toInt(), 1);
}

void TestQVariableForm::usedVariableKeepsItsType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("used");
    QTest::newRow("used value") << int(QVarObj::VarValue) << true;
    QTest::newRow("used true/false") << int(QVarObj::VarBoolean) << true;
    QTest::newRow("unused value") << int(QVarObj::VarValue) << false;
}

void TestQVariableForm::usedVariableKeepsItsType()
{
    QFETCH(int, type);
    QFETCH(bool, used);
    ParamFormFixture f;
    QVarObj *variable = addVariable(f.oif(), QStringLiteral("v"), QVarObj::EnumVariableType(type));
    // For the unused row the condition is met at once and the variable is never put into a group.
    QVERIFY(!used || useVariable(f, variable));
    qvariableform d(nullptr, variable, &f.oif());
    const bool value = type == QVarObj::VarValue;
    // The button of the type the variable does not have: use blocks this one alone, with a tooltip
    // giving the reason, while the button of the current type stays enabled.
    auto *other = child<QRadioButton>(d, value ? "radioButtonTrueFalse" : "radioButtonValue");
    QCOMPARE(other->isEnabled(), !used);
    QCOMPARE(other->toolTip(), used ? QStringLiteral("This variable is used. Unable to change its type !") : QString());
    QVERIFY(child<QRadioButton>(d, value ? "radioButtonValue" : "radioButtonTrueFalse")->isEnabled());
}

void TestQVariableForm::createsOnOkOnly()
{
    ParamFormFixture f;
    // With three variables listed, the form proposes "Variable 4", even though none of them
    // follows that naming.
    for (int i = 1; i <= 3; ++i)
        addVariable(f.oif(), QStringLiteral("v%1").arg(i), QVarObj::VarBoolean);
    {
        // The inner scope destroys the cancelled form before the next one opens. The next form
        // proposes the same name again, so a cancel uses up no number.
        qvariableform d(nullptr, nullptr, &f.oif());
        QCOMPARE(child<QLineEdit>(d, "lineEditName")->text(), QStringLiteral("Variable 4"));
        clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
        QCOMPARE(d.getVariable(), nullptr);
        QCOMPARE(f.oif().getVariableList().size(), 3);
    }
    qvariableform d(nullptr, nullptr, &f.oif());
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QVERIFY(d.getVariable());
    QCOMPARE(f.oif().getVariableList().size(), 4);
    // The new variable goes to the end of the list, and the form hands out that same object, not a
    // copy.
    QCOMPARE(f.oif().getVariableList().last(), d.getVariable());
    QCOMPARE(d.getVariable()->getName(), QStringLiteral("Variable 4"));
    QCOMPARE(d.getVariable()->getTypeofVariable(), QVarObj::VarBoolean);
}

void TestQVariableForm::proposedNameLeavesTheProgramLanguage()
{
    ParamFormFixture f;
    // The installation's language and the default locale differ on purpose: if building the
    // proposed name left French behind, the comparison below would show it.
    f.oif().getParamGlobal()->setLanguage(int(QLocale::French));
    const QLocale before(QLocale::German, QLocale::Germany);
    QLocale::setDefault(before);
    qvariableform d(nullptr, nullptr, &f.oif());
    // A QLocale built without arguments is the current default, read here while the form is still
    // open.
    QCOMPARE(QLocale(), before);
    // The default locale belongs to the whole process, so German is not left in place for code
    // that runs later.
    QLocale::setDefault(QLocale::c());
}

QTEST_MAIN(TestQVariableForm)
#include "tst_qvariableform.moc"
