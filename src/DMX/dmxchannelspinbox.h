#ifndef DMXCHANNELSPINBOX_H
#define DMXCHANNELSPINBOX_H

#include <QSpinBox>

// The minimum and maximum editor of a DMX channel; like the name editor it
// opens without selected text.
class DmxChannelSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit DmxChannelSpinBox(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
};

#endif // DMXCHANNELSPINBOX_H
