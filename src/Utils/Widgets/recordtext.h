#ifndef RECORDTEXT_H
#define RECORDTEXT_H

#include <QMap>
#include <QObject>
#include <QValidator>
#include <functional>

class QLineEdit;
class QTextCodec;

// A text of the installation file's fixed records: one byte a character in
// the installation's code page. A character the code page lacks would come
// back as "?", and a line end as a space, so a box refuses them as they are
// typed or pasted and says why. Characters the box already held (a name
// another program wrote) stay: only new ones are refused.
class RecordTextValidator : public QValidator
{
    Q_OBJECT
public:
    RecordTextValidator(const std::function<QTextCodec *()> &codec, QLineEdit *box);
    State validate(QString &input, int &pos) const override;

    // The characters of `text` a record cannot hold with `codec`: control
    // characters (tab, line ends) and those the code page lacks.
    static int unheld(const QString &text, QTextCodec *codec);

private:
    // Each character of `text` a record cannot hold, with how often it
    // appears; a half of a surrogate pair is one (it comes back as "?").
    static QMap<QString, int> unheldCharacters(const QString &text, QTextCodec *codec);

    std::function<QTextCodec *()> m_codec;
    QLineEdit *m_box;
    // the unheld characters the box's text had before the edit: an edit may
    // keep or drop them, never bring another in their place
    QMap<QString, int> m_held;
};

// Gives every record text box of the program's dialogs, as it is first
// shown, a RecordTextValidator: a line edit the installer types into, cut to
// a record's width (its maximum length set), without a validator of its own.
class RecordTextGuard : public QObject
{
    Q_OBJECT
public:
    // `codec`: the open installation's code page, asked at each check.
    RecordTextGuard(const std::function<QTextCodec *()> &codec, QObject *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

    // A box for a record's text that no maximum length marks (a rename box,
    // whose caller refuses a text too long rather than cutting it): the
    // guard gives it its validator too. Before the box is first shown.
    static void guard(QLineEdit *box);

private:
    std::function<QTextCodec *()> m_codec;
};

#endif // RECORDTEXT_H
