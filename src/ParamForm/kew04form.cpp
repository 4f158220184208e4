/*
 * Puts the fixed model name OKEW04 into the dialog's type label.
 */
#include "kew04form.h"
#include "ui_kew04form.h"

kew04form::kew04form(QWidget *parent, QBaseIo *io, MyTreatComPc *com)
    : basekew04form(parent, io, com), m_modelName(QStringLiteral("OKEW04"))
{
    ui->labelTypeValue->setText(m_modelName);
}
