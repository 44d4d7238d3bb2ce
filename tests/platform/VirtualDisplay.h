#pragma once
// An X server of our own (Xvfb) on a free display, ended with the object:
// the window backend driven as on a desktop, with no desktop.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

class VirtualDisplay {
public:
    // A screen of width x height pixels, 24 bits deep.
    explicit VirtualDisplay(int width = 1280, int height = 800)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        mPid = ::fork();
        if (mPid == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            // -noreset: the server stays up between clients.
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                     "-noreset", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // Xvfb writes the display number, then a newline, once it accepts
        // clients; closing the pipe between the two writes would end it.
        std::string text;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (mPid > 0 && text.find('\n') == std::string::npos && ::poll(&p, 1, 15000) == 1 &&
               ::read(fds[0], &c, 1) == 1)
            text += c;
        if (text.find('\n') != std::string::npos)
            mDisplay = ":" + text.substr(0, text.find('\n'));
        ::close(fds[0]);
    }
    ~VirtualDisplay()
    {
        if (mPid > 0) {
            ::kill(mPid, SIGTERM);
            ::waitpid(mPid, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":<n>", empty when the server did not start.
    const std::string& name() const { return mDisplay; }

    static bool installed() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

private:
    pid_t mPid = -1;
    std::string mDisplay;
};
