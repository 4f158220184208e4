#ifndef QSUN_H
#define QSUN_H

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimeZone>

class QTextCodec;

// One city of the built-in list. Latitude north positive, longitude west
// positive, timeZone the city's standard time in quarter hours west of UTC.
// Lookups that find nothing return the empty record (valid false).
struct sCity {
    QString name;
    QString country;
    QString continent;
    double latitude = 0;
    double longitude = 0;
    int timeZone = 0;
    int id = 0;
    bool valid = false;
};

// The sun table that the installation file carries for its city: identity,
// coordinates and 53 weekly sunrise and sunset times, 400 bytes little-endian.
struct SSunData {
    static constexpr int kSize = 400;
    static constexpr int kWeeks = 53;

    QByteArray bytes = QByteArray(kSize, '\0');
};

// The built-in city list, one selected city and a time zone: which cities
// there are, which one a name or position designates, and when the sun rises
// and sets there. A city's position in the list is its identity in stored
// data, the same in every object.
class QSun {
    Q_DECLARE_TR_FUNCTIONS(QSun)

public:
    QSun(const QString &cityName, const QTimeZone &zone);
    ~QSun();

    // selection and single records
    sCity getCity() const;
    sCity getCityAt(int position) const;
    sCity getCityOrDefault(int position) const;
    void getDefaultCity(sCity &city) const;
    sCity setCity(const QString &name);
    sCity setCity(int position);
    int getCityCount() const;
    int indexOfCity(const QString &name) const;
    sCity getCityByName(const QString &name) const;
    QString getCityName() const;
    QString getCountryName() const;
    QString getContinentName() const;
    QString getCityName(int position) const;
    QString getCountryName(int position) const;
    QString getContinentName(int position) const;
    QString getCountryName(const QString &cityName) const;
    QString getContinentName(const QString &cityName) const;
    // name and country compared ignoring case
    bool getCitybyIndex(const QString &city, const QString &country, sCity &result) const;
    int getCityIndex(const QString &city, const QString &country) const;
    QTimeZone getTimeZone() const;
    void setTimeZone(const QTimeZone &zone);

    // chooser lists: distinct texts, sorted by UTF-16 code units
    void getContinentList(QStringList &list) const;
    void getCountryList(QStringList &list, const QString &continent) const;
    void getCityList(QStringList &list, const QString &country) const;
    int getContinentCount() const;
    int getCountryCount(const QString &continent) const;
    int getCountryCount(int continentPosition) const;
    int getCityCount(const QString &country) const;

    // sun times of the selected city: 0 on success, -1 on failure
    int getCityDailySun(QTime &sunrise, QTime &sunset) const;
    int getCityDailySunTz(QTime &sunrise, QTime &sunset, const QTimeZone &zone) const;
    int getCityDailySunTzWithDate(const QDate &date, QTime &sunrise, QTime &sunset,
                                  const QTimeZone &zone) const;
    // extremes over the current year, in the object's zone, as local time
    QDateTime getEarliestSunrise() const;
    QDateTime getLatestSunrise() const;
    QDateTime getEarliestSunset() const;
    QDateTime getLatestSunset() const;

    // shown texts of the list's English place names
    static QPair<QString, QString> translateCountryName(const QString &country);
    // The same for a country of this list: one without a text of its own is
    // shown by its name, and that is no fault to log.
    QPair<QString, QString> shownCountryName(const QString &country) const;
    static QPair<QString, QString> translateContinentName(const QString &continent);
    QString getCityResume() const;
    QString getCityFullResume() const;

    // the sun table of the installation file; a negative position stands for
    // the selected city in the object's own zone
    bool getSunApplicationData(int position, const QTimeZone &zone, SSunData &data,
                               const QTextCodec *codec) const;
    bool getSunApplicationData(const QString &cityName, const QTimeZone &zone, SSunData &data,
                               const QTextCodec *codec) const;

private:
    enum class Extreme { EarliestSunrise, LatestSunrise, EarliestSunset, LatestSunset };

    static bool countryText(const QString &country, QString *shown);
    void loadCityList();
    void addCity(const QString &continent, const QString &country, const QString &name,
                 double latitude, double longitude, int timeZone);
    int findCity(const QString &city, const QString &country) const;
    bool isInList(int position) const { return position >= 0 && position < cityList.size(); }
    QDateTime yearExtreme(Extreme which) const;

    QList<sCity> cityList;
    int myCity = 0;
    int m_counter = 0;
    QTimeZone m_zone;
};

#endif // QSUN_H
