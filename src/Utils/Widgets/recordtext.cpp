#include "recordtext.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTextCodec>
#include <QToolTip>

namespace {
// QLineEdit's own maximum length: a box no record field limits
constexpr int kDefaultMaxLength = 32767;
// a box of the default length that holds a record's text all the same
const char kRecordTextBox[] = "recordTextBox";
} // namespace

RecordTextValidator::RecordTextValidator(const std::function<QTextCodec *()> &codec, QLineEdit *box)
    : QValidator(box), m_codec(codec), m_box(box)
{
    // what the program puts into the box stays; the installer's edits are checked
    m_held = unheld(box->text(), m_codec());
    connect(box, &QLineEdit::textChanged, this, [this](const QString &text) { m_held = unheld(text, m_codec()); });
}

int RecordTextValidator::unheld(const QString &text, QTextCodec *codec)
{
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (character.at(0).category() == QChar::Other_Control || (codec && !codec->canEncode(character)))
            ++count;
        i += length - 1;
    }
    return count;
}

QValidator::State RecordTextValidator::validate(QString &input, int &) const
{
    if (unheld(input, m_codec()) <= m_held)
        return Acceptable;
    QToolTip::showText(m_box->mapToGlobal(QPoint(0, m_box->height())),
                       tr("The installation file cannot hold a line end, a tab or this character"), m_box);
    return Invalid;
}

RecordTextGuard::RecordTextGuard(const std::function<QTextCodec *()> &codec, QObject *parent)
    : QObject(parent), m_codec(codec)
{
}

bool RecordTextGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Polish)
        return false;
    auto *box = qobject_cast<QLineEdit *>(watched);
    // a box of a spin box or a combo box is no free text; a box of the
    // default length holds no record field
    if (!box || box->isReadOnly() || box->validator()
        || (box->maxLength() >= kDefaultMaxLength && !box->property(kRecordTextBox).toBool())
        || qobject_cast<QAbstractSpinBox *>(box->parentWidget()) || qobject_cast<QComboBox *>(box->parentWidget()))
        return false;
    box->setValidator(new RecordTextValidator(m_codec, box));
    return false;
}

void RecordTextGuard::guard(QLineEdit *box)
{
    box->setProperty(kRecordTextBox, true);
}
