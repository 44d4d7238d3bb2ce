#pragma once

#include <fstream>
#include <string>

// The process's anonymous resident memory as the kernel's status file
// states it ("RssAnon: N kB"), in bytes; -1 when it is not there. Tests
// hold the runtime's own figure against it.
inline double rssAnonBytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    double kib = 0;
    while (status >> key) {
        if (key == "RssAnon:" && status >> kib)
            return kib * 1024;
        status.ignore(4096, '\n');
    }
    return -1;
}
