/*
 * Registers a SQLite VFS that wraps the platform's default one and turns chosen calls into errors.
 * Open puts a small header with kMethods in front of the default layer's file, so later calls on
 * that file arrive here and are either refused or passed on to the real file behind the header.
 * The fault, the pending errno and the lock counter are atomics shared by all files and
 * connections. A fault set midway therefore also reaches files that are already open.
 */
#include "engine/core/faulty_vfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>

namespace spindrop::test {
namespace {

using Fault = FaultyVfs::Fault;

std::atomic<Fault> fault{Fault::None};
std::atomic<int> lastErrno{0};
std::atomic<int> refusedWriteLocks{0};
constexpr int kWalWriteLock = 0;  // SQLite's slot of the write lock in the shared memory
// Set by the constructor before the wrapper is registered, because Open and GetLastError call
// through it.
sqlite3_vfs* base = nullptr;
sqlite3_vfs faulty;

// Our header, then the default layer's file.
struct File {
    // Must stay the first member: SQLite sees only a sqlite3_file pointer, and the casts here rely
    // on both having the same address.
    sqlite3_file header;
    // The default layer's file starts right after this struct, in the extra bytes that szOsFile
    // asks SQLite to allocate.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real();
}
const sqlite3_io_methods* Methods(sqlite3_file* f) {
    return Real(f)->pMethods;
}

// Keeps the errno for the next GetLastError and hands back the SQLite code, so a refusal is a
// single return statement.
int Refuse(int code, int error) {
    lastErrno = error;
    return code;
}

int Close(sqlite3_file* f) {
    return Methods(f)->xClose(Real(f));
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return Methods(f)->xRead(Real(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    if (fault == Fault::DiskFull)
        return Refuse(SQLITE_FULL, ENOSPC);
    if (fault == Fault::ReadOnly)
        return Refuse(SQLITE_IOERR_WRITE, EROFS);
    return Methods(f)->xWrite(Real(f), data, amount, offset);
}
// Still passes under DiskFull, since cutting a file needs no new space.
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (fault == Fault::ReadOnly)
        return Refuse(SQLITE_IOERR_TRUNCATE, EROFS);
    return Methods(f)->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    return Methods(f)->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Methods(f)->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Methods(f)->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Methods(f)->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Methods(f)->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Methods(f)->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Methods(f)->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Methods(f)->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    if (fault == Fault::DiskFull)
        return Refuse(SQLITE_IOERR_SHMSIZE, ENOSPC);
    if (fault == Fault::ReadOnly)
        return Refuse(SQLITE_IOERR_SHMOPEN, EROFS);
    return Methods(f)->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    const int rc = Methods(f)->xShmLock(Real(f), offset, n, flags);
    // Both bits must be set. With LOCK 2, SHARED 4 and EXCLUSIVE 8 the mask is 10: a shared try
    // (6) leaves 2 and an exclusive unlock (9) leaves 8, so neither is counted.
    const int exclusive = SQLITE_SHM_LOCK | SQLITE_SHM_EXCLUSIVE;
    if (rc == SQLITE_BUSY && offset == kWalWriteLock && (flags & exclusive) == exclusive)
        ++refusedWriteLocks;
    return rc;
}
void ShmBarrier(sqlite3_file* f) {
    Methods(f)->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Methods(f)->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Methods(f)->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return Methods(f)->xUnfetch(Real(f), offset, page);
}

// Version 3 tells SQLite that the shared memory methods and the Fetch pair are present. The order
// must follow sqlite3_io_methods.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the real
    // file is open.
    file->header.pMethods = nullptr;
    if (fault == Fault::Unreadable)
        return Refuse(SQLITE_CANTOPEN, EACCES);
    if (fault == Fault::ReadOnly && (flags & SQLITE_OPEN_READWRITE)) {
        int exists = 0;
        base->xAccess(base, name, SQLITE_ACCESS_EXISTS, &exists);
        if (!exists)
            return Refuse(SQLITE_CANTOPEN, EROFS);
        // An existing file opens without write access, as on a read-only mount. Dropping CREATE as
        // well matters, since SQLite allows it only together with READWRITE.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = base->xOpen(base, name, file->real(), flags, outFlags);
    if (rc == SQLITE_OK)
        file->header.pMethods = &kMethods;
    return rc;
}

int GetLastError(sqlite3_vfs* /*vfs*/, int size, char* text) {
    // The exchange reports a refusal's errno once; after that the default layer answers again.
    if (const int error = lastErrno.exchange(0))
        return error;
    return base->xGetLastError(base, size, text);
}

}  // namespace

FaultyVfs::FaultyVfs() {
    base = sqlite3_vfs_find(nullptr);
    faulty = *base;
    faulty.zName = "spindrop-faulty";
    // Room for both parts: our header and whatever the default layer needs for its own file.
    faulty.szOsFile = int(sizeof(File)) + base->szOsFile;
    faulty.xOpen = Open;
    faulty.xGetLastError = GetLastError;
    // The 1 makes this the default VFS, so connections that name no VFS get it.
    sqlite3_vfs_register(&faulty, 1);
}

FaultyVfs::~FaultyVfs() {
    fault = Fault::None;
    sqlite3_vfs_unregister(&faulty);
}

void FaultyVfs::Set(Fault f) {
    fault = f;
}

int FaultyVfs::RefusedWriteLocks() {
    return refusedWriteLocks;
}

}  // namespace spindrop::test
