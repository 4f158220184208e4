/*
 * Value holder for one area of a page, filled through setters while the page is built and altered
 * later by the pages' updatetFrameData methods. The setters store what they get without a check;
 * the range checks are applied to the function and font read from a stream. The frame neither
 * creates nor deletes the IOs it points to.
 */
#ifndef MYHOVIZFRAME_H
#define MYHOVIZFRAME_H

#include <QColor>
#include <QDebug>
#include <QPoint>
#include <QSize>
#include <QString>

class QBaseIo;
class QDataStream;
class QHovizOutIo;

// One rectangle of an LCD push-button page: where it lies, how it is drawn,
// what it stands for on the module and the IO it shows. Held by
// QSharedPointer: the page and the layout's indexes share one object.
class MyHovizFrame
{
public:
    // Bits to be combined: 3 is drawn and pressable, 1 a press zone that is not drawn, 0 neither.
    enum Caps { CapPressable = 1, CapDrawn = 2 };
    // Written first in the stream. The reader rejects a different value, so a change to the
    // streamed fields needs a new number.
    static constexpr qint32 kStreamVersion = 1;
    // Highest function code accepted from a stream; the HVAC page's table uses codes up to this
    // one.
    static constexpr int kMaxFunction = 52;
    static constexpr int kMaxFont = 3;

    MyHovizFrame() = default;
    // Copies member by member: the copy has the same ID and points to the same IOs, so right after
    // copying it compares equal to its source. The before and after comparisons of the page
    // updates rest on this.
    MyHovizFrame(const MyHovizFrame &other) = default;
    MyHovizFrame &operator=(const MyHovizFrame &other) = default;

    void setId(const int &v) { m_id = v; }
    // Like the other getters that return a reference, this one refers to the member itself, so the
    // result follows later setter calls and is valid only as long as the frame.
    const int &getId() const { return m_id; }
    void setFunction(const int &v) { m_function = v; }
    const int &getFunction() const { return m_function; }
    void setMenuType(const int &v) { m_menuType = v; }
    const int &getMenuType() const { return m_menuType; }
    void setLinkedIo(QBaseIo *io) { m_linkedIo = io; }
    QBaseIo *getLinkedIo() const { return m_linkedIo; }
    void setOutputIo(QHovizOutIo *io) { m_outputIo = io; }
    QHovizOutIo *getOutputIo() const { return m_outputIo; }
    void setSize(const QSize &v) { m_size = v; }
    const QSize &getSize() const { return m_size; }
    void setPosition(const QPoint &v) { m_position = v; }
    const QPoint &getPosition() const { return m_position; }
    void setFG(const QColor &v) { m_fg = v; }
    const QColor &getFG() const { return m_fg; }
    void setBG(const QColor &v) { m_bg = v; }
    const QColor &getBG() const { return m_bg; }
    void setCaps(const int &v) { m_caps = v; }
    const int &getCaps() const { return m_caps; }
    void setText(const QString &v) { m_text = v; }
    const QString &getText() const { return m_text; }
    void setFont(const int &v) { m_font = v; }
    const int &getFont() const { return m_font; }
    void setTextAlign(const int &v) { m_textAlign = v; }
    const int &getTextAlign() const { return m_textAlign; }
    void setTextDeco(const int &v) { m_textDeco = v; }
    const int &getTextDeco() const { return m_textDeco; }
    void setImgFatOffset(const int &v) { m_imgFatOffset = v; }
    int getImgFatOffset() const { return m_imgFatOffset; }
    void setImgAlign(const int &v) { m_imgAlign = v; }
    const int &getImgAlign() const { return m_imgAlign; }
    void setLongPush(const quint8 &v) { m_longPush = v; }
    quint8 getLongPush() const { return m_longPush; }

    static bool validateFunction(const int &raw, int &out);
    static bool validateFont(const int &raw, int &out);

    // Every field but the output IO, which only tells which tile a frame
    // stands for.
    bool operator==(const MyHovizFrame &o) const;
    bool operator!=(const MyHovizFrame &o) const { return !(*this == o); }

    friend QDataStream &operator<<(QDataStream &s, const MyHovizFrame &f);
    friend QDataStream &operator>>(QDataStream &s, MyHovizFrame &f);
    friend QDebug operator<<(QDebug d, const MyHovizFrame &f);

private:
    // Stays -1 until a page assigns an ID; a layout's IDs start at 0.
    int m_id = -1;
    int m_function = 0;
    int m_menuType = 0;
    // Null for a frame that shows no IO, such as the HVAC page's background. Such a frame is not
    // entered in the page's index by IO.
    QBaseIo *m_linkedIo = nullptr;
    QHovizOutIo *m_outputIo = nullptr;
    QSize m_size;
    QPoint m_position;
    QColor m_fg;
    QColor m_bg;
    int m_caps = 0;
    QString m_text;
    int m_font = 0;
    int m_textAlign = 0;
    int m_textDeco = 0;
    // Result of the module's getImageFatOffset for the frame's picture; stays 0 for a table row
    // without one.
    int m_imgFatOffset = 0;
    int m_imgAlign = 0;
    // The amplifier table sets 8 on its volume up and down buttons and 0 on its other rows.
    quint8 m_longPush = 0;
};

#endif // MYHOVIZFRAME_H
