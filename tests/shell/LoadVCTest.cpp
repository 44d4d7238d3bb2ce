/*
 * Tests AppSettings::loadVC. It builds the recognizer worker from the program registered under
 * WorkerDomain::RECOGNIZER_PROGRAM and stores it in the application object's mVCWorker without
 * starting it. The fixture installs a Main as AppSettings::mApp and a logger sink that keeps error
 * lines. Tests then check the worker's state or look for text in those lines.
 */
#include "platform/Logger.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"
#include "shell/AppSettings.h"
#include "shell/Main.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The recognizer worker comes from the program registered under the package
// file name; these tests register their own stand-in program under it and
// drop it again afterwards.
class LoadVCTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // loadVC finds the application object through AppSettings::mApp, which holds a raw
        // pointer, so mApp below must outlive every call.
        AppSettings::mApp = mApp.get();
        // Only Error and above are kept, so logged() sees failure messages and nothing lower.
        Logger::setSink([this](Logger::Level level, const std::string& line) {
            if (level >= Logger::Level::Error)
                mErrors.push_back(line);
        });
    }
    void TearDown() override
    {
        // The sink lambda captures this, so it is removed before the fixture is destroyed.
        // Otherwise later logging would call into a dead object.
        Logger::setSink({});
        AppSettings::mApp = nullptr;
        // Clears the registration so that the next test starts with no recognizer program.
        WorkerDomain::current().registerProgram(WorkerDomain::RECOGNIZER_PROGRAM, nullptr);
    }

    // Uses a substring match, so a test can look for a fragment such as the package path inside a
    // longer message.
    bool logged(const std::string& part) const
    {
        for (const auto& line : mErrors)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::shared_ptr<Main> mApp = std::make_shared<Main>();
    std::vector<std::string> mErrors;
};

TEST_F(LoadVCTest, CreatesTheRegisteredRecognizerProgramWithoutStartingIt)
{
    int programsRun = 0;
    // Counts how often the program runs. The test expects 0 because loadVC must create the worker
    // without running its program.
    WorkerDomain::current().registerProgram(WorkerDomain::RECOGNIZER_PROGRAM, [&] {
        ++programsRun;
        return std::make_shared<int>(0);
    });

    AppSettings::loadVC();

    ASSERT_TRUE(mApp->mVCWorker);
    EXPECT_EQ(mApp->mVCWorker->programId(), "workers/vecl.swf");
    EXPECT_FALSE(mApp->mVCWorker->isPrimordial());
    // Starting it is the game view's job, after it has published the channels.
    EXPECT_EQ(mApp->mVCWorker->state(), Worker::NEW);
    EXPECT_EQ(programsRun, 0);
    EXPECT_TRUE(mErrors.empty());
}

TEST_F(LoadVCTest, AMissingProgramIsALoggedLoadFailure)
{
    // A null registration stands for a missing program, which loadVC must log as an error instead
    // of creating a worker.
    WorkerDomain::current().registerProgram(WorkerDomain::RECOGNIZER_PROGRAM, nullptr);

    AppSettings::loadVC();

    EXPECT_FALSE(mApp->mVCWorker);
    EXPECT_TRUE(logged("workers/vecl.swf"));
    EXPECT_TRUE(logged("recognizer worker failed to load"));
}

TEST_F(LoadVCTest, WithoutAnApplicationObjectNothingIsCreated)
{
    WorkerDomain::current().registerProgram(WorkerDomain::RECOGNIZER_PROGRAM, [] { return std::make_shared<int>(0); });
    // SetUp installed an application object, so it is cleared again here to reach the
    // missing-object path.
    AppSettings::mApp = nullptr;
    // The worker count from before the call shows that loadVC adds no worker when it bails out.
    const auto workersBefore = WorkerDomain::current().listWorkers().size();

    AppSettings::loadVC();

    EXPECT_TRUE(logged("no application object"));
    EXPECT_EQ(WorkerDomain::current().listWorkers().size(), workersBefore);
}

} // namespace
