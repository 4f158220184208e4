#include "myhovizdatawriter.h"

#include <QDebug>

#include "myfontmanager.h"

using E = MyFrameDecEnum;

MyHovizDataWriter::MyHovizDataWriter(QObject *parent, MyTreatComPc *engine) : MyHovizMemoryTask(parent, engine) {}

MyTreatComPc::ComError MyHovizDataWriter::writeData(const quint32 &serial, const quint32 &baseAddress,
                                                    const QByteArray &data)
{
    qWarning() << "Write data" << data.left(64).toHex() << (data.size() > 64 ? "..." : "");
    if (data.isEmpty())
        return MyTreatComPc::ErrorTaskNoDataFrame;
    m_serial = serial;
    m_baseAddress = baseAddress;
    m_data = data;
    m_offset = 0;
    return sendCommand();
}

MyTreatComPc::ComError MyHovizDataWriter::sendCommand()
{
    if (m_offset >= m_data.size())
        return MyTreatComPc::ErrorTaskNoDataFrame;
    // A block never exceeds what the link carries in one frame.
    int block = MyFontManager::getWriteBlockSize();
    if (m_pCom->getBufLen() > 0)
        block = qMin(block, int(m_pCom->getBufLen()));
    m_blockLength = qMin(m_data.size() - m_offset, block);
    const quint32 address = m_baseAddress + quint32(m_offset);
    //: %1 will be replaced by current address; %2 will be replaced by current progression.
    emit info(tr("Writing address 0x%1 (%2%) ...")
                  .arg(address, 8, 16, QLatin1Char('0'))
                  .arg(qint64(m_offset) * 100 / m_data.size()),
              false);
    qWarning() << "Send" << m_blockLength << m_offset << m_data.size() << Qt::hex << address;
    QByteArray data = be24(address);
    data.append(char((m_blockLength >> 8) & 0xFF));
    data.append(char(m_blockLength & 0xFF));
    data += m_data.mid(m_offset, m_blockLength);
    return sendRequest(E::COWRITEMEMEXT, data, 3, E::COACKN);
}

void MyHovizDataWriter::cb_pCom_newFrameReceived(MyFrameDec frame)
{
    if (frame.getCommand() != E::COACKN) {
        qWarning() << "Rx reply" << MyFrameDecEnum::commandToString(frame.getCommand());
        return;
    }
    m_offset += m_blockLength;
    if (m_offset >= m_data.size()) {
        emit success();
        return;
    }
    const MyTreatComPc::ComError error = sendCommand();
    if (error != MyTreatComPc::NoError)
        reportComError(error);
}
