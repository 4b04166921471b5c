/*
 * Forwards each call to libv4l2, except the wait, which uses poll directly. Ioctl retries
 * interrupted calls itself, while Read and WaitReadable return EINTR to the caller.
 */
#include "platform/desktop/V4l2Io.h"

#include <fcntl.h>
#include <libv4l2.h>
#include <poll.h>
#include <cerrno>

namespace tv {

namespace {

class SystemV4l2 final : public V4l2Io {
public:
    int Open(const char* path) override { return v4l2_open(path, O_RDWR | O_NONBLOCK); }
    int Close(int fd) override { return v4l2_close(fd); }
    int Ioctl(int fd, unsigned long request, void* arg) override {
        int result;
        do result = v4l2_ioctl(fd, request, arg);
        while (result == -1 && errno == EINTR);
        return result;
    }
    ssize_t Read(int fd, void* buffer, std::size_t bytes) override {
        return v4l2_read(fd, buffer, bytes);
    }
    int WaitReadable(int fd, int timeoutMs) override {
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, timeoutMs);
        if (ready <= 0) return ready;
        // poll counts a failed descriptor as ready and sets no errno, so the error flags are
        // turned into -1 with ENODEV, even if data is also waiting.
        if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) {
            errno = ENODEV;
            return -1;
        }
        return 1;
    }
};

}  // namespace

V4l2Io& V4l2Io::System() {
    static SystemV4l2 io;
    return io;
}

}  // namespace tv
