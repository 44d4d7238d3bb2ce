#include "recognizer/Vecl.h"

#include <array>
#include <cstddef>

namespace {

// One digit test as the classifier calls it: (recognizer, numOfVectors, area),
// always with skipFalsePositive false (and the fourth flag false for the tests
// that have one).
using ClassifierTest = bool (*)(Vecl&, int, int);

struct ClassifierStep {
    int digit;           // the digit the test stands for
    ClassifierTest test; // nullptr while the test is not built: "not this digit"
};

// The order in which the tests are asked; the first that accepts decides, so
// a shape that two tests would accept reads as the earlier digit.
constexpr std::array<ClassifierStep, 10> kTests{{
    {0, [](Vecl& v, int n, int area) { return v.rj(n, area, false); }},
    {1, [](Vecl& v, int n, int area) { return v.ri(n, area, false, false); }},
    {2, [](Vecl& v, int n, int area) { return v.rh(n, area, false); }},
    {3, [](Vecl& v, int n, int area) { return v.rg(n, area, false); }},
    {5, [](Vecl& v, int n, int area) { return v.re(n, area, false); }},
    {6, [](Vecl& v, int n, int area) { return v.rd(n, area, false); }},
    {8, [](Vecl& v, int n, int area) { return v.rb(n, area, false); }},
    {9, [](Vecl& v, int n, int area) { return v.ra(n, area, false, false); }},
    {4, [](Vecl& v, int n, int area) { return v.rf(n, area, false); }},
    {7, [](Vecl& v, int n, int area) { return v.rc(n, area, false); }},
}};

} // namespace

int Vecl::ma(int numOfVectors, int area)
{
    int result = CO5;
    if (!gateRefuses(area)) {
        for (const ClassifierStep& step : kTests) {
            if (step.test && step.test(*this, numOfVectors, area)) {
                result = step.digit;
                break;
            }
        }
    }
    md();
    return result;
}

bool Vecl::gateRefuses(int area) const
{
    const RecognitionSlot* s = slot(area);
    if (!s)
        return true;
    // The list lengths, read once in this order.
    const std::size_t L = mGrL.size(), R = mGrR.size(), T = mGrT.size(), B = mGrB.size();
    const std::size_t LT = mGrLT.size(), RB = mGrRB.size(), RT = mGrRT.size(), LB = mGrLB.size();
    const std::size_t O = mV68.size(), O3 = mV66.size(), O4 = mV65.size();
    return s->ink > 200 || L > 4 || R > 4 || T > 3 || B > 3 || LT > 3 || RB > 4 || RT > 3 || LB > 3 || O > 2 ||
           O3 > 3 || O4 > 3 || L + R + T + B + LT + RB + RT + LB > 12;
}
