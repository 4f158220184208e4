#ifndef MYVERSIONSUMMARYFORM_H
#define MYVERSIONSUMMARYFORM_H

#include <QDialog>

class QSortFilterProxyModel;
class QStandardItemModel;
class UserPrompts;

namespace Ui {
class MyVersionSummaryForm;
}

// The table of which installation-file and firmware versions go with each
// program version, searchable on every column. The table is compiled in
// (":/misc/modver").
class MyVersionSummaryForm : public QDialog {
    Q_OBJECT
public:
    // Without prompts the real message boxes are used.
    explicit MyVersionSummaryForm(QWidget *parent = nullptr, UserPrompts *prompts = nullptr,
                                  const QString &tablePath = QStringLiteral(":/misc/modver"));
    ~MyVersionSummaryForm() override;

private slots:
    void on_leSearch_textChanged(const QString &text);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    void setHeaders();
    void loadTable(const QString &path, UserPrompts &prompts);

    Ui::MyVersionSummaryForm *ui;
    QStandardItemModel *m_model;
    QSortFilterProxyModel *m_proxy;
};

#endif // MYVERSIONSUMMARYFORM_H
