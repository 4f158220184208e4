#ifndef MYVOICEASSISTANTIOCONFIGFORM_H
#define MYVOICEASSISTANTIOCONFIGFORM_H

#include <QDialog>

#include "myvoiceassistantioconfig.h"

class MyOifManager;
class MyVoiceAssistantIoConfigTable;
class QBaseIo;
class QDialogButtonBox;
class QLabel;

// Which objects the voice assistant is offered, as which device and under
// which name. Stand-alone it covers the whole installation; embedded in a
// module's dialog (window flags 0) it has no buttons, ignores Escape and its
// host calls accept() from its own Ok. Without an OJYW02 or without the
// cloud nothing can be edited. Objects are written only by accept().
class MyVoiceAssistantIoConfigForm : public QDialog
{
    Q_OBJECT
public:
    MyVoiceAssistantIoConfigForm(QWidget *parent, MyOifManager *oif, const QList<MyVoiceAssistantIoConfig> &rows,
                                 Qt::WindowFlags flags);
    MyVoiceAssistantIoConfigForm(QWidget *parent, MyOifManager *oif, const QList<QBaseIo *> &ios,
                                 Qt::WindowFlags flags);
    MyVoiceAssistantIoConfigForm(QWidget *parent, MyOifManager *oif, Qt::WindowFlags flags);
    ~MyVoiceAssistantIoConfigForm() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The rows of the installation's IOs and scenes, as the stand-alone form
    // lists them.
    static QList<MyVoiceAssistantIoConfig> rowsOfIos(const QList<QBaseIo *> &ios);
    static QList<MyVoiceAssistantIoConfig> rowsOfInstallation(const MyOifManager &oif);

    // What the installer edited in an earlier form of the same objects, kept
    // here when that form makes way for this one.
    void takeEditsFrom(const MyVoiceAssistantIoConfigForm &earlier);

public slots:
    void accept() override;

private:
    MyVoiceAssistantIoConfigForm(QWidget *parent, MyOifManager *oif, Qt::WindowFlags flags, bool);
    void checkCloudState();
    bool writeBack();

    QWidget *m_holder;
    QLabel *m_lbCloudWarn;
    MyVoiceAssistantIoConfigTable *m_table;
    QDialogButtonBox *m_buttonBox;
    MyOifManager *m_oif;
    bool m_embedded;
};

#endif // MYVOICEASSISTANTIOCONFIGFORM_H
