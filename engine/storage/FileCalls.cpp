/*
 * Fills both members with lambdas that forward to the system's open and read, leaving errno
 * untouched.
 */
#include "engine/storage/FileCalls.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

FileCalls::FileCalls()
    : open([](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }),
      read([](int fd, void* buffer, std::size_t count) { return ::read(fd, buffer, count); }) {}

}  // namespace engine
