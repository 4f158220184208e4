#ifndef DRYINPUTROWS_H
#define DRYINPUTROWS_H

#include <QList>
#include <QString>

#include "myvoiceassistantioconfig.h"

class MyOifManager;
class MyVoiceAssistantIoConfigForm;
class QBaseIo;
class QBaseModule;
class QCheckBox;
class QDialog;
class QLineEdit;
class QWidget;

// The rows of a dry-contact input module's dialog: per input a name edit
// edInput<n>, a long-push box cbLong<n> and an invert box <invertPrefix><n>,
// n = index + 1. Finds them by object name, fills them from the module's
// inputs and writes them back.
class DryInputRows
{
public:
    DryInputRows(QWidget *form, int rowCount, const QString &invertPrefix);

    // Null for an index outside the rows or a widget the form lacks.
    QLineEdit *nameEdit(int index) const;
    QCheckBox *longPushBox(int index) const;
    QCheckBox *invertBox(int index) const;

    // The tool tips of a row, translated by the dialog that shows them.
    struct Tips {
        QString freeLongPush;    // a long-push box no link forces (may be empty)
        QString forcedLongPush;  // a long-push box a link forces
        QString invert;          // every invert box
    };
    // The tips in this helper's own translation context.
    static Tips sharedTips(const QString &freeLongPush);

    // Fills every input's row; the input the dialog was opened for shows its
    // name in red. Returns the voice-assistant rows of the inputs, in index order.
    QList<MyVoiceAssistantIoConfig> fill(QBaseModule *module, const QBaseIo *opened, const Tips &tips,
                                         const char *notAnInputWarning) const;
    QList<MyVoiceAssistantIoConfig> fill(QBaseModule *module, const QBaseIo *opened, const QString &longPushTip,
                                         const char *notAnInputWarning) const
    {
        return fill(module, opened, sharedTips(longPushTip), notAnInputWarning);
    }
    // Stores names, long push and inversion of every row into the module.
    void write(QBaseModule *module) const;

    // Places the voice-assistant form, without its own buttons, in `tab`.
    static MyVoiceAssistantIoConfigForm *embedVoiceForm(QDialog *dialog, QWidget *tab, MyOifManager *oif,
                                                        const QList<MyVoiceAssistantIoConfig> &rows);

private:
    template <typename T> T *widget(const QString &prefix, int index) const;
    bool hasRow(int index) const;

    QWidget *m_form;
    int m_rowCount;
    QString m_invertPrefix;
};

#endif // DRYINPUTROWS_H
