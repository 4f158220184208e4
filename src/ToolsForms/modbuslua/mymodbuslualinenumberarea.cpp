/*
 * Leaves both its width and its painting to the editor, which is also its parent and so outlives
 * and deletes it.
 */
#include "mymodbuslualinenumberarea.h"

#include "mymodbusluacodeeditor.h"

MyModBusLuaLineNumberArea::MyModBusLuaLineNumberArea(MyModBusLuaCodeEditor *editor)
    : QWidget(editor)
    , m_editor(editor)
{
}

QSize MyModBusLuaLineNumberArea::sizeHint() const
{
    return QSize(m_editor->lineNumberAreaWidth(), 0);
}

void MyModBusLuaLineNumberArea::paintEvent(QPaintEvent *event)
{
    m_editor->lineNumberAreaPaintEvent(event);
}
