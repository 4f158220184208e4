#ifndef SIMLCDMODULE_H
#define SIMLCDMODULE_H

#include <QByteArray>
#include <QHash>
#include <QList>

#include "myframedec.h"
#include "simmodule.h"

// An LCD push-button behind the simulated master, type 38 (monochrome) or
// 41 (colour), with its flash as a flash behaves: an erase sets bytes to
// 0xFF, a write can only clear bits, and a write that meets bytes not erased
// is recorded. The checksum answer echoes address and length, then a 16-bit
// folded sum (type 38) or a CRC-32 (type 41). Erase and soft reset need the
// guard word.
class SimLcdModule : public SimModule {
public:
    struct Write {
        quint32 address;
        int length;
    };

    SimLcdModule(quint32 serial, int moduleType, quint8 version = 3);

    QByteArray &flash() { return m_flash; }
    // Puts bytes into the flash as a programming tool would.
    void program(quint32 address, const QByteArray &bytes);
    QList<Write> writes() const { return m_writes; }
    QList<QPair<quint32, int>> erases() const { return m_erases; } // address, units
    QList<Write> unerasedWrites() const { return m_unerasedWrites; }
    int framesOf(int command) const { return m_counts.value(command); }
    int resets() const { return m_resets; }

    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

private:
    MyFrameDec answer(const MyFrameDec &request, int command, const QByteArray &data) const;

    int m_type;
    quint8 m_version;
    QByteArray m_flash;
    QList<Write> m_writes;
    QList<QPair<quint32, int>> m_erases;
    QList<Write> m_unerasedWrites;
    QHash<int, int> m_counts;
    int m_resets = 0;
};

#endif // SIMLCDMODULE_H
