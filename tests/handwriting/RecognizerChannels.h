#pragma once
// The game view's side of the recognizer worker: the registered program's
// worker with its two channels published before it starts, every reply
// handed to `onReply` on the main thread as it arrives. The caller shuts the
// worker domain down.
#include "handwriting/RecognizerWorker.h"
#include "platform/Event.h"
#include "platform/MessageChannel.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"
#include "recognizer/RecognitionReply.h"

#include <functional>
#include <memory>
#include <utility>

struct RecognizerChannels {
    // registerProgram false: the worker runs the program registered already.
    static RecognizerChannels open(std::function<void(const RecognitionReply&)> onReply, bool registerProgram = true)
    {
        if (registerProgram)
            RecognizerWorker::registerProgram();
        RecognizerChannels c;
        c.worker = WorkerDomain::current().createWorker(WorkerDomain::RECOGNIZER_PROGRAM);
        c.mainToWorker = Worker::current()->createMessageChannel(c.worker);
        c.workerToMain = c.worker->createMessageChannel(Worker::current());
        c.worker->setSharedProperty("workerToMain", c.workerToMain);
        c.worker->setSharedProperty("mainToWorker", c.mainToWorker);
        // The listener lives in the channel, so a plain pointer to it is safe.
        MessageChannel* channel = c.workerToMain.get();
        c.workerToMain->addEventListener(Event::CHANNEL_MESSAGE, [channel, onReply = std::move(onReply)](Event&) {
            if (auto reply = channel->receiveAs<RecognitionReply>())
                onReply(*reply);
        });
        c.worker->start();
        return c;
    }

    std::shared_ptr<Worker> worker;
    std::shared_ptr<MessageChannel> mainToWorker;
    std::shared_ptr<MessageChannel> workerToMain;
};
