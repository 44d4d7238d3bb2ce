#include "views/GameView.h"

#include "platform/Logger.h"
#include "platform/SimpleButton.h"
#include "tasks/ITaskManager.h"
#include "tasks/ITaskRenderer.h"

GameView::GameView(Main* app) : mApp(app)
{
    mBtnFracInputLeft = std::make_shared<SimpleButton>();
    mBtnFracInputTop = std::make_shared<SimpleButton>();
    mBtnFracInputBottom = std::make_shared<SimpleButton>();
    for (const auto& button : {mBtnFracInputLeft, mBtnFracInputTop, mBtnFracInputBottom}) {
        button->setVisible(false);
        addChild(button);
    }
    setVisible(false);
}

GameView::~GameView() = default;

void GameView::setNextTask()
{
    Logger::trace("setNextTask()");
    mTaskRenderer->step2HideTask();
    mTaskManager->step3GenerateTask();
    mTaskRenderer->step4PrepareConfiguredTaskForDisplay();
}
