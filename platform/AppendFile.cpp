#include "platform/AppendFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tv {

Result<FILE*> AppendFile::Open(const std::string& path) {
    // O_NONBLOCK: opening a FIFO for writing would otherwise wait for a reader.
    const int fd = open(path.c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == ELOOP) return Result<FILE*>::Fail("it is a symbolic link");
        return Result<FILE*>::Fail(std::strerror(errno));
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return Result<FILE*>::Fail("it is not a regular file");
    }
    fcntl(fd, F_SETFL, O_APPEND);  // back to blocking writes, as a regular file always has
    FILE* file = fdopen(fd, "a");
    if (!file) {
        const int error = errno;
        close(fd);
        return Result<FILE*>::Fail(std::strerror(error));
    }
    return file;
}

}  // namespace tv
