#ifndef MYREGIONALSETTINGSFORM_H
#define MYREGIONALSETTINGSFORM_H

#include <QDialog>
#include <QList>
#include <QLocale>
#include <QScopedPointer>
#include <QString>
#include <QTimeZone>
#include <QVariant>

#include "ParamObj/mydyndnsitem.h"
#include "Tools/qsun.h"
#include "Widgets/untoucheddialog.h"

class MyOifManager;
class MyParamGlobal;
class QBaseModule;
class QComboBox;
class QIniSettings;
class UserPrompts;

namespace Ui {
class MyRegionalSettingsForm;
}

// The installation-wide regional settings: languages of the program and of
// the display modules, code page, place and time zone with today's sunrise
// and sunset, the master's NTP, the dynamic DNS of a network module or
// master, the cloud choice and the installation's identifier. It writes into
// the global parameters and the settings only when OK is accepted; the two
// identifier buttons change the installation at once.
class MyRegionalSettingsForm : public QDialog {
    Q_OBJECT

public:
    MyRegionalSettingsForm(QWidget *parent, MyParamGlobal &global, QIniSettings &settings, MyOifManager &oif,
                           UserPrompts &prompts);
    ~MyRegionalSettingsForm() override;

    // The translations installed with the program, one item per language,
    // the one of `current` selected when it has a file.
    static void fillLanguageList(QComboBox *combo, const QLocale::Language &current);

    // Masters from this firmware on keep their time by themselves.
    static bool masterHandlesNtp(const MyOifManager &oif);

private slots:
    void cb_buttonBoxOkCancel_ok_clicked();
    void on_comboBoxContinent_currentIndexChanged(int index);
    void on_comboBoxCountry_currentIndexChanged(int index);
    void on_comboBoxCity_currentIndexChanged(const QString &text);
    void on_comboBoxContinentTZ_currentIndexChanged(int index);
    void on_comboDynService_currentIndexChanged(int index);
    void on_cbCloud_clicked();
    void on_pbOifUidNew_clicked();
    void on_pbOifUidRestore_clicked();
    void on_buttonBoxCloud_helpRequested();

private:
    void fillTimeZones();
    void fillNtp();
    bool selectStoredPlace();
    void fillContinentList(bool blockSignals);
    void fillCountryList(bool blockSignals);
    void fillCityList(bool blockSignals);
    QString getSunRiseLabel();
    QTimeZone selectedZone() const;
    void fillCodePages();
    void fillDynDns();
    void setCloudTabColour(const QColor &colour);

    // the steps OK writes
    void writeCity();
    void writeTime();
    void writeAstroClocks();
    void writeLanguages();
    void writeDynDns();

    QScopedPointer<Ui::MyRegionalSettingsForm> ui;
    MyParamGlobal &m_global;
    QIniSettings &m_settings;
    MyOifManager &m_oif;
    UserPrompts &m_prompts;
    QString m_city;
    QString m_country;
    QString m_continent;
    QSun m_sun;
    bool m_ready = false;
    // watched once the stored settings are shown, with the city they showed
    Untouched::Dialog m_touched;
    QVariant m_shownCity;
    QList<QBaseModule *> m_dynModules;
    // the dynamic-DNS item as the tab showed it at opening: OK writes the
    // tab only when the installer changed it
    MyDynDnsItem m_dynDnsShown;
};

#endif // MYREGIONALSETTINGSFORM_H
