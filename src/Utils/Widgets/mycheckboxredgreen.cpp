/*
 * Draws a check box through one style sheet, which is rebuilt whole when the gray flag or the
 * background colour is set. Both constructors register the images before the first sheet refers to
 * them. With automatic text on, a connection to stateChanged keeps the caption in step with the
 * state.
 */
#include "mycheckboxredgreen.h"

// The indicator images are compiled into this library; a static library's
// resources are only registered when something asks for them.
static void initIndicatorImages()
{
    static const bool done = [] {
        // Q_INIT_RESOURCE does not work inside a namespace, so this function has to stay at global
        // scope.
        Q_INIT_RESOURCE(utilswidgets);
        return true;
    }();
    Q_UNUSED(done)
}

MyCheckBoxRedGreen::MyCheckBoxRedGreen(QWidget *parent)
    : QCheckBox(parent)
{
    initIndicatorImages();
    updateStyle();
}

MyCheckBoxRedGreen::MyCheckBoxRedGreen(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
    initIndicatorImages();
    updateStyle();
}

void MyCheckBoxRedGreen::setGrayDisabled(bool gray)
{
    m_grayDisabled = gray;
    updateStyle();
}

void MyCheckBoxRedGreen::setBackgroundColor(const QColor &color)
{
    m_background = color;
    updateStyle();
}

void MyCheckBoxRedGreen::setAutoText(bool on)
{
    // Without this return, a second call with true would connect the slot twice.
    if (on == m_autoText)
        return;
    m_autoText = on;
    if (on) {
        // The signal tells only of changes, so the word for the present state is set here.
        // Switching off leaves the last word in place.
        setText(stateText(checkState()));
        connect(this, &QCheckBox::stateChanged, this, &MyCheckBoxRedGreen::cb_stateChanged);
    } else {
        disconnect(this, &QCheckBox::stateChanged, this, &MyCheckBoxRedGreen::cb_stateChanged);
    }
}

QString MyCheckBoxRedGreen::stateText(int state)
{
    switch (state) {
    case 0:
        return tr("Disabled");
    case 1:
        return tr("Undefined");
    case 2:
        return tr("Enabled");
    default:
        return QString();
    }
}

void MyCheckBoxRedGreen::cb_stateChanged(int state)
{
    // The slot is public, so it checks the flag and the range itself; stateText gives an empty
    // string for other states, which would blank the caption.
    if (m_autoText && state >= 0 && state <= 2)
        setText(stateText(state));
}

void MyCheckBoxRedGreen::updateStyle()
{
    // %1 is the suffix of the disabled images and %2 the background rule. With gray off the suffix
    // is empty, so a disabled box shows the same images as an enabled one.
    static const char *const kStyle =
        "QCheckBox {    spacing: 5px;    %2;}"
        "QCheckBox::indicator {    width: 16px;    height: 16px;}"
        "QCheckBox::indicator:unchecked {    image: url(:/Icons/NoXRed);}"
        "QCheckBox::indicator:unchecked::disabled {    image: url(:/Icons/NoXRed%1);}"
        "QCheckBox::indicator:unchecked:hover {    image: url(:/Icons/NoXRed);}"
        "QCheckBox::indicator:unchecked:pressed {    image: url(:/Icons/NoXRed);}"
        "QCheckBox::indicator:checked {    image: url(:/Icons/YesVGreen);}"
        "QCheckBox::indicator:checked::disabled {    image: url(:/Icons/YesVGreen%1);}"
        "QCheckBox::indicator:checked:hover {    image: url(:/Icons/YesVGreen);}"
        "QCheckBox::indicator:checked:pressed {    image: url(:/Icons/YesVGreen);}"
        "QCheckBox::indicator:indeterminate {    image: url(:/Icons/InterroAwayFat);}"
        "QCheckBox::indicator:indeterminate::disabled {    image: url(:/Icons/InterroAwayFat%1);}"
        "QCheckBox::indicator:indeterminate:hover {    image: url(:/Icons/InterroAwayFat);}"
        "QCheckBox::indicator:indeterminate:pressed {    image: url(:/Icons/InterroAwayFat);}";
    const QString background =
        m_background.isValid() ? QStringLiteral("background: %1;").arg(m_background.name()) : QString();
    setStyleSheet(QString::fromLatin1(kStyle).arg(m_grayDisabled ? QStringLiteral("Gray") : QString(), background));
}
