// Renders a few equations as the child sees them, for a look by eye:
// build/test/tests/tasks/three-numbers-equations.png.

#include "TaskFamilyFixture.h"

#include "ScriptedRandomSource.h"
#include "platform/Stage.h"
#include "tasks/ThreeNumbersManager.h"
#include "tasks/TwoOperandRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Builds a reply by hand: digits fill the slots from index 1 in order, the minus slot is 1 or -1,
// and the separator slot takes the given value or -1 for none. As the last row shows, digits 5, 7,
// 9 with separator 1 stand for 5.79.
RecognitionReply written(std::vector<int> digits, int separator = -1, bool minus = false)
{
    RecognitionReply reply;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        reply[1 + i] = digits[i];
    }
    reply[RecognitionReply::MINUS] = minus ? 1 : -1;
    reply[RecognitionReply::SEPARATOR] = separator;
    return reply;
}

// A row with no answer leaves the open place blank in the picture.
struct Row {
    int mode;
    int range;
    std::vector<double> draws;
    std::optional<RecognitionReply> answer;
};

} // namespace

using ThreeNumbersPictureTest = TaskFamilyFixture;

TEST_F(ThreeNumbersPictureTest, RendersEquationsWithOpenRedAndGreenAnswers)
{
    setRangeValues(6, 10);
    const Row rows[] = {
        {216, 1, {0.56, 0.34}, std::nullopt},                       // 3 + ? = 7, nothing written yet
        {216, 1, {0.56, 0.34}, written({5})},                       // 3 + 5 = 7 in red
        {216, 1, {0.56, 0.34}, written({4})},                       // 3 + 4 = 7 in green
        {220, 1, {0.56, 0.34}, written({1, 2})},                    // ? - 3 = 4, a wide 12 in red
        {196, 0, {0.65, 0.25, 0.6, 0.49}, written({4})},            // 7 + (-3) = 4 in green
        {142, 0, {0.15, 0.225, 0.45, 0.56}, written({5, 7, 9}, 1)}, // 1.23 + 4.56 = 5.79 in green
    };
    std::vector<std::unique_ptr<ThreeNumbersManager>> managers;
    int index = 0;
    for (const Row& row : rows) {
        // Each row gets its own view and manager, and the app's current view is switched to it
        // before the level starts, as the task-generator choice does.
        auto view = std::make_shared<GameView>(app.get());
        app->mGameView = view;
        auto manager = std::make_unique<ThreeNumbersManager>();
        // The view keeps only a raw pointer to the manager, so each manager is kept in a vector
        // until the picture is rendered.
        view->mTaskManager = manager.get();
        view->mTaskRenderer = manager->mNativeTaskRenderer.get();
        app->mGameEngine->setGameTaskRange(row.range);
        manager->setRandomSource(std::make_shared<ScriptedRandomSource>(row.draws));
        manager->step2Start(row.mode, 0);
        manager->mNativeTaskRenderer->step5ShowTask();
        if (row.answer) {
            // The board is painted once before the answer is judged, as it is when the child
            // writes on it.
            manager->mNativeTaskRenderer->step6OnBoardPaint(700);
            manager->step4ProcessAnswer(*row.answer);
            manager->mNativeTaskRenderer->step9SetFinalPositionAndShowAnswer();
        }
        // Rows are stacked 130 units apart, starting at -200.
        view->setY(-200 + 130 * index++);
        view->setVisible(true);
        runtime.stage().addChild(view);
        managers.push_back(std::move(manager));
    }
    // The file is written to the working directory, and its absolute path is reported.
    const std::filesystem::path path = std::filesystem::absolute("three-numbers-equations.png");
    ASSERT_TRUE(runtime.renderToPng(path.string()));
    // A file of more than 1000 bytes shows that the render actually produced a picture.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    // The path is stored in the test report so the picture can be found and looked at.
    RecordProperty("picture", path.string());
}
