#ifndef MYTEMPERATURETABLEVIEW_H
#define MYTEMPERATURETABLEVIEW_H

#include <QTableView>

#include "mytemperaturetabledelegate.h"
#include "mytemperaturetablemenu.h"

class MyTemperatureProfileModel;

// The time slots of the profile shown, one row per range: start times and
// temperatures are edited in place, Up and Down step through the rows.
class MyTemperatureTableView : public QTableView
{
    Q_OBJECT
public:
    explicit MyTemperatureTableView(QWidget *parent = nullptr);
    MyTemperatureProfileModel *getProfileModel() const;
    MyTemperatureTableMenu *getMenu() { return &m_menu; }

public slots:
    void displayRightClickMenu(QPoint position);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    MyTemperatureTableDelegate m_delegate;
    MyTemperatureTableMenu m_menu;
};

#endif // MYTEMPERATURETABLEVIEW_H
