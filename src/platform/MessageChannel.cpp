/*
 * Passes messages one way between threads: send deep-copies a StoredValue, appends it under the
 * mutex, perhaps waiting for room, and queues one channelMessage event on the receiver's queue or
 * the main thread. receive pops under the same mutex and wakes waiting senders; close wakes
 * everyone, so waiting sends fail and waiting receives return empty.
 */
#include "platform/MessageChannel.h"

#include "platform/Logger.h"
#include "platform/MainThread.h"
#include "platform/StoredValue.h"
#include "platform/TaskQueue.h"

MessageChannel::MessageChannel(std::shared_ptr<TaskQueue> receiverQueue) : mReceiverQueue(std::move(receiverQueue))
{
}

MessageChannel::~MessageChannel() = default;

bool MessageChannel::send(std::any message, int queueLimit)
{
    if (queueLimit == 0) {
        Logger::warning("message dropped: a queue limit of 0 leaves no room for it");
        return false;
    }
    // A StoredValue shares its arrays; the receiver must own its copy.
    if (auto* value = std::any_cast<StoredValue>(&message))
        *value = value->deepCopy();
    {
        std::unique_lock<std::mutex> lock(mMutex);
        // Negative limits skip the wait; with limit 2 and two messages queued the sender sleeps
        // until a receive or close changes the state.
        if (queueLimit >= 0)
            mChanged.wait(lock, [&] { return mClosed || mMessages.size() < std::size_t(queueLimit); });
        if (mClosed) {
            Logger::warning("message dropped: the channel is closed");
            return false;
        }
        mMessages.push_back(std::move(message));
    }
    // Events are not tied to messages: one may fire after its message was already taken by
    // receive.
    mChanged.notify_all();
    deliverEvent();
    return true;
}

void MessageChannel::deliverEvent()
{
    // The queued event holds the channel weakly: a channel nobody keeps
    // any more gets no events.
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    auto task = [weak] {
        if (auto channel = weak.lock()) {
            Event event(Event::CHANNEL_MESSAGE);
            channel->dispatchEvent(event);
        }
    };
    if (mReceiverQueue)
        mReceiverQueue->post(std::move(task));
    else
        MainThread::post(std::move(task));
}

bool MessageChannel::messageAvailable() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return !mMessages.empty();
}

std::any MessageChannel::receive(bool blockUntilReceived)
{
    std::any message;
    {
        std::unique_lock<std::mutex> lock(mMutex);
        if (blockUntilReceived)
            mChanged.wait(lock, [this] { return mClosed || !mMessages.empty(); });
        // Reached when not blocking on an empty queue, or after close; the empty std::any means no
        // message.
        if (mMessages.empty())
            return message;
        message = std::move(mMessages.front());
        mMessages.pop_front();
    }
    mChanged.notify_all();
    return message;
}

void MessageChannel::close()
{
    // Dropped messages move into this local and are destroyed after the lock is released, so their
    // destructors run outside the mutex.
    std::deque<std::any> dropped;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mClosed = true;
        dropped.swap(mMessages);
    }
    mChanged.notify_all();
}

const std::string& MessageChannel::state() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    // The reference is to a static string, so it stays valid after the lock is released.
    return mClosed ? CLOSED : OPEN;
}
