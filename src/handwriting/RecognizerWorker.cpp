#include "handwriting/RecognizerWorker.h"

#include "platform/Event.h"
#include "platform/Logger.h"
#include "platform/MessageChannel.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"
#include "recognizer/RecognitionChannels.h"
#include "recognizer/RecognizerLog.h"
#include "recognizer/Vecl.h"

#include <optional>
#include <string>

void RecognizerWorker::registerProgram()
{
    // The detectors' trace lines go to the platform's debug output.
    RecognizerLog::setSink([](const std::string& line) { Logger::trace("recognizer: " + line); });
    WorkerDomain::current().registerProgram(WorkerDomain::RECOGNIZER_PROGRAM,
                                            [] { return std::make_shared<RecognizerWorker>(); });
}

RecognizerWorker::RecognizerWorker()
{
    const std::shared_ptr<Worker> self = Worker::current();
    if (self->isPrimordial())
        return;
    mVecl = std::make_unique<Vecl>();
    using Channel = std::shared_ptr<MessageChannel>;
    mV59 = self->getSharedPropertyAs<Channel>(std::string(RecognitionChannels::MAIN_TO_WORKER));
    mV60 = self->getSharedPropertyAs<Channel>(std::string(RecognitionChannels::WORKER_TO_MAIN));
    if (!mV59 || !mV60) {
        // The game view publishes both channels before it starts the worker;
        // without them there is no one to answer.
        Logger::error("recognizer worker started without its channels; it will not answer");
        return;
    }
    mV59->addEventListener(Event::CHANNEL_MESSAGE, this, &RecognizerWorker::mg);
    mListening = true;
}

RecognizerWorker::~RecognizerWorker()
{
    if (mListening)
        mV59->removeEventListener(Event::CHANNEL_MESSAGE, this, &RecognizerWorker::mg);
}

void RecognizerWorker::mg(Event&)
{
    std::optional<RecognitionRequest> request;
    if (mV59->messageAvailable()) {
        request = mV59->receiveAs<RecognitionRequest>(false);
        if (!request)
            Logger::error("recognizer worker: a message that is not a request; answered as unreadable");
    }
    mV60->send(mVecl->mg(std::move(request)), -1);
}
