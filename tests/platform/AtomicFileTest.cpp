// Files written whole or not at all.
#include "platform/AtomicFile.h"

#include "FolderContents.h"
#include "TempDataDir.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// A screenshot is never seen half written: its bytes are named only once
// they are all on disk.
TEST(AtomicFile, ANewFileIsNamedOnlyOnceWritten)
{
    TempDataDir dir;
    const fs::path file = dir.path() / "screen1.png";
    AtomicFile::setRenameFunctionForTesting([](const char*, const char*) {
        errno = EIO;
        return -1;
    });
    EXPECT_FALSE(AtomicFile::writeNew(file, "bytes"));
    AtomicFile::setRenameFunctionForTesting({});
    EXPECT_TRUE(filesIn(dir.path()).empty());

    ASSERT_TRUE(AtomicFile::writeNew(file, "bytes"));
    EXPECT_FALSE(AtomicFile::writeNew(file, "other bytes"));
    EXPECT_EQ(readFile(file), "bytes");
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"screen1.png"});
}

// A name holding a device, a FIFO, a socket or a folder is never replaced,
// and gets not even a temporary file beside it: the write is refused and
// says why. (The device is one made in the test's own folder, never one of
// the system's.)
TEST(AtomicFile, OnlyARegularFileIsReplaced)
{
    struct Case {
        const char* label;
        std::function<bool(const fs::path&)> make; // false: cannot be made here
        fs::file_type type;
        const char* named; // in the reason given
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; }, fs::file_type::fifo, "a FIFO"},
        {"a folder", [](const fs::path& p) { return fs::create_directory(p); }, fs::file_type::directory, "a folder"},
        {"a socket",
         [](const fs::path& p) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", p.c_str());
             const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             ::close(fd);
             return bound;
         },
         fs::file_type::socket, "a socket"},
        {"a character device like /dev/null",
         [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         fs::file_type::character, "a character device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempDataDir dir;
        const fs::path target = dir.path() / "sheet.png";
        if (!c.make(target)) {
            std::printf("[ note ] %s cannot be made here (%s); not tried\n", c.label, std::strerror(errno));
            continue;
        }
        std::string failure;
        EXPECT_FALSE(AtomicFile::write(target, "picture", &failure));
        EXPECT_NE(failure.find(c.named), std::string::npos) << failure;
        EXPECT_NE(failure.find("not a regular file"), std::string::npos) << failure;
        EXPECT_EQ(fs::symlink_status(target).type(), c.type);
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"sheet.png"});
    }
}

// A symbolic link is replaced itself, by a regular file: what it points to
// is never opened or written, whatever it is.
TEST(AtomicFile, ALinkIsReplacedAndWhatItPointsToIsLeftAlone)
{
    TempDataDir dir;
    const fs::path file = dir.path() / "earlier.png", fifo = dir.path() / "fifo";
    std::ofstream(file) << "the earlier picture";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    for (const fs::path& pointedTo : {file, fifo}) {
        SCOPED_TRACE(pointedTo.filename().string());
        const fs::path link = dir.path() / "sheet.png";
        fs::remove(link);
        fs::create_symlink(pointedTo, link);
        ASSERT_TRUE(AtomicFile::write(link, "picture"));
        EXPECT_EQ(fs::symlink_status(link).type(), fs::file_type::regular);
        EXPECT_EQ(readFile(link), "picture");
    }
    EXPECT_EQ(readFile(file), "the earlier picture");
    EXPECT_EQ(fs::symlink_status(fifo).type(), fs::file_type::fifo);
}
