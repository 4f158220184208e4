#ifndef MYTEMPERATURESLAVEVIEW_H
#define MYTEMPERATURESLAVEVIEW_H

#include <QTableView>
#include <functional>

class MyTemperatureSlaveMimeData;

// The sensor list of the slave dialog: a left press drags the sensor.
class MyTemperatureSlaveView : public QTableView
{
    Q_OBJECT
public:
    explicit MyTemperatureSlaveView(QWidget *parent = nullptr) : QTableView(parent) {}
    // Runs the drag in place of QDrag::exec, whose nested loop a test cannot
    // drive; the payload is deleted afterwards.
    void setDragRunner(std::function<void(MyTemperatureSlaveMimeData *)> runner) { m_dragRunner = std::move(runner); }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::function<void(MyTemperatureSlaveMimeData *)> m_dragRunner;
};

#endif // MYTEMPERATURESLAVEVIEW_H
