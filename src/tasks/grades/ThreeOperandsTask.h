#pragma once

// One task a op b op c = result of the three-operand families, the same
// operator twice, as its formulas drew it.
struct ThreeOperandsTask {
    double a = 0.0;      // first number
    double b = 0.0;      // second number
    double c = 0.0;      // third number
    double result = 0.0; // (a op b) op c, the asked number
    int sign = 0;        // operator sign code of Operand (PLUS, MINUS or MULTIPLY)
};
