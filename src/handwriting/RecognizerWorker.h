#pragma once

#include "recognizer/RecognitionReply.h"
#include "recognizer/RecognitionRequest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class Event;
class MessageChannel;
class Vecl;

// The recognizer worker's program: its one object is created on the worker's
// own thread when the worker starts. It takes the two channels the game view
// published as the worker's shared properties, answers every
// "channelMessage" of "mainToWorker" with exactly one RecognitionReply on
// "workerToMain" (in order, never blocking) and keeps nothing between
// requests. The messages are a NumberedRecognitionRequest in and a
// RecognitionReply out, carried by value; the reply carries the request's
// number. A recognizer that fails on a request (throws) answers it as
// unreadable, logged, so that no request is left without its reply.
class RecognizerWorker {
public:
    // Reads one request into its reply (a missing request is unreadable).
    using Reader = std::function<RecognitionReply(std::optional<RecognitionRequest>)>;

    // Registers the program in the runtime's worker registry under the id
    // start-up loads it by, "workers/vecl.swf". Call once before the worker
    // is created; registering again replaces it with the same program.
    static void registerProgram();

    // On the main thread (the primordial worker) nothing is set up: no
    // recognizer, no channels, no listener.
    RecognizerWorker();
    // The same with another recognizer in place of the worker's own, for a
    // program that reads otherwise (null: the worker's own).
    explicit RecognizerWorker(Reader reader);
    ~RecognizerWorker();
    RecognizerWorker(const RecognizerWorker&) = delete;
    RecognizerWorker& operator=(const RecognizerWorker&) = delete;

    // Whether this object listens for requests (false on the main thread or
    // when a channel was not published).
    bool listening() const { return mListening; }

    // "channelMessage" handler: takes one request without blocking and sends
    // the reply; a missing message, or one that is not a request, is answered
    // as unreadable. A request without a number (a plain RecognitionRequest)
    // is read as well; its reply carries no number.
    void mg(Event& event);

private:
    RecognitionReply read(std::optional<RecognitionRequest> request, std::uint64_t number);

    std::unique_ptr<Vecl> mVecl;          // the recognizer; only in the worker
    Reader mRead;                         // reads a request: mVecl's or the one given
    std::shared_ptr<MessageChannel> mV59; // "mainToWorker": requests in
    std::shared_ptr<MessageChannel> mV60; // "workerToMain": replies out
    bool mListening = false;
};
