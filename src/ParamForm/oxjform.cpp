#include "oxjform.h"
#include "ui_oxjform.h"

#include <QDebug>

#include "IoObj/qbaseio.h"
#include "IoObj/qtorio.h"
#include "ModuleObj/qbasemodule.h"
#include "mytoriolistwidget.h"
#include "myvoiceassistantioconfigform.h"
#include "outputmoduleframe.h"

namespace {
constexpr quint32 kRelayKind = 1;
} // namespace

oxjform::oxjform(QWidget *parent, QBaseIo *io, MyTreatComPc *engine)
    : QDialog(parent), ui(new Ui::oxjform), m_engine(engine)
{
    ui->setupUi(this);
    if (!io) {
        OutputModuleFrame::rejectWithLog(this, "oxjform must be assciated to an IO");
        return;
    }
    m_module = io->getParentModule();
    if (!m_module) {
        OutputModuleFrame::rejectWithLog(this, "mIo has no parent");
        return;
    }
    OutputModuleFrame::fillModuleBox({ui->lineEditName, ui->labelTypeValue, ui->labelVersionValue, ui->LabelAdressValue},
                                     m_module);
    setWindowTitle(tr("Settings of %1").arg(m_module->getReferenceName()));

    QList<QBaseIo *> relays;
    QList<MyVoiceAssistantIoConfig> voiceRows;
    for (int i = 0; i < m_module->getIoCount(); ++i) {
        QBaseIo *relay = dynamic_cast<QTorIo *>(m_module->getIoOfKind(kRelayKind, i));
        if (!relay)
            continue;
        const int position = m_module->getIoTypeIndex(relay);
        if (position < 0)
            continue;
        // the list widget addresses its rows by the IO's position in the module
        while (relays.size() <= position)
            relays.append(nullptr);
        relays[position] = relay;
        OutputModuleFrame::appendVoiceRow(voiceRows, relay);
    }
    // made in its page: a move into it afterwards would take the focus
    // from the opened output's name
    m_list = new MyTorIoListWidget(ui->tabOutputs, relays, io, true, true);
    OutputModuleFrame::embedInPage(ui->tabOutputs, m_list);
    m_vaForm = OutputModuleFrame::embedVoiceForm(this, ui->tabVoiceAssist, engine, voiceRows);
    OutputModuleFrame::askOperatingTimes(this, engine, m_module);
    adjustSize();
}

oxjform::~oxjform()
{
    if (m_vaForm)
        m_vaForm->deleteLater();
    delete ui;
}

void oxjform::cb_treatFrame(MyFrameDec frame)
{
    if (!m_module || !OutputModuleFrame::isOperatingTimeAnswer(frame))
        return;
    bool complete = true;
    const QList<quint32> minutes =
        OutputModuleFrame::decodeOperatingTimes(frame.getData(), m_module->getIoCount(), &complete);
    for (int i = 0; i < minutes.size(); ++i)
        m_list->setOperatingTime(i, int(minutes.at(i)));
    if (!complete)
        qWarning() << "Not enough data";
}

void oxjform::on_buttonBox_accepted()
{
    if (!m_module) {
        qWarning() << "parentModule is not initialized";
        return;
    }
    m_module->setName(ui->lineEditName->text());
    for (int i = 0; i < m_module->getIoCount(); ++i) {
        QBaseIo *io = m_module->getIo(i);
        if (!io) {
            qDebug() << "Error Unable to get info to fill fields of IO" << i;
            continue;
        }
        const int position = m_module->getIoTypeIndex(io);
        io->setName(m_list->getName(position));
        io->setConso(quint16(m_list->getConsumption(position)));
    }
    if (m_vaForm)
        m_vaForm->accept();
    accept();
}

void oxjform::on_buttonBox_rejected()
{
    if (m_vaForm)
        m_vaForm->reject();
    reject();
}
