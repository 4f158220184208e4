#ifndef MYOUT10VIO255_H
#define MYOUT10VIO255_H

#include "IoObj/qout10vio.h"

// A 0-10 V output whose level uses the whole byte 0..255.
class MyOut10VIo255 : public QOut10VIo {
    Q_DECLARE_TR_FUNCTIONS(MyOut10VIo255)
public:
    MyOut10VIo255(QBaseModule *module, quint8 index);

    bool setStatus(const quint8 &level) override;
    QString getStatusText() const override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;

protected:
    ~MyOut10VIo255() override;
};

#endif // MYOUT10VIO255_H
