/*
 * Fills a dialog from a variable, or proposes a name when there is none, and writes the widgets
 * back on OK. The constructor selects the type, hands the stored limit and default to m_edits,
 * then lets applyTypeRule show the matching widgets. OK creates the variable if needed, writes
 * what the chosen type uses, and compares a snapshot taken beforehand with the result to set
 * m_changed. Cancel writes nothing.
 */
#include "qvariableform.h"
#include "ui_qvariableform.h"

#include "IoObj/qvarobj.h"
#include "ParamObj/myparamglobal.h"
#include "myoifmanager.h"
#include "utils.h"

#include <optional>

qvariableform::qvariableform(QWidget *parent, QVarObj *variable, MyOifManager *oif)
    : QDialog(parent), ui(new Ui::qvariableform), m_oif(oif), m_variable(variable)
{
    ui->setupUi(this);
    // The item data, not the translated text or the position, carries the value: findData looks it
    // up below and OK writes it as the default.
    ui->comboBoxDefaultTrueFalse->addItem(tr("False"), 0);
    ui->comboBoxDefaultTrueFalse->addItem(tr("True"), 1);
    if (m_variable) {
        ui->lineEditName->setText(m_variable->getName());
        ui->checkBoxMasterOnly->setChecked(m_variable->isMasterOnly());
        const bool used = m_oif && m_oif->isVariableUsed(m_variable);
        const QString locked = tr("This variable is used. Unable to change its type !");
        if (m_variable->getTypeofVariable() == QVarObj::VarValue) {
            ui->radioButtonValue->setChecked(true);
            ui->checkBoxLoop->setChecked(m_variable->isLoop());
            ui->spinBoxLimit->setValue(m_variable->getMaxi());
            ui->spinBoxDefaultValue->setValue(m_variable->getDefaultValue());
            // Only the other type's button is disabled, so a used variable keeps its current type
            // selected while its remaining settings stay editable.
            if (used) {
                ui->radioButtonTrueFalse->setEnabled(false);
                ui->radioButtonTrueFalse->setToolTip(locked);
            }
        } else {
            if (used) {
                ui->radioButtonValue->setEnabled(false);
                ui->radioButtonValue->setToolTip(locked);
            }
            ui->radioButtonTrueFalse->setChecked(true);
            // Any nonzero default counts as True: a stored 5 selects the item with data 1.
            ui->comboBoxDefaultTrueFalse->setCurrentIndex(
                ui->comboBoxDefaultTrueFalse->findData(m_variable->getDefaultValue() != 0 ? 1 : 0));
        }
    } else {
        ui->lineEditName->setText(proposedName());
    }
    if (m_variable && m_variable->getTypeofVariable() == QVarObj::VarValue) {
        // a limit or default the boxes cannot show (another writer's limit
        // of 0) is painted as kept; the default is bounded by the limit, so
        // a default typed above the stored limit writes the limit shown
        m_edits.watch(ui->spinBoxLimit, m_variable->getMaxi());
        m_edits.watch(ui->spinBoxDefaultValue, m_variable->getDefaultValue());
        const int storedLimit = m_variable->getMaxi();
        // Connected after the boxes are filled, so loading the stored default does not mark the
        // limit as edited. The limit is captured as it was on opening: with 10 stored, typing 12
        // marks the limit box, typing 8 does not.
        connect(ui->spinBoxDefaultValue, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, storedLimit](int value) {
            if (value > storedLimit)
                m_edits.takeAsEdited(ui->spinBoxLimit);
        });
    }
    // setChecked does not emit clicked, so the slots have not run yet and the first state is
    // applied here.
    applyTypeRule();
}

qvariableform::~qvariableform()
{
    delete ui;
}

// The name goes into the installation, so it is in the installation's
// language, whatever the program speaks; the program's language comes back.
QString qvariableform::proposedName() const
{
    // An installation with three variables proposes number 4; without a manager the number is 1.
    const int number = (m_oif ? m_oif->getVariableList().size() : 0) + 1;
    if (!m_oif || !m_oif->getParamGlobal())
        return tr("Variable %1").arg(number);
    // A default-constructed QLocale takes the current default locale, so it must be read before
    // the language is switched. The tr call has to stay between the two loadLanguage calls.
    const QLocale kept;
    Utils::loadLanguage(QLocale(QLocale::Language(m_oif->getParamGlobal()->getLanguage())));
    const QString name = tr("Variable %1").arg(number);
    Utils::loadLanguage(kept);
    return name;
}

// Changes visibility only. Hidden widgets keep their values, so switching the type back and forth
// before OK loses nothing typed.
void qvariableform::applyTypeRule()
{
    const bool value = ui->radioButtonValue->isChecked();
    ui->labelLimit->setVisible(value);
    ui->spinBoxLimit->setVisible(value);
    ui->checkBoxLoop->setVisible(value);
    ui->labelDefaultValue->setVisible(value);
    ui->spinBoxDefaultValue->setVisible(value);
    ui->labelDefaultTrueFalse->setVisible(!value);
    ui->comboBoxDefaultTrueFalse->setVisible(!value);
}

void qvariableform::on_radioButtonTrueFalse_clicked()
{
    applyTypeRule();
}

void qvariableform::on_radioButtonValue_clicked()
{
    applyTypeRule();
}

namespace {
// What the dialog writes of a variable.
struct Written {
    QString name;
    bool masterOnly;
    int type;
    quint8 limit;
    quint8 defaultValue;
    bool loop;
    explicit Written(const QVarObj &v)
        : name(v.getName()), masterOnly(v.isMasterOnly()), type(int(v.getTypeofVariable())), limit(v.getMaxi()),
          defaultValue(v.getDefaultValue()), loop(v.isLoop())
    {
    }
    // A field added to the struct must be compared here too, or a change to it alone leaves
    // changedVariable() false.
    bool operator==(const Written &o) const
    {
        return name == o.name && masterOnly == o.masterOnly && type == o.type && limit == o.limit
            && defaultValue == o.defaultValue && loop == o.loop;
    }
};
} // namespace

void qvariableform::on_buttonBox_accepted()
{
    const bool created = !m_variable;
    // Copied by value before the first setter, because the variable is edited in place. A new
    // variable has no snapshot and so counts as changed.
    const std::optional<Written> before = created ? std::nullopt : std::optional<Written>(Written(*m_variable));
    if (!m_variable) {
        if (!m_oif)
            return;
        m_variable = QBaseIo::make<QVarObj>();
        m_oif->appendVariable(m_variable);
    }
    m_variable->setName(ui->lineEditName->text());
    m_variable->setMasterOnly(ui->checkBoxMasterOnly->isChecked());
    if (ui->radioButtonTrueFalse->isChecked()) {
        m_variable->setTypeofVariable(QVarObj::VarBoolean);
        m_variable->setDefaultValue(quint8(ui->comboBoxDefaultTrueFalse->currentData().toInt()));
    } else {
        // A value variable keeps the limit and the default the installer
        // left alone as stored (another writer's limit of 0 shows as the
        // box's 1). The default is bounded by the limit.
        const bool wasValue = !created && m_variable->getTypeofVariable() == QVarObj::VarValue;
        const bool edited = m_edits.edited(ui->spinBoxLimit) || m_edits.edited(ui->spinBoxDefaultValue);
        const int limit = ui->spinBoxLimit->value();
        const int value = ui->spinBoxDefaultValue->value();
        // The old type was read into wasValue above; after this call it can no longer be told.
        m_variable->setTypeofVariable(QVarObj::VarValue);
        // A new variable, or one that was true/false, has no stored limit to keep, so both boxes
        // are written: limit 10 with default 25 stores 10 and 10.
        if (!wasValue) {
            m_variable->setMaxi(quint8(limit));
            m_variable->setDefaultValue(quint8(qMin(value, limit)));
        } else if (edited) {
            // a default above the stored limit needs the limit shown
            const bool limitWritten = m_edits.edited(ui->spinBoxLimit) || value > m_variable->getMaxi();
            // With a stored limit of 0 shown as 1, typing a default of 1 exceeds 0, so limit 1 and
            // default 1 are written. Lowering only the limit from 20 to 5 with a stored default of
            // 8 brings the default down to 5. Both stored values are read before the setters
            // overwrite them.
            const int written = limitWritten ? limit : int(m_variable->getMaxi());
            const int defaultValue = m_edits.edited(ui->spinBoxDefaultValue) ? value : int(m_variable->getDefaultValue());
            m_variable->setMaxi(quint8(written));
            m_variable->setDefaultValue(quint8(qMin(defaultValue, written)));
        }
        m_variable->setLoop(ui->checkBoxLoop->isChecked());
    }
    // Takes the type as its argument, so it has to follow the branch that sets it.
    m_variable->fillConditionTexts(m_variable->getTypeofVariable());
    m_changed = !before || !(Written(*m_variable) == *before);
    accept();
}

void qvariableform::on_buttonBox_rejected()
{
    reject();
}
