#pragma once

#include <string_view>
#include <vector>

// What sets the four three-operand families (grades 1 to 4) apart: the task
// modes each serves, the height of its equation and whether it shows a
// negative second or third number in brackets. Everything else of the
// manager and the renderer is the same.
struct ThreeOperandsFamily {
    std::string_view managerName; // the family's manager, as logs and the generator choice name it
    std::vector<int> taskModes;   // the task modes the family serves
    double topInFendrix;          // top of the equation while the sling game is played
    double topOtherwise;          // top of the equation in every other play mode
    bool bracketNegatives;        // a negative second or third number is drawn in brackets

    bool serves(int taskMode) const;

    static const ThreeOperandsFamily& firstGrade();  // 3 + 4 + 5, numbers 1..10
    static const ThreeOperandsFamily& secondGrade(); // sums of numbers up to 10, 30, 50 or 99
    static const ThreeOperandsFamily& thirdGrade();  // sums up to 999, products of digits, decimal sums
    static const ThreeOperandsFamily& fourthGrade(); // products up to 10 x 10 x 10, signed numbers
};
