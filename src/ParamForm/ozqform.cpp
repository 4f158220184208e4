#include "ozqform.h"
#include "ui_ozqform.h"

#include <QDebug>

#include "IoObj/qbaseio.h"
#include "ModuleObj/qozqmodule.h"
#include "outputmoduleframe.h"

namespace {
constexpr int kRows = 3;
// the fan sits at index 0; indexes 1 and 2 only reserve IO numbers, the
// auxiliary outputs follow at 3 and 4
const int kRowIoIndex[kRows] = {0, 3, 4};
} // namespace

ozqform::ozqform(QWidget *parent, QBaseIo *io) : QDialog(parent), ui(new Ui::ozqform), mIo(io)
{
    ui->setupUi(this);
    // without an IO the form stays as built: there is no module to show or write to
    if (!io)
        return;
    m_module = dynamic_cast<QOzqModule *>(io->getParentModule());
    if (!m_module) {
        OutputModuleFrame::rejectWithLog(this, "Unable to convert QBaseModule to QOzqModule");
        return;
    }
    OutputModuleFrame::fillModuleBox({ui->lEModuleName, nullptr, ui->labelVersionValue, ui->LabelAdressValue}, m_module);
    setWindowTitle(tr("Settings of %1").arg(m_module->getReferenceName()));
    for (int row = 0; row < kRows; ++row) {
        QBaseIo *rowOutput = rowIo(row);
        if (!rowOutput)
            continue;
        getLineEdit(row)->setText(rowOutput->getName());
        if (rowOutput == mIo)
            getLineEdit(row)->setStyleSheet(QStringLiteral("QLineEdit {color:red}"));
    }
}

ozqform::~ozqform()
{
    delete ui;
}

QLineEdit *ozqform::getLineEdit(int index) const
{
    switch (index) {
    case 0:
        return ui->lineEdit1;
    case 1:
        return ui->lineEditOuxiliary1;
    case 2:
        return ui->lineEditOuxiliary2;
    default:
        return nullptr;
    }
}

QBaseIo *ozqform::rowIo(int row) const
{
    return m_module && row >= 0 && row < kRows ? m_module->getIo(kRowIoIndex[row]) : nullptr;
}

void ozqform::on_buttonBox_accepted()
{
    if (!m_module) {
        qWarning() << "ozqform has no module to write to";
        return;
    }
    m_module->setName(ui->lEModuleName->text());
    for (int row = 0; row < kRows; ++row) {
        if (QBaseIo *rowOutput = rowIo(row))
            rowOutput->setName(getLineEdit(row)->text());
    }
    accept();
}
