#ifndef MYCUSTOMLABEL_H
#define MYCUSTOMLABEL_H

#include <QLabel>
#include <QString>
#include <functional>

class QDrag;
class QDragEnterEvent;
class QDropEvent;
class QMouseEvent;

// A picture label that carries the name and database index of the image it
// shows, and is either the source of a drag of that image or the target of
// a drop of one. A drop changes nothing by itself: the label reports it and
// the receiver decides what to show and store.
class myCustomLabel : public QLabel
{
    Q_OBJECT
public:
    // The drag payload's type; it never leaves the program.
    static constexpr const char *kMimeType = "application/x-oifitemdata";

    explicit myCustomLabel(QWidget *parent = nullptr);
    ~myCustomLabel() override;

    bool isDragEnabled() const { return m_dragEnabled; }
    void setDragEnabled(bool on) { m_dragEnabled = on; }
    bool isDropEnabled() const { return m_dropEnabled; }
    void setDropEnabled(bool on) { m_dropEnabled = on; }
    QString getImageName() const { return m_imageName; }
    void setImageName(const QString &name) { m_imageName = name; }
    int getImageDbIdx() const { return m_imageDbIdx; }
    void setImageDbIdx(int index) { m_imageDbIdx = index; }

    // The payload of a drag of this label: the image name, then its index.
    QByteArray payload() const;

    // Runs a drag; replaced by tests (a real drag blocks in its own loop).
    std::function<void(QDrag *)> execDrag;

signals:
    void dropDone(myCustomLabel *item, QString imageName, int imageDbIdx);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool m_dragEnabled = true;
    bool m_dropEnabled = false;
    QString m_imageName;
    int m_imageDbIdx = 0;
};

#endif // MYCUSTOMLABEL_H
