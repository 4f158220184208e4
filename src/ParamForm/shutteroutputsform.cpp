/*
 * Shows a name, an up time and a down time for each shutter output and writes them back on OK.
 * setUp stores the layout and the module that the row getters, outputAt and outputCount depend on,
 * so it has to run before them. Saving walks the outputs twice, first to check them and then to
 * write, and the embedded voice form is accepted or rejected along with the dialog.
 */
#include "shutteroutputsform.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>

#include "IoObj/qwyzio.h"
#include "ModuleObj/qbasemodule.h"
#include "myvoiceassistantioconfigform.h"
#include "outputmoduleframe.h"

namespace {
const char kNotAShutter[] = "Unable to convert QBaseIo to QWyzIo";
} // namespace

ShutterOutputsForm::ShutterOutputsForm(QWidget *parent, QBaseIo *io, MyTreatComPc *engine)
    : QDialog(parent), mIo(io), m_engine(engine)
{
}

ShutterOutputsForm::~ShutterOutputsForm()
{
    if (m_vaForm)
        m_vaForm->deleteLater();
}

// Finds a row's widget by object name, counting from 1: stem "timeEditTimeUp" with index 0 looks
// for "timeEditTimeUp_1". The result is null for an index outside the table or a form without that
// widget, so callers test it.
template <typename T> T *ShutterOutputsForm::rowWidget(const char *stem, int index) const
{
    if (index < 0 || index >= m_layout.rows) {
        if (m_layout.getterWarnings)
            qWarning("Unable to get %s %d", stem, index);
        return nullptr;
    }
    return findChild<T *>(QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(index + 1));
}

QLineEdit *ShutterOutputsForm::getLineEdit(int index) const
{
    return rowWidget<QLineEdit>("lineEditName", index);
}

QTimeEdit *ShutterOutputsForm::getTimeEditUp(int index) const
{
    return rowWidget<QTimeEdit>("timeEditTimeUp", index);
}

QTimeEdit *ShutterOutputsForm::getTimeEditDown(int index) const
{
    return rowWidget<QTimeEdit>("timeEditTimeDown", index);
}

// Gives null both for a null IO and for one of another class. m_module must already be set.
QWyzIo *ShutterOutputsForm::outputAt(int index) const
{
    return dynamic_cast<QWyzIo *>(m_module->getIo(index));
}

// For a form of 4 rows and a module with 2 IOs this is 2 when rowsFromIoCount is set and 4
// otherwise.
int ShutterOutputsForm::outputCount() const
{
    return m_layout.rowsFromIoCount ? m_module->getIoCount() : m_layout.rows;
}

void ShutterOutputsForm::setUp(const Layout &layout)
{
    m_layout = layout;
    if (!mIo) {
        OutputModuleFrame::rejectWithLog(this, "no mIo given, abort");
        return;
    }
    m_module = mIo->getParentModule();
    if (!m_module) {
        qWarning() << "mIo has no parent, abort" << mIo->getName();
        // Queued, so the reject runs from the event loop and not inside setUp. m_module stays
        // null, and okPressed then returns without writing.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    // the model label keeps the form's text
    OutputModuleFrame::fillModuleBox({layout.moduleName, nullptr, layout.version, layout.address}, m_module);
    // metaObject() is virtual, so the translation context is the model's dialog only when setUp is
    // called from that dialog's constructor body or later, not from a base constructor.
    setWindowTitle(QCoreApplication::translate(metaObject()->className(), "Settings of %1")
                       .arg(m_module->getReferenceName()));
    QList<MyVoiceAssistantIoConfig> voiceRows;
    for (int i = 0; i < outputCount(); ++i) {
        QWyzIo *output = outputAt(i);
        if (!output) {
            OutputModuleFrame::rejectWithLog(this, kNotAShutter);
            return;
        }
        QLineEdit *name = getLineEdit(i);
        QTimeEdit *up = getTimeEditUp(i);
        QTimeEdit *down = getTimeEditDown(i);
        if (!name || !up || !down) {
            // An output without its three widgets is skipped entirely, so it gets no voice row
            // either.
            qDebug() << "Error Unable to get info to fill fields of IO" << i;
            continue;
        }
        name->setText(output->getName());
        up->setTime(output->getTimeUp());
        down->setTime(output->getTimeDown());
        if (output == mIo)
            name->setStyleSheet(QStringLiteral("QLineEdit {color:red}"));
        OutputModuleFrame::appendVoiceRow(voiceRows, output);
    }
    m_vaForm = OutputModuleFrame::embedVoiceForm(this, layout.voicePage, m_engine, voiceRows);
    adjustSize();
}

void ShutterOutputsForm::keepEvenSecond(QTimeEdit *editor, const QTime &time)
{
    // 13 seconds become 14, and 0:00:59 becomes 0:01:00 because addSecs carries into the minutes.
    // The new time is even, so a further call for it changes nothing.
    if (time.second() % 2 != 0)
        editor->setTime(time.addSecs(1));
}

void ShutterOutputsForm::okPressed()
{
    if (!m_module) {
        if (m_layout.moduleCheckOnOk)
            qWarning() << "parentModule is not initialized";
        return;
    }
    const int outputs = m_layout.rows;
    // every output is checked before the first write: a refused Ok changes nothing
    for (int i = 0; i < outputs; ++i) {
        if (!outputAt(i)) {
            qWarning() << kNotAShutter;
            return;
        }
    }
    m_module->setName(m_layout.moduleName->text());
    for (int i = 0; i < outputs; ++i) {
        QWyzIo *output = outputAt(i);
        QLineEdit *name = getLineEdit(i);
        QTimeEdit *up = getTimeEditUp(i);
        QTimeEdit *down = getTimeEditDown(i);
        // The same rows that setUp could not fill are left unwritten here.
        if (!name || !up || !down)
            continue;
        output->setName(name->text());
        output->setTimeDown(down->time());
        output->setTimeUp(up->time());
    }
    if (m_vaForm)
        m_vaForm->accept();
    accept();
}

void ShutterOutputsForm::cancelPressed()
{
    if (m_vaForm)
        m_vaForm->reject();
    reject();
}
