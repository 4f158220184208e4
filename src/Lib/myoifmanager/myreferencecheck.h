#ifndef MYREFERENCECHECK_H
#define MYREFERENCECHECK_H

#include <QDebug>
#include <QList>
#include <QString>
#include <QStringList>

class MyAbstractObject;
class MyOifManager;
class QBaseIo;
class QBaseModule;

// Walks every reference the objects of an installation hold to one another
// and reports each one whose target is not an object of this installation:
// a link into a deleted module, a tile showing a freed IO, a room a rebuild
// dropped. The installation's objects are gathered first and every reference
// is then looked up among them by identity, so a target is never read and an
// address reused by a new object of another kind still counts as missing.
// One row per kind of reference keeps it in step with the model.
class MyReferenceCheck
{
public:
    // What a reference points at; each has its own set of live objects.
    enum Target {
        TargetModule,
        TargetIo,            // module IOs, variables and system variables
        TargetMemo,
        TargetScene,
        TargetGroup,
        TargetZone,
        TargetClock,
        TargetPeriodic,
        TargetCamera,
        TargetNotification,
        TargetRoom,          // floors and rooms of the house layout
        TargetIrCode,
        TargetStation,       // by station id
        TargetStationGroup,  // by group id
        TargetIrCodeId,      // an IR code by its id
        TargetContact,       // a phone-book entry of a GSM module
        TargetCount
    };

    struct Finding {
        QString holder;      // the object that keeps the reference
        QString kind;        // one of kindNames()
        Target target = TargetIo;
        quintptr address = 0;   // the dangling address, or a station or group id
        // The module whose IO, link or record keeps the reference; null for
        // the installation's own objects (memos, groups, default layouts...).
        const QBaseModule *holderModule = nullptr;
        // The IO, variable or system variable whose own link, follow or
        // slave list keeps the reference; null for every other holder.
        const QBaseIo *holderIo = nullptr;
        QString toString() const;
        bool operator==(const Finding &o) const
        {
            return holder == o.holder && kind == o.kind && target == o.target && address == o.address;
        }
    };

    explicit MyReferenceCheck(MyOifManager &oif) : m_oif(oif) {}

    // Every dangling reference, kind by kind in table order.
    QList<Finding> run() const;
    // Every reference the rows walk, kept or dangling, kind by kind in table
    // order; `address` is the object named.
    QList<Finding> references() const;
    // One reference kept outside the model (a dialog's row): a finding when
    // its object is not part of the installation.
    QList<Finding> checkObject(const QString &holder, const QString &kind, const MyAbstractObject &object) const;

    // The names of the reference kinds, in table order.
    static QStringList kindNames();
    static QString targetName(Target target);
    // The findings one per line, for test messages and the log.
    static QString describe(const QList<Finding> &findings);

private:
    MyOifManager &m_oif;
};

QDebug operator<<(QDebug debug, const MyReferenceCheck::Finding &finding);

#endif // MYREFERENCECHECK_H
