#ifndef QJEMVOT02MODULE_H
#define QJEMVOT02MODULE_H

#include "ModuleObj/qhovizmodule.h"

// Colour LCD push button, always with its sensor, with a picture collection
// and a colour theme.
class QJemvot02Module : public QHovizModule {
    Q_DECLARE_TR_FUNCTIONS(QJemvot02Module)
public:
    QJemvot02Module(const TModule *record, const QTextCodec *codec);
    QJemvot02Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    bool hasTemperatureSensor() const override;
    QJemvotCollection::EnumType getCollection() const override;
    void setCollection(const QJemvotCollection::EnumType &collection) override;
    QString getColorTheme() const override;
    void setColorTheme(const QString &theme) override;

    static QString getStaticNodeIcon();

private:
    // The menus are made at once for a new module; a module made from a file's
    // record is given them by the reader, once its tiles are read.
    void build(bool withScreenLayout);

protected:
    ~QJemvot02Module() override;
};

#endif // QJEMVOT02MODULE_H
