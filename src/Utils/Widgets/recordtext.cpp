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
    m_held = unheldCharacters(box->text(), m_codec());
    connect(box, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_held = unheldCharacters(text, m_codec()); });
}

QMap<QString, int> RecordTextValidator::unheldCharacters(const QString &text, QTextCodec *codec)
{
    QMap<QString, int> found;
    for (int i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        // a lone half passes the converter's own check, and is written as "?"
        const bool lone = !pair && character.at(0).isSurrogate();
        if (lone || character.at(0).category() == QChar::Other_Control || (codec && !codec->canEncode(character)))
            ++found[character];
        i += character.size() - 1;
    }
    return found;
}

int RecordTextValidator::unheld(const QString &text, QTextCodec *codec)
{
    int count = 0;
    for (const int times : unheldCharacters(text, codec))
        count += times;
    return count;
}

QValidator::State RecordTextValidator::validate(QString &input, int &) const
{
    const QMap<QString, int> found = unheldCharacters(input, m_codec());
    bool kept = true;
    for (auto it = found.cbegin(); it != found.cend() && kept; ++it)
        kept = it.value() <= m_held.value(it.key());
    if (kept)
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
