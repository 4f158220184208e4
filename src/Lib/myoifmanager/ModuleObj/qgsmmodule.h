#ifndef QGSMMODULE_H
#define QGSMMODULE_H

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include "ModuleObj/qbasemodule.h"

class QBaseLink;
class QGsmInput;
class QGsmOutput;
class QInputIo;
class QParamGsm;

// A phone-book entry of the GSM module.
struct sContactItem {
    QString phoneNumber;
    quint8 accept = 0;
    QString name;
    int ov2Offset = 0;
};

// OHYX01: sends SMS texts to contacts when links fire and turns received
// texts into bus events. Holds its SMS inputs and outputs, its phone book
// and the last state the module reported.
class QGsmModule : public QBaseModule {
    Q_DECLARE_TR_FUNCTIONS(QGsmModule)
public:
    QGsmModule(quint32 serial, QVersionNumber version);
    // For the installation file reader, which then adds the contacts and
    // the SMS IOs of the file.
    QGsmModule(const TModule *record, const QTextCodec *codec);

    QString getNodeIcon() const override;
    bool isIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    int getParamTypeOv2() const override;
    bool setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec) override;
    using QBaseModule::fillOv2Table;
    bool fillOv2Table(SOptGSM *record, const QTextCodec *codec) const override;

    QParamGsm *getParamGsm() const { return m_param; }

    // --- SMS inputs and outputs
    QGsmInput *getGsmInput(int index) const { return m_inputs.value(index, nullptr); }
    QGsmOutput *getGsmOutput(int index) const { return m_outputs.value(index, nullptr); }
    int getGsmInputCount() const { return m_inputs.size(); }
    int getGsmOutputCount() const { return m_outputs.size(); }
    QInputIo *getGsmInIo() const { return m_gsmIn; }
    QInputIo *getGsmOutIo() const { return m_gsmOut; }
    QStringList getInputSmsTexts() const;
    QStringList getOutputSmsTexts() const;

    // --- phone book
    bool addContact(sContactItem item);
    // Refused (false, a log line) while a GSM output sends to the contact.
    bool deleteContact(sContactItem *contact);
    sContactItem *addContactFromRecord(const QByteArray &record, const QTextCodec *codec);
    sContactItem *getContact(int index) const { return m_contacts.value(index, nullptr); }
    int getContactCount() const { return m_contacts.size(); }
    sContactItem *getContactByNumber(const QString &number) const;
    QString getContactText(int index) const;
    QStringList getContactTextList() const;
    bool isContactUsed(const sContactItem *contact) const;

    // --- state reported by the module
    bool decodeStatus(const QByteArray &report);
    bool isStatusBattery() const { return m_statusFlags & 0x01; }
    bool isStatusBus() const { return m_statusFlags & 0x02; }
    bool isStatusCharging() const { return m_statusFlags & 0x04; }
    bool isStatusTemperature() const { return m_statusFlags & 0x08; }
    bool isStatusSim() const { return m_statusFlags & 0x10; }
    bool isStatusActivated() const { return m_statusFlags & 0x20; }
    bool isStatusInitialized() const { return m_statusFlags & 0x40; }
    bool isStatusPin() const { return m_statusFlags & 0x80; }
    quint16 getBatteryValue() const;
    quint8 getSignalValue() const;
    QString getImei() const { return m_imei; }
    QString getOperator() const { return m_operator; }
    quint8 getMessageCountA() const { return m_messageCountA; }
    quint8 getMessageCountB() const { return m_messageCountB; }
    QString getErrorText() const;
    QString getGsmTasktText() const;

    static QString getStaticNodeIcon();

private:
    // An SMS text comes and goes through the installation's changes, which
    // ask every use first, or the installation file's reader.
    friend class MyOifChanges;
    friend class MyOifFileReader;
    friend struct MyOifManagerTestAccess;
    QGsmInput *addInput(const QString &text);
    QGsmInput *addInput(const char *text, const QTextCodec *codec, int length);
    QGsmOutput *addOutput(const QString &text, sContactItem *contact = nullptr);
    QGsmOutput *addOutput(const char *text, const QTextCodec *codec, int length, sContactItem *contact);
    bool deleteInput(QBaseIo *io);
    bool deleteOutput(QBaseIo *io);
    bool deleteInputOfLink(QBaseLink *link);
    void createIos();

    QParamGsm *m_param = nullptr;
    QList<QGsmInput *> m_inputs;
    QList<QGsmOutput *> m_outputs;
    QList<sContactItem *> m_contacts;
    QInputIo *m_gsmIn = nullptr;
    QInputIo *m_gsmOut = nullptr;
    int m_statusFlags = 0;
    quint8 m_task = 255;
    quint8 m_messageCountA = 0;
    quint8 m_messageCountB = 0;
    quint16 m_battery = 0;
    quint8 m_signal = 0;
    quint16 m_tReading = 0;
    QString m_imei;
    QString m_operator;
    QString m_errorText;

protected:
    ~QGsmModule() override;
};

#endif // QGSMMODULE_H
