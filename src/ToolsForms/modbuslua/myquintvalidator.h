#ifndef MYQUINTVALIDATOR_H
#define MYQUINTVALIDATOR_H

#include <QValidator>

// An unsigned number within a range, in base 10, 16, or (base 0) the base its
// prefix gives.
class MyQUIntValidator : public QValidator {
    Q_OBJECT
public:
    MyQUIntValidator(quint32 bottom, quint32 top, QObject *parent = nullptr, const int &base = 10);
    State validate(QString &input, int &pos) const override;

private:
    quint32 m_bottom;
    quint32 m_top;
    int m_base;
};

#endif // MYQUINTVALIDATOR_H
