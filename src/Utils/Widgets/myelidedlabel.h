#ifndef MYELIDEDLABEL_H
#define MYELIDEDLABEL_H

#include <QLabel>

// A label that shortens its text with an ellipsis to the width it has;
// text() always gives the whole text.
class MyElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit MyElidedLabel(QWidget *parent = nullptr);

    void setElideMode(Qt::TextElideMode mode);
    Qt::TextElideMode getElideMode() const { return m_elideMode; }
    // The text as last painted (after bringing it up to date).
    QString getElidedText() const { return m_elidedText; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateElidedText();

    Qt::TextElideMode m_elideMode = Qt::ElideRight;
    QString m_elidedText;
    QString m_fullText;
};

#endif // MYELIDEDLABEL_H
