#include "support/faulty_vfs.hpp"

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace sb::test {
namespace {

FaultyVfs switches;
sqlite3_vfs* real = nullptr;
sqlite3_vfs faulty{};

// Our file: the methods below, then the real layer's file right after it.
struct File {
    sqlite3_file base;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File* self(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

bool injectHere() {
    const long n = ++switches.writes;
    const long from = switches.failFrom;
    if (from == 0 || n < from) return false;
    if (switches.killInstead) std::_Exit(FaultyVfs::kKilledStatus);
    ++switches.failed;
    return true;
}

int close(sqlite3_file* f) {
    int rc = self(f)->real()->pMethods ? self(f)->real()->pMethods->xClose(self(f)->real()) : SQLITE_OK;
    return rc;
}
int read(sqlite3_file* f, void* out, int n, sqlite3_int64 at) { return self(f)->real()->pMethods->xRead(self(f)->real(), out, n, at); }
int write(sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
    if (injectHere()) return SQLITE_FULL;
    return self(f)->real()->pMethods->xWrite(self(f)->real(), in, n, at);
}
int truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (injectHere()) return SQLITE_IOERR_TRUNCATE;
    return self(f)->real()->pMethods->xTruncate(self(f)->real(), size);
}
int sync(sqlite3_file* f, int flags) {
    if (injectHere()) return SQLITE_IOERR_FSYNC;
    return self(f)->real()->pMethods->xSync(self(f)->real(), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return self(f)->real()->pMethods->xFileSize(self(f)->real(), size); }
int lock(sqlite3_file* f, int level) { return self(f)->real()->pMethods->xLock(self(f)->real(), level); }
int unlock(sqlite3_file* f, int level) { return self(f)->real()->pMethods->xUnlock(self(f)->real(), level); }
int checkReserved(sqlite3_file* f, int* out) { return self(f)->real()->pMethods->xCheckReservedLock(self(f)->real(), out); }
int control(sqlite3_file* f, int op, void* arg) { return self(f)->real()->pMethods->xFileControl(self(f)->real(), op, arg); }
int sectorSize(sqlite3_file* f) { return self(f)->real()->pMethods->xSectorSize(self(f)->real()); }
int characteristics(sqlite3_file* f) { return self(f)->real()->pMethods->xDeviceCharacteristics(self(f)->real()); }
int shmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return self(f)->real()->pMethods->xShmMap(self(f)->real(), page, size, extend, out);
}
int shmLock(sqlite3_file* f, int offset, int n, int flags) { return self(f)->real()->pMethods->xShmLock(self(f)->real(), offset, n, flags); }
void shmBarrier(sqlite3_file* f) { self(f)->real()->pMethods->xShmBarrier(self(f)->real()); }
int shmUnmap(sqlite3_file* f, int remove) { return self(f)->real()->pMethods->xShmUnmap(self(f)->real(), remove); }

// Version 2: shared memory for WAL, but no memory-mapped reads, so every read goes through read().
const sqlite3_io_methods methods = {2,       &close,     &read,     &write,      &truncate,       &sync,
                                    &fileSize, &lock,     &unlock,   &checkReserved, &control,    &sectorSize,
                                    &characteristics, &shmMap, &shmLock, &shmBarrier, &shmUnmap, nullptr, nullptr};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = self(f);
    std::memset(file->real(), 0, static_cast<std::size_t>(real->szOsFile));
    file->base.pMethods = nullptr;
    int rc = real->xOpen(real, name, file->real(), flags, outFlags);
    if (rc == SQLITE_OK) file->base.pMethods = &methods;
    return rc;
}

}  // namespace

FaultyVfs& FaultyVfs::install() {
    static std::once_flag once;
    std::call_once(once, [] {
        real = sqlite3_vfs_find(nullptr);
        faulty = *real;
        faulty.zName = kName;
        faulty.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        faulty.xOpen = &open;
        faulty.pNext = nullptr;
        sqlite3_vfs_register(&faulty, 0);
    });
    return switches;
}

}  // namespace sb::test
