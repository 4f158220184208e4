#ifndef QPARAMBX_H
#define QPARAMBX_H

#include "ParamObj/qparambacklight.h"

// Backlight block of the push-button modules that can click or beep on a
// key press: the backlight settings plus the key sound, which shares byte 12
// of the SParamJEX record with the night mode.
class QParamBx : public QParamBacklight
{
    Q_DECLARE_TR_FUNCTIONS(QParamBx)
public:
    enum SoundMode : int { NoSound = 0, Tick = 1, Beep = 2 };

    static constexpr qint32 kStreamVersion = 1;

    explicit QParamBx(QBaseModule *owner = nullptr);
    QParamBx(const QParamBx &other);
    QParamBx &operator=(const QParamBx &other);
    ~QParamBx() override;

    void setSoundMode(SoundMode mode) { m_soundMode = mode; }
    SoundMode getSoundMode() const { return m_soundMode; }
    void setSpareValue(int value) { m_spareValue = value; }
    int getSpareValue() const { return m_spareValue; }

    static QMap<QString, int> getSoundModeMap();
    // True for the module types whose record carries the key sound.
    static bool hasKeySound(int moduleTypeCode);

    using QParamBacklight::fillOv2Table;
    bool fillOv2Table(SParamJEX *rec, const QTextCodec *codec = nullptr) const override;
    bool fillParamFromStruct(const SParamJEX *rec, const QTextCodec *codec = nullptr) override;

    bool operator==(const QParamBx &other) const;
    bool operator!=(const QParamBx &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const QParamBx &p);
    friend QDataStream &operator>>(QDataStream &s, QParamBx &p);

private:
    bool ownerHasKeySound() const;

    SoundMode m_soundMode = NoSound;
    int m_spareValue = 255;
};

#endif // QPARAMBX_H
