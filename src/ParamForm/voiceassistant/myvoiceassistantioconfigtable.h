#ifndef MYVOICEASSISTANTIOCONFIGTABLE_H
#define MYVOICEASSISTANTIOCONFIGTABLE_H

#include <QWidget>

#include "myvoiceassistantioconfigmodel.h"

class QSortFilterProxyModel;
namespace Ui {
class MyVoiceAssistantIoConfigTable;
}

// The voice-assistant rows in a table the installer can search, sort by a
// column or group again by IO type, with the help document of the feature.
class MyVoiceAssistantIoConfigTable : public QWidget
{
    Q_OBJECT
public:
    explicit MyVoiceAssistantIoConfigTable(QWidget *parent = nullptr);
    ~MyVoiceAssistantIoConfigTable() override;

    void setIoConfigList(const QList<MyVoiceAssistantIoConfig> &rows) { m_model->setIoConfigList(rows); }
    QMap<qint64, MyVoiceAssistantIoConfig> getIoConfigHash() const { return m_model->getIoConfigHash(); }
    void takeEditsFrom(const MyVoiceAssistantIoConfigTable &earlier) { m_model->takeEditsFrom(*earlier.m_model); }

private slots:
    void on_leFilter_textChanged(const QString &text);
    void on_cbFilterType_currentIndexChanged(int index);
    void on_pbSortId_clicked();
    void on_buttonBoxCloudVoice_helpRequested();

private:
    void sortById();
    void leaveCurrentCell();

    MyVoiceAssistantIoConfigModel *m_model;
    QSortFilterProxyModel *m_proxy;
    Ui::MyVoiceAssistantIoConfigTable *ui;
};

#endif // MYVOICEASSISTANTIOCONFIGTABLE_H
