#pragma once
// Preferences files in the states another program can leave them in: locked, read-only.
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

#include <filesystem>
#include <system_error>

namespace tl::test {

// Another connection holding the file's write lock, as another program would.
class WriteLock {
public:
    explicit WriteLock(const std::filesystem::path& file) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        locked_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLock() {
        Release();
        sqlite3_close(db_);
    }
    bool locked() const { return locked_; }
    void Release() {
        if (locked_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        locked_ = false;
    }

private:
    sqlite3* db_ = nullptr;
    bool locked_ = false;
};

// Makes a file read-only for this process until the end of the scope: by its mode, or for root
// (whom modes don't stop) by the immutable attribute. ok() is false where neither can be had.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::filesystem::path& file) : file_(file) {
        if (geteuid() != 0) {
            std::error_code ec;
            std::filesystem::permissions(file_, std::filesystem::perms::owner_read, std::filesystem::perm_options::replace, ec);
            ok_ = !ec;
        } else {
            ok_ = SetImmutable(true);
        }
    }
    ~ReadOnlyFile() {
        if (!ok_) return;
        if (geteuid() != 0) std::filesystem::permissions(file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, std::filesystem::perm_options::replace);
        else SetImmutable(false);
    }
    bool ok() const { return ok_; }

private:
    bool SetImmutable(bool on) {
#ifdef __linux__
        const int fd = open(file_.c_str(), O_RDONLY);
        int flags = 0;
        bool done = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0) close(fd);
        return done;
#else
        (void)on;  // no file attributes (the browser build's file system)
        return false;
#endif
    }
    std::filesystem::path file_;
    bool ok_ = false;
};

}  // namespace tl::test
