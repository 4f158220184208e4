#ifndef QGSMOUTPUT_H
#define QGSMOUTPUT_H

#include <QCoreApplication>

#include "IoObj/qbaseio.h"

class QGsmModule;
struct sContactItem;

// An SMS message the GSM module sends, optionally to one contact of its
// phone book (not owned): the output side of GSM links.
class QGsmOutput : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QGsmOutput)
public:
    QGsmOutput(QGsmModule *module, const QString &text, sContactItem *contact);
    QGsmOutput(QGsmModule *module, const QString &text);

    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    QString getSmsText() const { return m_smsText; }
    void setSmsText(const QString &text) { m_smsText = text; }
    sContactItem *getContact() const { return m_contact; }
    void setContact(sContactItem *contact) { m_contact = contact; }
    // The module's first contact of that phone number, else of that name.
    bool setContactByText(const QString &text);
    // The contact's name, or its number when it has none; empty without one.
    QString getContactText() const;
    void setFileIndex(int index) { m_fileIndex = index; }
    int getFileIndex() const { return m_fileIndex; }

private:
    void init();

    QString m_smsText;
    sContactItem *m_contact = nullptr;
    int m_fileIndex = -1;

protected:
    ~QGsmOutput() override;
};

#endif // QGSMOUTPUT_H
