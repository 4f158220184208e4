#ifndef MYVOICEASSISTANTIOCONFIG_H
#define MYVOICEASSISTANTIOCONFIG_H

#include <QList>

#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseiodefs.h"
#include "ParamObj/myparamvoicecontrol.h"

// One row of the voice-assistant table: the object offered (IO, variable,
// system variable or scene), a copy of its voice settings, its unique id
// (sorted, it groups the rows by IO type) and its IO type; with the rules
// that decide which objects may be offered and as which kind of device.
class MyVoiceAssistantIoConfig
{
public:
    // The module type that stands for "no module at all".
    static constexpr int kNoModule = 255;

    MyVoiceAssistantIoConfig();
    MyVoiceAssistantIoConfig(const MyAbstractObject &object, const MyParamVoiceControl &param);

    void setAbstractObject(const MyAbstractObject &object);
    void setParamVoiceControl(const MyParamVoiceControl &param);
    // A row without a device type gets the default of its object; a chosen
    // type, offered or not, is never replaced.
    void applyDefaultVoiceType();

    const MyAbstractObject &getAbstractObject() const { return m_object; }
    const MyParamVoiceControl &getParamVoiceControl() const { return m_param; }
    const qint64 &getUniqueId() const { return m_uniqueId; }
    const int &getIoType() const { return m_ioType; }
    void setIoType(int ioType) { m_ioType = ioType; }

    static int getDefaultVoiceType(const QBaseIoDefs::TypeIo &ioType, const int &moduleType);
    static bool isIoTypeCompatible(const QBaseIoDefs::TypeIo &ioType, const int &moduleType);
    static QList<int> getCompatibleVoiceTypes(const QBaseIoDefs::TypeIo &ioType);

private:
    MyAbstractObject m_object;
    MyParamVoiceControl m_param;
    qint64 m_uniqueId = -1;
    int m_ioType = 0;
};

#endif // MYVOICEASSISTANTIOCONFIG_H
