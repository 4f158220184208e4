#include "myreplaceform.h"
#include "ui_myreplaceform.h"

#include "ModuleObj/qbasemoduledefs.h"

MyReplaceForm::MyReplaceForm(QWidget *parent, const QList<MyReplacedCardInfo> &candidates,
                             const MyReplacedCardInfo &replaced)
    : QDialog(parent), m_candidates(candidates), ui(new Ui::MyReplaceForm)
{
    ui->setupUi(this);
    ui->labelModule->setText(replaced.getName());
    ui->labelTypeValue->setText(QBaseModuleDefs::getReferenceNameFromSerial(replaced.getCard(), replaced.getVersion()));
    m_typeMask = replaced.getCard() & 0xFF000000u;
    const bool choose = !m_candidates.isEmpty();
    ui->comboReplace->setVisible(choose);
    ui->labelComboReplace->setVisible(choose);
    ui->spinBoxReplace->setVisible(!choose);
    ui->labelSpinBoxReplace->setVisible(!choose);
    for (int i = 0; i < m_candidates.size(); ++i) {
        const MyReplacedCardInfo &c = m_candidates.at(i);
        ui->comboReplace->addItem(QBaseModuleDefs::getModuleNameWithSerial(c.getCard(), c.getVersion()), i);
    }
    ui->spinBoxReplace->setFocus(Qt::OtherFocusReason);
    ui->spinBoxReplace->selectAll();
}

MyReplaceForm::~MyReplaceForm() { delete ui; }

quint32 MyReplaceForm::getNewCard() const { return m_typeMask | quint32(ui->spinBoxReplace->value()); }

int MyReplaceForm::getReplaceIndex() const { return ui->comboReplace->currentIndex(); }

void MyReplaceForm::on_buttonBox_accepted() { accept(); }
