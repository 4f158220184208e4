#ifndef KEYROWS_H
#define KEYROWS_H

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QLineEdit>
#include <QList>
#include <QStringList>

#include <functional>

#include "IoObj/qinputio.h"

// The rows the push-button dialogs share: a key's name and long push, the
// check of every row before OK writes, and the night-mode rule.
namespace KeyRows {

// A link that needs the long push keeps it: the box is locked and says why.
inline void showInput(QInputIo *input, QLineEdit *name, QCheckBox *longPush, const QBaseIo *opened)
{
    name->setText(input->getName());
    longPush->setChecked(input->isLongPushSelected());
    const bool forced = input->hasOtherLinkOfKind8(nullptr);
    longPush->setEnabled(!forced);
    if (forced)
        longPush->setToolTip(QCoreApplication::translate("KeyRows", "Long push selection is forced due to a link"));
    if (input == opened)
        name->setStyleSheet(QStringLiteral("QLineEdit {color:red}"));
}

// The long push as a row shows it. An input whose box still shows what the
// input holds keeps its mode byte and its links' events: only a long push
// the installer switched on or off is written, and adapts the input's links.
inline void storeLongPush(QInputIo *input, bool longPush)
{
    if (longPush != input->isLongPushSelected())
        input->setLinksTempoMode(longPush);
}

inline void storeInput(QInputIo *input, const QLineEdit *name, const QCheckBox *longPush)
{
    input->setName(name->text());
    storeLongPush(input, longPush->isChecked());
}

// True when every row has its input and its output, so that OK may write
// without leaving half of its writes behind.
inline bool allRowsFit(int rows, const std::function<bool(int)> &hasInput, const std::function<bool(int)> &hasOutput,
                       const char *noInput, const char *noOutput)
{
    for (int i = 0; i < rows; ++i) {
        if (!hasInput(i)) {
            qWarning() << noInput;
            return false;
        }
        if (!hasOutput(i)) {
            qWarning() << noOutput;
            return false;
        }
    }
    return true;
}

// User nights follow the two times, astronomical ones the sun; without a
// night the night intensities do not apply either.
// False, changing nothing, for a mode the modules do not know.
inline bool applyNightMode(int mode, const QList<QWidget *> &times, const QList<QWidget *> &nightIntensities)
{
    if (mode < 0 || mode > 2)
        return false;
    for (QWidget *time : times)
        time->setEnabled(mode == 2);
    for (QWidget *intensity : nightIntensities)
        intensity->setEnabled(mode != 0);
    return true;
}

inline void applyNightMode(QWidget *dialog, int mode, const QStringList &nightIntensities)
{
    QList<QWidget *> times;
    for (const char *name : {"timeEditBegin", "timeEditEnd"})
        times << dialog->findChild<QWidget *>(QString::fromLatin1(name));
    QList<QWidget *> intensities;
    for (const QString &name : nightIntensities)
        intensities << dialog->findChild<QWidget *>(name);
    applyNightMode(mode, times, intensities);
}

} // namespace KeyRows

#endif // KEYROWS_H
