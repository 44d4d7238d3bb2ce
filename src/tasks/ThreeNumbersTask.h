#pragma once

// One task a op b = c of the three-number family as its formulas drew it.
struct ThreeNumbersTask {
    double a = 0.0;    // left operand
    double b = 0.0;    // right operand
    double c = 0.0;    // result
    int sign = 0;      // operator sign code of Operand (PLUS, MINUS, MULTIPLY, DIVIDE)
    int taskType = -1; // asked place fixed by the task mode, -1 when the configured one applies
};
