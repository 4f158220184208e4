#ifndef MYDOCSHELPER_H
#define MYDOCSHELPER_H

#include <QObject>
#include <QString>
#include <functional>

// Opens the help document of a topic with the desktop's default
// application; where the desktop has none (no xdg-utils, or its launcher
// finds no program for the file), an HTML page is shown in a window of the
// program and any other document is named in a box.
// The documents are installed in "docs" beside the program;
// "docs/doclist.ini" maps each topic key to its file, so a document can be
// renamed without a new program.
class MyDocsHelper : public QObject {
    Q_OBJECT
public:
    enum DocType : quint8 {
        DocNone = 0,
        DocTagInput = 1,
        DocCameraIp = 2,
        DocWebRadio = 3,
        DocDaliGroup = 4,
        DocCloud = 5,
        DocCloudNotif = 6,
        DocCloudVoice = 7,
        DocDoorStation = 8,
        DocRs232 = 9,
        DocModbusTest = 10,
        DocModbusDevice = 11,
        DocModbusJson = 12,
        DocModbusLua = 13,
    };
    Q_ENUM(DocType)

    explicit MyDocsHelper(QObject *parent = nullptr) : QObject(parent) {}

    static QString getDocsPath();
    static QString getDocFilePath(const DocType &topic);
    static void openFile(const QString &path);
    static void openDoc(const DocType &topic);
    static DocType validateDocType(quint8 value, bool *ok);

    // Tests point the documents elsewhere (empty: beside the program) and
    // see which file the desktop would be asked to open.
    static void setDocsPathOverride(const QString &path);
    static void setFileOpener(std::function<void(const QString &)> opener);
    // The desktop's launcher to run instead of the "xdg-open" on PATH
    // (empty: that one).
    static void setLauncher(const QString &program);

public slots:
    // For context-menu "Help" actions that carry their topic in their data.
    void cb_requestDoc_actionTriggered();
};

#endif // MYDOCSHELPER_H
