/*
 * Accepts names that match the whole pattern: mb_t is acceptable, mb_T and mb_1 are invalid, and
 * up to three characters stay intermediate.
 */
#include "mymodbusnamevalidator.h"

MyModBusNameValidator::MyModBusNameValidator(QObject *parent)
    : QValidator(parent)
    , m_regExp(QRegularExpression::anchoredPattern(QStringLiteral("mb_[a-z]\\w*")))
{
    m_regExp.optimize();
}

QValidator::State MyModBusNameValidator::validate(QString &input, int &) const
{
    if (input.size() <= 3)
        return Intermediate;
    return m_regExp.match(input).hasMatch() ? Acceptable : Invalid;
}
