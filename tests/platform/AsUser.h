#pragma once
// Root ignores a folder's permissions, so what a user meets in a folder
// that may be written but not read (or read but not written) is tried in a
// process of its own as a user: "nobody" when the tests run as root, the
// tests' own user otherwise.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace asUser {

constexpr uid_t NOBODY = 65534;

inline bool asRoot()
{
    return ::geteuid() == 0;
}

// Gives `path` to the user who runs the tries (nothing to do when that is
// the tests' own user).
inline void give(const std::filesystem::path& path)
{
    if (asRoot()) [[maybe_unused]]
        const int changed = ::lchown(path.c_str(), NOBODY, NOBODY);
}

// Becomes that user; false when it cannot.
inline bool become()
{
    if (!asRoot())
        return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(NOBODY) == 0 && ::setuid(NOBODY) == 0;
}

// Runs `body` as that user in a child process and returns what it returns:
// empty when all went as expected, else what did not. A child that could
// not become the user or ended otherwise says so.
inline std::string run(const std::function<std::string()>& body)
{
    int out[2];
    if (::pipe(out) != 0)
        return "no pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(out[0]);
        const std::string result = become() ? body() : "cannot become the user " + std::to_string(NOBODY);
        [[maybe_unused]] const ssize_t written = ::write(out[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(out[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        result += " (the child ended abnormally)";
    return result;
}

} // namespace asUser
