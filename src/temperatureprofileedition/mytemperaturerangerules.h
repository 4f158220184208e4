#ifndef MYTEMPERATURERANGERULES_H
#define MYTEMPERATURERANGERULES_H

#include <QException>

class MyTemperatureProfileModel;
class MyTemperatureSeries;

// The rules that turn a day back into clean ranges after one is added: in
// end-time order, without overlaps, without holes and without equal
// neighbours. The new range always wins.

// Orders the list by end time after an append.
class MyTemperatureSeriesSorter
{
public:
    explicit MyTemperatureSeriesSorter(MyTemperatureProfileModel *model) : m_model(model) {}
    void sort();

private:
    MyTemperatureProfileModel *m_model;
};

// One pass of the overlap tests of a range X against the new range S.
class MyTemperatureOverlapCheck
{
public:
    // Thrown when X is S itself.
    class SameSeries : public QException
    {
    public:
        void raise() const override { throw *this; }
        SameSeries *clone() const override { return new SameSeries(*this); }
    };

    MyTemperatureOverlapCheck(MyTemperatureProfileModel *model, MyTemperatureSeries *added)
        : m_model(model), m_added(added)
    {
    }
    bool strictlyContains(const MyTemperatureSeries *x) const;
    bool isCoveredBy(const MyTemperatureSeries *x) const;
    bool isApart(const MyTemperatureSeries *x) const;
    bool startsInside(const MyTemperatureSeries *x) const;
    bool endsInside(const MyTemperatureSeries *x) const;
    void split(int index);
    void moveStartToEnd(MyTemperatureSeries *x);
    void moveEndToStart(MyTemperatureSeries *x);
    // Throws SameSeries for S itself.
    void checkOther(const MyTemperatureSeries *x) const;

private:
    MyTemperatureProfileModel *m_model;
    MyTemperatureSeries *m_added;
};

// Cuts, trims or removes what the new range overlaps.
class MyTemperatureOverlapResolver
{
public:
    explicit MyTemperatureOverlapResolver(MyTemperatureProfileModel *model) : m_model(model) {}
    void resolve(MyTemperatureSeries *added);

private:
    MyTemperatureProfileModel *m_model;
};

// Fills holes beside the new range with 0 °C ranges.
class MyTemperatureGapFiller
{
public:
    explicit MyTemperatureGapFiller(MyTemperatureProfileModel *model) : m_model(model) {}
    void fill(MyTemperatureSeries *added);

private:
    void addFiller(double from, double to);
    MyTemperatureProfileModel *m_model;
};

// Joins neighbours whose temperatures read the same at three digits.
class MyTemperatureRangeMerger
{
public:
    explicit MyTemperatureRangeMerger(MyTemperatureProfileModel *model) : m_model(model) {}
    void merge();

private:
    MyTemperatureProfileModel *m_model;
};

#endif // MYTEMPERATURERANGERULES_H
