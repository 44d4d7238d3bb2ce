#pragma once

// What the operating system reports about this process.
class System {
public:
    System() = delete;

    // The process's private memory in bytes: the resident pages that no
    // other process shares (its heap, stacks and anonymous mappings, not the
    // mapped files of its libraries). 0 when the system does not tell; that
    // is reported once.
    static double privateMemory();
};
