#ifndef MYBASEIOEXTRAWIDGET_H
#define MYBASEIOEXTRAWIDGET_H

#include <QWidget>

class QBaseIo;

// The settings of an IO beyond its registers (limits, scales, speeds), shown
// under the register rows of the IO's widget.
class MyBaseIoExtraWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MyBaseIoExtraWidget(QWidget *parent = nullptr) : QWidget(parent) {}

    virtual bool hasIssues() const = 0;
    virtual void saveDataToIo(QBaseIo *io) const = 0;
    virtual void loadDataFromIo(const QBaseIo *io) = 0;

signals:
    void ioHasIssues(bool hasIssue);
};

#endif // MYBASEIOEXTRAWIDGET_H
