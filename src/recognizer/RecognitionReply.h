#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>

// The recognizer's answer to one request: exactly nine integers, all -1 when
// created.
//   [0]    10 when the writing is unreadable, else -1
//   [1..6] digit 0..9 of the character at that position (left to right, after
//          the minus and the comma were taken out), 10 not recognised,
//          -1 no character there
//   [7]    1 when a leading minus was taken out, else -1
//   [8]    number of characters left of the decimal separator, -1 without one
// Beside the nine integers it carries the number of the request it answers
// (NumberedRecognitionRequest), which the judging never reads.
struct RecognitionReply {
    static constexpr std::size_t SIZE = 9;
    static constexpr std::size_t UNREADABLE = 0;  // index of the unreadable flag
    static constexpr std::size_t FIRST_DIGIT = 1; // index of the leftmost digit
    static constexpr std::size_t LAST_DIGIT = 6;  // index of the sixth digit
    static constexpr std::size_t MINUS = 7;       // index of the minus flag
    static constexpr std::size_t SEPARATOR = 8;   // index of the decimal separator position
    static constexpr int ABSENT = -1;             // nothing at that element
    static constexpr int NOT_RECOGNISED = 10;     // unreadable flag / digit not recognised
    static constexpr int MINUS_PRESENT = 1;       // value of [7] with a minus

    std::array<int, SIZE> elements{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::uint64_t request = 0; // number of the request it answers; 0: a request without a number

    // Makes this the answer to writing that cannot be read at all: the flag
    // and a first character not recognised, the other digits as they are.
    void markUnreadable()
    {
        elements[UNREADABLE] = NOT_RECOGNISED;
        elements[FIRST_DIGIT] = NOT_RECOGNISED;
    }

    int& operator[](std::size_t i) { return elements[i]; }
    int operator[](std::size_t i) const { return elements[i]; }
    static constexpr std::size_t size() { return SIZE; }
    bool unreadable() const { return elements[UNREADABLE] == NOT_RECOGNISED; }

    bool operator==(const RecognitionReply&) const = default;

    friend std::ostream& operator<<(std::ostream& os, const RecognitionReply& r)
    {
        for (std::size_t i = 0; i < SIZE; ++i)
            os << (i ? ", " : "") << r.elements[i];
        return os << " (request " << r.request << ")";
    }
};
