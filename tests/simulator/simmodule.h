#ifndef SIMMODULE_H
#define SIMMODULE_H

#include "myframedec.h"

#include <QList>
#include <QVersionNumber>

// One module behind the simulated master. It answers the frames addressed to
// its serial; subclasses (in their own files) add the commands they need.
class SimModule {
public:
    SimModule(quint32 serial, quint16 localAddress, const QVersionNumber &version);
    virtual ~SimModule() = default;

    quint32 serial() const { return m_serial; }
    // A module given its number on the bus answers under the new serial.
    void setSerial(quint32 serial) { m_serial = serial; }
    quint16 localAddress() const { return m_localAddress; }
    const QVersionNumber &version() const { return m_version; }
    void setVersion(const QVersionNumber &v) { m_version = v; }
    void setInLoader(bool loader) { m_inLoader = loader; }

    // True when the module's own answers stand for the acknowledgement of an
    // acknowledged frame, so the master adds none.
    virtual bool acknowledgesItself() const { return false; }
    // Frames appended to `answers` go back to the program, in order.
    virtual void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers);

protected:
    // An answer from this module to the sender of `request`.
    MyFrameDec answerTo(const MyFrameDec &request, int command, const QByteArray &data) const;
    // Hello: the local address (2 bytes, big-endian), the version text and
    // "LDR" while the module runs its boot loader.
    virtual QByteArray helloData() const;
    virtual QByteArray versionData() const;

private:
    quint32 m_serial;
    quint16 m_localAddress;
    QVersionNumber m_version;
    bool m_inLoader = false;
};

#endif // SIMMODULE_H
