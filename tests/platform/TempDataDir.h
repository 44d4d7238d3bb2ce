#pragma once

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/DataDirectory.h"
#include "platform/SharedObject.h"

// A fresh data directory for one test, removed afterwards; the stores opened
// in it are forgotten on both ends.
class TempDataDir {
public:
    TempDataDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "mathgame-test-XXXXXX").string();
        mPath = ::mkdtemp(pattern.data());
        SharedObject::closeAll();
        DataDirectory::useFolder({});
        DataDirectory::setOverride(mPath);
    }
    ~TempDataDir()
    {
        SharedObject::closeAll();
        DataDirectory::useFolder({});
        DataDirectory::setOverride({});
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};
