#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>

namespace engine {

// The system calls the stores read their files with. A run uses the system's own; a test puts in
// one that fails as a bad disk or an interrupted call would. Reached as
// Engine::Current().Global<FileCalls>().
struct FileCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, void* buffer, std::size_t count)> read;

    FileCalls();
};

}  // namespace engine
