#ifndef MYBASEIOWIDGET_H
#define MYBASEIOWIDGET_H

#include <QWidget>

class QBaseIo;

// Edits one IO inside a device dialog; the IO sees the settings only when
// the dialog is accepted (saveDataToIo).
class MyBaseIoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MyBaseIoWidget(QWidget *parent = nullptr) : QWidget(parent) {}

    virtual bool hasIssues() const = 0;
    virtual void saveDataToIo(QBaseIo *io) const = 0;
    virtual void loadDataFromIo(const QBaseIo *io) = 0;

signals:
    void ioHasIssues(bool hasIssue);
};

#endif // MYBASEIOWIDGET_H
