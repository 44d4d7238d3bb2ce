#include "recognizer/RecognizerLog.h"
#include "recognizer/Vecl.h"

#include <cstddef>

// Both detectors judge the areas by their boxes. The padded box of the
// message is widened by CO11 on every side; the unpadded edges are what the
// strokes actually cover. The vertical centre is the same either way.

namespace {

double unpaddedTop(const AreaRecord& a)
{
    return a.topLeftY + Vecl::CO11;
}
double unpaddedBottom(const AreaRecord& a)
{
    return a.bottomRightY - Vecl::CO11;
}
double unpaddedWidth(const AreaRecord& a)
{
    return a.bottomRightX - a.topLeftX - 2 * Vecl::CO11;
}
double unpaddedHeight(const AreaRecord& a)
{
    return a.bottomRightY - a.topLeftY - 2 * Vecl::CO11;
}
double verticalCentre(const AreaRecord& a)
{
    return (a.topLeftY + a.bottomRightY) / 2;
}

// The character a minus candidate (area 0) is measured against: area 1,
// unless area 1 is the lowest-starting area below the minus's centre and a
// third area exists; then area 2 (so that a comma written right after the
// minus does not serve as the reference).
std::size_t minusReference(const RecognitionRequest& areas)
{
    const double c = verticalCentre(areas[0]);
    double lowestTop = c;
    std::size_t lowest = 0; // 0: no area starts below the centre
    for (std::size_t i = 1; i < areas.size(); ++i) {
        if (unpaddedTop(areas[i]) > lowestTop) {
            lowestTop = unpaddedTop(areas[i]);
            lowest = i;
        }
    }
    return areas.size() >= 3 && lowest == 1 ? 2 : 1;
}

// Digits a comma candidate may not read as: their small, low forms are
// written digits, not a separator.
bool readsAsDigitNotComma(int result)
{
    return result == 2 || result == 3 || result == 4 || result == 5 || result == 8;
}

} // namespace

int Vecl::ab()
{
    const std::size_t n = mV58.size();
    if (n < 2) {
        RecognizerLog::write("Exit M: 001");
        return -1;
    }
    const AreaRecord& candidate = mV58[0];
    const double w = unpaddedWidth(candidate);
    const double h = unpaddedHeight(candidate);
    if (w == 0) {
        RecognizerLog::write("Exit M: 002");
        return -1;
    }
    if (h / w > 0.3) {
        RecognizerLog::write("Exit M: 003");
        return -1;
    }
    const AreaRecord& reference = mV58[minusReference(mV58)];
    const double top = unpaddedTop(reference);
    const double bottom = unpaddedBottom(reference);
    const double margin = 0.15 * (bottom - top);
    // The minus lies within the middle 70 % of the reference's height.
    if (!(unpaddedTop(candidate) >= top + margin && unpaddedBottom(candidate) <= bottom - margin)) {
        RecognizerLog::write("Exit M: 004");
        return -1;
    }
    mV58.erase(mV58.begin());
    return 1;
}

int Vecl::aa()
{
    const std::size_t n = mV58.size();
    if (n < 2) {
        RecognizerLog::write("Exit C: 001");
        return -1;
    }
    // The lowest-lying area; the first of equal centres wins.
    double lowestCentre = -10000;
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (verticalCentre(mV58[i]) > lowestCentre) {
            lowestCentre = verticalCentre(mV58[i]);
            k = i;
        }
    }
    // The average line of the other characters.
    double sumTop = 0, sumBottom = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i == k)
            continue;
        sumTop += unpaddedTop(mV58[i]);
        sumBottom += unpaddedBottom(mV58[i]);
    }
    const double others = static_cast<double>(n - 1);
    const double averageTop = sumTop / others;
    const double averageBottom = sumBottom / others;
    const double averageHeight = averageBottom - averageTop;

    const AreaRecord& candidate = mV58[k];
    if (unpaddedTop(candidate) < averageBottom - 0.4 * averageHeight) {
        RecognizerLog::write("Exit C: 002");
        return -1;
    }
    if (unpaddedHeight(candidate) > 0.5 * averageHeight) {
        RecognizerLog::write("Exit C: 003");
        return -1;
    }
    // Read the candidate alone, as a digit in slot 1.
    mf();
    load(1, candidate);
    mc();
    mb();
    if (readsAsDigitNotComma(mSlots[0].result)) {
        RecognizerLog::write("Exit C: 005");
        return -1;
    }
    mV58.erase(mV58.begin() + static_cast<std::ptrdiff_t>(k));
    return static_cast<int>(k);
}
