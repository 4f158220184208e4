#ifndef MYREPLACEFORM_H
#define MYREPLACEFORM_H

#include <QDialog>
#include <QList>

#include "containers/myreplacedcardinfo.h"

namespace Ui {
class MyReplaceForm;
}

// Chooses the module that takes the place of another one: among the
// candidates found on the bus when there are some, else by typing the new
// module's number (of the same type). It only returns the choice.
class MyReplaceForm : public QDialog {
    Q_OBJECT
public:
    MyReplaceForm(QWidget *parent, const QList<MyReplacedCardInfo> &candidates, const MyReplacedCardInfo &replaced);
    ~MyReplaceForm() override;

    // The replaced module's type with the typed number (no candidates).
    quint32 getNewCard() const;
    // The chosen candidate's index in the list given, -1 without any.
    int getReplaceIndex() const;

public slots:
    void on_buttonBox_accepted();

private:
    QList<MyReplacedCardInfo> m_candidates;
    Ui::MyReplaceForm *ui;
    quint32 m_typeMask = 0;
};

#endif // MYREPLACEFORM_H
