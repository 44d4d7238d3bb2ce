/*
 * Runs the recognizer inside a worker. registerProgram gives the worker registry a factory; each
 * object it makes on a non-primordial worker takes the two published channels and listens on the
 * requests channel. For each message, mg unwraps a numbered or plain request and sends one reply
 * back. read runs the reader and turns any exception into an unreadable reply, so each message
 * gets an answer.
 */
#include "handwriting/RecognizerWorker.h"

#include "platform/Event.h"
#include "platform/Logger.h"
#include "platform/MessageChannel.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"
#include "recognizer/NumberedRecognitionRequest.h"
#include "recognizer/RecognitionChannels.h"
#include "recognizer/RecognizerLog.h"
#include "recognizer/Vecl.h"

#include <any>
#include <exception>
#include <optional>
#include <string>
#include <utility>

void RecognizerWorker::registerProgram()
{
    // The detectors' trace lines go to the platform's debug output.
    RecognizerLog::setSink([](const std::string& line) { Logger::trace("recognizer: " + line); });
    WorkerDomain::current().registerProgram(WorkerDomain::RECOGNIZER_PROGRAM,
                                            [] { return std::make_shared<RecognizerWorker>(); });
}

// Delegating with an empty reader makes the worker build and use its own Vecl.
RecognizerWorker::RecognizerWorker() : RecognizerWorker(Reader{})
{
}

RecognizerWorker::RecognizerWorker(Reader reader)
{
    const std::shared_ptr<Worker> self = Worker::current();
    // On the main thread the object stays idle: mListening stays false, so the destructor removes
    // no listener.
    if (self->isPrimordial())
        return;
    if (!reader) {
        mVecl = std::make_unique<Vecl>();
        // The lambda holds a raw pointer; mVecl owns the recognizer and lives as long as this
        // object and its reader.
        reader = [vecl = mVecl.get()](std::optional<RecognitionRequest> request) {
            return vecl->mg(std::move(request));
        };
    }
    mRead = std::move(reader);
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
    std::uint64_t number = 0;
    // With no message waiting, the request stays empty and number stays 0; a reply is still sent,
    // read as unreadable.
    if (mV59->messageAvailable()) {
        std::any message = mV59->receive(false);
        // A numbered request is tried first; its number travels back on the reply.
        if (auto* numbered = std::any_cast<NumberedRecognitionRequest>(&message)) {
            number = numbered->number;
            request = std::move(numbered->areas);
        } else if (auto* plain = std::any_cast<RecognitionRequest>(&message)) {
            request = std::move(*plain);
        } else {
            Logger::error("recognizer worker: a message that is not a request; answered as unreadable");
        }
    }
    RecognitionReply reply = read(std::move(request), number);
    // The number is set after reading, so a reply built by read after a failure also carries it.
    reply.request = number;
    mV60->send(reply, -1);
}

// Whatever goes wrong inside the recognizer, the request is answered: a
// request left without its reply would leave the child's writing unjudged.
RecognitionReply RecognizerWorker::read(std::optional<RecognitionRequest> request, std::uint64_t number)
{
    std::string failure;
    try {
        return mRead(std::move(request));
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "an unknown error";
    }
    // number is 0 for a plain or missing request.
    Logger::error("recognizer worker: request " + std::to_string(number) + " could not be read (" + failure +
                  "); answered as unreadable");
    RecognitionReply reply;
    reply.markUnreadable();
    return reply;
}
