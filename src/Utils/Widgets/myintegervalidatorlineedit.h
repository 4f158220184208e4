/*
 * Keeps the limits, formats and colours of a number box together with the result of its last
 * check. Configuration is meant to come before the entry: the inline setters for range and colours
 * only store, and the next text change or loss of focus applies them. The verdict is held twice,
 * as a state that waits for the end of editing and as a flag that does not.
 */
#ifndef MYINTEGERVALIDATORLINEEDIT_H
#define MYINTEGERVALIDATORLINEEDIT_H

#include <QLineEdit>
#include <QValidator>

// Entry of a 32-bit number in decimal or hexadecimal, checked against a
// range; the background shows whether the entry is acceptable.
class MyIntegerValidatorLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MyIntegerValidatorLineEdit(QWidget *parent = nullptr);
    MyIntegerValidatorLineEdit(const QString &text, QWidget *parent = nullptr);

    // Limits are passed as unsigned bits. For a signed box a negative limit is given as
    // quint32(-10), and the maximum has to be set too, because the default 0xFFFFFFFF reads as -1
    // there.
    void setMinimum(quint32 minimum) { m_minimum = minimum; }
    void setMaximum(quint32 maximum) { m_maximum = maximum; }
    void setEditingColor(const QString &color) { m_editingColor = color; }
    void setValidColor(const QString &color) { m_validColor = color; }
    void setInvalidColor(const QString &color) { m_invalidColor = color; }
    void setDecimalAllowed(bool allowed);
    // Leaving out the prefix sets it back to "0x". An empty prefix makes the whole text count as
    // base 16.
    void setHexAllowed(bool allowed, const QString &prefix = QStringLiteral("0x"));
    void setSigned(bool isSigned);
    void setForcedInvalid(bool forced);

    quint32 getMinimum() const { return m_minimum; }
    quint32 getMaximum() const { return m_maximum; }
    QString getEditingColor() const { return m_editingColor; }
    QString getValidColor() const { return m_validColor; }
    QString getInvalidColor() const { return m_invalidColor; }
    bool isDecimalAllowed() const { return m_decimalAllowed; }
    bool isHexAllowed() const { return m_hexAllowed; }
    QString getHexPrefix() const { return m_hexPrefix; }
    bool isSigned() const { return m_signedDecimal; }
    bool isForcedInvalid() const { return m_forcedInvalid; }
    QValidator::State getState() const { return m_state; }
    quint32 getValue() const { return m_value; }

    // False while the box has the focus and an editing colour is set, even for a good number.
    bool isValid() const { return !m_forcedInvalid && m_state == QValidator::Acceptable; }
    // Whether the text is an acceptable value within the range, also while
    // it is being edited (isValid waits for the edit to end).
    bool isAcceptable() const { return !m_forcedInvalid && m_acceptable; }

signals:
    // Carries the bare number without a verdict; a receiver that needs a number within the range
    // asks isAcceptable as well.
    void valueChanged(uint value);

public slots:
    void cb_textChanged(const QString &text);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    void init();
    void validate();
    void updateStyle();
    void updatePlaceholder();

    QString m_editingColor = QStringLiteral("#FFEFD5");
    QString m_invalidColor = QStringLiteral("#FFA07A");
    QString m_validColor = QStringLiteral("#FFFFFF");
    bool m_forcedInvalid = false;
    bool m_decimalAllowed = true;
    bool m_hexAllowed = false;
    QString m_hexPrefix = QStringLiteral("0x");
    bool m_signedDecimal = false;
    quint32 m_minimum = 0;
    quint32 m_maximum = 0xFFFFFFFF;
    QValidator::State m_state = QValidator::Intermediate;
    bool m_acceptable = false;
    // For a negative entry this holds the two's-complement bits: -1 is kept as 0xFFFFFFFF and has
    // to be cast back to qint32.
    quint32 m_value = 0;
};

#endif // MYINTEGERVALIDATORLINEEDIT_H
