#include "basekew04form.h"
#include "ui_kew04form.h"

#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLineEdit>

#include "IoObj/qinputio.h"
#include "ModuleObj/qbasemodule.h"
#include "myvoiceassistantioconfigform.h"
#include "mytreatcompc.h"

namespace {
constexpr int kRows = 4;
const char *const kNotAnInput = "Unable to convert QBaseIo to QInputIo";
} // namespace

struct basekew04form::InputRow {
    QLineEdit *name = nullptr;
    QCheckBox *longPush = nullptr;
    QCheckBox *invert = nullptr;
};

bool basekew04form::inputRow(int index, InputRow *row) const
{
    if (index < 0 || index >= kRows)
        return false;
    const QString n = QString::number(index + 1);
    row->name = findChild<QLineEdit *>(QStringLiteral("edInput") + n);
    row->longPush = findChild<QCheckBox *>(QStringLiteral("cbLong") + n);
    row->invert = findChild<QCheckBox *>(QStringLiteral("cbinvert") + n);
    return row->name && row->longPush && row->invert;
}

basekew04form::basekew04form(QWidget *parent, QBaseIo *io, MyTreatComPc *com)
    : QDialog(parent), ui(new Ui::kew04form)
{
    ui->setupUi(this);
    m_module = io ? io->getParentModule() : nullptr;
    QList<MyVoiceAssistantIoConfig> voiceRows;
    if (m_module) {
        ui->lEModuleName->setText(m_module->getName());
        ui->labelVersionValue->setText(m_module->getVersionInString());
        const QString address = m_module->getAddressInString(false);
        if (!address.isEmpty())
            ui->LabelAdressValue->setText(address);
        for (int i = 0; i < m_module->getIoCount(); ++i) {
            auto *input = dynamic_cast<QInputIo *>(m_module->getIo(i));
            if (!input) {
                qWarning() << kNotAnInput;
                continue;
            }
            InputRow row;
            if (inputRow(i, &row)) {
                row.name->setText(input->getName());
                // the input the dialog was opened for stands out
                if (input == io)
                    row.name->setStyleSheet(QStringLiteral("QLineEdit {color:red}"));
                row.longPush->setChecked(input->isLongPushSelected());
                row.invert->setChecked(input->isInverted());
                row.invert->setToolTip(
                    tr("Invert button status. Usefull for normally closed (NC) pushbuttons and detectors."));
                const bool forced = input->hasOtherLinkOfKind8(nullptr);
                row.longPush->setEnabled(!forced);
                if (forced)
                    row.longPush->setToolTip(tr("Long push selection is forced due to a link"));
            }
            if (MyVoiceAssistantIoConfig::isIoTypeCompatible(input->getTypeIo(), input->getTypeModuleOfParent()))
                voiceRows.append(MyVoiceAssistantIoConfig(MyAbstractObject(input), *input->getParamVoiceControl()));
        }
    }
    m_vaForm = new MyVoiceAssistantIoConfigForm(this, com ? com->getOif() : nullptr, voiceRows, Qt::WindowFlags());
    QLayout *layout = ui->tabVoiceAssist->layout();
    if (!layout)
        layout = new QHBoxLayout(ui->tabVoiceAssist);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_vaForm);
    adjustSize();
}

basekew04form::~basekew04form()
{
    if (m_vaForm)
        m_vaForm->deleteLater();
    delete ui;
}

void basekew04form::on_buttonBox_accepted()
{
    if (m_module) {
        m_module->setName(ui->lEModuleName->text());
        for (int i = 0; i < m_module->getIoCount(); ++i) {
            InputRow row;
            QBaseIo *io = m_module->getIo(i);
            if (!io || !inputRow(i, &row))
                continue;
            auto *input = dynamic_cast<QInputIo *>(io);
            if (!input) {
                qWarning() << kNotAnInput;
                continue;
            }
            input->setName(row.name->text());
            input->setLinksTempoMode(row.longPush->isChecked());
            input->setInverted(row.invert->isChecked());
        }
    }
    m_vaForm->accept();
    accept();
}

void basekew04form::on_buttonBox_rejected()
{
    m_vaForm->reject();
    reject();
}
