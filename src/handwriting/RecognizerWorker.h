#pragma once

#include <memory>

class Event;
class MessageChannel;
class Vecl;

// The recognizer worker's program: its one object is created on the worker's
// own thread when the worker starts. It takes the two channels the game view
// published as the worker's shared properties, answers every
// "channelMessage" of "mainToWorker" with exactly one RecognitionReply on
// "workerToMain" (in order, never blocking) and keeps nothing between
// requests. The messages are a RecognitionRequest in and a RecognitionReply
// out, carried by value.
class RecognizerWorker {
public:
    // Registers the program in the runtime's worker registry under the id
    // start-up loads it by, "workers/vecl.swf". Call once before the worker
    // is created; registering again replaces it with the same program.
    static void registerProgram();

    // On the main thread (the primordial worker) nothing is set up: no
    // recognizer, no channels, no listener.
    RecognizerWorker();
    ~RecognizerWorker();
    RecognizerWorker(const RecognizerWorker&) = delete;
    RecognizerWorker& operator=(const RecognizerWorker&) = delete;

    // Whether this object listens for requests (false on the main thread or
    // when a channel was not published).
    bool listening() const { return mListening; }

    // "channelMessage" handler: takes one request without blocking and sends
    // the reply; a missing message, or one that is not a RecognitionRequest,
    // is answered as unreadable.
    void mg(Event& event);

private:
    std::unique_ptr<Vecl> mVecl;          // the recognizer; only in the worker
    std::shared_ptr<MessageChannel> mV59; // "mainToWorker": requests in
    std::shared_ptr<MessageChannel> mV60; // "workerToMain": replies out
    bool mListening = false;
};
