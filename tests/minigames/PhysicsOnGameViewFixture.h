#pragma once

#include "minigames/PhysicsPlayModes.h"
#include "views/ScriptedLevelFixture.h"
#include "views/SelectionView.h"

#include <memory>
#include <string>

// The application with the physics play modes as start-up injects them,
// their opponents and levels drawing from a seeded source, and the
// recognizer scripted: the test sends the reply to each answer written. A
// test may open the selection screen to pick a topic and a play mode.
class PhysicsOnGameViewFixture : public ScriptedLevelFixture {
protected:
    PlayModeFactory playModes() override { return physicsPlayModeFactory(std::make_shared<SeededRandomSource>(5)); }

    void TearDown() override
    {
        if (selection)
            app->removeChild(selection);
        selection.reset();
        ScriptedLevelFixture::TearDown();
    }

    void openSelection()
    {
        selection = std::make_shared<SelectionView>(app.get());
        app->addChild(selection);
        selection->activate();
    }

    // The child writes the asked number and the recognizer reads it.
    void answerAskedNumber()
    {
        const std::string digits = askedAnswer();
        ASSERT_FALSE(digits.empty());
        writeStroke();
        RecognitionReply reply;
        for (std::size_t i = 0; i < digits.size(); ++i)
            reply[RecognitionReply::FIRST_DIGIT + i] = digits[i] - '0';
        const auto channel = app->mVCWorker->getSharedPropertyAs<std::shared_ptr<MessageChannel>>("workerToMain");
        channel->send(reply, -1);
        runtime.drainPosted();
    }

    // The game view's physics view of type View, or null.
    template <class View>
    std::shared_ptr<View> modeView() const
    {
        for (const auto& child : gameView->children())
            if (auto view = std::dynamic_pointer_cast<View>(child))
                return view;
        return nullptr;
    }

    std::shared_ptr<SelectionView> selection;
};
