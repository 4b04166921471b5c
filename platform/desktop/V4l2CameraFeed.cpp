/*
 * Two threads share this feed: the main thread opens, pauses and closes the camera, while one
 * reader thread pulls frames, converts them and swaps the newest in under mutex_. fd_, format_ and
 * openName_ have no lock, because they change only while no reader runs. The atomics stop_,
 * paused_ and lost_ carry signals between the two threads.
 */
#include "platform/desktop/V4l2CameraFeed.h"

#include <linux/videodev2.h>
#include <cerrno>
#include <cstring>

#include "platform/Log.h"
#include "platform/Printable.h"

namespace tv {

V4l2CameraFeed::V4l2CameraFeed(V4l2Io& io, std::string folder)
    : io_(io), folder_(std::move(folder)) {}

V4l2CameraFeed::~V4l2CameraFeed() {
    Close();
}

std::vector<CameraFeed::Device> V4l2CameraFeed::Devices() const {
    devices_ = V4l2DeviceList::List(io_, folder_);
    std::vector<Device> out;
    for (const V4l2Device& d : devices_) out.push_back(d.device);
    return out;
}

// Takes effect at the next Play; until then an open camera keeps running and DeviceName still
// reports it.
void V4l2CameraFeed::SelectDevice(const std::string& name) {
    wanted_ = name;
}

std::string V4l2CameraFeed::DeviceName() const {
    if (!openName_.empty()) return openName_;
    if (!wanted_.empty()) return wanted_;
    return devices_.empty() ? std::string() : devices_.front().device.name;
}

void V4l2CameraFeed::Play() {
    // An empty wanted_ accepts whichever camera is open. A lost camera fails this test although
    // fd_ is still set, so Play reopens it.
    if (fd_ >= 0 && !lost_ && (wanted_.empty() || wanted_ == openName_)) {
        paused_ = false;
        return;
    }
    Close();
    if (devices_.empty()) Devices();
    // Points into devices_, so the list must not be refreshed before Open returns.
    const V4l2Device* chosen = nullptr;
    for (const V4l2Device& d : devices_)
        if (wanted_.empty() || d.device.name == wanted_) {
            chosen = &d;
            break;
        }
    if (!chosen) {
        SetFault(wanted_.empty() ? "no camera found"
                                 : "no camera named \"" + Printable(wanted_) + "\"");
        return;
    }
    Open(*chosen);
}

bool V4l2CameraFeed::Open(const V4l2Device& device) {
    const int fd = io_.Open(device.path.c_str());
    if (fd < 0) {
        SetFault("cannot open " + device.device.name + ": " + std::strerror(errno));
        return false;
    }
    v4l2_format fmt{};
    fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    fmt.fmt.pix.width = kWantedWidth;
    fmt.fmt.pix.height = kWantedHeight;
    fmt.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
    fmt.fmt.pix.field = V4L2_FIELD_ANY;
    // The driver writes the format it really chose back into fmt, so the checks and format_ use
    // that answer and not the request.
    if (io_.Ioctl(fd, VIDIOC_S_FMT, &fmt) != 0 ||
        !V4l2FrameConverter::Supported(fmt.fmt.pix.pixelformat) || fmt.fmt.pix.width == 0 ||
        fmt.fmt.pix.height == 0) {
        io_.Close(fd);
        SetFault(device.device.name + " gives no picture the game can read");
        return false;
    }
    format_ = {fmt.fmt.pix.pixelformat, int(fmt.fmt.pix.width), int(fmt.fmt.pix.height),
               int(fmt.fmt.pix.bytesperline)};
    // Set only once the format is accepted: a failed Open leaves fd_ at -1 and the feed not
    // playing.
    fd_ = fd;
    openName_ = device.device.name;
    {
        std::lock_guard lock(mutex_);
        fault_.clear();
    }
    // The flags must be reset before the thread starts; a stop_ left true by Close would end the
    // reader at once.
    stop_ = false;
    paused_ = false;
    lost_ = false;
    reader_ = std::thread([this] { Read(); });
    Log::Info("Camera: " + openName_ + " plays at " + std::to_string(format_.width) + " x " +
              std::to_string(format_.height));
    return true;
}

void V4l2CameraFeed::Read() {
    const std::size_t bytes = std::max(V4l2FrameConverter::FrameBytes(format_), std::size_t(1));
    std::vector<std::uint8_t> raw(bytes);
    std::vector<std::uint8_t> rgba;
    while (!stop_) {
        const int ready = io_.WaitReadable(fd_, kWaitMs);
        // A timeout is no fault; it only brings the loop back to its stop_ check.
        if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
        ssize_t got = -1;
        if (ready > 0) {
            got = io_.Read(fd_, raw.data(), raw.size());
            if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        }
        if (got < 0) {
            lost_ = true;
            SetFault("the camera " + openName_ + " was disconnected");
            return;
        }
        // Frames are still read while paused and then discarded, so resuming does not begin with a
        // backlog.
        if (paused_ || !V4l2FrameConverter::ToRgba(format_, raw.data(), std::size_t(got), rgba))
            continue;  // a short frame is dropped; the next one is whole again
        std::lock_guard lock(mutex_);
        frame_.width = format_.width;
        frame_.height = format_.height;
        // Conversion is done before the lock is taken; the swap is cheap and gives rgba the old
        // buffer to reuse.
        frame_.rgba.swap(rgba);
        ++frame_.serial;
    }
}

void V4l2CameraFeed::Pause() {
    paused_ = true;
}

void V4l2CameraFeed::Stop() {
    Close();
    std::lock_guard lock(mutex_);
    // The serial is kept: were it to restart, a new frame could match the number a caller already
    // holds and be taken for seen.
    frame_.rgba.clear();
    frame_.width = frame_.height = 0;
}

// Safe to repeat. The join comes before the descriptor is closed because the reader uses it
// without a lock, and may take about kWaitMs while a wait runs out.
void V4l2CameraFeed::Close() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    if (fd_ >= 0) io_.Close(fd_);
    fd_ = -1;
    openName_.clear();
    format_ = {};
}

bool V4l2CameraFeed::IsPlaying() const {
    return fd_ >= 0 && !paused_ && !lost_;
}

bool V4l2CameraFeed::CopyLatestFrame(Frame& into) const {
    std::lock_guard lock(mutex_);
    // Serial 0 means no frame has come yet; an empty buffer means Stop discarded the last one.
    if (frame_.serial == 0 || frame_.serial == into.serial || frame_.rgba.empty()) return false;
    into.width = frame_.width;
    into.height = frame_.height;
    into.rgba.assign(frame_.rgba.begin(), frame_.rgba.end());
    into.serial = frame_.serial;
    return true;
}

std::string V4l2CameraFeed::Fault() const {
    std::lock_guard lock(mutex_);
    return fault_;
}

// Called from both threads. The caller must not hold mutex_, which is not recursive.
void V4l2CameraFeed::SetFault(std::string fault) {
    Log::Warning("Camera: " + fault);
    std::lock_guard lock(mutex_);
    fault_ = std::move(fault);
}

}  // namespace tv
