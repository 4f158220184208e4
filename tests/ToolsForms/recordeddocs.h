#ifndef RECORDEDDOCS_H
#define RECORDEDDOCS_H

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include "mydocshelper.h"

// Help documents in a temporary "docs" folder that lists one topic, and the
// files the desktop would be asked to open while this lives.
class RecordedDocs {
public:
    QStringList opened;

    RecordedDocs(const QString &key, const QString &fileName)
    {
        QSettings(m_dir.filePath(QStringLiteral("doclist.ini")), QSettings::IniFormat).setValue(key, fileName);
        QFile document(m_dir.filePath(fileName));
        document.open(QIODevice::WriteOnly);
        MyDocsHelper::setDocsPathOverride(m_dir.path());
        MyDocsHelper::setFileOpener([this](const QString &path) { opened << path; });
    }
    ~RecordedDocs()
    {
        MyDocsHelper::setDocsPathOverride(QString());
        MyDocsHelper::setFileOpener(nullptr);
    }
    RecordedDocs(const RecordedDocs &) = delete;
    RecordedDocs &operator=(const RecordedDocs &) = delete;

private:
    QTemporaryDir m_dir;
};

#endif // RECORDEDDOCS_H
