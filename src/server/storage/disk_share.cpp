/*
 * Puts a file system of its own between SQLite and the system's, to refuse writes that would grow
 * a file into room the disk must keep free. A connection opened with the share's name comes to
 * openFile, which lets the system open its file right behind a File and installs kMethods. From
 * then on each call on the file is handed to the system's, and writeFile first asks
 * DiskShare::allowsGrowth. SQLite holds plain pointers to the share, so it must outlive the
 * connections that use it.
 */
#include "server/storage/disk_share.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/statvfs.h>

#include <stdexcept>

namespace server {
namespace {

/// A file of the database: the system's own, which follows it in the same allocation, and the share it belongs to.
struct File {
    // Must stay first: SQLite knows the file by a pointer to this, which is cast back to File.
    sqlite3_file base;
    const DiskShare* share;

    // The first byte after this File; szOsFile reserves the room there.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
// The system's file follows it, and must be aligned as SQLite aligns what it allocates.
static_assert(sizeof(File) % 8 == 0);

sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real();
}

// Needs a system's file that has methods. openFile sees to that, as it installs kMethods only
// then.
const sqlite3_io_methods& methodsOf(sqlite3_file* file) {
    return *real(file)->pMethods;
}

// Only bytes past the present end count as growth. In a file of 8192 bytes, writing 4096 at 4096
// grows it by 0 and goes through unasked; writing them at 8192 grows it by 4096 and needs the
// share's consent. SQLITE_FULL is what SQLite gets from a full disk too, so the statement fails in
// the same way.
int writeFile(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    sqlite3_int64 size = 0;
    if (const int result = methodsOf(file).xFileSize(real(file), &size); result != SQLITE_OK) return result;
    const sqlite3_int64 growth = offset + amount - size;
    if (growth > 0 && !reinterpret_cast<File*>(file)->share->allowsGrowth(growth)) return SQLITE_FULL;
    return methodsOf(file).xWrite(real(file), data, amount, offset);
}

// Closes the system's file alone; the memory of both is SQLite's to free.
int closeFile(sqlite3_file* file) {
    return methodsOf(file).xClose(real(file));
}
int readFile(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return methodsOf(file).xRead(real(file), data, amount, offset);
}
int truncateFile(sqlite3_file* file, sqlite3_int64 size) {
    return methodsOf(file).xTruncate(real(file), size);
}
int syncFile(sqlite3_file* file, int flags) {
    return methodsOf(file).xSync(real(file), flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return methodsOf(file).xFileSize(real(file), size);
}
int lockFile(sqlite3_file* file, int level) {
    return methodsOf(file).xLock(real(file), level);
}
int unlockFile(sqlite3_file* file, int level) {
    return methodsOf(file).xUnlock(real(file), level);
}
int checkReservedLock(sqlite3_file* file, int* isReserved) {
    return methodsOf(file).xCheckReservedLock(real(file), isReserved);
}
int fileControl(sqlite3_file* file, int operation, void* argument) {
    return methodsOf(file).xFileControl(real(file), operation, argument);
}
int sectorSize(sqlite3_file* file) {
    return methodsOf(file).xSectorSize(real(file));
}
int deviceCharacteristics(sqlite3_file* file) {
    return methodsOf(file).xDeviceCharacteristics(real(file));
}
int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return methodsOf(file).xShmMap(real(file), region, size, extend, memory);
}
int shmLock(sqlite3_file* file, int offset, int count, int flags) {
    return methodsOf(file).xShmLock(real(file), offset, count, flags);
}
void shmBarrier(sqlite3_file* file) {
    methodsOf(file).xShmBarrier(real(file));
}
int shmUnmap(sqlite3_file* file, int deleteFlag) {
    return methodsOf(file).xShmUnmap(real(file), deleteFlag);
}
int fetchPages(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
    return methodsOf(file).xFetch(real(file), offset, amount, pages);
}
int unfetchPages(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
    return methodsOf(file).xUnfetch(real(file), offset, pages);
}

/// The system's files have methods of the third version, which has them all.
constexpr sqlite3_io_methods kMethods = {
    3,          closeFile,         readFile,     writeFile,  truncateFile,          syncFile, fileSize, lockFile,
    unlockFile, checkReservedLock, fileControl,  sectorSize, deviceCharacteristics, shmMap,   shmLock,  shmBarrier,
    shmUnmap,   fetchPages,        unfetchPages,
};

/// The system's file system, which the share passes everything to.
sqlite3_vfs& systemOf(sqlite3_vfs* vfs);

int openFile(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* own = reinterpret_cast<File*>(file);
    // Without methods until the system's file has some, so that SQLite never calls into a file
    // that was not opened.
    own->base.pMethods = nullptr;
    own->share = static_cast<const DiskShare*>(vfs->pAppData);
    sqlite3_vfs& base = systemOf(vfs);
    // The system gets its own sqlite3_vfs, not the share's, whose pAppData means something else.
    const int result = base.xOpen(&base, name, own->real(), flags, outFlags);
    // SQLite closes a file that failed to open only if it has methods.
    if (own->real()->pMethods != nullptr) own->base.pMethods = &kMethods;
    return result;
}

}  // namespace

/// The share's file system, which SQLite finds by its name, before the system's that it hands everything else to.
struct DiskShare::System {
    // Must stay first, since systemOf casts a pointer to it back to System.
    sqlite3_vfs vfs;
    sqlite3_vfs* system;
};

namespace {

sqlite3_vfs& systemOf(sqlite3_vfs* vfs) {
    return *reinterpret_cast<DiskShare::System*>(vfs)->system;
}

// Makes a plain function for one slot of sqlite3_vfs, which calls the same slot of the system's
// with the system's own structure in front. So xSleep on the share with 1000 becomes xSleep on the
// system's with 1000.
template <auto Member, class... Arguments>
auto passOn(sqlite3_vfs* vfs, Arguments... arguments) {
    sqlite3_vfs& base = systemOf(vfs);
    return (base.*Member)(&base, arguments...);
}

}  // namespace

// The name holds the object's address, so that shares alive at the same time do not replace each
// other in SQLite's list.
DiskShare::DiskShare(std::string folder, std::function<std::uint64_t()> roomToLeave)
    : _folder(std::move(folder)),
      _roomToLeave(std::move(roomToLeave)),
      _name(fmt::format("disk-share-{}", static_cast<const void*>(this))),
      _system(std::make_unique<System>()) {
    // The default file system is registered by this, if nothing has started SQLite yet.
    sqlite3_initialize();
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    // The third version brought the three methods for system calls, which are passed on below.
    if (system == nullptr || system->iVersion < 3)
        throw std::runtime_error("the system's file system is not SQLite's own");
    _system->system = system;
    sqlite3_vfs& vfs = _system->vfs;
    // The copy keeps plain values such as the longest path; the methods are then replaced one by
    // one.
    vfs = *system;
    // What SQLite allocates for each file. Where File takes 16 bytes and the system's file 120,
    // that is 136, with the system's starting at 16.
    vfs.szOsFile = static_cast<int>(sizeof(File)) + system->szOsFile;
    vfs.pNext = nullptr;
    // Points into _name, which must neither change nor move while registered.
    vfs.zName = _name.c_str();
    vfs.pAppData = this;
    vfs.xOpen = openFile;
    vfs.xDelete = passOn<&sqlite3_vfs::xDelete, const char*, int>;
    vfs.xAccess = passOn<&sqlite3_vfs::xAccess, const char*, int, int*>;
    vfs.xFullPathname = passOn<&sqlite3_vfs::xFullPathname, const char*, int, char*>;
    vfs.xDlOpen = passOn<&sqlite3_vfs::xDlOpen, const char*>;
    vfs.xDlError = passOn<&sqlite3_vfs::xDlError, int, char*>;
    vfs.xDlSym = passOn<&sqlite3_vfs::xDlSym, void*, const char*>;
    vfs.xDlClose = passOn<&sqlite3_vfs::xDlClose, void*>;
    vfs.xRandomness = passOn<&sqlite3_vfs::xRandomness, int, char*>;
    vfs.xSleep = passOn<&sqlite3_vfs::xSleep, int>;
    vfs.xCurrentTime = passOn<&sqlite3_vfs::xCurrentTime, double*>;
    vfs.xGetLastError = passOn<&sqlite3_vfs::xGetLastError, int, char*>;
    vfs.xCurrentTimeInt64 = passOn<&sqlite3_vfs::xCurrentTimeInt64, sqlite3_int64*>;
    vfs.xSetSystemCall = passOn<&sqlite3_vfs::xSetSystemCall, const char*, sqlite3_syscall_ptr>;
    vfs.xGetSystemCall = passOn<&sqlite3_vfs::xGetSystemCall, const char*>;
    vfs.xNextSystemCall = passOn<&sqlite3_vfs::xNextSystemCall, const char*>;
    // The 0 keeps the system's as the default, so only connections that name the share go through
    // it.
    if (sqlite3_vfs_register(&vfs, 0) != SQLITE_OK) throw std::runtime_error("cannot register the disk's share");
}

DiskShare::~DiskShare() {
    // Comes before the members are destroyed, as SQLite's list points to _system and _name.
    sqlite3_vfs_unregister(&_system->vfs);
}

// Asks for the room to leave anew at each growth, unless lifted. To grow by 4096 with 1000000 to
// leave, 1004096 bytes must be free; exactly that many is enough. `bytes` must not be negative, or
// the cast would make it huge.
bool DiskShare::allowsGrowth(std::int64_t bytes) const {
    return _isLifted || hasFree(static_cast<std::uint64_t>(bytes) + _roomToLeave());
}

bool DiskShare::hasFree(std::uint64_t bytes) const {
    struct statvfs disk {};
    // A disk that can't be measured is taken as full.
    if (::statvfs(_folder.c_str(), &disk) != 0) return false;
    // f_bavail counts blocks of f_frsize bytes, without those kept for the superuser. The cast
    // comes first, so that the product is taken in 64 bits.
    return static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize >= bytes;
}

}  // namespace server
