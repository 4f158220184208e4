/*
 * Declares an Ethernet module that holds its single input through one owned pointer.
 */
#ifndef MYQOL03MODULE_H
#define MYQOL03MODULE_H

#include "ModuleObj/myethmodule.h"

// Enough for the pointer member; the source file includes the full class, which it needs to return
// the input as a QBaseIo.
class QSingleInputIo;

// OQOL03: an Ethernet module with one plain input, hidden in the default
// house layout.
class MyQol03Module : public MyEthModule {
    Q_OBJECT
public:
    MyQol03Module(const TModule *record, const QTextCodec *codec);
    MyQol03Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    bool isIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;

    static QString getStaticIcon();

private:
    // Meant to run once per object: a second call would overwrite m_input without freeing the
    // first input.
    void createIos();

    QSingleInputIo *m_input = nullptr;

protected:
    ~MyQol03Module() override;
};

#endif // MYQOL03MODULE_H
