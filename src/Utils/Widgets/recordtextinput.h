#ifndef RECORDTEXTINPUT_H
#define RECORDTEXTINPUT_H

#include <QString>

class QWidget;

// The one-line text box the program asks a name in (a rename, an alias):
// Qt's input dialog, with its line edit reached by the record-text guard,
// so a character the installation's code page lacks is refused as it is
// typed instead of coming back as "?" after save and reopen.
class RecordTextInput
{
public:
    // As QInputDialog::getText in normal echo mode; *ok false when cancelled.
    static QString getText(QWidget *parent, const QString &title, const QString &label, const QString &text,
                           bool *ok);
};

#endif // RECORDTEXTINPUT_H
