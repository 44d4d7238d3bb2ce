#include "recognizer/Vecl.h"

#include <cstddef>
#include <utility>

namespace {

// A request is read in batches of one character per slot.
constexpr std::size_t BATCH = 3;
// More characters than two batches hold make the answer unreadable.
constexpr std::size_t MAX_CHARACTERS = 2 * BATCH;

} // namespace

RecognitionReply Vecl::mg(std::optional<RecognitionRequest> message)
{
    RecognitionReply reply;
    if (!message) {
        reply.markUnreadable();
        return reply;
    }
    mV58 = std::move(*message);
    reply[RecognitionReply::MINUS] = ab();
    reply[RecognitionReply::SEPARATOR] = aa();

    const std::size_t n = mV58.size();
    // An empty request (never sent by a board) has nothing to read: it is
    // answered as unreadable rather than loading an area that is not there.
    if (n == 0 || n > MAX_CHARACTERS) {
        reply.markUnreadable();
        return reply;
    }
    for (std::size_t first = 0; first < n; first += BATCH) {
        mf();
        for (std::size_t k = 0; k < BATCH && first + k < n; ++k)
            load(static_cast<int>(k + 1), mV58[first + k]);
        mc();
        mb();
        for (std::size_t k = 0; k < BATCH; ++k) {
            const int result = mSlots[k].result;
            if (result == CO1)
                continue;
            reply[RecognitionReply::FIRST_DIGIT + first + k] = result;
            if (result == CO5)
                reply[RecognitionReply::UNREADABLE] = RecognitionReply::NOT_RECOGNISED;
        }
    }
    return reply;
}

void Vecl::mb()
{
    for (int k = 1; k <= 3; ++k) {
        RecognitionSlot& s = *slot(k);
        if (s.strokeCount <= 0)
            continue;
        cd(k, mGrL, true);
        cc(k, mGrR, true);
        cb(k, mGrT, true);
        ca(k, mGrB, true);
        ch(k, mGrLT, true);
        ce(k, mGrRB, true);
        cf(k, mGrRT, true);
        cg(k, mGrLB, true);
        cm(k);
        s.result = ma(s.strokeCount, k);
    }
}
