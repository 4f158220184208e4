#ifndef MYMODBUSLUALINENUMBERAREA_H
#define MYMODBUSLUALINENUMBERAREA_H

#include <QWidget>

class MyModBusLuaCodeEditor;

// The strip of line numbers on the left of the script editor; the editor
// paints it.
class MyModBusLuaLineNumberArea : public QWidget {
public:
    explicit MyModBusLuaLineNumberArea(MyModBusLuaCodeEditor *editor);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MyModBusLuaCodeEditor *m_editor;
};

#endif // MYMODBUSLUALINENUMBERAREA_H
