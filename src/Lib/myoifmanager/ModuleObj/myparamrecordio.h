#ifndef MYPARAMRECORDIO_H
#define MYPARAMRECORDIO_H

#include <QDebug>

#include "ParamObj/qbaseparam.h"

// A module whose parameter block reads and writes its own record type R
// (fillParamFromStruct / fillOv2Table) receives and gives the file's plain
// record of the same size: these copy between the two.
namespace MyParamRecordIo {

template <typename R, typename P>
bool read(P *param, qintptr record, quint8 versionFlag, const QTextCodec *codec)
{
    if (versionFlag == 0) {
        qDebug() << "WARNING Can't test version of param table";
        return false;
    }
    const QOv2Record *raw = reinterpret_cast<const QOv2Record *>(record);
    if (!raw)
        return param->fillParamFromStruct(nullptr, codec);
    const R rec = ov2RecordFrom<R>(raw->bytes());
    return param->fillParamFromStruct(&rec, codec);
}

template <typename R, typename P>
bool write(const P *param, QOv2Record *record, const QTextCodec *codec)
{
    if (!record)
        return false;
    R rec;
    if (!param->fillOv2Table(&rec, codec))
        return false;
    return record->setBytes(rec.bytes());
}

} // namespace MyParamRecordIo

#endif // MYPARAMRECORDIO_H
