#include "textfit.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace TextFit {

int lineEditWidth(const QLineEdit *edit, const QString &sample)
{
    // as QLineEdit::sizeHint counts: the text, its two side margins of 2,
    // the text margins, then what the style adds for the frame
    const QMargins text = edit->textMargins();
    const QMargins contents = edit->contentsMargins();
    const int width = edit->fontMetrics().horizontalAdvance(sample) + 1 + 2 * 2 + text.left() + text.right()
        + contents.left() + contents.right();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, edit->sizeHint().height()), edit)
        .width();
}

void fitLineEdit(QLineEdit *edit, const QString &sample)
{
    edit->setMinimumWidth(qMin(lineEditWidth(edit, sample), edit->maximumWidth()));
}

} // namespace TextFit
