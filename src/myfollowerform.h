#ifndef MYFOLLOWERFORM_H
#define MYFOLLOWERFORM_H

#include <QDialog>
#include <QList>
#include <QSet>

#include "IoObj/myabstractobject.h"

class MyOifManager;
class QBaseIo;
class QMemoObj;

namespace Ui {
class MyFollowerForm;
}

// Picks the object that an output, or a group, is to follow. The dialog
// only returns the choice; the caller records the follower.
class MyFollowerForm : public QDialog {
    Q_OBJECT
public:
    MyFollowerForm(QWidget *parent, MyOifManager *installation, QBaseIo *output);
    MyFollowerForm(QWidget *parent, MyOifManager *installation, QMemoObj *group);
    ~MyFollowerForm() override;

    // Of kind none until Ok is pressed on a row.
    MyAbstractObject getSelectedObject() const { return m_chosen; }

private slots:
    void on_buttonBox_accepted();

private:
    void fillCandidates(const QSet<const void *> &excluded);

    Ui::MyFollowerForm *ui;
    MyOifManager *m_oif;
    QList<MyAbstractObject> m_candidates;
    MyAbstractObject m_chosen;
};

#endif // MYFOLLOWERFORM_H
