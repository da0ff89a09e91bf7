#include "engine/prefs/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tl {

InstanceLock::InstanceLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) fd_ = open(file.c_str(), O_RDONLY | O_CLOEXEC);  // a lock needs no write access
    if (fd_ < 0) {
        error_ = "could not open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        status_ = Status::Held;
        return;
    }
    const int err = errno;
    status_ = err == EWOULDBLOCK ? Status::HeldByAnother : Status::Unavailable;
    error_ = "could not lock " + file.string() + ": " + std::strerror(err);
    close(fd_);
    fd_ = -1;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) close(fd_);  // closing drops the lock; the file stays for the next start
}

}  // namespace tl
