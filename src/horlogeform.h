#ifndef HORLOGEFORM_H
#define HORLOGEFORM_H

#include <QDialog>
#include <QTimeZone>

#include "Widgets/untouched.h"
#include "Widgets/untoucheddialog.h"

class QCheckBox;
class QDate;
class QDateEdit;
class QHorlObj;

namespace Ui {
class horloge_form;
}

// One clock of the installation: name, time, day and date filters and, for
// sunrise and sunset clocks, the shift. The clock is written on Ok only.
class horloge_form : public QDialog {
    Q_OBJECT
public:
    // `city` and `timeZone` feed the summary of a sunrise or sunset clock.
    horloge_form(QWidget *parent, QHorlObj *clock, const QString &city, const QTimeZone &timeZone);
    ~horloge_form() override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_checkBoxDay_toggled(bool checked);
    void on_checkBoxMonth_toggled(bool checked);
    void on_checkBoxYear_toggled(bool checked);
    void on_checkBox_8_toggled(bool checked);
    void on_checkBox_1_toggled(bool checked);
    void on_checkBox_2_toggled(bool checked);
    void on_checkBox_3_toggled(bool checked);
    void on_checkBox_4_toggled(bool checked);
    void on_checkBox_5_toggled(bool checked);
    void on_checkBox_6_toggled(bool checked);
    void on_checkBox_7_toggled(bool checked);
    void on_dateEditYear_dateChanged(const QDate &date);
    void on_dateEditMonth_dateChanged(const QDate &date);
    void on_dateEditDay_dateChanged(const QDate &date);

private:
    bool setUpAstronomical(const QString &city, const QTimeZone &timeZone);
    void fillFilters();
    // Bit 0 Sunday, bits 1 to 6 Monday to Saturday.
    QList<QCheckBox *> dayBoxesByBit() const;
    void dayToggled(bool checked);
    void checkDate();
    // A stored day, month or year its edit cannot show is kept until the
    // installer edits that filter: the edit is painted as holding it.
    struct KeptFilter {
        QCheckBox *box;
        QDateEdit *edit;
        int stored; // -1: the edit shows what is stored
    };
    void keepFilter(KeptFilter &filter, quint8 stored, bool shown);
    quint8 filterValue(const KeptFilter &filter, quint8 shown) const;
    KeptFilter m_day{};
    KeptFilter m_month{};
    KeptFilter m_year{};

    Ui::horloge_form *ui = nullptr;
    QHorlObj *m_clock = nullptr;
    // Set while the dialog itself unchecks "Every days".
    bool m_settingEveryDay = false;
    // the shift of a file may lie beyond the 8 hours the edit shows
    Untouched::Edits m_edits;
    Untouched::Dialog m_touched;
};

#endif // HORLOGEFORM_H
