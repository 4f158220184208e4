#ifndef QCOLORSHAPE_H
#define QCOLORSHAPE_H

#include <QColor>
#include <QLabel>
#include <QMouseEvent>
#include <QStringList>

#include <functional>

// A colour shown as a filled box; the user changes it in Qt's colour dialog
// or in a popup of named colours.
class QColorShape : public QLabel {
    Q_OBJECT
public:
    explicit QColorShape(QWidget *parent = nullptr);
    QColorShape(const QString &text, QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor getColor() const;

    static bool selectAnyColor(QColor &color);
    // Takes the place of Qt's colour dialog, so a test chooses the colour;
    // an empty chooser gives the dialog back.
    using AnyColorChooser = std::function<bool(QColor &)>;
    static void setAnyColorChooser(const AnyColorChooser &chooser);
    // The same for the popup of named colours.
    using NamedColorChooser = std::function<bool(const QStringList &, QColor &)>;
    static void setNamedColorChooser(const NamedColorChooser &chooser);
    QColor editColor();
    bool selectCustomColor(const QStringList &names, QColor &color);
    QColor editCustomColor(const QStringList &names);
    bool selectBasicColor(QColor &color);
    QColor editBasicColor();

    static QStringList basicColorNames();

signals:
    void clicked(QColorShape *shape, QMouseEvent *event);

public slots:
    void selectCustomColor_clicked(QColorShape *shape, QMouseEvent *event);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor m_selectedColor;
};

#endif // QCOLORSHAPE_H
