#ifndef LIGHTDRIVERLISTS_H
#define LIGHTDRIVERLISTS_H

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "Widgets/mylightdriveritem.h"

class MyJoqew01Module;
class MyOifManager;
class MyXwIo;

// The light-bus scan's records and texts.
namespace LightBusScan {

constexpr quint8 kScanKind = 6;
constexpr quint8 kResult = 1;
constexpr quint8 kProgress = 2;
constexpr char kRecordEnd = 0x44;

struct ScannedDriver {
    quint32 serial = 0;
    quint8 version = 0;
};

// The records of a scan result after its three header bytes. A record is
// 6 bytes when its 7th byte is the record end, else the bytes up to the next
// record end, so an address or version byte equal to it splits nothing.
QList<ScannedDriver> decodeDriverList(const QByteArray &records);
// The records as the module sends them.
QByteArray encodeDriverList(const QList<ScannedDriver> &drivers);

// "1, 6" for groups 1 and 6; "0" for none.
QString groupsText(quint64 groups);
// The address of a driver on its light bus.
inline quint32 addressOf(quint32 serial) { return serial & 0xFFFFFF; }

} // namespace LightBusScan

// The drivers of a light-bus dimmer driver while a scan is matched with the
// installation: present, missing and new drivers and the drivers whose IO
// OK removes. Nothing reaches the module before apply().
class LightDriverLists
{
public:
    LightDriverLists(MyJoqew01Module *module, MyOifManager *installation);

    const QList<MyXwDriverItem> &present() const { return m_present; }
    const QList<MyXwDriverItem> &missing() const { return m_missing; }
    const QList<MyXwDriverItem> &fresh() const { return m_new; }
    const QList<MyXwDriverItem> &deleted() const { return m_deleted; }

    static MyXwDriverItem itemOf(const MyXwIo *io);
    bool isUsed(const MyXwDriverItem &item) const;
    // What names the driver's IO, one a line, as the installer reads it.
    QStringList usersOf(const MyXwDriverItem &item) const;
    // OK creates an IO for the driver: it has none, or its IO goes with the removals.
    bool createsIo(const MyXwDriverItem &item) const;
    // How many more drivers OK can create before the module is full.
    int room() const;

    // --- scan ---
    // Keeps the lists of before the scan, then empties them.
    void startScan();
    // A scan that failed or was cancelled leaves the lists as they were.
    void restoreScan();
    void addScanned(const LightBusScan::ScannedDriver &driver);
    void buildMissing();
    // Nothing to match: every new driver is present, as far as the module
    // takes them; the others stay new.
    void adoptNew();
    bool needsMatching() const;

    // --- matching, by the row of a list ---
    // Add, Add all and Set as Present refuse a driver the full module could
    // not take: it stays where it was.
    bool add(int newRow);
    // The drivers refused, still in the new list.
    QList<MyXwDriverItem> addAll();
    bool setAsPresent(int missingRow);
    bool deletePresent(int row);
    bool deleteMissing(int row);
    // The new driver `newRow` takes the place of the missing driver `missingRow`.
    bool replace(int missingRow, int newRow);

    // The row texts of the matching lists.
    static QString presentText(const MyXwDriverItem &item);
    static QString missingText(const MyXwDriverItem &item);

    // OK: removals, away marks, replacements and new IOs; gives the present
    // drivers whose IO the module refused.
    QList<MyXwDriverItem> apply();
    // The drivers the last apply deleted off touch screens' own layouts, by
    // name, with the screens that showed each.
    const QList<QPair<QString, QStringList>> &takenOffScreens() const { return m_takenOffScreens; }

private:
    bool deleteFrom(QList<MyXwDriverItem> &list, int row);
    void undelete(const MyXwDriverItem &item);

    MyJoqew01Module *m_module;
    MyOifManager *m_oif;
    QList<MyXwDriverItem> m_present;
    QList<MyXwDriverItem> m_missing;
    QList<MyXwDriverItem> m_new;
    QList<MyXwDriverItem> m_deleted;
    QList<QPair<QString, QStringList>> m_takenOffScreens;
    QList<MyXwDriverItem> m_savedPresent, m_savedMissing, m_savedNew;
};

#endif // LIGHTDRIVERLISTS_H
