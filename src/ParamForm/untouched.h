#ifndef UNTOUCHED_H
#define UNTOUCHED_H

// A stored value a box cannot show (outside its range, its list or its
// grid, or a null time) is shown as the box's nearest value. OK keeps the
// stored value while the box still shows what it showed at opening, and
// writes the box's value once the installer changed it.
namespace Untouched {

template <typename Shown, typename Value>
Value keep(const Shown &now, const Shown &shownAtOpening, const Value &stored, const Value &written)
{
    return now == shownAtOpening ? stored : written;
}

} // namespace Untouched

#endif // UNTOUCHED_H
