#pragma once

#include <fstream>
#include <string>

// A figure of the kernel's status file for this process ("VmRSS:",
// "RssAnon:", "VmHWM:", ...), in kB; -1 when it is not there.
inline double processStatusKib(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    double kib = 0;
    while (status >> word) {
        if (word == key && status >> kib)
            return kib;
        status.ignore(4096, '\n');
    }
    return -1;
}

// The process's anonymous resident memory ("RssAnon: N kB"), in bytes; -1
// when it is not there. Tests hold the runtime's own figure against it.
inline double rssAnonBytes()
{
    const double kib = processStatusKib("RssAnon:");
    return kib < 0 ? -1 : kib * 1024;
}
