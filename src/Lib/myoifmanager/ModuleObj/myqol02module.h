/*
 * Declares an Ethernet module that answers IO queries from a list filled during construction.
 */
#ifndef MYQOL02MODULE_H
#define MYQOL02MODULE_H

#include <QList>

#include "ModuleObj/myethmodule.h"

// OQOL02: an Ethernet module with one text input.
class MyQol02Module : public MyEthModule {
    Q_OBJECT
public:
    MyQol02Module(const TModule *record, const QTextCodec *codec);
    MyQol02Module(quint32 serial, QVersionNumber version);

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
    void createIos();

    // Owned: createIos fills it and the destructor frees the entries.
    QList<QBaseIo *> m_ios;

protected:
    // Being protected, it keeps outside code from deleting a module through this type or placing
    // one on the stack.
    ~MyQol02Module() override;
};

#endif // MYQOL02MODULE_H
