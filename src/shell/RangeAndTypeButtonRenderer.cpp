// The template's option bar per task mode: which range and task-type buttons
// the level screen offers for a task mode, how wide they are, and at which
// reduced scale the task renderers draw that mode's operands.
#include "shell/RangeAndTypeButtonRenderer.h"

#include "shell/AppSettings.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

// A run of task modes lo..hi served by one row.
struct ModeSpan {
    int lo;
    int hi;
    // Implicit from a single int, so in the table a brace list such as {11, 12} holds two one-mode
    // spans, not the run 11..12.
    constexpr ModeSpan(int mode) : lo(mode), hi(mode) {}
    // The extra bool keeps this constructor out of reach of a plain pair of ints, so a run is only
    // made through to() and a pair in braces always stays two single modes.
    constexpr ModeSpan(int from, int to, bool) : lo(from), hi(to) {}
};

// Both ends are included: to(146, 149) serves 146, 147, 148 and 149.
constexpr ModeSpan to(int from, int last)
{
    return ModeSpan(from, last, true);
}

// One button per value; the title is the template with "%" replaced by it.
struct IntRanges {
    const char* titleTemplate;
    double fontSize;
    // One range button per entry, added in this order, so the first value becomes button 1; e.g.
    // {30, 50, 99} gives three buttons.
    std::vector<int> values;
};

// One button per literal title.
struct DecimalRanges {
    double fontSize;
    std::vector<const char*> titles;
};

// Range buttons first..last switched on, the others off; captions drawn by
// the configuration.
struct RangeFlags {
    // Both 1-based and inclusive, over buttons 1..6.
    int first;
    int last;
};

// Four task types with literal titles.
struct SimpleTypes {
    double fontSize;
    std::vector<const char*> titles;
};

// All four task-type buttons switched on; captions drawn by the configuration.
struct TypeFlags {};

using RangeButtons = std::variant<std::monostate, IntRanges, DecimalRanges, RangeFlags>;
using TypeButtons = std::variant<std::monostate, SimpleTypes, TypeFlags>;

// One row of the option-bar table. An empty optional or a monostate variant means apply leaves
// that part of the bar untouched.
struct OptionBarRow {
    std::vector<ModeSpan> modes;
    // Only assigned when present, so a row without it keeps whatever scale an earlier activation
    // left.
    std::optional<double> scale; // REDUCED_RENDERING_SCALE
    // Passed to setRangeButtonSize before this row's range buttons are added; typeWidth does the
    // same for the task-type buttons.
    std::optional<double> rangeWidth;
    RangeButtons ranges;
    std::optional<double> typeWidth;
    TypeButtons types;

    // A mode is served when it lies inside any span, with both ends included; a row with no
    // matching span serves nothing.
    bool serves(int mode) const
    {
        for (const ModeSpan& span : modes)
            if (mode >= span.lo && mode <= span.hi)
                return true;
        return false;
    }
};

// Short names that make the table read as columns: none for an absent scale or width, and noRanges
// and noTypes for the monostate that adds no buttons.
constexpr std::nullopt_t none = std::nullopt;
const RangeButtons noRanges{};
const TypeButtons noTypes{};

// ints, decimals and types build the variant alternatives with the lists moved in, so each table
// entry stays short.
IntRanges ints(const char* titleTemplate, double fontSize, std::vector<int> values)
{
    return {titleTemplate, fontSize, std::move(values)};
}

DecimalRanges decimals(double fontSize, std::vector<const char*> titles)
{
    return {fontSize, std::move(titles)};
}

SimpleTypes types(double fontSize, std::vector<const char*> titles)
{
    return {fontSize, std::move(titles)};
}

// The sample equations shared by several rows.
const std::vector<const char*> kAddAB{"a+b=?", "a+?=c", "?+b=c", "?+?=?"};
const std::vector<const char*> kSubtractAB{"a-b=?", "a-?=c", "?-b=c", "?-?=?"};
// Literal titles with decimal commas: the adding set is used by modes 86, 142 and 150, the
// subtracting set by 87, 143 and 151.
const std::vector<const char*> kAddDecimals{"1,1+2,2=?", "1,1+?=3,3", "?+2,2=3,3", "?+?=?"};
const std::vector<const char*> kSubtractDecimals{"3,3-2,2=?", "3,3-?=1,1", "?-2,2=1,1", "?-?=?"};

// In the order of each row's lowest task mode. Rows are disjoint.
const std::vector<OptionBarRow>& optionBarTable()
{
    // Built once, on first use, and kept for the rest of the program, so the pointers rowFor
    // returns stay valid. Example: mode 147 falls in to(146, 149), whose row only sets the scale
    // to 0.8.
    static const std::vector<OptionBarRow> table{
        {{0, 1}, none, none, RangeFlags{1, 6}, none, TypeFlags{}},
        {{2, 3}, none, none, RangeFlags{2, 6}, none, TypeFlags{}},
        {{11, 12, 26, 27, 29, 30, 49}, none, 180, noRanges, none, types(45, {"1+2=?", "1+?=3", "?+1=3", "?+?=?"})},
        {{14, 16, 22, 23, 118}, none, 180, ints("%", 40, {10, 20}), none, noTypes},
        {{25}, none, 180, ints("%", 40, {30, 50, 99}), none, noTypes},
        {{31, 64, 67, 89, 96, 124, 138, to(146, 149), 159, 195, 203}, 0.8, none, noRanges, none, noTypes},
        {{32}, none, 180, ints("%", 40, {60, 80, 99}), none, noTypes},
        {{33}, 0.8, 180, ints("%", 40, {30, 50, 99}), none, noTypes},
        {{34, 41, 50, 52, 54, 57, 119, 122}, 0.7, 180, ints("%", 45, {200, 300, 500, 999}), none, noTypes},
        {{35, 55}, none, 180, noRanges, none, types(45, {"3-2=?", "3-?=1", "?-2=1", "?-?=?"})},
        {{36}, none, 180, ints("%", 40, {30, 50, 70, 99}), 180, types(42, {"16-9=?", "16-?=7", "?-9=7", "?-?=?"})},
        {{37, 51, 56, 65, 92, 95, 121, 123}, 0.8, 180, ints("%", 45, {30, 50, 70, 99}), none, noTypes},
        {{38}, none, none, noRanges, 180, types(42, {"30-20=?", "30-?=10", "?-20=10", "?-?=?"})},
        {{39}, 0.7, none, noRanges, 220, types(42, {"300-200=?", "300-?=100", "?-200=100", "?-?=?"})},
        {{53}, 0.7, 180, ints("%", 45, {2000, 3000, 5000, 9999}), none, noTypes},
        {{58}, 0.7, 180, ints("%", 40, {5000, 9999, 50000, 99999}), none, noTypes},
        {{59}, 0.7, 180, ints("%", 45, {100, 200, 500, 999}), none, noTypes},
        {{66, 93, 127, 128}, 0.8, 180, ints("%", 45, {300, 500, 700, 999}), none, noTypes},
        {{73, 126}, 0.9, none, noRanges, none, noTypes},
        {{to(83, 85), 132, 133}, 0.8, 180, RangeFlags{1, 4}, none, noTypes},
        {{86},
         0.65,
         240,
         decimals(40, {"0,1 ... 9,9", "0,01 ... 9,99", "0,001 ... 9,999"}),
         172,
         types(42, kAddDecimals)},
        {{87},
         0.65,
         240,
         decimals(40, {"0,1 ... 9,9", "0,01 ... 9,99", "0,001 ... 9,999"}),
         172,
         types(42, kSubtractDecimals)},
        {{88, 144}, 0.6, 240, decimals(40, {"0,1 ... 9,9", "0,01 ... 9,99"}), none, noTypes},
        {{90, 91}, none, none, noRanges, none, TypeFlags{}},
        {{94, 129, 130}, 0.7, 180, ints("%", 45, {3000, 5000, 7000, 9999}), none, noTypes},
        {{98}, none, 180, ints("2 ... %", 40, {11, 20}), none, noTypes},
        {{99}, none, 180, ints("3 ... %", 40, {12, 20}), none, noTypes},
        {{100}, none, 180, ints("4 ... %", 40, {13, 20}), none, noTypes},
        {{101}, none, 180, ints("5 ... %", 40, {14, 20}), none, noTypes},
        {{102}, none, 180, ints("6 ... %", 40, {15, 20}), none, noTypes},
        {{103}, none, 180, ints("7 ... %", 40, {16, 20}), none, noTypes},
        {{104}, none, 180, ints("8 ... %", 40, {17, 20}), none, noTypes},
        {{105}, none, 180, ints("9 ... %", 40, {18, 20}), none, noTypes},
        {{106}, none, 180, ints("10 ... %", 40, {20, 30}), none, noTypes},
        {{107}, none, 180, ints("11 ... %", 40, {20, 30}), none, noTypes},
        {{to(108, 117)}, none, 180, ints("1 ... %", 45, {10, 20}), none, noTypes},
        {{120}, 0.8, 160, ints("%", 40, {10, 20, 30, 50, 99}), none, noTypes},
        {{125}, 0.9, none, noRanges, 180, TypeFlags{}},
        {{131, 156, 158}, 0.7, none, noRanges, none, noTypes},
        {{134}, 0.6, 220, RangeFlags{1, 2}, none, noTypes},
        {{135}, 0.7, 220, RangeFlags{1, 2}, none, noTypes},
        {{136, 137}, 0.8, 180, RangeFlags{1, 2}, none, noTypes},
        {{139, 140}, 0.7, 200, RangeFlags{1, 2}, none, noTypes},
        {{141, 175}, 0.7, 180, RangeFlags{1, 2}, none, noTypes},
        {{142, 150}, 0.65, 240, decimals(40, {"0,01 ... 9,99", "0,001 ... 9,999"}), 180, types(42, kAddDecimals)},
        {{143, 151}, 0.65, 240, decimals(40, {"0,01 ... 9,99", "0,001 ... 9,999"}), 180, types(42, kSubtractDecimals)},
        {{145}, 0.7, 260, decimals(40, {"0,01 ... 9,99", "0,001 ... 99,999"}), none, noTypes},
        {{152, 155}, 0.55, none, noRanges, none, noTypes},
        {{153, 154, 157}, 0.7, 240, decimals(40, {"0,1 ... 9,9", "0,01 ... 9,99"}), none, noTypes},
        {{160}, 0.8, 180, RangeFlags{1, 4}, 180, types(42, kAddAB)},
        {{161}, 0.8, 180, RangeFlags{1, 4}, 180, types(42, kSubtractAB)},
        {{162}, 0.6, 220, RangeFlags{1, 2}, 180, types(42, kAddAB)},
        {{163}, 0.6, 220, RangeFlags{1, 2}, 180, types(42, kSubtractAB)},
        {{164}, 0.8, 180, RangeFlags{1, 2}, 180, types(42, kAddAB)},
        {{165}, 0.8, 180, RangeFlags{1, 2}, 180, types(42, kSubtractAB)},
        {{167, 168}, 0.6, 220, RangeFlags{1, 3}, none, noTypes},
        {{169, 174}, 0.7, 180, RangeFlags{1, 3}, none, noTypes},
        {{170, 176}, 0.7, 180, RangeFlags{1, 2}, 180, TypeFlags{}},
        {{to(171, 173), 177}, 0.7, 220, RangeFlags{1, 3}, none, noTypes},
        {{186}, 0.7, 180, RangeFlags{1, 4}, none, noTypes},
        {{187, 188}, 0.7, 220, RangeFlags{1, 4}, 180, types(42, kAddAB)},
        {{189, 190}, 0.7, 220, RangeFlags{1, 4}, 180, types(42, kSubtractAB)},
        {{191, 193}, 0.7, 220, RangeFlags{1, 3}, 180, TypeFlags{}},
        {{192, 194}, 0.7, 220, RangeFlags{1, 4}, none, noTypes},
        {{196},
         0.7,
         220,
         decimals(40, {"-10 ... 10", "-20 ... 20", "-100 ... 100", "-1000 ... 1000"}),
         180,
         types(42, kAddAB)},
        {{197},
         0.7,
         220,
         decimals(40, {"-10 ... 10", "-20 ... 20", "-100 ... 100", "-1000 ... 1000"}),
         180,
         types(42, kSubtractAB)},
        {{198}, 0.7, 220, decimals(40, {"-10 ... 10", "-20 ... 20", "-50 ... 50", "-100 ... 100"}), 180, TypeFlags{}},
        {{199}, 0.7, 240, decimals(40, {"-20 ... 20", "-100 ... 100", "-1000 ... 1000"}), none, TypeFlags{}},
        {{200, 201}, 0.55, 220, decimals(40, {"-10 ... 10", "-20 ... 20", "-100 ... 100"}), none, noTypes},
        {{202}, 0.55, 180, decimals(40, {"-10 ... 10", "-20 ... 20"}), none, noTypes},
        // This product's six topics: the numbers up to 6 and up to 10.
        {{to(215, 220)}, none, 180, ints("1 ... %", 45, {6, 10}), none, noTypes},
        {{to(221, 226)}, none, 180, ints("1 ... %", 45, {10, 15, 20}), none, noTypes},
        {{to(227, 232)}, none, 180, ints("1 ... %", 45, {20, 50, 70, 100}), none, noTypes},
        {{to(233, 256)}, none, 180, ints("1 ... %", 45, {10, 12}), none, noTypes},
        {{to(257, 262)}, none, 180, ints("%", 45, {50, 100}), none, noTypes},
    };
    return table;
}

// Linear search in table order that returns the first row serving the mode. Returns nullptr for a
// mode no row lists, such as 4 or 210.
const OptionBarRow* rowFor(int mode)
{
    for (const OptionBarRow& row : optionBarTable())
        if (row.serves(mode))
            return &row;
    return nullptr;
}

// Acts on whichever alternative the row holds. IntRanges and DecimalRanges add buttons one by one,
// and RangeFlags switches the six fixed buttons. The monostate does nothing, leaving the ranges as
// the caller left them.
void applyRanges(const RangeButtons& ranges)
{
    if (const auto* r = std::get_if<IntRanges>(&ranges)) {
        for (int value : r->values)
            AppSettings::addSimpleIntRange(r->titleTemplate, r->fontSize, value);
    } else if (const auto* r = std::get_if<DecimalRanges>(&ranges)) {
        for (const char* title : r->titles)
            AppSettings::addDecimalRange(title, r->fontSize);
    } else if (const auto* r = std::get_if<RangeFlags>(&ranges)) {
        // One flag per button 1..6. For RangeFlags{2, 6} this gives off, on, on, on, on, on; for
        // {1, 4} buttons 5 and 6 are off.
        bool on[6];
        for (int n = 1; n <= 6; ++n)
            on[n - 1] = n >= r->first && n <= r->last;
        AppSettings::setRanges(on[0], on[1], on[2], on[3], on[4], on[5]);
    }
}

// SimpleTypes adds one button per title in order, TypeFlags switches all four fixed buttons on,
// and the monostate leaves the task types as they were.
void applyTypes(const TypeButtons& types)
{
    if (const auto* t = std::get_if<SimpleTypes>(&types)) {
        for (const char* title : t->titles)
            AppSettings::addSimpleTaskType(title, t->fontSize);
    } else if (std::holds_alternative<TypeFlags>(types)) {
        AppSettings::setTaskTypes(true, true, true, true);
    }
}

// Order of steps: the scale first, then the range width followed by the range buttons, then the
// type width followed by the type buttons. Each width is set just before its own group is added.
// Example, mode 36: the scale stays, range width 180 with buttons 30, 50, 70 and 99, then type
// width 180 with four titles at font size 42.
void apply(const OptionBarRow& row)
{
    // A row without a scale, such as mode 36, leaves the global value from an earlier mode in
    // place.
    if (row.scale)
        AppSettings::REDUCED_RENDERING_SCALE = *row.scale;
    if (row.rangeWidth)
        AppSettings::setRangeButtonSize(*row.rangeWidth);
    // Called even for noRanges; the monostate branch does nothing.
    applyRanges(row.ranges);
    if (row.typeWidth)
        AppSettings::setTypeButtonSize(*row.typeWidth);
    applyTypes(row.types);
}

} // namespace

// The row is looked up by range, the task mode, and never by type. Example: onButtonClick(t, 147)
// sets REDUCED_RENDERING_SCALE to 0.8, adds no buttons, then activates game type t with mode 147.
void RangeAndTypeButtonRenderer::onButtonClick(int type, int range, bool showMathLocalization,
                                               bool useDivisionMathLocalization, bool showDecimalLocalization,
                                               bool useMultiBoardInput)
{
    // A mode without a row skips apply entirely but still reaches the activation below.
    if (const OptionBarRow* row = rowFor(range))
        apply(*row);
    // Runs after the bar set-up in every case, with the four flags passed on unchanged.
    AppSettings::activateGameTypeBundle(type, range, showMathLocalization, useDivisionMathLocalization,
                                        showDecimalLocalization, useMultiBoardInput);
}
