#ifndef DALISLAVELISTS_H
#define DALISLAVELISTS_H

#include <QList>
#include <QPair>
#include <QStringList>

class MyOifManager;
class QDaliIo;
class QIntDaliModule;

// What a DALI interface dialog works on while the installer reconciles the
// module's slaves with what a commissioning found: the working slave list,
// the slaves found (present), not found (missing) and unknown (new), and
// the deletions and replacements that reach the installation only when the
// dialog is accepted. Every slave is kept at most once in the working list
// and in at most one of the three result lists.
class DaliSlaveLists
{
public:
    DaliSlaveLists(QIntDaliModule *module, MyOifManager *installation);
    // Deletes the slaves the commissioning created that the module does not hold.
    ~DaliSlaveLists();

    const QList<QDaliIo *> &slaves() const { return m_slaves; }
    const QList<QDaliIo *> &present() const { return m_present; }
    const QList<QDaliIo *> &missing() const { return m_missing; }
    const QList<QDaliIo *> &fresh() const { return m_new; }
    const QList<QDaliIo *> &removed() const { return m_removed; }

    // --- commissioning ---
    // Each commissioning sorts the bus's devices afresh: none is present,
    // missing or new until it reports (or the end finds it missing).
    void startCommissioning();
    bool isPresent(quint64 eanCode, quint32 serialNumber) const;
    // The slave of the working list that an earlier commissioning created
    // for this device, or null.
    QDaliIo *adopted(quint64 eanCode, quint32 serialNumber) const;
    void addPresent(QDaliIo *io);
    // Takes a slave the commissioning created; false (and the slave is
    // deleted) when the same device is already new.
    bool addNew(QDaliIo *io);
    // The slaves of the working list that were not found.
    void computeMissing();
    // Nothing missing: the working list becomes the slaves found, then the new ones.
    void adoptAll();

    // --- the editor, each action by the row of its list ---
    // Opening from the table: the working list is what was found, less what is missing.
    void startEditing();
    bool deletePresent(int row);
    bool deleteMissing(int row);
    bool deleteNew(int row);
    bool addNewAt(int row);
    void addAllNew();
    // The new slave `newRow` takes the place of the missing slave `missingRow`.
    bool replace(int missingRow, int newRow);
    // The editor's Ok: the working list becomes the slaves found, then the missing ones.
    void confirm();
    bool hasPendingReplacements() const { return !m_replacements.isEmpty(); }

    // Why a slave the editor cannot delete stays: what names it in the
    // installation (the touch screens' own layouts lose it, told), or the
    // missing slave whose place it takes.
    QStringList usersOf(const QDaliIo *io) const;

    // The dialog's OK: marks the missing slaves, deletes the removed ones,
    // passes the uses of each replaced slave to its replacement and gives the
    // module the working list.
    void commit();
    // The slaves the last commit deleted off touch screens' own layouts, by
    // name, with the screens that showed each.
    const QList<QPair<QString, QStringList>> &takenOffScreens() const { return m_takenOffScreens; }

private:
    bool isUsed(const QDaliIo *io) const;
    bool isTaken(const QDaliIo *io) const;
    // Out of the working list, deleted at the dialog's OK; nothing for a used slave.
    bool deleteKnown(QList<QDaliIo *> &list, int row);
    static void appendOnce(QList<QDaliIo *> &list, QDaliIo *io);

    QIntDaliModule *m_module;
    MyOifManager *m_oif;
    QList<QDaliIo *> m_slaves;
    QList<QDaliIo *> m_removed;
    QList<QDaliIo *> m_present;
    QList<QDaliIo *> m_missing;
    QList<QDaliIo *> m_new;
    QList<QDaliIo *> m_created;
    QList<QPair<QString, QStringList>> m_takenOffScreens;
    // new slave, and the missing slave it replaces; chosen in the editor
    QList<QPair<QDaliIo *, QDaliIo *>> m_choices;
    // confirmed by the editor's Ok, applied at the dialog's OK
    QList<QPair<QDaliIo *, QDaliIo *>> m_replacements;
    // the missing mark each slave takes at the dialog's OK, as the last
    // editor's Ok left it
    QList<QPair<QDaliIo *, bool>> m_marks;
    void markAway(QDaliIo *io, bool away);
};

#endif // DALISLAVELISTS_H
