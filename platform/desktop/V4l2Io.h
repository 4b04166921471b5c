#pragma once
// The few system calls the V4L2 camera makes, behind one seam, so device listing, format
// negotiation, frame conversion and a camera unplugged mid-feed can be tested against a fake
// device (no video device exists on a build machine). System() goes through libv4l2, which
// converts whatever the camera sends (MJPEG, YUYV, Bayer...) to the RGB24 the feed asks for.
// Calls return what the system call would, with errno set on failure.
#include <sys/types.h>
#include <cstddef>

namespace tv {

class V4l2Io {
public:
    virtual ~V4l2Io() = default;
    virtual int Open(const char* path) = 0;  // read-write, non-blocking
    virtual int Close(int fd) = 0;
    virtual int Ioctl(int fd, unsigned long request, void* arg) = 0;
    virtual ssize_t Read(int fd, void* buffer, std::size_t bytes) = 0;
    // 1 when a frame can be read, 0 on timeout, -1 with errno on failure (a device gone gives
    // an error here or in Read).
    virtual int WaitReadable(int fd, int timeoutMs) = 0;

    // libv4l2, for the lifetime of the program.
    static V4l2Io& System();
};

}  // namespace tv
