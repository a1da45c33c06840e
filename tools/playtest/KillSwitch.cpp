/*
 * Puts a file system of its own in front of SQLite's default one, to count the writes and kill the
 * process at a chosen one. Install registers it as the new default, so it sees the connections
 * opened afterwards without a file system named; those already open keep theirs. Open then wraps
 * each real file in a File, whose method table leads back here, and each call is handed to the
 * real file or file system. Write alone does more, through the two counters that it shares with
 * the public functions.
 */
#include "playtest/KillSwitch.h"

#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>

namespace tarvek::KillSwitch {
namespace {

// SQLite's own file system, which every call is passed on to.
sqlite3_vfs* real = nullptr;
// SQLite keeps pointers to this record and to the method tables below, so they must be static and
// stay in place.
sqlite3_vfs counting{};
// One table for each version of the file methods that SQLite may find.
sqlite3_io_methods methods[3]{};
// One count for the whole process, over all files opened through this file system, journals
// included.
std::int64_t writes = 0;
// Zero means no kill: Write raises the count before it compares, so the count is at least 1 by
// then.
std::int64_t killAt = 0;

// What SQLite holds for an open file: ours, with the real file's record just behind it.
struct File {
    // Must stay the first member, since SQLite only knows the address of this part and Inner casts
    // it back to File.
    sqlite3_file base;
    sqlite3_file* inner;
};

sqlite3_file* Inner(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->inner;
}

// The real file's record lies in the same block of memory as the wrapper, which SQLite owns, so
// there is nothing to free here.
int Close(sqlite3_file* file) {
    return Inner(file)->pMethods->xClose(Inner(file));
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Inner(file)->pMethods->xRead(Inner(file), buffer, amount, offset);
}
// The count comes before the call, so the fatal write never reaches the real file: with killAt at
// 3, two writes are passed on and the third is not. Truncating and syncing are not counted.
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    // As the system would: no chance to finish the write, to flush or to clean up.
    if (++writes == killAt) std::raise(SIGKILL);
    return Inner(file)->pMethods->xWrite(Inner(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Inner(file)->pMethods->xTruncate(Inner(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    return Inner(file)->pMethods->xSync(Inner(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Inner(file)->pMethods->xFileSize(Inner(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Inner(file)->pMethods->xLock(Inner(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Inner(file)->pMethods->xUnlock(Inner(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* result) {
    return Inner(file)->pMethods->xCheckReservedLock(Inner(file), result);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Inner(file)->pMethods->xFileControl(Inner(file), operation, argument);
}
int SectorSize(sqlite3_file* file) {
    return Inner(file)->pMethods->xSectorSize(Inner(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Inner(file)->pMethods->xDeviceCharacteristics(Inner(file));
}
// SQLite calls the four shared memory methods only on files whose table says version 2 or later,
// and Fetch and Unfetch only from version 3.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** mapped) {
    return Inner(file)->pMethods->xShmMap(Inner(file), region, size, extend, mapped);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Inner(file)->pMethods->xShmLock(Inner(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Inner(file)->pMethods->xShmBarrier(Inner(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Inner(file)->pMethods->xShmUnmap(Inner(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page) {
    return Inner(file)->pMethods->xFetch(Inner(file), offset, amount, page);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return Inner(file)->pMethods->xUnfetch(Inner(file), offset, page);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapper = reinterpret_cast<File*>(file);
    wrapper->inner = reinterpret_cast<sqlite3_file*>(wrapper + 1);
    // Cleared first, so that a real open which fails without setting it is not mistaken for an
    // open file.
    wrapper->inner->pMethods = nullptr;
    const int result = real->xOpen(real, name, wrapper->inner, flags, outFlags);
    const sqlite3_io_methods* found = wrapper->inner->pMethods;
    // SQLite closes a file whenever its method table is set, even after a failed open, so the
    // wrapper has one exactly when the real file has. The table claims no more than the real file
    // offers: version 2 gets methods[1], and anything above 3 gets methods[2].
    wrapper->base.pMethods = found ? &methods[std::clamp(found->iVersion, 1, 3) - 1] : nullptr;
    return result;
}
// Here and below, the real file system is passed in place of ours, because its methods may rely on
// data in their own record.
int Delete(sqlite3_vfs*, const char* name, int syncDirectory) {
    return real->xDelete(real, name, syncDirectory);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return real->xAccess(real, name, flags, result);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* output) {
    return real->xFullPathname(real, name, size, output);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
    return real->xDlOpen(real, name);
}
void DlError(sqlite3_vfs*, int size, char* message) {
    real->xDlError(real, size, message);
}
// Returns a pointer to a function without parameters, the type that SQLite prescribes for a symbol
// from a library.
void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))(void) {
    return real->xDlSym(real, library, symbol);
}
void DlClose(sqlite3_vfs*, void* library) {
    real->xDlClose(real, library);
}
int Randomness(sqlite3_vfs*, int size, char* output) {
    return real->xRandomness(real, size, output);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return real->xSleep(real, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* now) {
    return real->xCurrentTime(real, now);
}
int GetLastError(sqlite3_vfs*, int size, char* message) {
    return real->xGetLastError(real, size, message);
}
// Exists only from version 2 of the file system record, which is why Install asks for at least
// that.
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
    return real->xCurrentTimeInt64(real, now);
}

}  // namespace

void Install() {
    // A second search for the default would find our own record, and each call would then be
    // passed on to itself without end.
    if (real) return;
    real = sqlite3_vfs_find(nullptr);
    if (!real || real->iVersion < 2) throw std::runtime_error("SQLite has no file system to count the writes of");

    // The tables differ in nothing but the version, which tells SQLite how many of the entries it
    // may use.
    for (int version = 1; version <= 3; ++version) {
        sqlite3_io_methods& table = methods[version - 1];
        table = {version,
                 &Close,
                 &Read,
                 &Write,
                 &Truncate,
                 &Sync,
                 &FileSize,
                 &Lock,
                 &Unlock,
                 &CheckReservedLock,
                 &FileControl,
                 &SectorSize,
                 &DeviceCharacteristics,
                 &ShmMap,
                 &ShmLock,
                 &ShmBarrier,
                 &ShmUnmap,
                 &Fetch,
                 &Unfetch};
    }
    // Version 2 leaves out the system call methods of version 3. The file size makes room for both
    // records: if File takes 16 bytes and the real record 120, SQLite sets aside 136, and Open
    // puts the real one at byte 16.
    counting = {2,
                static_cast<int>(sizeof(File)) + real->szOsFile,
                real->mxPathname,
                nullptr,
                "tarvek-counting",
                nullptr,
                &Open,
                &Delete,
                &Access,
                &FullPathname,
                &DlOpen,
                &DlError,
                &DlSym,
                &DlClose,
                &Randomness,
                &Sleep,
                &CurrentTime,
                &GetLastError,
                &CurrentTimeInt64};
    // The 1 makes it the default, so code that opens a database needs no change to be counted.
    if (sqlite3_vfs_register(&counting, 1) != SQLITE_OK) throw std::runtime_error("cannot count SQLite's writes");
}

bool Installed() {
    return real != nullptr;
}

std::int64_t Writes() {
    return writes;
}

// An absolute number in the same count as Writes. One that has already been passed has no effect,
// as the count only rises.
void KillAtWrite(std::int64_t number) {
    killAt = number;
}

}  // namespace tarvek::KillSwitch
