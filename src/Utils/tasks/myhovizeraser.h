#ifndef MYHOVIZERASER_H
#define MYHOVIZERASER_H

#include <QHash>
#include <QList>

#include "myhovizmemorytask.h"

// Erases flash areas of a module one after the other. Every area given so
// far is erased again on each start, in ascending address order.
class MyHovizEraser : public MyHovizMemoryTask {
    Q_OBJECT
public:
    MyHovizEraser(QObject *parent, MyTreatComPc *engine);

    MyTreatComPc::ComError eraseSector(const quint32 &serial, const int &address, const quint8 &sizeCode);
    MyTreatComPc::ComError erase(const quint32 &serial, const QHash<int, int> &sectors);
    MyTreatComPc::ComError sendNextErase();

signals:
    void success();

public slots:
    void cb_pCom_newFrameReceived(MyFrameDec frame) override;

private:
    MyTreatComPc::ComError start();

    QHash<int, int> m_sectors;
    QList<int> m_order; // the addresses of m_sectors, ascending
    int m_sectorIt = 0;
};

#endif // MYHOVIZERASER_H
