#ifndef MYMIGRATIONWARNINGLIST_H
#define MYMIGRATIONWARNINGLIST_H

#include <QByteArray>
#include <QList>
#include <QString>

// One warning met while an installation file was read, converted or completed.
struct sMigrationWarning {
    int kind = 0;        // chosen by the adding code (7: unhandled modules to remove)
    QString text;        // the sentence shown to the user
    QByteArray data;     // context of the adding code
};

// The warnings gathered while a file was opened or read back, in the order met.
class MyMigrationWarningList
{
public:
    MyMigrationWarningList() = default;
    ~MyMigrationWarningList();
    MyMigrationWarningList(const MyMigrationWarningList &) = delete;
    MyMigrationWarningList &operator=(const MyMigrationWarningList &) = delete;

    void addWarning(int kind, QString text, QByteArray data);
    int count() const { return m_warnings.size(); }
    bool hasWarnings() const { return !m_warnings.isEmpty(); }
    bool contains(int kind) const;
    QString textAt(int index) const;
    // "* " + text + "\n" per warning.
    QString getDetailedText() const;
    void clear();

private:
    QList<sMigrationWarning *> m_warnings;
};

#endif // MYMIGRATIONWARNINGLIST_H
