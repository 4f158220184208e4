#ifndef MYANALOGFUNCTION_H
#define MYANALOGFUNCTION_H

#include <QDialog>
#include <QList>

class MyFunctionClass;
class MyOifManager;

namespace Ui {
class MyAnalogFunction;
}

// The installation's analog functions (transfer curves of 0-10 V inputs):
// listed, drawn on a chart, saved and deleted. Save and Delete change the
// installation at once and mark it modified; a function a link uses cannot
// be deleted here.
class MyAnalogFunction : public QDialog {
    Q_OBJECT
public:
    MyAnalogFunction(QWidget *parent, MyOifManager *installation, MyFunctionClass *selected);
    ~MyAnalogFunction() override;

    MyFunctionClass *getCurrentFunction() const { return m_current; }

private slots:
    void on_listWidgetFunction_currentRowChanged(int row);
    void on_PushButtonNew_clicked();
    void on_pushButtonSave_clicked();
    void on_pushButtonDelete_clicked();
    void on_graphicsViewFunction_customContextMenuRequested(const QPoint &pos);
    void cb_ChartPressEvent();
    void cb_deletePoint();

private:
    void fillList();
    void fillTableWidget();
    bool functionIsUsed(int id) const;
    void writeCurrentFunction();

    Ui::MyAnalogFunction *ui;
    MyOifManager *m_oif;
    MyFunctionClass *m_current = nullptr;
    bool m_newPending = false;
    QList<MyFunctionClass *> m_rows;
};

#endif // MYANALOGFUNCTION_H
