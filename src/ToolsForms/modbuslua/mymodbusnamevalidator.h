#ifndef MYMODBUSNAMEVALIDATOR_H
#define MYMODBUSNAMEVALIDATOR_H

#include <QRegularExpression>
#include <QValidator>

// Names under which a script sees a device register: "mb_", a lower-case
// letter, then letters, digits or underscores. Up to the prefix's length a
// name is still being typed.
class MyModBusNameValidator : public QValidator {
    Q_OBJECT
public:
    explicit MyModBusNameValidator(QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;

private:
    QRegularExpression m_regExp;
};

#endif // MYMODBUSNAMEVALIDATOR_H
