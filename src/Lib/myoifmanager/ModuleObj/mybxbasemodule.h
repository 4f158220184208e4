#ifndef MYBXBASEMODULE_H
#define MYBXBASEMODULE_H

#include <QList>

#include "ModuleObj/qbasemodule.h"

class QInputIo;
class QParamBacklight;
class QTorIo;

// Base of the classic push-button modules (one, two, four and six keys):
// each key input with the LED indicator of that key in two parallel lists,
// the backlight parameter block and the push-button family code, which tells
// the product line within one module type.
class MyBxBaseModule : public QBaseModule {
public:
    MyBxBaseModule(const TModule *record, const QTextCodec *codec);
    MyBxBaseModule(quint32 serial, QVersionNumber version);

    int getParamType() const override;
    QString getNodeIcon() const override;
    bool isIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    QBaseIo *getInputOfLedFollow(QBaseIo *led) const override;
    QBaseIo *getLedIOInput(QBaseIo *input) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    QBaseIo *getInputIo(int index) const override;
    QBaseIo *getOutputIo(int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    int getParamTypeOv2() const override;
    bool setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec) override;
    using QBaseModule::fillOv2Table;
    bool fillOv2Table(SParamJEX *record, const QTextCodec *codec) const override;

    int getPushButtonFamily() const { return m_pushButtonFamily; }
    QParamBacklight *getBacklightParam() const { return m_backlight; }

    // One-segment virtual version (248 + version code) of a family.
    static QVersionNumber createVirtualVersion(int family);

protected:
    // Makes the module's own IOs, once, as it is built.
    virtual void createIos() = 0;
    // Appends the key input of the next index and the LED indicator of the
    // next LED index (key count plus position).
    QInputIo *addInput(const QString &name, const QString &iconOff, const QString &iconOn, quint16 imageOff,
                       quint16 imageOn, bool hiddenInHouseLayout);
    QTorIo *addLed(int keyCount, const QString &name);
    // Appends an LED built by the caller (an on/off IO of the LED kind whose
    // IO index is the key count plus its position) and sets it up as a key LED.
    void addLedIo(QTorIo *led, const QString &name);
    void setPushButtonFamily(int family) { m_pushButtonFamily = family; }
    // Creates the backlight block and makes it the module's parameter block.
    void createBacklightParam();

private:
    QParamBacklight *m_backlight = nullptr;
    QList<QInputIo *> m_inputs;
    QList<QTorIo *> m_leds;
    qint32 m_pushButtonFamily = 0;

protected:
    ~MyBxBaseModule() override;
};

#endif // MYBXBASEMODULE_H
