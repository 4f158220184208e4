#ifndef MYMASTERERASER_H
#define MYMASTERERASER_H

#include "myframedec.h"
#include "mytreatcompc.h"

#include <QList>
#include <QObject>

class MyOifManager;

// Erases the application stored in each master of the installation and
// reports the first acknowledgement of one of those erase frames. An
// acknowledgement the engine matched to any other frame is not taken for an
// erase.
class MyMasterEraser : public QObject {
    Q_OBJECT

public:
    explicit MyMasterEraser(MyTreatComPc *engine, QObject *parent = nullptr);

    // Sends one erase frame per master of a known type; false when none went out.
    bool start(const MyOifManager &oif);
    bool isPending() const { return !m_sent.isEmpty(); }

signals:
    void erased();

public slots:
    void cb_EraseApplication(MyFrameDec myFrame);

private slots:
    void cb_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame);

private:
    void finish();

    MyTreatComPc *m_engine;
    QList<MyFrameDec> m_sent;
};

#endif // MYMASTERERASER_H
