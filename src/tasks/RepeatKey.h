#pragma once

#include <vector>

// The numbers that identify one generated task (for the two-operand families:
// left operand, right operand, result, task mode). Two keys are the same task
// when they have as many elements and every element compares equal as a
// number, so an int 3 and a double 3.0 match, a NaN matches nothing, and two
// empty keys match: exactly std::vector's ==.
using RepeatKey = std::vector<double>;
