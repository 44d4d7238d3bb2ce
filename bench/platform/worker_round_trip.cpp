// Round trip of one message from the main thread to a worker program and
// back, delivered as "channelMessage" events on both sides (the path every
// recognition request and reply takes), without the recognizer's own work.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/HeadlessRuntime.h"
#include "platform/MessageChannel.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"

namespace {

class Echo {
public:
    Echo()
    {
        auto self = Worker::current();
        mIn = self->getSharedPropertyAs<std::shared_ptr<MessageChannel>>("in");
        mOut = self->getSharedPropertyAs<std::shared_ptr<MessageChannel>>("out");
        mIn->addEventListener(Event::CHANNEL_MESSAGE, this, &Echo::onMessage);
    }
    ~Echo() { mIn->removeEventListener(Event::CHANNEL_MESSAGE, this, &Echo::onMessage); }
    void onMessage(Event&) { mOut->send(mIn->receive()); }

private:
    std::shared_ptr<MessageChannel> mIn, mOut;
};

void BM_WorkerRoundTrip(benchmark::State& state)
{
    HeadlessRuntime runtime;
    WorkerDomain::current().registerProgram("bench/echo", [] { return std::make_shared<Echo>(); });
    auto worker = WorkerDomain::current().createWorker("bench/echo");
    auto in = Worker::current()->createMessageChannel(worker);
    auto out = worker->createMessageChannel(Worker::current());
    worker->setSharedProperty("in", in);
    worker->setSharedProperty("out", out);
    int replies = 0;
    out->addEventListener(Event::CHANNEL_MESSAGE, [&](Event&) {
        out->receive();
        ++replies;
    });
    worker->start();
    // A request the size of a written two-digit answer: about 200 points.
    std::vector<double> request(std::size_t(state.range(0)), 1.5);
    for (auto _ : state) {
        int before = replies;
        in->send(request);
        while (replies == before)
            runtime.drainPosted();
    }
    WorkerDomain::current().shutdown();
}
BENCHMARK(BM_WorkerRoundTrip)->Arg(16)->Arg(400)->Unit(benchmark::kMicrosecond);

} // namespace
