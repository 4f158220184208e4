#ifndef QWYZJOIO_H
#define QWYZJOIO_H

#include "IoObj/qbaseio.h"

// One shutter output of the second shutter family: the movement status only;
// the module keeps the settings in a parameter record of its own.
class QWyzjoIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QWyzjoIo)
public:
    QWyzjoIo(QBaseModule *module, quint8 ioIndex);

    bool isStatusOn() const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    int getWyzOutputStatus() const { return m_outputStatus; }
    bool setWyzOutputStatus(int status);

private:
    int m_outputStatus = 1;

protected:
    ~QWyzjoIo() override;
};

#endif // QWYZJOIO_H
