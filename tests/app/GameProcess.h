#pragma once
// The game's own executable in a process of its own, with the environment
// changed as a case asks (a variable set or removed, the current folder
// deleted under it); what it prints on stdout and stderr is collected.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../platform/AsUser.h"

extern char** environ;

class GameProcess {
public:
    struct Options {
        std::vector<std::string> arguments;
        // A value sets the variable, nullopt removes it.
        std::map<std::string, std::optional<std::string>> environment;
        // Starts in a folder that is deleted before the game runs.
        bool deletedCurrentFolder = false;
        // Runs as a user who is not root (asUser), whom a folder's
        // permissions bind.
        bool asUser = false;
    };

    // Everything is prepared before the fork: the child only changes folder
    // and starts the game.
    explicit GameProcess(const Options& options)
    {
        std::vector<std::string> argv{MATHGAME_EXECUTABLE};
        argv.insert(argv.end(), options.arguments.begin(), options.arguments.end());
        std::vector<std::string> envp;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (!options.environment.count(entry.substr(0, entry.find('='))))
                envp.push_back(entry);
        }
        for (const auto& [name, value] : options.environment)
            if (value)
                envp.push_back(name + "=" + *value);
        std::vector<char*> argPointers, envPointers;
        for (auto& a : argv)
            argPointers.push_back(a.data());
        argPointers.push_back(nullptr);
        for (auto& e : envp)
            envPointers.push_back(e.data());
        envPointers.push_back(nullptr);
        std::string folder;
        if (options.deletedCurrentFolder) {
            folder = (std::filesystem::temp_directory_path() / "mathgame-gone-XXXXXX").string();
            if (!::mkdtemp(folder.data()))
                return;
        }
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0)
            return;
        mPid = ::fork();
        if (mPid == 0) {
            if (!folder.empty() && (::chdir(folder.c_str()) != 0 || ::rmdir(folder.c_str()) != 0))
                ::_exit(126);
            ::dup2(out[1], 1);
            ::dup2(out[1], 2);
            if (options.asUser && !asUser::become())
                ::_exit(125);
            ::execve(argPointers[0], argPointers.data(), envPointers.data());
            ::_exit(127);
        }
        ::close(out[1]);
        mOutput = out[0];
    }

    ~GameProcess()
    {
        if (mPid > 0 && !mEnded) {
            ::kill(mPid, SIGKILL);
            ::waitpid(mPid, nullptr, 0);
        }
        if (mOutput >= 0)
            ::close(mOutput);
    }

    pid_t pid() const { return mPid; }
    const std::string& output() const { return mText; }

    // Reads what the game prints until `text` shows or the output ends.
    bool waitForOutput(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(60))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (mText.find(text) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !readSome(static_cast<int>(left.count())))
                return false;
        }
        return true;
    }

    void signal(int number) const
    {
        if (mPid > 0)
            ::kill(mPid, number);
    }

    // The exit status; -1 when the game was ended by a signal (an abort, a
    // crash) or could not be started.
    int wait()
    {
        while (readSome(-1)) {
        }
        if (mPid <= 0)
            return -1;
        int status = 0;
        ::waitpid(mPid, &status, 0);
        mEnded = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    bool readSome(int timeoutMs)
    {
        if (mOutput < 0)
            return false;
        pollfd p{mOutput, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) != 1)
            return false;
        char buffer[4096];
        const ssize_t n = ::read(mOutput, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        mText.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    pid_t mPid = -1;
    int mOutput = -1;
    bool mEnded = false;
    std::string mText;
};
