#ifndef MYDOORSTATIONIOFORM_H
#define MYDOORSTATIONIOFORM_H

#include <QWidget>

#include "IoObj/qbaseiodefs.h"

namespace Ui {
class MyDoorStationIoForm;
}

// One input (other than a call button) or output of a door station: its
// type, its number and its name.
class MyDoorStationIoForm : public QWidget
{
    Q_OBJECT
public:
    MyDoorStationIoForm(QWidget *parent, quint8 index, QBaseIoDefs::TypeIo type, const QString &name,
                        bool showNumber);
    MyDoorStationIoForm(QWidget *parent, const QString &typeText, quint16 index, QBaseIoDefs::TypeIo type,
                        const QString &name, bool showNumber);
    ~MyDoorStationIoForm() override;

    quint16 getIndex() const { return m_index; }
    QBaseIoDefs::TypeIo getTypeIo() const { return m_typeIo; }
    QString getName() const;
    bool isNameFilled() const;

private:
    Ui::MyDoorStationIoForm *ui;
    quint16 m_index;
    QBaseIoDefs::TypeIo m_typeIo;
};

#endif // MYDOORSTATIONIOFORM_H
