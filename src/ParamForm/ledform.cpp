/*
 * Edits the names of an LED module and its four outputs, with a voice assistant form embedded in a
 * tab. The constructor fills the fields from the module; OK writes the names back and then passes
 * the decision on to the embedded form, as Cancel does.
 */
#include "ledform.h"
#include "ui_ledform.h"

#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"
#include "myvoiceassistantioconfigform.h"
#include "outputmoduleframe.h"

namespace {
constexpr int kOutputs = 4;
} // namespace

ledform::ledform(QWidget *parent, QBaseIo *io, MyTreatComPc *engine) : QDialog(parent), ui(new Ui::ledform)
{
    ui->setupUi(this);
    // opened only for an output of an LED module, which always has its four outputs
    m_module = io ? io->getParentModule() : nullptr;
    // Without a module the fields are not filled and no voice form is embedded.
    if (!m_module)
        return;
    OutputModuleFrame::fillModuleBox({ui->lEModuleName, nullptr, ui->labelVersionValue, ui->LabelAdressValue}, m_module);
    setWindowTitle(tr("Settings of %1").arg(m_module->getReferenceName()));
    QList<MyVoiceAssistantIoConfig> voiceRows;
    for (int i = 0; i < kOutputs; ++i) {
        QBaseIo *output = m_module->getIo(i);
        if (!output)
            continue;
        // Outputs count from 0, their edits from 1: output 0 fills lineEditOutput_1.
        findChild<QLineEdit *>(QStringLiteral("lineEditOutput_%1").arg(i + 1))->setText(output->getName());
        OutputModuleFrame::appendVoiceRow(voiceRows, output);
    }
    m_vaForm = OutputModuleFrame::embedVoiceForm(this, ui->tabVoiceAssist, engine, voiceRows);
    adjustSize();
}

ledform::~ledform()
{
    if (m_vaForm)
        m_vaForm->deleteLater();
    delete ui;
}

void ledform::on_buttonBoxOkCancel_accepted()
{
    if (m_module) {
        m_module->setName(ui->lEModuleName->text());
        for (int i = 0; i < kOutputs; ++i) {
            if (QBaseIo *output = m_module->getIo(i))
                output->setName(findChild<QLineEdit *>(QStringLiteral("lineEditOutput_%1").arg(i + 1))->text());
        }
    }
    // The embedded form goes first, so it has handled the OK before this dialog closes.
    if (m_vaForm)
        m_vaForm->accept();
    accept();
}

void ledform::on_buttonBoxOkCancel_rejected()
{
    if (m_vaForm)
        m_vaForm->reject();
    reject();
}
