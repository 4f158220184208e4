/*
 * Reads the text as a 32-bit number on every change and on loss of focus, and keeps the value, the
 * verdict and a state for the background colour. Both constructors go through init, which judges
 * the starting text before it connects the change signal. The setters for format and sign renew
 * only the placeholder; the text already in the box is judged by them at the next validate.
 */
#include "myintegervalidatorlineedit.h"

#include "typednumber.h"

MyIntegerValidatorLineEdit::MyIntegerValidatorLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    init();
}

MyIntegerValidatorLineEdit::MyIntegerValidatorLineEdit(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    init();
}

void MyIntegerValidatorLineEdit::init()
{
    updatePlaceholder();
    validate();
    connect(this, &QLineEdit::textChanged, this, &MyIntegerValidatorLineEdit::cb_textChanged);
}

void MyIntegerValidatorLineEdit::setDecimalAllowed(bool allowed)
{
    m_decimalAllowed = allowed;
    updatePlaceholder();
}

void MyIntegerValidatorLineEdit::setHexAllowed(bool allowed, const QString &prefix)
{
    m_hexAllowed = allowed;
    m_hexPrefix = prefix;
    updatePlaceholder();
}

void MyIntegerValidatorLineEdit::setSigned(bool isSigned)
{
    m_signedDecimal = isSigned;
    updatePlaceholder();
}

void MyIntegerValidatorLineEdit::setForcedInvalid(bool forced)
{
    // State and value stay as they are, so lifting the flag brings back the colour of the last
    // check without reading the text again.
    m_forcedInvalid = forced;
    updateStyle();
}

void MyIntegerValidatorLineEdit::cb_textChanged(const QString &)
{
    validate();
}

void MyIntegerValidatorLineEdit::focusOutEvent(QFocusEvent *event)
{
    // The focus has already moved when this event arrives, so hasFocus() is false and validate
    // replaces the editing state with Acceptable or Invalid.
    validate();
    QLineEdit::focusOutEvent(event);
}

void MyIntegerValidatorLineEdit::validate()
{
    const QString t = text();
    bool valid = false;
    if (m_decimalAllowed) {
        bool ok = false;
        if (m_signedDecimal) {
            qint32 v = 0;
            ok = TypedNumber::readSigned(t, 10, v);
            // The limits are stored unsigned and reread as signed here: a minimum of 0xFFFFFFF6
            // counts as -10, so an entry of -5 passes it.
            valid = ok && qint32(m_minimum) <= v && v <= qint32(m_maximum);
            // A negative entry keeps its two's-complement bits.
            m_value = ok ? quint32(v) : 0;
        } else {
            quint32 v = 0;
            ok = TypedNumber::readUnsigned(t, 10, v);
            valid = ok && m_minimum <= v && v <= m_maximum;
            // A number that reads but lies out of range is still kept: with a maximum of 100,
            // "250" gives the value 250 and an invalid verdict.
            m_value = ok ? v : 0;
        }
    }
    // With decimal and a "0x" prefix both allowed, "100" skips this block and keeps its decimal
    // result, while "0x64" is read here from its digits "64" and gives 100.
    if (m_hexAllowed && (m_hexPrefix.isEmpty() || t.startsWith(m_hexPrefix))) {
        bool ok = false;
        quint32 v = 0;
        // the digits after the box's own prefix; without one, the whole text
        // as base 16 reads it, with its own "0x"
        ok = m_hexPrefix.isEmpty() ? TypedNumber::readUnsigned(t, 16, v)
                                   : TypedNumber::readHexDigits(t.mid(m_hexPrefix.size()), v);
        if (ok && m_minimum <= v && v <= m_maximum)
            valid = true;
        m_value = ok ? v : 0;
    }
    m_acceptable = valid;
    // While the user types, the colour stays neutral; an empty editing colour turns this off, and
    // the verdict then shows at each key.
    if (!m_editingColor.isEmpty() && hasFocus())
        m_state = QValidator::Intermediate;
    else
        m_state = valid ? QValidator::Acceptable : QValidator::Invalid;
    updateStyle();
    // Sent after each check, also when the number is the same or not acceptable; state and colour
    // are already up to date for the receiver.
    emit valueChanged(m_value);
}

void MyIntegerValidatorLineEdit::updateStyle()
{
    QString color;
    // The forced flag comes before the state, so even a good number shows the invalid colour. A
    // colour left empty clears the style sheet and gives the box its normal look.
    if (m_forcedInvalid)
        color = m_invalidColor;
    else if (m_state == QValidator::Acceptable)
        color = m_validColor;
    else if (m_state == QValidator::Invalid)
        color = m_invalidColor;
    else if (!m_editingColor.isEmpty())
        color = m_editingColor;
    setStyleSheet(color.isEmpty() ? QString() : QStringLiteral("QLineEdit {background-color:%1}").arg(color));
}

void MyIntegerValidatorLineEdit::updatePlaceholder()
{
    QString text;
    if (m_decimalAllowed)
        text = QStringLiteral("1234");
    if (m_hexAllowed) {
        if (!text.isEmpty())
            text += QStringLiteral(" or ");
        // With both formats allowed and the prefix "0x" the hint reads "1234 or 0xC35F"; with hex
        // alone it is "0xC35F".
        text += m_hexPrefix + QStringLiteral("C35F");
    }
    setPlaceholderText(text);
}
