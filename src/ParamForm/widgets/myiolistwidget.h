#ifndef MYIOLISTWIDGET_H
#define MYIOLISTWIDGET_H

#include <QGridLayout>
#include <QWidget>

class QBaseIo;
class QLineEdit;
class QScrollArea;

// The common grid of the IO lists: row 0 holds the captions, row i + 1 the IO
// at index i of the list the widget was built from, and an expanding spacer
// closes the table. The grid is the only store; the dialog reads it back.
class MyIoListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MyIoListWidget(QWidget *parent) : QWidget(parent) {}

    // Enables or disables every widget of a row; an index without a row is ignored.
    void setRowEnabled(int index, bool enabled);

protected:
    void setGrid(QScrollArea *area, QGridLayout *grid) { m_area = area; m_grid = grid; }
    // Columns 0 and 1 (row number, name) come from the IO; the list gives
    // columns 2 and 3. The IO the user came from gets a red number, the
    // scroll and the focus.
    void addRow(int index, const QBaseIo *io, const QBaseIo *highlightIo, QWidget *second, QWidget *third,
                bool centred);
    void addClosingSpacer(int count);
    QWidget *cell(int index, int column) const;
    template <typename T> T *cellAs(int index, int column) const { return qobject_cast<T *>(cell(index, column)); }
    QString nameAt(int index) const;

private:
    QScrollArea *m_area = nullptr;
    QGridLayout *m_grid = nullptr;
};

#endif // MYIOLISTWIDGET_H
