#pragma once

#include <cstdint>

// Pairs the recognizer's replies with the requests, on the main thread.
// Neither message carries an identifier, but the worker answers every
// request exactly once and in the order they were sent, so the n-th reply
// answers the n-th request. A reply is current only when it answers the
// latest request sent; an older one (the child wrote again before it came)
// is stale and is to be dropped, so that it is never judged against writing
// that has changed since.
class RecognitionSequence {
public:
    // Counts a request sent; returns its number, from 1.
    std::uint64_t requestSent() { return ++mSent; }
    // Counts a reply as it arrives; true when it answers the latest request.
    // A reply with no request waiting answers nothing and is not current.
    bool replyArrived()
    {
        if (mAnswered == mSent)
            return false;
        ++mAnswered;
        return mAnswered == mSent;
    }
    // A request sent and not answered yet.
    bool waiting() const { return mAnswered < mSent; }
    std::uint64_t sent() const { return mSent; }
    std::uint64_t answered() const { return mAnswered; }

private:
    std::uint64_t mSent = 0;     // requests sent so far
    std::uint64_t mAnswered = 0; // replies received so far (never more than sent)
};
