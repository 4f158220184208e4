#include "myhovizeraser.h"

#include <QDebug>

#include "myframeconstants.h"

using E = MyFrameDecEnum;

MyHovizEraser::MyHovizEraser(QObject *parent, MyTreatComPc *engine) : MyHovizMemoryTask(parent, engine) {}

MyTreatComPc::ComError MyHovizEraser::eraseSector(const quint32 &serial, const int &address, const quint8 &sizeCode)
{
    m_serial = serial;
    m_sectors.insert(address, sizeCode);
    return start();
}

MyTreatComPc::ComError MyHovizEraser::erase(const quint32 &serial, const QHash<int, int> &sectors)
{
    if (sectors.isEmpty())
        return MyTreatComPc::ErrorTaskNoDataFrame;
    m_serial = serial;
    m_sectors = sectors;
    return start();
}

MyTreatComPc::ComError MyHovizEraser::start()
{
    m_order = m_sectors.keys();
    std::sort(m_order.begin(), m_order.end());
    m_sectorIt = 0;
    return sendNextErase();
}

MyTreatComPc::ComError MyHovizEraser::sendNextErase()
{
    if (m_sectorIt >= m_order.size())
        return MyTreatComPc::ErrorTaskNoDataFrame;
    const int address = m_order.at(m_sectorIt);
    emit info(tr("Erasing address 0x%1...").arg(quint32(address), 8, 16, QLatin1Char('0')), false);
    const QByteArray data = MyFrameConstants::guardWord() + char(quint8(m_sectors.value(address)))
                          + be24(quint32(address));
    return sendRequest(E::COERASEMEMEXT, data, 1, E::COACKN);
}

void MyHovizEraser::cb_pCom_newFrameReceived(MyFrameDec frame)
{
    qWarning() << "Rx reply" << MyFrameDecEnum::commandToString(frame.getCommand());
    if (frame.getCommand() != E::COACKN)
        return;
    if (++m_sectorIt >= m_order.size()) {
        emit success();
        return;
    }
    const MyTreatComPc::ComError error = sendNextErase();
    if (error != MyTreatComPc::NoError)
        reportComError(error);
}
