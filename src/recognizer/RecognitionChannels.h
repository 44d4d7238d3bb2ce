#pragma once

#include <string_view>

// Names of the two one-way message channels between the main thread and the
// recognizer worker; the game view creates both and publishes them under
// these names before the worker starts.
struct RecognitionChannels {
    static constexpr std::string_view MAIN_TO_WORKER = "mainToWorker";  // carries RecognitionRequests
    static constexpr std::string_view WORKER_TO_MAIN = "workerToMain";  // carries RecognitionReplies
    static constexpr std::string_view MESSAGE_EVENT = "channelMessage"; // event of a channel with a new message
};
