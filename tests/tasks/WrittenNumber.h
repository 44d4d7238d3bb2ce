#pragma once

#include "recognizer/RecognitionReply.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

// The reply of a child who writes this number as it is usually written: no
// trailing zeros after the separator, a zero before a separator that would
// come first. Empty when it needs more than six characters.
inline std::optional<RecognitionReply> writtenNumber(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", std::fabs(value));
    std::string digits(text);
    while (digits.back() == '0') {
        digits.pop_back();
    }
    if (digits.back() == '.') {
        digits.pop_back();
    }
    const std::size_t point = digits.find('.');
    if (point != std::string::npos) {
        digits.erase(point, 1);
    }
    if (digits.size() > 6) {
        return std::nullopt;
    }
    RecognitionReply reply;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        reply[1 + i] = digits[i] - '0';
    }
    reply[RecognitionReply::MINUS] = value < 0 ? 1 : -1;
    reply[RecognitionReply::SEPARATOR] = point == std::string::npos ? -1 : static_cast<int>(point);
    return reply;
}

// The reply of this writing: digits, '.' for the separator, a leading '-'
// for the minus ("-0.5", ".75", "100.0").
inline RecognitionReply writtenText(const std::string& text)
{
    RecognitionReply reply;
    std::size_t next = RecognitionReply::FIRST_DIGIT;
    for (char c : text) {
        if (c == '-') {
            reply[RecognitionReply::MINUS] = RecognitionReply::MINUS_PRESENT;
        } else if (c == '.') {
            reply[RecognitionReply::SEPARATOR] = static_cast<int>(next - RecognitionReply::FIRST_DIGIT);
        } else {
            reply[next++] = c - '0';
        }
    }
    return reply;
}
