#pragma once
// Enumerates the bay counts a digit test can see and the presence patterns
// they make, to check a test's count rows against the figures written beside
// its rule table ("130 patterns can pass R1 to R28").
//
// Counts range over what the classifier's gate lets through (L, R, RB up to
// 4; T, B, LT, RT, LB up to 3; at most 12 bays in all); the loop lists are
// empty, as no count row reads them.
#include "recognizer/DigitTest.h"
#include "recognizer/PresenceTable.h"

#include <string>
#include <vector>

namespace countpatterns {

// The presence set of counts.
inline PresenceSet pattern(const DigitTest::Counts& n)
{
    const std::size_t c[] = {n.L, n.R, n.T, n.B, n.LT, n.RB, n.RT, n.LB};
    unsigned p = 0;
    for (int i = 0; i < kBayListCount; ++i) {
        if (c[i] != 0)
            p |= 1u << i;
    }
    return static_cast<PresenceSet>(p);
}

// The presence patterns for which some gate-passing counts pass `rejects`
// (a test's count rows: true = rejected).
template <class Rejects>
PresenceTable passable(Rejects rejects)
{
    PresenceTable t;
    DigitTest::Counts n{};
    for (n.L = 0; n.L <= 4; ++n.L)
        for (n.R = 0; n.R <= 4; ++n.R)
            for (n.T = 0; n.T <= 3; ++n.T)
                for (n.B = 0; n.B <= 3; ++n.B)
                    for (n.LT = 0; n.LT <= 3; ++n.LT)
                        for (n.RB = 0; n.RB <= 4; ++n.RB)
                            for (n.RT = 0; n.RT <= 3; ++n.RT)
                                for (n.LB = 0; n.LB <= 3; ++n.LB) {
                                    if (n.L + n.R + n.T + n.B + n.LT + n.RB + n.RT + n.LB > 12)
                                        continue;
                                    if (rejects(n))
                                        continue;
                                    t = t.with({pattern(n)});
                                }
    return t;
}

// The sets of a table, as patterns of eight digits (L R T B LT RB RT LB).
inline std::string digits(PresenceSet p)
{
    std::string s;
    for (int i = 0; i < kBayListCount; ++i)
        s += (p >> i) & 1u ? '1' : '0';
    return s;
}

// How many sets lie in both tables; the sets of `a` that are not in `b`.
inline int countBoth(const PresenceTable& a, const PresenceTable& b)
{
    int n = 0;
    for (unsigned p = 0; p < 256; ++p)
        n += a.contains(static_cast<PresenceSet>(p)) && b.contains(static_cast<PresenceSet>(p));
    return n;
}
inline std::vector<std::string> onlyIn(const PresenceTable& a, const PresenceTable& b)
{
    std::vector<std::string> out;
    for (unsigned p = 0; p < 256; ++p) {
        const auto s = static_cast<PresenceSet>(p);
        if (a.contains(s) && !b.contains(s))
            out.push_back(digits(s));
    }
    return out;
}

} // namespace countpatterns
