#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

class OpenFolder;

// Replaces a file's contents so that a crash at any moment leaves either the
// old or the new contents, never a mixture: the bytes go to a temporary file
// in the same folder, are flushed and synced, and the temporary file is
// then renamed over the old one. Only a regular file, a symbolic link (the
// link itself, never what it points to) or nothing is replaced; a device, a
// FIFO, a socket or a folder under the name is refused.
//
// Each operation names its file either by a path, or by a plain name in an
// OpenFolder: then every step happens in that folder, whatever its path
// names meanwhile. Nothing is changed in a folder marked read-only.
//
// A write beyond the process's file-size limit fails like any other write:
// the signal that would end the process (SIGXFSZ) is ignored once the first
// write starts.
class AtomicFile {
public:
    // False when the name is refused or any step fails; the old file is
    // then untouched and the temporary file removed. The failure is logged,
    // or, when `failure` is given, described there for the caller to report.
    static bool write(const OpenFolder& folder, const std::string& name, const std::string& contents,
                      std::string* failure = nullptr);
    static bool write(const std::filesystem::path& path, const std::string& contents, std::string* failure = nullptr);

    enum class ReadResult {
        Read,            // contents holds the whole file
        Missing,         // no file by that name (or a link to nothing)
        Unreadable,      // it exists but could not be read (logged)
        NotARegularFile, // a FIFO, a device, a directory, a link loop: never opened for reading
        TooLarge,        // more than maxBytes: not read further
    };
    // Which file was read (or found too large), so that a caller can tell
    // whether a name still holds it.
    struct FileId {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const FileId&) const = default;
    };
    // Reads a regular file of at most maxBytes bytes into contents, without
    // blocking on a FIFO or reading an endless device. `id`, when given, is
    // set for Read and TooLarge.
    static ReadResult read(const OpenFolder& folder, const std::string& name, std::size_t maxBytes,
                           std::string& contents, FileId* id = nullptr);
    static ReadResult read(const std::filesystem::path& path, std::size_t maxBytes, std::string& contents);

    // Removes the temporary files that writes of `name` left behind when
    // their process ended mid-write (those of processes still running are
    // kept). Returns how many were removed.
    static int removeStaleTemporaries(const OpenFolder& folder, const std::string& name);

    // Creates a new file and never replaces an existing one: the bytes go to
    // a temporary file that is then given the name, so no moment shows a
    // partly written file under it. False when the name is taken or the
    // write fails (the temporary file is then removed); the failure is
    // logged, or described in `failure` when given.
    static bool writeNew(const OpenFolder& folder, const std::string& name, const std::string& contents,
                         std::string* failure = nullptr);
    static bool writeNew(const std::filesystem::path& path, const std::string& contents);

    // Renames the entry `from` (whatever it is) to a name that is free
    // (to, to-1, to-2, ...), never over an existing one. Returns the name
    // used, or an empty string on failure (logged).
    static std::string moveAside(const OpenFolder& folder, const std::string& from, const std::string& to);

    // Why nothing can be saved in the folder, naming the call that failed;
    // empty when it can. Tried for real with a write that needs room on the
    // disk (a uniquely named file of one block, synced, then removed), since
    // an empty file is still made on a full disk.
    static std::string whyNotWritable(const OpenFolder& folder);

    // The rename step (of write and of writeNew), replaceable so that tests
    // can simulate a crash between writing and renaming. It is given the
    // paths as the folder's name shows them. Returns 0 on success, like
    // rename(2).
    using RenameFunction = std::function<int(const char* from, const char* to)>;
    static void setRenameFunctionForTesting(RenameFunction rename);
};
