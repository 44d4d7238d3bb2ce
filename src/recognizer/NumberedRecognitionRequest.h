#pragma once

#include "recognizer/RecognitionRequest.h"

#include <cstdint>

// What the game view sends on "mainToWorker": the writing of a board with
// the number the main thread gave the request (from 1, RecognitionSequence).
// The worker puts the number into its reply, so that a reply is paired with
// its request by number and not by arrival: a reply that never came leaves
// every later one paired right.
struct NumberedRecognitionRequest {
    std::uint64_t number = 0; // 0: none given
    RecognitionRequest areas;
};
