#ifndef KEW04FORM_H
#define KEW04FORM_H

#include "basekew04form.h"

// The dry-contact input module OKEW04: the input dialog with its model name.
class kew04form : public basekew04form
{
    Q_OBJECT
public:
    kew04form(QWidget *parent, QBaseIo *io, MyTreatComPc *com);
    ~kew04form() override = default;

private:
    QString m_modelName;
};

#endif // KEW04FORM_H
