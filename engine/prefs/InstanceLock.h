#pragma once
// One copy of the program per data folder: an exclusive lock on "<folder>/instance.lock", held
// for the life of the object. The system drops it when the process ends, however it ends, so a
// crashed copy never leaves the folder locked.
#include <filesystem>
#include <string>

namespace tl {

class InstanceLock {
public:
    enum class Status {
        Held,           // this process holds the folder
        HeldByAnother,  // another process (or another InstanceLock here) holds it
        Unavailable,    // no lock file can be had (a read-only folder): see error()
    };

    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Status status() const { return status_; }
    const std::string& error() const { return error_; }

    static constexpr const char* kFileName = "instance.lock";

private:
    int fd_ = -1;
    Status status_ = Status::Unavailable;
    std::string error_;
};

}  // namespace tl
