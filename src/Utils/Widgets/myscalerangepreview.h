#ifndef MYSCALERANGEPREVIEW_H
#define MYSCALERANGEPREVIEW_H

#include <QWidget>

namespace Ui {
class MyScaleRangePreview;
}

// Previews how a low and a high threshold cut a value scale into colour
// bands: three bands, or two when the thresholds are equal.
class MyScaleRangePreview : public QWidget {
    Q_OBJECT
public:
    explicit MyScaleRangePreview(QWidget *parent = nullptr);
    ~MyScaleRangePreview() override;

    void setLowValue(const float &value, const int &decimals, const QString &unit);
    void setHighValue(const float &value, const int &decimals, const QString &unit);
    void setLowColor(const QString &color);
    void setMiddleColor(const QString &color);
    void setHighColor(const QString &color);

private:
    void updateBands();

    Ui::MyScaleRangePreview *m_ui;
    float m_low = 0;
    float m_high = 0;
};

#endif // MYSCALERANGEPREVIEW_H
