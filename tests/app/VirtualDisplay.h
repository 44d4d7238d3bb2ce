#pragma once
// An X server of our own for the tests that open the game's window.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

// An X server of our own on a free display, ended with the test.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        mPid = ::fork();
        if (mPid == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // Xvfb writes the display number once it accepts clients.
        pollfd p{fds[0], POLLIN, 0};
        char text[32] = {};
        if (mPid > 0 && ::poll(&p, 1, 15000) == 1 && ::read(fds[0], text, sizeof text - 1) > 0)
            mDisplay = ":" + std::string(text).substr(0, std::string(text).find('\n'));
        ::close(fds[0]);
    }
    ~VirtualDisplay()
    {
        if (mPid > 0) {
            ::kill(mPid, SIGTERM);
            ::waitpid(mPid, nullptr, 0);
        }
    }
    const std::string& name() const { return mDisplay; }

private:
    pid_t mPid = -1;
    std::string mDisplay;
};

inline bool xvfbInstalled()
{
    return std::system("command -v Xvfb >/dev/null 2>&1") == 0;
}
