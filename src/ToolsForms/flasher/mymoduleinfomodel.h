#ifndef MYMODULEINFOMODEL_H
#define MYMODULEINFOMODEL_H

#include <QDateTime>
#include <QString>
#include <QVersionNumber>

class QBaseModule;

// What the updater keeps of one module it checks or updates: its version,
// its state in the update cycle with the last status text and its time,
// when it last said it runs, and the outcome of the last version request.
class MyModuleInfoModel {
public:
    MyModuleInfoModel() = default;
    explicit MyModuleInfoModel(QBaseModule *module);

    QDateTime getLastRunningTime() const { return m_lastRunningTime; }
    void setLastRunningTime(const QDateTime &time) { m_lastRunningTime = time; }
    QDateTime getUpdateStatusTime() const { return m_updateStatusTime; }
    void setUpdateStatusTime(const QDateTime &time) { m_updateStatusTime = time; }
    QString getUpdateStatus() const { return m_updateStatus; }
    // A changed text is stored with the time it arrived; the same text
    // keeps the time of its first arrival.
    void setUpdateStatus(const QString &text);
    int getModuleState() const { return m_moduleState; }
    void setModuleState(const int &state) { m_moduleState = state; }
    int getVersionRequestError() const { return m_versionRequestError; }
    void setVersionRequestError(const int &error) { m_versionRequestError = error; }
    QString getVersionRequestErrorText() const { return m_versionRequestErrorText; }
    void setVersionRequestErrorText(const QString &text) { m_versionRequestErrorText = text; }
    int getUpdatedVersionState() const { return m_versionState; }
    void setUpdatedVersionState(const int &state) { m_versionState = state; }
    QVersionNumber getVersion() const { return m_version; }
    void setVersion(const QVersionNumber &version) { m_version = version; }
    QBaseModule *getModule() const { return m_module; }
    void setModule(QBaseModule *module) { m_module = module; }

private:
    QDateTime m_lastRunningTime;
    QDateTime m_updateStatusTime;
    QString m_updateStatus;
    int m_moduleState = 0;
    int m_versionRequestError = 0;
    QString m_versionRequestErrorText;
    int m_versionState = 0;
    QVersionNumber m_version;
    QBaseModule *m_module = nullptr;
};

#endif // MYMODULEINFOMODEL_H
