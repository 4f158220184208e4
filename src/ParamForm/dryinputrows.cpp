#include "dryinputrows.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>

#include "IoObj/qinputio.h"
#include "ModuleObj/qbasemodule.h"
#include "keyrows.h"
#include "myvoiceassistantioconfigform.h"

DryInputRows::DryInputRows(QWidget *form, int rowCount, const QString &invertPrefix)
    : m_form(form), m_rowCount(rowCount), m_invertPrefix(invertPrefix)
{
}

template <typename T> T *DryInputRows::widget(const QString &prefix, int index) const
{
    if (index < 0 || index >= m_rowCount)
        return nullptr;
    return m_form->findChild<T *>(prefix + QString::number(index + 1));
}

QLineEdit *DryInputRows::nameEdit(int index) const
{
    return widget<QLineEdit>(QStringLiteral("edInput"), index);
}

QCheckBox *DryInputRows::longPushBox(int index) const
{
    return widget<QCheckBox>(QStringLiteral("cbLong"), index);
}

QCheckBox *DryInputRows::invertBox(int index) const
{
    return widget<QCheckBox>(m_invertPrefix, index);
}

bool DryInputRows::hasRow(int index) const
{
    return nameEdit(index) && longPushBox(index) && invertBox(index);
}

DryInputRows::Tips DryInputRows::sharedTips(const QString &freeLongPush)
{
    return {freeLongPush,
            QCoreApplication::translate("DryInputRows", "Long push selection is forced due to a link"),
            QCoreApplication::translate(
                "DryInputRows", "Invert button status. Usefull for normally closed (NC) pushbuttons and detectors.")};
}

QList<MyVoiceAssistantIoConfig> DryInputRows::fill(QBaseModule *module, const QBaseIo *opened, const Tips &tips,
                                                   const char *notAnInputWarning) const
{
    QList<MyVoiceAssistantIoConfig> voiceRows;
    if (!module)
        return voiceRows;
    for (int i = 0; i < module->getIoCount(); ++i) {
        auto *input = dynamic_cast<QInputIo *>(module->getIo(i));
        if (!input) {
            qWarning() << notAnInputWarning;
            continue;
        }
        if (hasRow(i)) {
            nameEdit(i)->setText(input->getName());
            // the input the dialog was opened for stands out
            if (input == opened)
                nameEdit(i)->setStyleSheet(QStringLiteral("QLineEdit {color:red}"));
            longPushBox(i)->setChecked(input->isLongPushSelected());
            invertBox(i)->setChecked(input->isInverted());
            invertBox(i)->setToolTip(tips.invert);
            // a link that acts on a long push needs the long push kept
            const bool forced = input->hasOtherLinkOfKind8(nullptr);
            longPushBox(i)->setEnabled(!forced);
            if (forced)
                longPushBox(i)->setToolTip(tips.forcedLongPush);
            else if (!tips.freeLongPush.isEmpty())
                longPushBox(i)->setToolTip(tips.freeLongPush);
        }
        if (MyVoiceAssistantIoConfig::isIoTypeCompatible(input->getTypeIo(), input->getTypeModuleOfParent()))
            voiceRows.append(MyVoiceAssistantIoConfig(MyAbstractObject(input), *input->getParamVoiceControl()));
    }
    return voiceRows;
}

void DryInputRows::write(QBaseModule *module) const
{
    if (!module)
        return;
    for (int i = 0; i < module->getIoCount(); ++i) {
        QBaseIo *io = module->getIo(i);
        if (!io || !hasRow(i))
            continue;
        // an IO that is not an input has no row of its own: its name stays
        auto *input = dynamic_cast<QInputIo *>(io);
        if (!input) {
            qWarning() << "Unable to convert QBaseIo to QInputIo";
            continue;
        }
        io->setName(nameEdit(i)->text());
        KeyRows::storeLongPush(input, longPushBox(i)->isChecked());
        input->setInverted(invertBox(i)->isChecked());
    }
}

MyVoiceAssistantIoConfigForm *DryInputRows::embedVoiceForm(QDialog *dialog, QWidget *tab, MyOifManager *oif,
                                                           const QList<MyVoiceAssistantIoConfig> &rows)
{
    auto *form = new MyVoiceAssistantIoConfigForm(dialog, oif, rows, Qt::WindowFlags());
    QLayout *layout = tab->layout();
    if (!layout)
        layout = new QHBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    dialog->adjustSize();
    return form;
}
