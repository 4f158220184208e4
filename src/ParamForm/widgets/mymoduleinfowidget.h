#ifndef MYMODULEINFOWIDGET_H
#define MYMODULEINFOWIDGET_H

#include <QGroupBox>
#include <QVersionNumber>

namespace Ui {
class MyModuleInfoWidget;
}

// Who the edited module is: its editable name, the interface module it hangs
// under, its model, bus address and firmware. It holds no module pointer; the
// dialog fills it when it opens and reads the name back on OK.
class MyModuleInfoWidget : public QGroupBox
{
    Q_OBJECT
public:
    explicit MyModuleInfoWidget(QWidget *parent = nullptr);
    ~MyModuleInfoWidget() override;

    void setName(const QString &name);
    QString getName() const;
    void setSerial(const quint32 &serial);
    const quint32 &getSerial() const { return m_serial; }
    void setVersion(const QVersionNumber &version);
    const QVersionNumber &getVersion() const { return m_version; }
    // 0 and 0xFFFFFFFF mean "no interface module": the row is hidden.
    void setParentSerial(const quint32 &parentSerial);

private:
    // Some module types are split into models by firmware, so the type text
    // is made from the serial and the version together.
    void showType();

    Ui::MyModuleInfoWidget *ui;
    quint32 m_serial = 0;
    QVersionNumber m_version;
};

#endif // MYMODULEINFOWIDGET_H
