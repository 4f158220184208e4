#ifndef MYSCALERANGECOMBOS_H
#define MYSCALERANGECOMBOS_H

#include <QComboBox>
#include <QCoreApplication>

#include "Tools/myovenum.h"

// The three range-kind boxes of a colour scale and the colour words of the
// preview's bands; shared by the analog and the percentage input widgets.
namespace MyScaleRangeCombos {

// The texts of the range kinds, in value order, marked for translators in
// the context of each widget that shows them, where they are looked up.
inline const char *const *kindTexts(const char *context)
{
    static const char *const kAnalog[] = {QT_TRANSLATE_NOOP("MyAnalogInIoExtraWidget", "None"),
                                          QT_TRANSLATE_NOOP("MyAnalogInIoExtraWidget", "Normal"),
                                          QT_TRANSLATE_NOOP("MyAnalogInIoExtraWidget", "Warning"),
                                          QT_TRANSLATE_NOOP("MyAnalogInIoExtraWidget", "Critical")};
    static const char *const kPercent[] = {QT_TRANSLATE_NOOP("MyPercentInIoExtraWidget", "None"),
                                           QT_TRANSLATE_NOOP("MyPercentInIoExtraWidget", "Normal"),
                                           QT_TRANSLATE_NOOP("MyPercentInIoExtraWidget", "Warning"),
                                           QT_TRANSLATE_NOOP("MyPercentInIoExtraWidget", "Critical")};
    return qstrcmp(context, "MyPercentInIoExtraWidget") == 0 ? kPercent : kAnalog;
}

inline void fill(QComboBox *combo, const char *context)
{
    const char *const *texts = kindTexts(context);
    combo->clear();
    for (int value = 0; value < 4; ++value)
        combo->addItem(QCoreApplication::translate(context, texts[value]),
                       QVariant::fromValue(static_cast<MyOvEnum::ScreenScaleRangeType>(value)));
    combo->setCurrentIndex(0);
}

// Item data that is no range kind counts as none.
inline MyOvEnum::ScreenScaleRangeType kindAt(const QComboBox *combo, int index)
{
    const QVariant data = combo->itemData(index);
    return data.userType() == qMetaTypeId<MyOvEnum::ScreenScaleRangeType>()
               ? data.value<MyOvEnum::ScreenScaleRangeType>()
               : MyOvEnum::ScaleRangeNone;
}

inline MyOvEnum::ScreenScaleRangeType currentKind(const QComboBox *combo)
{
    return kindAt(combo, combo->currentIndex());
}

inline void select(QComboBox *combo, MyOvEnum::ScreenScaleRangeType kind)
{
    combo->setCurrentIndex(combo->findData(QVariant::fromValue(kind)));
}

// The low band shows nothing for "None"; the others are see-through.
inline QString lowBandColor(MyOvEnum::ScreenScaleRangeType kind)
{
    switch (kind) {
    case MyOvEnum::ScaleRangeNormal: return QStringLiteral("lightgreen");
    case MyOvEnum::ScaleRangeWarning: return QStringLiteral("orange");
    case MyOvEnum::ScaleRangeCritical: return QStringLiteral("red");
    default: return QStringLiteral("none");
    }
}

inline QString upperBandColor(MyOvEnum::ScreenScaleRangeType kind)
{
    return kind == MyOvEnum::ScaleRangeNone ? QStringLiteral("transparent") : lowBandColor(kind);
}

} // namespace MyScaleRangeCombos

#endif // MYSCALERANGECOMBOS_H
