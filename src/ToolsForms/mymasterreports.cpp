#include "mymasterreports.h"

#include <QDataStream>
#include <QDebug>

#include "ModuleObj/qbasemoduledefs.h"
#include "mytreatcompc.h"

using E = MyFrameDecEnum;

MyMasterReports::FileReport MyMasterReports::readFileReport(const MyFrameDec &frame, QString *text)
{
    // The answers of the transfer's own exchange (the acceptance of the
    // request comes from the addressed master) come before the report and
    // do not end the wait for it; another report of the master does.
    if (frame.getCommand() != E::CODATA)
        return frame.getTxType() == E::TXRX_NOADDR_MASTER ? FileReport::Other : FileReport::Ignored;
    if (frame.getTxType() != E::TXRX_NOADDR_MASTER && frame.getRxType() != E::TXRX_NOADDR_SECURE)
        return FileReport::Ignored;
    QDataStream in(frame.getData());
    in.setByteOrder(QDataStream::BigEndian);
    qint8 master = 0, kind = 0, status = 0;
    in >> master >> kind >> status;
    if (in.status() != QDataStream::Ok) {
        qWarning() << "Error while reading bytearray. Abort decode !!!";
        return FileReport::Ignored;
    }
    if ((master != QBaseModuleDefs::TypeOhuv02 && master != QBaseModuleDefs::TypeOhuv03
         && master != QBaseModuleDefs::TypeOhuv04)
        || kind != 11)
        return FileReport::Ignored;
    const QString spaces = QStringLiteral("   ");
    switch (status) {
    case 1:
        *text = tr("Error: Send oif abort");
        break;
    case 2:
        *text = spaces + tr("Error: Can't read file");
        break;
    case 3:
        *text = spaces + tr("Error: Bad MD5");
        break;
    case 4:
    case 6:
        *text = spaces + tr("Error: Timeout");
        break;
    case 5:
        *text = spaces + tr("Error: Server disconnected");
        break;
    default:
        return FileReport::Received;
    }
    return FileReport::Refused;
}

QString MyMasterReports::startupTaskRow(int task)
{
    static const struct {
        int task;
        const char *text;
    } kRows[] = {
        {MyTreatComPc::TASKSCAN, QT_TR_NOOP("Scanning bus...")},
        {MyTreatComPc::TASKVC, QT_TR_NOOP("Configuring modules...")},
        {MyTreatComPc::TASKPROGAPP, QT_TR_NOOP("Send application to Ethernet modules...")},
        {MyTreatComPc::TASKEXECRESETCLOCKS, QT_TR_NOOP("Checking clocks at startup...")},
        {MyTreatComPc::TASKHOVIZVISUAL, QT_TR_NOOP("Configuring LCD modules...")},
        {MyTreatComPc::TASKASKIP, QT_TR_NOOP("Checking Ethernet modules...")},
        {MyTreatComPc::TASKHOVIZRESETAT91, QT_TR_NOOP("Initiliazing LCD modules...")},
    };
    for (const auto &row : kRows)
        if (row.task == task)
            return tr(row.text);
    return QString();
}

QString MyMasterReports::appendedText(const QByteArray &data, int offset)
{
    if (offset < 0 || data.size() < offset + 4)
        return QString();
    quint32 length = 0;
    for (int i = 0; i < 4; ++i)
        length = (length << 8) | quint8(data.at(offset + i));
    const int available = data.size() - offset - 4;
    QByteArray text = data.mid(offset + 4, int(qMin<quint32>(length, quint32(available))));
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    return QString::fromUtf8(text);
}
