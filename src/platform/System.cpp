#include "platform/System.h"

#include "platform/Logger.h"

#include <unistd.h>
#include <atomic>
#include <fstream>

double System::privateMemory()
{
    // statm gives pages: total size, resident, resident shared (file-backed
    // and shared memory), ... Resident minus shared is what only we hold.
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0, shared = 0;
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (statm >> size >> resident >> shared && pageSize > 0 && resident >= shared)
        return (resident - shared) * static_cast<double>(pageSize);
    static std::atomic<bool> reported{false};
    if (!reported.exchange(true))
        Logger::warning("the system does not report this process's memory; 0 is shown");
    return 0;
}
