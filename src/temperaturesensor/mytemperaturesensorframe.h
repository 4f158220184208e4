#ifndef MYTEMPERATURESENSORFRAME_H
#define MYTEMPERATURESENSORFRAME_H

#include <QLabel>

class QMimeData;

// A drop target of the sensor window: a profile dropped here becomes the
// heating or the cooling profile of the day shown.
class MyTemperatureSensorFrame : public QLabel
{
    Q_OBJECT
public:
    enum FrameType { HeatingFrame = 1, CoolingFrame = 2 };

    explicit MyTemperatureSensorFrame(QWidget *parent = nullptr);
    void setFrameType(const FrameType &type);
    int getFrameType() const { return m_frameType; }
    // What a drop does with its payload: a profile of this list loads into
    // its day; anything else is ignored.
    void dropData(const QMimeData *data);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    int m_frameType = 0;
};

#endif // MYTEMPERATURESENSORFRAME_H
