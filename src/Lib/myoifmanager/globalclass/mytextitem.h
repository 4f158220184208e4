/*
 * Declares a value type that also carries an intrusive reference count, so it can be copied, put
 * in lists or held by a shared pointer. The offsets keep the order in which they were added, and
 * the first one serves as the answer where a single offset is wanted.
 */
#ifndef MYTEXTITEM_H
#define MYTEXTITEM_H

#include <QDataStream>
#include <QDebug>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSharedData>
#include <QSharedPointer>
#include <QString>

// One text of the installation, shared by every object that shows or sends
// it. It remembers the indexes of the text-table records that hold it.
class MyTextItem : public QSharedData
{
    Q_GADGET
public:
    MyTextItem();
    MyTextItem(const MyTextItem &other);
    MyTextItem &operator=(const MyTextItem &other);

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString getText() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

    // The first record index, -1 when there is none.
    int getOv2Offset() const { return m_ov2Offsets.isEmpty() ? -1 : m_ov2Offsets.first(); }
    QList<int> getOv2Offsets() const { return m_ov2Offsets; }
    // Takes the list as it is, duplicates included; only addOv2Offset leaves out an offset that is
    // already there.
    void setOv2Offsets(const QList<int> &offsets) { m_ov2Offsets = offsets; }
    void addOv2Offset(int offset);
    bool hasOv2Offset(int offset) const { return m_ov2Offsets.contains(offset); }
    void clearOv2Offsets() { m_ov2Offsets.clear(); }

    bool operator==(const MyTextItem &other) const;
    bool operator!=(const MyTextItem &other) const { return !(*this == other); }

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyTextItem &item);
    friend QDataStream &operator>>(QDataStream &s, MyTextItem &item);
    friend QDebug operator<<(QDebug d, const MyTextItem &item);

private:
    // Stays -1 until setId or a successful stream read; getOv2Offset uses the same number for an
    // empty list.
    int m_id = -1;
    QList<int> m_ov2Offsets;
    QString m_text;
};

// Needed at compile time for QVariant; the registration by name happens at run time in
// registerMetaTypes.
Q_DECLARE_METATYPE(MyTextItem)
Q_DECLARE_METATYPE(MyTextItem *)
Q_DECLARE_METATYPE(const MyTextItem *)
Q_DECLARE_METATYPE(QSharedPointer<MyTextItem>)
Q_DECLARE_METATYPE(QList<MyTextItem *>)
Q_DECLARE_METATYPE(QList<QSharedPointer<MyTextItem>>)

#endif // MYTEXTITEM_H
