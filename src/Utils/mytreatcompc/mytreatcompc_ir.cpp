// IR code write: read back the code table first and write the whole memory
// only when it differs.
#include "mytreatcompc.h"

#include <QDebug>

#include "ModuleObj/qiremitmodule.h"

using E = MyFrameDecEnum;

namespace {

enum IrCommand : quint8 { ReadIrCodeBlock = 0x04, WriteIrCodeBlock = 0x05, ReadIrCodeAnswer = 0x07, EndIrCodeWrite = 0x08 };

QByteArray blockHeader(quint8 op, quint32 offset)
{
    QByteArray d;
    d.append(char(op));
    d.append(char((offset >> 8) & 0xFF));
    d.append(char(offset & 0xFF));
    d.append(char(MyTreatComPc::kIrBlockSize));
    return d;
}

} // namespace

MyTreatComPc::ComError MyTreatComPc::subTask_WriteIrCode(QBaseModule *module, QByteArray content)
{
    const ComError refused = checkSubTaskModule(module);
    if (refused != NoError)
        return refused;
    if (!dynamic_cast<QIrEmitModule *>(module)) {
        qWarning() << "Module" << module->getName() << "is not an IR emitter";
        return ErrorTaskNoDataFrame;
    }
    m_ir = IrState();
    m_ir.module = module;
    m_ir.content = content;
    const auto own = beginSubTask(SubTaskWriteIr);
    MyFrameDec frame;
    // the module must answer before its memory is touched
    return startSubTask(SubTaskWriteIr, sendFrameToModule(E::COREADLOCALADR, module, QByteArray(),
                                                          m_retryDefault.expecting(E::COHELLO), frame));
}

MyTreatComPc::ComError MyTreatComPc::sendIrBlock(quint8 op)
{
    IrState &s = m_ir;
    const retryParams timing(30, 2, E::COACKN);
    MyFrameDec frame;
    if (op == ReadIrCodeBlock)
        return sendFrameToModule(E::COPARAMIRCODE, s.module, blockHeader(op, s.offset),
                                 timing.expecting(E::COPARAMIRCODE, 0, ReadIrCodeAnswer), frame);
    if (op == WriteIrCodeBlock)
        return sendFrameToModule(E::COPARAMIRCODE, s.module,
                                 blockHeader(op, s.offset) + s.content.mid(int(s.offset), kIrBlockSize), timing, frame);
    return sendFrameToModule(E::COPARAMIRCODE, s.module, QByteArray(1, char(EndIrCodeWrite)), timing, frame);
}

void MyTreatComPc::cb_treat_subTaskWriteIr(MyFrameDec answer)
{
    const auto own = ownSubTaskSends();
    IrState &s = m_ir;
    const auto fail = [this] { closeSubTaskQueued(TaskError); };
    const auto send = [&](quint8 op) {
        if (sendIrBlock(op) != NoError)
            fail();
    };
    switch (s.step) {
    case 0: {
        auto *emitter = dynamic_cast<QIrEmitModule *>(s.module);
        s.compareLength = quint16(qMax(0, emitter ? emitter->getNumberOfIrCodes() : 0) * 8);
        s.step = 1;
        s.offset = 0;
        s.readRefused = false;
        emit subtask_upDateProcent(0);
        s.readBack.clear();
        send(ReadIrCodeBlock);
        return;
    }
    case 1: {
        s.offset += kIrBlockSize;
        const QByteArray &d = answer.getData();
        if (answer.getCommand() == E::COPARAMIRCODE && d.size() > 4 && quint8(d.at(0)) == ReadIrCodeAnswer)
            s.readBack += d.mid(4);
        else
            s.readRefused = true;
        if (s.offset < s.compareLength) {
            send(ReadIrCodeBlock);
            return;
        }
        // Unchanged only when every block was read, the whole table is there
        // and every byte read back is the content's: a refused or short read
        // proves nothing about the memory.
        const int length = s.readBack.size();
        qDebug() << "IR read back" << s.readBack.toHex() << "expected" << s.content.left(length).toHex();
        const bool unchanged = !s.readRefused && length >= int(s.compareLength) && s.content.size() >= length
                            && s.readBack == s.content.left(length);
        if (unchanged) {
            emit subtask_upDateProcent(100);
            closeSubTaskQueued(TaskOk);
            return;
        }
        s.step = 2;
        s.offset = 0;
        emit subtask_upDateProcent(0);
        send(WriteIrCodeBlock);
        return;
    }
    case 2:
        if (answer.getCommand() == E::CONACK)
            return endOnRefusal(QStringLiteral("IR code block at %1").arg(s.offset), answer);
        if (answer.getCommand() != E::COACKN)
            return fail();
        emit subtask_upDateProcent(int(qint64(s.offset) * 100 / qMax(1, s.content.size())));
        s.offset += kIrBlockSize;
        if (s.offset < quint32(s.content.size())) {
            send(WriteIrCodeBlock);
            return;
        }
        emit subtask_upDateProcent(100);
        s.step = 3;
        send(EndIrCodeWrite);
        return;
    case 3:
        if (answer.getCommand() == E::CONACK)
            return endOnRefusal(QStringLiteral("IR code end of write"), answer);
        if (answer.getCommand() != E::COACKN)
            return fail();
        closeSubTaskQueued(TaskOk);
        return;
    default:
        return;
    }
}
