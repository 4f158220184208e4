#ifndef TEXTFIT_H
#define TEXTFIT_H

#include <QString>

class QLineEdit;

// Widths that let a field show the longest text it takes whole, in the font
// and style the field has on this screen.
namespace TextFit {

// The width `edit` needs to show `sample` whole, frame and margins included.
int lineEditWidth(const QLineEdit *edit, const QString &sample);
// Gives `edit` at least that width; a maximum width set in the form stays
// the upper bound.
void fitLineEdit(QLineEdit *edit, const QString &sample);

} // namespace TextFit

#endif // TEXTFIT_H
