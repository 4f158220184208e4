#ifndef QHOVIZMODULE_H
#define QHOVIZMODULE_H

#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "IoObj/qhovizoutio.h"
#include "ModuleObj/qbasemodule.h"

class MyHovizScreenLayout;
class QDummyIo;
class QInputIo;
class QParamHoViz;
class QTempIo;

// Picture collections of the colour LCD screen.
class QJemvotCollection {
public:
    enum EnumType : qint32 { Custom = 0, Flat = 1 };
};

// Base of the LCD push-button modules: six key inputs, the temperature
// sensor (or its placeholder), six screen tiles and a backlight placeholder,
// the screen parameters of table 41, the picture list and the screen layout
// that the menu generator builds from the tiles.
class QHovizModule : public QBaseModule {
public:
    static constexpr int kKeyCount = 6;
    static constexpr int kIoCount = 14;
    static constexpr int kSensorIndex = 6;
    static constexpr int kFirstOutputIndex = 7;

    QHovizModule(const TModule *record, const QTextCodec *codec);
    QHovizModule(quint32 serial, QVersionNumber version);

    QBaseModule *getModuleUsingIo(QBaseIo *io) override;
    bool isUsingIo(QBaseIo *io) const override;
    bool listUsedIos(QSet<const QBaseIo *> &ios) const override;
    int getParamType() const override;
    bool isIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    QBaseIo *getInputOfLedFollow(QBaseIo *io) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    QBaseIo *getInputIo(int index) const override;
    QBaseIo *getOutputIo(int index) const override;
    QBaseIo *getSensorIo(int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    int getParamTypeOv2() const override;
    bool setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec) override;
    using QBaseModule::fillOv2Table;
    bool fillOv2Table(SParamHOVIZ01 *record, const QTextCodec *codec) const override;

    virtual bool hasTemperatureSensor() const = 0;
    virtual QJemvotCollection::EnumType getCollection() const;
    virtual void setCollection(const QJemvotCollection::EnumType &collection);
    virtual QString getColorTheme() const;
    virtual void setColorTheme(const QString &theme);
    // Older names of the three slots above, kept for their callers.
    bool getModelByte() const { return hasTemperatureSensor(); }
    QString getDefaultText() const { return getColorTheme(); }
    void applyOption(const QString &theme) { setColorTheme(theme); }

    QParamHoViz *getScreenParam() const { return m_screenParam; }
    QTempIo *getTemperatureSensor() const;
    int getTileLayout() const;
    int getNumberOfTiles() const;
    static int tilesOfLayout(int layout);
    bool isPushTile(int index) const;
    int getTileStateMask() const;
    void setTileState(quint8 index, quint8 state);

    QList<HovizPicture> getPictureList() const { return m_pictures; }
    void setPictureList(const QList<HovizPicture> &list) { m_pictures = list; }
    int findPictureById(const int &id) const;
    int findPictureByName(const QString &name, bool exact) const;
    int getImageFatOffset(const QString &name) const { return findPictureByName(name, false); }
    // The names of the pictures in the order of the outputs and of each
    // output's pictures; an entry's picture index is its position from 1.
    QStringList getPictureFatList() const;
    void setPictureFatList(const QStringList &names);
    QString getScreensaverImageName() const { return m_screensaverImageName; }
    void setScreensaverImageName(const QString &name) { m_screensaverImageName = name; }

    // True for 0 and 1; the value is stored through `out` either way.
    static bool validateCollection(quint8 raw, QJemvotCollection::EnumType *out);

    QSharedPointer<MyHovizScreenLayout> getScreenLayout() const { return m_screenLayout; }
    QSharedPointer<MyHovizScreenLayout> rebuildScreenLayout();

    static void registerMetaTypes();

protected:
    // Builds the fourteen IOs and the screen parameters; the subclass sets
    // the module type and the has-sensor flag first.
    void createIos();
    void setHasSensor(bool on) { m_hasSensor = on; }
    bool hasSensorFlag() const { return m_hasSensor; }
    QJemvotCollection::EnumType storedCollection() const { return m_collection; }
    void storeCollection(QJemvotCollection::EnumType c) { m_collection = c; }
    QString storedTheme() const { return m_theme; }
    void storeTheme(const QString &theme) { m_theme = theme; }

private:
    QParamHoViz *m_screenParam = nullptr;
    QList<QInputIo *> m_inputs;
    QDummyIo *m_sensorPlaceholder = nullptr;
    QTempIo *m_sensor = nullptr;
    QList<QHovizOutIo *> m_outputs;
    QDummyIo *m_backlightPlaceholder = nullptr;
    bool m_hasSensor = false;
    QList<HovizPicture> m_pictures;
    QJemvotCollection::EnumType m_collection = QJemvotCollection::Custom;
    QString m_screensaverImageName;
    QString m_theme;
    QSharedPointer<MyHovizScreenLayout> m_screenLayout;

protected:
    ~QHovizModule() override;
};

Q_DECLARE_METATYPE(QHovizModule *)
Q_DECLARE_METATYPE(const QHovizModule *)

#endif // QHOVIZMODULE_H
