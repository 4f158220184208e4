#ifndef MYRAMFATITEM_H
#define MYRAMFATITEM_H

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QMetaType>

// One entry of the allocation table a module keeps in its RAM: entry number,
// 32-bit address and two 16-bit factors whose product is the entry's size.
class MyRamFatItem {
public:
    static constexpr int kUnsetIndex = 35;
    static constexpr int kRawEntrySize = 8;

    MyRamFatItem() = default;

    const int &getIndex() const { return m_index; }
    const int &getAddress() const { return m_address; }
    const int &getFactorA() const { return m_factorA; }
    const int &getFactorB() const { return m_factorB; }
    // the product in 64 bits: two factors of 0xFFFF do not fit an int
    const qint64 &getSize() const { return m_size; }
    void setIndex(int index) { m_index = index; }
    void setAddress(int address) { m_address = address; }
    void setFactorA(int factor);
    void setFactorB(int factor);

    static quint32 clampIndex(quint32 count);
    // The table as a module returns it: 8 big-endian bytes per entry
    // (address, factor B, factor A). A length that is not a multiple of 8
    // gives an empty table and false.
    static bool parseRawList(QList<MyRamFatItem> &list, const QByteArray &raw);
    static QList<MyRamFatItem> fromRaw(const QByteArray &raw);
    static MyRamFatItem findByIndex(const QList<MyRamFatItem> &list, int index);

    bool operator==(const MyRamFatItem &other) const;
    bool operator!=(const MyRamFatItem &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyRamFatItem &item);
    friend QDataStream &operator>>(QDataStream &s, MyRamFatItem &item);

private:
    int m_index = kUnsetIndex;
    int m_address = 0;
    int m_factorA = 0;
    int m_factorB = 0;
    qint64 m_size = 0;
};

Q_DECLARE_METATYPE(MyRamFatItem)

#endif // MYRAMFATITEM_H
