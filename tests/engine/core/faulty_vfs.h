// A SQLite file layer over the default one that refuses what a full disk, a read-only
// mount or a file without read permission refuses, also for a test run as root. While it
// lives it is the default layer of every connection the process opens.
#pragma once

namespace spindrop::test {

class FaultyVfs {
public:
    FaultyVfs();
    ~FaultyVfs();
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    enum class Fault {
        None,
        DiskFull,    // writes and new shared memory fail (ENOSPC)
        ReadOnly,    // as on a read-only mount: nothing is written or created (EROFS)
        Unreadable,  // no file can be opened (EACCES)
    };
    static void Set(Fault fault);
    static void SetDiskFull(bool full) { Set(full ? Fault::DiskFull : Fault::None); }
    // Tries for the log's write lock that another connection's lock refused, so far.
    static int RefusedWriteLocks();
};

}  // namespace spindrop::test
