#ifndef MYORVANTAREGISTERWIDGET_H
#define MYORVANTAREGISTERWIDGET_H

#include <QWidget>

namespace Ui {
class MyOrvantaRegisterWidget;
}

// The name under which a script sees the bus value, with a button that asks
// for it to be inserted into the script.
class MyOrvantaRegisterWidget : public QWidget {
    Q_OBJECT
public:
    MyOrvantaRegisterWidget(QWidget *parent, const QString &name, const QString &toolTip);
    ~MyOrvantaRegisterWidget() override;

signals:
    void insertRegisterName(QString name);

private slots:
    void on_pushButton_clicked();

private:
    Ui::MyOrvantaRegisterWidget *ui;
    QString m_registerName;
};

#endif // MYORVANTAREGISTERWIDGET_H
