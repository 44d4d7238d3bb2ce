#pragma once

#include "recognizer/AreaRecord.h"

#include <vector>

// Everything written on a board so far, one AreaRecord per character, sorted
// by the padded left edge. Every request is complete in itself: the
// recognizer keeps nothing from one request to the next. A board never sends
// an empty one.
using RecognitionRequest = std::vector<AreaRecord>;
