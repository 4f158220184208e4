#ifndef MYPLAINTEXTEDIT_H
#define MYPLAINTEXTEDIT_H

#include <QPlainTextEdit>

// A plain text edit zoomed with Ctrl + wheel, also while editable, and
// reset to its starting size with Ctrl+0.
class MyPlainTextEdit : public QPlainTextEdit {
public:
    explicit MyPlainTextEdit(QWidget *parent = nullptr);

    virtual void resetZoom();
    float getDefaultPointSize() const { return m_defaultPointSize; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    float m_defaultPointSize;
};

#endif // MYPLAINTEXTEDIT_H
