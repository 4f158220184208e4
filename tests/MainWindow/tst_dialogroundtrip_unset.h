#ifndef TST_DIALOGROUNDTRIP_UNSET_H
#define TST_DIALOGROUNDTRIP_UNSET_H

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class MyOifManager;
class QBaseModule;
class QDialog;

// A field whose object holds no value it can show (a time not set), which
// the dialog shows as the field's default. One row per dialog and field: the
// dialog opened on an object whose value is unset, then
//   - OK untouched: the file saved afterwards is the same, byte for byte;
//   - another field edited, or the option the field belongs to switched on,
//     then OK: what the field showed is stored, and comes back after save
//     and reopen.
struct UnsetField {
    const char *dialog; // the dialog's class
    const char *field;  // the object name of the field's box
    // makes the field's value unset on every object the dialog edits, its
    // option on or off; the number of objects
    std::function<int(MyOifManager *, bool optionOn)> unset;
    // the value the object of a target (by its label) holds, as the field
    // shows it: "" when unset, a text of its own for another object
    std::function<QString(MyOifManager *, const QString &label)> stored;
    // switches the field's option on in the dialog, as the installer does
    std::function<void(QDialog *)> switchOn;
    // edits another field of the dialog; empty for the name (editElsewhere)
    std::function<bool(QDialog *)> elsewhere;
    // what the installer sets on the program, not in the file, before he
    // opens the dialog; empty for nothing
    std::function<void(MyOifManager *)> beforeOpening;
};
const QList<UnsetField> &unsetFields();

// What the installer does before OK.
enum class UnsetEdit { None, Elsewhere, OptionOn };

// The text a box shows, as UnsetField::stored gives a value.
QString shownIn(QDialog *dialog, const char *field);

// Types a letter more into the first name box of the dialog, as the
// installer does; false when it has none.
bool editElsewhere(QDialog *dialog, const char *field);

// The module of a target's label ("<type> <serial in hex>, ..."), or null.
QBaseModule *moduleOfLabel(MyOifManager *oif, const QString &label);

#endif // TST_DIALOGROUNDTRIP_UNSET_H
