#ifndef LOGCAPTURE_H
#define LOGCAPTURE_H

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records every message logged while it lives, so a test can assert the exact
// texts the program logs. Messages are still passed to the handler that was
// installed before, unless `quiet`.
class LogCapture {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList messages() const;
    QStringList messages(QtMsgType type) const;
    bool contains(const QString &text) const;          // exact message
    bool containsPart(const QString &part) const;      // substring of any message
    int count() const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg);
    QList<QPair<QtMsgType, QString>> m_lines;
    QtMessageHandler m_previous = nullptr;
    bool m_quiet;
};

#endif // LOGCAPTURE_H
