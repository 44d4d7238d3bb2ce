#pragma once

#include <any>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/EventDispatcher.h"

class TaskQueue;

// A one-way channel from one worker to another (Worker::createMessageChannel).
// Messages are copied by value: the receiver gets its own copy (a StoredValue
// is deep-copied, so no array is shared between threads). Every message sent
// brings one "channelMessage" event on the receiving side's thread: on the
// main thread through the runtime's run loop, between other events; on a
// background worker through that worker's loop. Listeners are added and
// called on the receiving thread only; send may be called from any thread.
class MessageChannel : public EventDispatcher {
public:
    static inline const std::string OPEN = "open";
    static inline const std::string CLOSED = "closed";

    ~MessageChannel() override;

    // Queues a copy of the message. queueLimit -1 (or any negative value) never
    // waits and never drops; a limit n > 0 waits while n messages are queued.
    // A limit of 0 leaves no room for any message: the send is refused at
    // once rather than waiting for ever. False, logged, when refused or when
    // the channel is closed.
    bool send(std::any message, int queueLimit = -1);

    bool messageAvailable() const;

    // The oldest message, or an empty value when there is none. With
    // blockUntilReceived the caller waits for a message or the channel's close.
    std::any receive(bool blockUntilReceived = false);

    // The oldest message when it holds a T, else nothing (the message is
    // taken off the queue either way).
    template <class T>
    std::optional<T> receiveAs(bool blockUntilReceived = false)
    {
        std::any message = receive(blockUntilReceived);
        if (auto* value = std::any_cast<T>(&message))
            return std::move(*value);
        return std::nullopt;
    }

    // Stops the channel: later sends fail, waiting messages are dropped, a
    // blocked receive returns.
    void close();
    const std::string& state() const;

private:
    friend class Worker;
    // receiverQueue null: the receiver is the main thread.
    explicit MessageChannel(std::shared_ptr<TaskQueue> receiverQueue);

    void deliverEvent();

    std::shared_ptr<TaskQueue> mReceiverQueue;
    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<std::any> mMessages;
    bool mClosed = false;
};
