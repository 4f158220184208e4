/*
 * Emits clicked from the mouse press itself, without waiting for the release, as long as the label
 * is enabled and its clickable flag is set.
 */
#ifndef MYCLICKABLELABEL_H
#define MYCLICKABLELABEL_H

#include <QLabel>

// A label that acts as a button.
class MyClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit MyClickableLabel(const QString &text = QString(), QWidget *parent = nullptr);

    void setClickable(bool clickable) { m_clickable = clickable; }
    bool isClickable() const { return m_clickable; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_clickable = true;
};

#endif // MYCLICKABLELABEL_H
