/*
 * Compares, streams and prints page frames. The stream carries the look and the function code of a
 * frame; its ID, menu type, IO pointers and long push value stay out, so a frame being read keeps
 * what it already had for them. Writer and reader must agree on version, field order and types,
 * because the stream holds no field names.
 */
#include "Tools/hoviz_menu_generator/myhovizframe.h"

#include <QDataStream>

// Writes out in both cases: the raw value when it lies in 0 to 52, otherwise 0. A raw 53 gives out
// = 0 and a result of false.
bool MyHovizFrame::validateFunction(const int &raw, int &out)
{
    const bool ok = raw >= 0 && raw <= kMaxFunction;
    out = ok ? raw : 0;
    return ok;
}

bool MyHovizFrame::validateFont(const int &raw, int &out)
{
    const bool ok = raw >= 0 && raw <= kMaxFont;
    out = ok ? raw : 0;
    return ok;
}

// The linked IO is compared by address, not by content. The pages' updatetFrameData methods
// compare a frame with its earlier copy through this operator, so a field left out here would have
// its changes go unreported.
bool MyHovizFrame::operator==(const MyHovizFrame &o) const
{
    return m_id == o.m_id && m_function == o.m_function && m_menuType == o.m_menuType
        && m_linkedIo == o.m_linkedIo && m_size == o.m_size && m_position == o.m_position && m_fg == o.m_fg
        && m_bg == o.m_bg && m_caps == o.m_caps && m_text == o.m_text && m_font == o.m_font
        && m_textAlign == o.m_textAlign && m_textDeco == o.m_textDeco && m_imgFatOffset == o.m_imgFatOffset
        && m_imgAlign == o.m_imgAlign && m_longPush == o.m_longPush;
}

// Colours use QColor's own stream form on both sides.
QDataStream &operator<<(QDataStream &s, const MyHovizFrame &f)
{
    // The int members go out as qint32 to match the locals that the reader fills.
    s << MyHovizFrame::kStreamVersion << qint32(f.m_function) << f.m_size << f.m_position << f.m_fg << f.m_bg
      << qint32(f.m_caps) << f.m_text << qint32(f.m_font) << qint32(f.m_textAlign) << qint32(f.m_textDeco)
      << qint32(f.m_imgFatOffset) << qint32(f.m_imgAlign);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyHovizFrame &f)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != MyHovizFrame::kStreamVersion) {
        qDebug() << "!! version of MyHovizFrame not handled" << version;
        // the frame's fields stay unread: what follows would be misread
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    // Everything is read into locals first, so a truncated stream leaves the frame as it was.
    qint32 function = 0, caps = 0, font = 0, textAlign = 0, textDeco = 0, imgFatOffset = 0, imgAlign = 0;
    QSize size;
    QPoint position;
    QColor fg, bg;
    QString text;
    s >> function >> size >> position >> fg >> bg >> caps >> text >> font >> textAlign >> textDeco >> imgFatOffset
        >> imgAlign;
    if (s.status() != QDataStream::Ok)
        return s;
    // An out-of-range function or font becomes 0 without failing the read, as the results of both
    // checks are ignored.
    MyHovizFrame::validateFunction(function, f.m_function);
    f.m_size = size;
    f.m_position = position;
    f.m_fg = fg;
    f.m_bg = bg;
    f.m_caps = caps;
    f.m_text = text;
    MyHovizFrame::validateFont(font, f.m_font);
    f.m_textAlign = textAlign;
    f.m_textDeco = textDeco;
    f.m_imgFatOffset = imgFatOffset;
    f.m_imgAlign = imgAlign;
    return s;
}

QDebug operator<<(QDebug d, const MyHovizFrame &f)
{
    // Gives the caller its own spacing and quoting settings back on return.
    QDebugStateSaver saver(d);
    d.nospace().noquote() << "(" << "ID:" << f.m_id << ", size:" << f.m_size << "@" << f.m_position
                          << ", FG:" << f.m_fg << ", BG:" << f.m_bg << ", Caps:" << uint(f.m_caps)
                          << ", LongPush:" << int(f.m_longPush) << ", Text:" << f.m_text
                          << ", Font:" << uint(f.m_font) << ", TextAlign:" << uint(f.m_textAlign)
                          << ", TextDeco:" << uint(f.m_textDeco) << ", ImgFatOffset:" << uint(f.m_imgFatOffset)
                          << ", ImgAlign:" << uint(f.m_imgAlign) << ")";
    return d;
}
