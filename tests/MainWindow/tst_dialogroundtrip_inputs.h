#ifndef TST_DIALOGROUNDTRIP_INPUTS_H
#define TST_DIALOGROUNDTRIP_INPUTS_H

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

// The input widgets of a dialog, found from its children as the installer
// sees them: line edits, spin boxes and time or date edits, combo boxes,
// checkable buttons and group boxes, sliders, and the cells of its tables.
// A widget is known by its path of object names from the dialog (class and
// rank among its siblings where it has no name), so the same widget is found
// again in the dialog opened on the reopened installation.
class DialogInputs {
public:
    explicit DialogInputs(QDialog *dialog);

    // What each input shows, by path; a table gives one entry per cell.
    // `enabledOnly`: only the inputs the installer can change now.
    QMap<QString, QString> shown(bool enabledOnly = false) const;
    // Gives every enabled input another valid value, in the order of the
    // form; the paths of the inputs changed, and of those that offer no other
    // value.
    QStringList changeAll(QStringList *unchangeable = nullptr);
    // Changes only the input at `path`; false when it offers no other value.
    bool changeOne(const QString &path);
    QStringList paths() const;
    // Forgets the inputs whose path `out` names.
    void leaveOut(const std::function<bool(const QString &)> &out);

    // Whether `path` is, or lies in, the input or container called `name`.
    static bool pathNames(const QString &path, const QString &name);

private:
    bool change(QWidget *widget);
    QPointer<QDialog> m_dialog;
    QList<QPair<QString, QPointer<QWidget>>> m_inputs;
};

#endif // TST_DIALOGROUNDTRIP_INPUTS_H
