#ifndef DMXDIALOG_H
#define DMXDIALOG_H

#include <QDialog>
#include <QScopedPointer>
#include <functional>

#include "Widgets/untouched.h"

class DmxChannelsModel;
class DmxChannelsModelDelegate;
class MyOifManager;
class QDmxIo;
class QModelIndex;

namespace Ui {
class DmxDialog;
}

// The settings of one DMX output of a DMX module: its name, base address and
// channels, and the module's name. Everything is edited on a copy and
// written back on OK, once the address range ends at or below 511 and does
// not overlap another output of the module.
class DmxDialog : public QDialog
{
    Q_OBJECT
public:
    DmxDialog(MyOifManager *installation, QDmxIo *output, QWidget *parent = nullptr);
    ~DmxDialog() override;

public slots:
    void accept() override;
    void changeNumberOfUsedDmxIoChannels(int amount);

private:
    void forEachChannelCell(const std::function<void(const QModelIndex &)> &visit);
    void openChannelEditors();
    void closeChannelEditors();
    // The first other output of the module that shares an address with
    // [base, base + amount - 1], or null.
    QDmxIo *overlappingOutput(int base, int amount) const;
    // false, with the installer told and nothing written, when the
    // installation's changes refuse the channels
    bool writeOutput();
    // the base address OK writes: the stored one while its box is untouched
    int baseAddress() const;

    QScopedPointer<Ui::DmxDialog> ui;
    MyOifManager *m_installation;
    QDmxIo *m_output;
    DmxChannelsModel *m_model;
    DmxChannelsModelDelegate *m_delegate;
    // a stored base address the box cannot show (0, 512) stays until edited
    Untouched::Edits m_edits;
};

#endif // DMXDIALOG_H
