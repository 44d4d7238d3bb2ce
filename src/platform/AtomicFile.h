#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

// Replaces a file's contents so that a crash at any moment leaves either the
// old or the new contents, never a mixture: the bytes go to a temporary file
// in the same directory, are flushed and synced, and the temporary file is
// then renamed over the old one. Only a regular file, a symbolic link (the
// link itself, never what it points to) or nothing is replaced; a device, a
// FIFO, a socket or a folder under the name is refused.
//
// A write beyond the process's file-size limit fails like any other write:
// the signal that would end the process (SIGXFSZ) is ignored once the first
// write starts.
class AtomicFile {
public:
    // False when the name is refused or any step fails; the old file is
    // then untouched and the temporary file removed. The failure is logged,
    // or, when `failure` is given, described there for the caller to report.
    static bool write(const std::filesystem::path& path, const std::string& contents, std::string* failure = nullptr);

    enum class ReadResult {
        Read,            // contents holds the whole file
        Missing,         // no file by that name (or a link to nothing)
        Unreadable,      // it exists but could not be read (logged)
        NotARegularFile, // a FIFO, a device, a directory, a link loop: never opened for reading
        TooLarge,        // more than maxBytes: not read further
    };
    // Reads a regular file of at most maxBytes bytes into contents, without
    // blocking on a FIFO or reading an endless device.
    static ReadResult read(const std::filesystem::path& path, std::size_t maxBytes, std::string& contents);

    // Removes the temporary files that writes of `path` left behind when
    // their process ended mid-write (those of processes still running are
    // kept). Returns how many were removed.
    static int removeStaleTemporaries(const std::filesystem::path& path);

    // Creates a new file and never replaces an existing one: the bytes go to
    // a temporary file that is then given the name, so no moment shows a
    // partly written file under it. False when the name is taken or the
    // write fails (the temporary file is then removed).
    static bool writeNew(const std::filesystem::path& path, const std::string& contents);

    // Moves a file to a name that is free (name, name-1, name-2, ...), never
    // over an existing file. Returns the name used, or an empty path on failure.
    static std::filesystem::path moveAside(const std::filesystem::path& from, const std::filesystem::path& to);

    // The rename step (of write and of writeNew), replaceable so that tests
    // can simulate a crash between writing and renaming. Returns 0 on
    // success, like rename(2).
    using RenameFunction = std::function<int(const char* from, const char* to)>;
    static void setRenameFunctionForTesting(RenameFunction rename);
};
