#ifndef QRUZIO_H
#define QRUZIO_H

#include "IoObj/qinputio.h"

// The input of a motion detector: a push input without long push. On the
// smart motion modules it carries the smart-detector option and tells the
// links whether a timer command may run while the detector's own timer does.
class QRuzIo : public QInputIo
{
public:
    QRuzIo(QBaseModule *parent, quint8 ioIndex);

    // Table 0: bit 0 of the legacy parameter byte is the inversion, bit 1
    // the smart detector.
    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const override;
    bool isStatusOn() const override;
    QString getStatusText() const override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void setLongPushSelected(bool on) override;
    quint8 getInputOption() const override;

    void setSmartDetectorEnabled(bool on) { m_smartDetectorEnabled = on; }
    bool isSmartDetectorEnabled() const { return m_smartDetectorEnabled; }
    // The detector's LED lights while it sees a movement.
    void setLedOn(bool on) { m_ledOn = on; }
    bool getLedOn() const { return m_ledOn; }
    void setSmartRuz(bool on) { m_smartRuz = on; }
    bool isSmartRuz() const { return m_smartRuz; }

    // One of the IO's links carries the timer command (7, 41 or 73).
    bool hasTimerLink() const;
    // False only on a smart module whose detector timer runs and while no
    // link of this input has the timer command yet.
    bool isHandleTempoCmd() const;

private:
    bool m_smartDetectorEnabled = false;
    bool m_smartRuz = false;
    bool m_ledOn = false;

protected:
    ~QRuzIo() override;
};

#endif // QRUZIO_H
