#ifndef MYCHECKBOXREDGREEN_H
#define MYCHECKBOXREDGREEN_H

#include <QCheckBox>
#include <QColor>

// An on/off/undefined check box drawn as a red cross, a green tick and a
// question mark; its text can follow the state.
class MyCheckBoxRedGreen : public QCheckBox {
    Q_OBJECT
public:
    explicit MyCheckBoxRedGreen(QWidget *parent = nullptr);
    MyCheckBoxRedGreen(const QString &text, QWidget *parent = nullptr);

    void setGrayDisabled(bool gray);
    bool isGrayDisabled() const { return m_grayDisabled; }
    void setBackgroundColor(const QColor &color);
    QColor getBackgroundColor() const { return m_background; }
    void setAutoText(bool on);
    bool isAutoText() const { return m_autoText; }

    // "Disabled", "Undefined", "Enabled" for the states 0, 1, 2.
    static QString stateText(int state);

public slots:
    void cb_stateChanged(int state);

private:
    void updateStyle();

    bool m_autoText = false;
    bool m_grayDisabled = false;
    QColor m_background;
};

#endif // MYCHECKBOXREDGREEN_H
