#ifndef DMXCHANNELLINEEDIT_H
#define DMXCHANNELLINEEDIT_H

#include <QLineEdit>

// The name editor of a DMX channel; it opens without selected text, since
// every row of the table carries one at once.
class DmxChannelLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit DmxChannelLineEdit(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
};

#endif // DMXCHANNELLINEEDIT_H
