#pragma once

#include <array>
#include <string_view>
#include <vector>

// What sets the two balance-equation families (grades 2 and 3) apart: their
// task modes, each with its operator and its bounds by range, and the height
// of the equation. Manager and renderer are otherwise the same.
struct BalanceEquationsFamily {
    // One task mode: a op b = c op d with every number from 1 to the bound.
    struct Mode {
        int taskMode;              // the task mode
        int sign;                  // Operand::PLUS or Operand::MINUS
        std::array<int, 5> bounds; // largest number for range 0, 1, 2, 3 and any other
    };

    std::string_view managerName; // the family's manager, as logs and the generator choice name it
    std::vector<Mode> modes;      // the task modes the family serves
    double top;                   // top of the equation in every play mode

    // The mode's entry; null for a mode the family does not serve.
    const Mode* mode(int taskMode) const;

    static const BalanceEquationsFamily& secondGrade(); // differences up to 99
    static const BalanceEquationsFamily& thirdGrade();  // sums and differences up to 999
};
