#ifndef MYDOCSHELPER_H
#define MYDOCSHELPER_H

#include <QObject>
#include <QString>

// Opens the help document of a topic with the desktop. The documents are
// installed in a "docs" directory beside the program; "doclist.ini" in it
// maps each topic key to a file, so a document can be renamed without a
// change of the program.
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
        DocDoorBird = 8,
        DocRs232 = 9,
        DocModbusTest = 10,
        DocModbusDevice = 11,
        DocModbusJson = 12,
        DocModbusLua = 13
    };
    Q_ENUM(DocType)

    using QObject::QObject;

    static QString getDocsPath();
    // Empty when the topic has no key or the list does not name it.
    static QString getDocFilePath(const DocType &type);
    static void openFile(const QString &path);
    static void openDoc(const DocType &type);
    static DocType validateDocType(quint8 value, bool *ok);

public slots:
    // The topic travels in the triggering action's data.
    void cb_requestDoc_actionTriggered();
};

#endif // MYDOCSHELPER_H
