/*
 * Joins the MATHGAME_SHARED_DATA_DIR prefix with the development set's file name.
 */
#include "recognizer/RealDigits.h"

std::string realDigitsPath()
{
    return std::string(MATHGAME_SHARED_DATA_DIR) + "/handwriting/digits-dev.jsonl";
}
