#ifndef MYGENIOLISTWIDGET_H
#define MYGENIOLISTWIDGET_H

#include <QHash>
#include <QList>
#include <QWidget>

#include "IoObj/qbaseiodefs.h"

class MyOifManager;
class QBaseIo;
class QListWidgetItem;

namespace Ui {
class MyGenIoListWidget;
}

// The IOs of one type of a Modbus device: a numbered list with add and
// delete on the left, the selected IO's widget on the right. IOs created
// while the dialog is open and initial IOs deleted in it wait in two lists
// that the dialog takes over when it is accepted.
class MyGenIoListWidget : public QWidget
{
    Q_OBJECT
public:
    MyGenIoListWidget(QWidget *parent, MyOifManager *oif, const QBaseIoDefs::TypeIo &ioType,
                      const QList<QBaseIo *> &ios, QBaseIo *highlighted, bool dynamicIos);
    ~MyGenIoListWidget() override;

    QListWidgetItem *createWidgetAndAddIoToList(QBaseIo *io);
    void accept();
    QList<QBaseIo *> &getNewIoList() { return m_newIos; }
    QList<QBaseIo *> &getDeletedIoList() { return m_deletedIos; }
    QWidget *widgetOf(QBaseIo *io) const { return m_widgets.value(io); }
    QListWidgetItem *itemOf(QBaseIo *io) const { return m_items.value(io); }

    // The extra settings widget of an IO's type, or null when it has none.
    static QWidget *createExtraWidget(QWidget *parent, QBaseIo *io);

signals:
    void requestCreateIoInvoke(QBaseIoDefs::TypeIo ioType);

private slots:
    void cb_listWidget_currentRowChanged(int row);
    void cb_pbAdd_clicked(bool checked);
    void cb_pbDel_clicked(bool checked);
    void cb_ioWidget_ioHasIssues(bool hasIssue);

private:
    void saveWidgetOf(QBaseIo *io) const;

    Ui::MyGenIoListWidget *ui;
    MyOifManager *m_oif = nullptr;
    QBaseIoDefs::TypeIo m_ioType;
    QList<QBaseIo *> m_initialIos;
    QList<QBaseIo *> m_deletedIos;
    QList<QBaseIo *> m_newIos;
    QHash<QBaseIo *, QWidget *> m_widgets;
    QHash<QBaseIo *, QListWidgetItem *> m_items;
    bool m_dynamicIos = false;
};

#endif // MYGENIOLISTWIDGET_H
