#pragma once

#include <QString>

#include <sys/resource.h>

#include <functional>
#include <optional>

namespace kovra::test {

/// While it lives, no file of this process may grow past `bytes`: a write beyond fails with EFBIG.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit usual_{};
    void (*usualHandler_)(int);
};

/// Runs `work` in a child process on a folder of a tmpfs of 64 KB, which is full as soon as the work
/// writes more, and returns what the work returned. Nothing where the machine lets no process mount one.
std::optional<QString> onSmallDisk(const std::function<QString(const QString& folder)>& work);

} // namespace kovra::test
