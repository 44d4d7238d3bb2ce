#pragma once

#include <cstdint>

// Pairs the recognizer's replies with the requests, on the main thread.
// Every request carries its number (from 1) and the worker puts it into the
// reply, so a reply is paired with its request by that number and not by
// the order of arrival: a reply that never comes (lost, or never sent) does
// not shift the pairing of the later ones. A reply is current only when it
// answers the latest request sent; an older one (the child wrote again
// before it came) is stale and is to be dropped, so that it is never judged
// against writing that has changed since. Each request is answered once.
class RecognitionSequence {
public:
    // The number the next request sent will carry.
    std::uint64_t nextRequest() const { return mSent + 1; }
    // Counts a request sent; returns its number, from 1.
    std::uint64_t requestSent() { return ++mSent; }
    // A reply to request `number` arrived; true when it answers the latest
    // request sent. A reply without a number, to a request never sent, or to
    // one answered already (or overtaken by a later answer) is not current.
    bool replyArrived(std::uint64_t number)
    {
        if (number == 0 || number > mSent || number <= mAnswered)
            return false;
        mAnswered = number;
        return mAnswered == mSent;
    }
    // A request sent whose answer (or a later one) has not come yet.
    bool waiting() const { return mAnswered < mSent; }
    std::uint64_t sent() const { return mSent; }
    // The latest request answered so far (0: none).
    std::uint64_t answered() const { return mAnswered; }

private:
    std::uint64_t mSent = 0;     // requests sent so far
    std::uint64_t mAnswered = 0; // the latest request answered (never more than sent)
};
