/*
 * Fills a fixed set of output rows from a module's IOs and writes them back on OK. setUp keeps the
 * layout, finds the module through the IO, embeds the voice form and asks for the operating times,
 * which cb_treatFrame later puts into the time labels. Filling, answering and saving all go
 * through rowOf to get from an output index to its widgets, so setUp has to run first.
 */
#include "relayoutputsform.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"
#include "myvoiceassistantioconfigform.h"
#include "mytreatcompc.h"

RelayOutputsForm::RelayOutputsForm(QWidget *parent, QBaseIo *io, MyTreatComPc *engine)
    : QDialog(parent), m_io(io), m_engine(engine)
{
}

RelayOutputsForm::~RelayOutputsForm()
{
    // The QPointer reads null once the engine is destroyed, and the disconnect is then skipped.
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    if (m_vaForm)
        m_vaForm->deleteLater();
}

bool RelayOutputsForm::rowOf(int index, Row *row) const
{
    // Also covers a module with more IOs than the form has rows: with 4 outputs, index 4 is
    // refused and the callers skip it.
    if (index < 0 || index >= m_layout.outputs)
        return false;
    const QString n = QString::number(index + 1);
    row->name = findChild<QLineEdit *>(QLatin1String(m_layout.nameStem) + n);
    row->consumption = findChild<QSpinBox *>(QStringLiteral("spinBoxConso") + n);
    row->time = findChild<QLabel *>(QLatin1String(m_layout.timeStem) + n);
    // A row counts only when all three widgets exist, so callers use the pointers without testing
    // them.
    return row->name && row->consumption && row->time;
}

void RelayOutputsForm::setUp(const Layout &layout)
{
    m_layout = layout;
    m_module = m_io ? m_io->getParentModule() : nullptr;
    // m_module stays null on this path, which is what cb_treatFrame and okPressed test before
    // touching it.
    if (!m_module) {
        OutputModuleFrame::closeWithMessage(this);
        return;
    }
    OutputModuleFrame::fillModuleBox(layout.box, m_module);
    if (layout.setsTitle)
        setWindowTitle(QCoreApplication::translate(layout.context, "Settings of %1").arg(m_module->getReferenceName()));
    QList<MyVoiceAssistantIoConfig> voiceRows;
    for (int i = 0; i < m_module->getIoCount(); ++i) {
        QBaseIo *io = m_module->getIo(i);
        if (!io) {
            if (layout.missingIoWarning)
                qWarning() << layout.missingIoWarning;
            continue;
        }
        Row row;
        if (rowOf(i, &row)) {
            row.name->setText(io->getName());
            row.consumption->setValue(io->getConso());
            // The stored value is passed beside the box because a spin box clamps what it is given
            // and may show another number.
            m_edits.watch(row.consumption, io->getConso());
            row.time->setText(QStringLiteral("-"));
            if (io == m_io)
                row.name->setStyleSheet(QStringLiteral("QLineEdit {color:red}"));
        }
        // Outside the row test, so an IO without widgets still gets its voice row.
        OutputModuleFrame::appendVoiceRow(voiceRows, io);
    }
    m_vaForm = OutputModuleFrame::embedVoiceForm(this, layout.voicePage, m_engine, voiceRows);
    OutputModuleFrame::askOperatingTimes(this, m_engine, m_module);
    adjustSize();
}

void RelayOutputsForm::cb_treatFrame(MyFrameDec frame)
{
    if (!m_module || !OutputModuleFrame::isOperatingTimeAnswer(frame))
        return;
    bool complete = true;
    const QList<quint32> minutes =
        OutputModuleFrame::decodeOperatingTimes(frame.getData(), m_module->getIoCount(), &complete);
    // Only rows with a decoded value are updated; the others keep their text, at first the "-"
    // from setUp.
    for (int i = 0; i < minutes.size(); ++i) {
        Row row;
        if (rowOf(i, &row))
            row.time->setText(OutputModuleFrame::operatingTimeText(m_layout.context, minutes.at(i)));
    }
    if (!complete && m_layout.logsShortAnswer)
        qWarning() << "Not enough data";
}

void RelayOutputsForm::okPressed()
{
    if (m_module) {
        m_module->setName(m_layout.box.name->text());
        for (int i = 0; i < m_module->getIoCount(); ++i) {
            QBaseIo *io = m_module->getIo(i);
            Row row;
            if (!io || !rowOf(i, &row))
                continue;
            io->setName(row.name->text());
            // Reads the stored consumption before replacing it, so that keep can choose between it
            // and the box's value.
            io->setConso(m_edits.keep(row.consumption, io->getConso(), quint16(row.consumption->value())));
        }
    }
    if (m_vaForm)
        m_vaForm->accept();
    accept();
}

void RelayOutputsForm::cancelPressed()
{
    if (m_vaForm)
        m_vaForm->reject();
    reject();
}
