// The desktop camera feeds: the picture camera (--camera) and the V4L2 camera against a fake
// device folder and a fake ioctl seam, with recorded frames and a camera pulled out mid-feed.
#include <gtest/gtest.h>

#include <linux/videodev2.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ImageCodec.h"
#include "platform/ScratchDir.h"
#include "platform/desktop/CameraFacing.h"
#include "platform/desktop/DesktopCameraFeed.h"
#include "platform/desktop/PictureCameraFeed.h"
#include "platform/desktop/V4l2CameraFeed.h"
#include "platform/desktop/V4l2DeviceList.h"
#include "platform/desktop/V4l2FrameConverter.h"

namespace tv {
namespace {
using test::ScratchDir;

// A failed assertion here returns from this helper only; the calling test carries on without the
// picture.
void WritePicture(const std::string& path, int w, int h, Rgba8 colour, bool jpeg = false) {
    Bitmap picture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture.SetPixel(x, y, colour);
    Result<ImageBytes> bytes = jpeg ? EncodeJpeg(picture) : EncodePng(picture);
    ASSERT_TRUE(bytes.ok());
    // The string is built from a begin and end pair, so zero bytes in the encoded picture do not
    // cut it short.
    ScratchDir::Write(path, std::string(bytes->begin(), bytes->end()));
}

TEST(CameraFacing, FrontByNameAnyCase) {
    // "Integrated" marks a front camera as "front" does, whatever the case and wherever it stands
    // in the name; a name with neither is not front.
    const std::pair<const char*, bool> cases[] = {
        {"Integrated Camera: Integrated C", true},
        {"front.png", true},
        {"FrontCam", true},
        {"HD Pro Webcam C920", false},
        {"back.jpg", false},
        {"", false},
    };
    for (const auto& [name, front] : cases)
        EXPECT_EQ(CameraFacing::IsFrontName(name), front) << name;
}

TEST(PictureCameraFeed, AFolderIsOneCameraPerPictureByName) {
    ScratchDir dir;
    WritePicture(dir.File("b_front.png"), 4, 2, {255, 0, 0, 255});
    // The capital extension checks that .JPG still counts as a picture, while notes.txt below must
    // not become a camera.
    WritePicture(dir.File("a_back.JPG"), 3, 3, {0, 0, 255, 255}, true);
    ScratchDir::Write(dir.File("notes.txt"), "not a picture");
    PictureCameraFeed feed(dir.Path());
    const std::vector<CameraFeed::Device> devices = feed.Devices();
    ASSERT_EQ(devices.size(), 2u);
    // a_back.JPG comes first although it was written second: the order is by name, not by
    // creation.
    EXPECT_EQ(devices[0].name, "a_back.JPG");
    EXPECT_FALSE(devices[0].frontFacing);
    EXPECT_EQ(devices[1].name, "b_front.png");
    EXPECT_TRUE(devices[1].frontFacing);

    CameraFeed::Frame frame;
    EXPECT_FALSE(feed.CopyLatestFrame(frame)) << "no frame before Play";
    feed.SelectDevice("b_front.png");
    feed.Play();
    EXPECT_TRUE(feed.IsPlaying());
    ASSERT_TRUE(feed.CopyLatestFrame(frame));
    EXPECT_EQ(frame.width, 4);
    EXPECT_EQ(frame.height, 2);
    EXPECT_EQ(frame.rgba[0], 255);
    EXPECT_FALSE(feed.CopyLatestFrame(frame)) << "the same frame is not handed out twice";

    feed.Pause();
    EXPECT_FALSE(feed.IsPlaying());
    // The choice is made while paused and takes effect with the next Play, which also makes a
    // fresh frame available.
    feed.SelectDevice("a_back.JPG");
    feed.Play();
    EXPECT_EQ(feed.DeviceName(), "a_back.JPG");
    ASSERT_TRUE(feed.CopyLatestFrame(frame));
    EXPECT_EQ(frame.width, 3);
    EXPECT_GT(frame.rgba[2], 200);  // blue, as far as JPEG keeps it
}

TEST(PictureCameraFeed, AnUnreadablePictureLeavesTheFeedPausedWithAFault) {
    ScratchDir dir;
    ScratchDir::Write(dir.File("broken.png"), "not a png at all");
    PictureCameraFeed feed(dir.File("broken.png"));
    // The file is listed even though it cannot be decoded; the failure comes out only at Play, as
    // a fault naming the file.
    ASSERT_EQ(feed.Devices().size(), 1u);
    feed.Play();
    EXPECT_FALSE(feed.IsPlaying());
    EXPECT_NE(feed.Fault().find("broken.png"), std::string::npos);
    CameraFeed::Frame frame;
    EXPECT_FALSE(feed.CopyLatestFrame(frame));
}

TEST(DesktopCameraFeed, WithoutPicturesOrDevicesThereIsNoCamera) {
    ScratchDir empty;
    // The video folder is an empty scratch folder, so real cameras on the machine running the test
    // cannot appear in the list.
    DesktopCameraFeed feed({.pictures = "", .videoFolder = empty.Path()});
    EXPECT_TRUE(feed.Devices().empty());
    feed.Play();
    EXPECT_FALSE(feed.IsPlaying());
    DesktopCameraFeed none;
    EXPECT_TRUE(none.Devices().empty());
}

TEST(V4l2FrameConverter, RowsPaddingAndChannelOrder) {
    // Two rows of two pixels, each row padded to 8 bytes, as drivers pad to alignment.
    const std::vector<std::uint8_t> raw = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    // Row one is bytes 0 to 5 with padding at 6 and 7, so row two starts at byte 8. The padding
    // must not reach the output, and each pixel gains an alpha of 255.
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(
        V4l2FrameConverter::ToRgba({V4L2_PIX_FMT_RGB24, 2, 2, 8}, raw.data(), raw.size(), rgba));
    EXPECT_EQ(rgba, (std::vector<std::uint8_t>{1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12,
                                               255}));
    ASSERT_TRUE(
        V4l2FrameConverter::ToRgba({V4L2_PIX_FMT_BGR24, 2, 2, 8}, raw.data(), raw.size(), rgba));
    // The first pixel is stored as 1, 2, 3 in blue, green, red order, so red comes out as 3 and
    // blue as 1.
    EXPECT_EQ(rgba[0], 3);
    EXPECT_EQ(rgba[2], 1);
    // The last row needs no padding; one byte fewer than its pixels is refused.
    EXPECT_TRUE(V4l2FrameConverter::ToRgba({V4L2_PIX_FMT_RGB24, 2, 2, 8}, raw.data(), 14, rgba));
    // The least size is one full line of 8 bytes plus 6 bytes of pixels, 14 in all, so 13 is too
    // short.
    EXPECT_FALSE(V4l2FrameConverter::ToRgba({V4L2_PIX_FMT_RGB24, 2, 2, 8}, raw.data(), 13, rgba));
    // The buffer is long enough here; the pixel format alone causes the refusal.
    EXPECT_FALSE(V4l2FrameConverter::ToRgba({V4L2_PIX_FMT_YUYV, 2, 2, 8}, raw.data(), 16, rgba));
    // Two pixels of three bytes need 6 bytes a line, and 5 would make the rows overlap.
    EXPECT_FALSE(V4l2FrameConverter::ToRgba({V4L2_PIX_FMT_RGB24, 2, 2, 5}, raw.data(), 16, rgba))
        << "a line shorter than its pixels";
}

// A fake device folder's cameras: what QUERYCAP and S_FMT answer, recorded frames to read, and
// whether the camera is pulled out once they are read.
struct FakeCamera {
    std::string card;
    __u32 caps = V4L2_CAP_VIDEO_CAPTURE;
    __u32 format = V4L2_PIX_FMT_RGB24;
    // Each entry is what one Read hands out, in the raw layout of the format above: 6 bytes for
    // the 2 by 1 picture that S_FMT reports.
    std::vector<std::vector<std::uint8_t>> frames;
    // Picks the error once the frames run out: ENODEV for a camera that is gone, EAGAIN for one
    // with nothing new yet.
    bool unplugAfterFrames = false;
};

// Stands in for the kernel. The maps of open descriptors are guarded by mutex_, so a test may ask
// for OpenCount while a feed reads on another thread. The cameras map is public and not locked by
// the tests, so fill it before a feed starts using it.
class FakeV4l2 final : public V4l2Io {
public:
    std::map<std::string, FakeCamera> cameras;  // by path
    int Open(const char* path) override {
        std::lock_guard lock(mutex_);
        auto it = cameras.find(path);
        if (it == cameras.end()) {
            errno = ENOENT;
            return -1;
        }
        // Descriptors count up and are not reused, and each open starts again at the first
        // recorded frame.
        open_[next_] = path;
        read_[next_] = 0;
        return next_++;
    }
    int Close(int fd) override {
        std::lock_guard lock(mutex_);
        open_.erase(fd);
        return 0;
    }
    int Ioctl(int fd, unsigned long request, void* arg) override {
        std::lock_guard lock(mutex_);
        // Both lookups throw for a descriptor that is not open, so using a node after closing it
        // does not pass unnoticed.
        const FakeCamera& cam = cameras.at(open_.at(fd));
        if (request == VIDIOC_QUERYCAP) {
            auto* caps = static_cast<v4l2_capability*>(arg);
            // Copies at most 31 of the 32 bytes of card and writes no ending zero, so the caller
            // has to pass a zeroed struct. "Integrated Camera: Integrated C" is exactly 31
            // characters and just fits.
            std::memcpy(caps->card, cam.card.data(),
                        std::min(cam.card.size(), sizeof caps->card - 1));
            // V4L2_CAP_DEVICE_CAPS tells the caller that device_caps is filled in and describes
            // this node, not the whole device.
            caps->capabilities = cam.caps | V4L2_CAP_DEVICE_CAPS;
            caps->device_caps = cam.caps;
            return 0;
        }
        // As a driver may, it overrides what was asked for with its own choice: 2 by 1 pixels at 6
        // bytes a line, in the format of the camera. The caller must use the values it gets back.
        if (request == VIDIOC_S_FMT) {
            auto* fmt = static_cast<v4l2_format*>(arg);
            fmt->fmt.pix.width = 2;
            fmt->fmt.pix.height = 1;
            fmt->fmt.pix.pixelformat = cam.format;
            fmt->fmt.pix.bytesperline = 6;
            return 0;
        }
        // Every other request is refused, streaming buffers included, so frames can be had only
        // through Read.
        errno = EINVAL;
        return -1;
    }
    ssize_t Read(int fd, void* buffer, std::size_t bytes) override {
        std::lock_guard lock(mutex_);
        const FakeCamera& cam = cameras.at(open_.at(fd));
        // A reference, so the increment below moves this descriptor on to its next frame.
        size_t& n = read_[fd];
        if (n >= cam.frames.size()) {
            errno = cam.unplugAfterFrames ? ENODEV : EAGAIN;
            return -1;
        }
        const std::vector<std::uint8_t>& frame = cam.frames[n++];
        // A buffer smaller than the frame gets only its beginning; the rest is lost, as the next
        // call moves on to the next frame.
        const size_t count = std::min(bytes, frame.size());
        std::memcpy(buffer, frame.data(), count);
        return ssize_t(count);
    }
    // Reports readable even when no frames are left, so that Read gets called and can return its
    // error. The sleep of at most 2 ms keeps a polling loop from spinning, and no lock is held
    // during it.
    int WaitReadable(int, int timeoutMs) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(timeoutMs, 2)));
        return 1;
    }
    size_t OpenCount() {
        std::lock_guard lock(mutex_);
        return open_.size();
    }

private:
    std::mutex mutex_;
    std::map<int, std::string> open_;
    std::map<int, size_t> read_;
    // Starts above 0, 1 and 2, the standard streams.
    int next_ = 3;
};

struct FakeFolder {
    ScratchDir dir;
    FakeV4l2 io;
    // A camera needs both halves under the same path: an empty file for the folder listing to
    // find, and an entry in the fake for Open to succeed.
    void Add(const std::string& node, FakeCamera cam) {
        ScratchDir::Write(dir.File(node), "");
        io.cameras[dir.File(node)] = std::move(cam);
    }
};

TEST(V4l2DeviceList, CaptureNodesInKernelOrderWithUniqueNames) {
    FakeFolder folder;
    folder.Add("video10", {.card = "HD Webcam"});
    // Number order puts video2 before video10, where text order would do the opposite.
    folder.Add("video2", {.card = "HD Webcam"});
    folder.Add("video0", {.card = "Integrated Camera: Integrated C"});
    // Same card name as video0 but it offers metadata only, so it is left out and does not use up
    // a "(2)" suffix.
    folder.Add("video1",
               {.card = "Integrated Camera: Integrated C", .caps = V4L2_CAP_META_CAPTURE});
    folder.Add("videoX", {.card = "not a node name"});
    ScratchDir::Write(folder.dir.File("video3"), "");  // a node the seam cannot open
    const std::vector<V4l2Device> list = V4l2DeviceList::List(folder.io, folder.dir.Path());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].device.name, "Integrated Camera: Integrated C");
    EXPECT_TRUE(list[0].device.frontFacing);
    EXPECT_EQ(list[1].device.name, "HD Webcam");
    EXPECT_EQ(list[1].path, folder.dir.File("video2"));
    EXPECT_FALSE(list[1].device.frontFacing);
    // The suffix goes to the later node in number order, so video2 keeps the plain name although
    // video10 was added first.
    EXPECT_EQ(list[2].device.name, "HD Webcam (2)");
    EXPECT_EQ(list[2].path, folder.dir.File("video10"));
    EXPECT_EQ(folder.io.OpenCount(), 0u) << "listing closes every node it opened";
}

// Asks `done` until it says yes (once: a frame is handed out only once), for at most 2 s.
bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 2000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST(V4l2CameraFeed, PlaysRecordedFramesAndPausesWhenTheCameraIsPulledOut) {
    FakeFolder folder;
    folder.Add("video0", {.card = "USB Camera",
                          .frames = {{10, 20, 30, 40, 50, 60}, {70, 80, 90, 1, 2, 3}},
                          .unplugAfterFrames = true});
    V4l2CameraFeed feed(folder.io, folder.dir.Path());
    ASSERT_EQ(feed.Devices().size(), 1u);
    feed.SelectDevice("USB Camera");
    feed.Play();
    CameraFeed::Frame frame;
    // The fault appears only after both frames were read, since the fake returns ENODEV on the
    // third read. Waiting for it makes the copy below certain to find the second frame, not the
    // first.
    ASSERT_TRUE(WaitFor([&] { return !feed.Fault().empty(); }));
    EXPECT_EQ(feed.Fault(), "the camera USB Camera was disconnected");
    EXPECT_FALSE(feed.IsPlaying());
    ASSERT_TRUE(feed.CopyLatestFrame(frame)) << "the last frame stays";
    EXPECT_EQ(frame.width, 2);
    EXPECT_EQ(frame.height, 1);
    EXPECT_EQ(frame.rgba, (std::vector<std::uint8_t>{70, 80, 90, 255, 1, 2, 3, 255}));
    feed.Stop();
    EXPECT_EQ(folder.io.OpenCount(), 0u);
}

TEST(V4l2CameraFeed, RefusalsAreFaultsNotCrashes) {
    FakeFolder folder;
    // The fake answers S_FMT with YUYV whatever was requested, so the feed ends up with a format
    // it cannot convert.
    folder.Add("video0", {.card = "Odd Camera", .format = V4L2_PIX_FMT_YUYV});
    V4l2CameraFeed feed(folder.io, folder.dir.Path());
    feed.Play();
    EXPECT_FALSE(feed.IsPlaying());
    EXPECT_EQ(feed.Fault(), "Odd Camera gives no picture the game can read");
    // A refused camera must be closed again, or every failed Play would leave a descriptor open.
    EXPECT_EQ(folder.io.OpenCount(), 0u);
    // Choosing an unknown name reports nothing by itself here; the fault is checked after Play has
    // looked for the device.
    feed.SelectDevice("Missing Camera");
    feed.Play();
    EXPECT_EQ(feed.Fault(), "no camera named \"Missing Camera\"");
}

TEST(V4l2CameraFeed, PauseKeepsTheDeviceAndStopsNewFrames) {
    FakeFolder folder;
    // Not unplugged, so reads after the single frame give EAGAIN, which must count as waiting and
    // not as a fault.
    folder.Add("video0", {.card = "USB Camera", .frames = {{1, 2, 3, 4, 5, 6}}});
    V4l2CameraFeed feed(folder.io, folder.dir.Path());
    feed.Play();
    CameraFeed::Frame frame;
    ASSERT_TRUE(WaitFor([&] { return feed.CopyLatestFrame(frame); }));
    feed.Pause();
    EXPECT_FALSE(feed.IsPlaying());
    // Pause keeps the descriptor, unlike Stop, which is expected to leave none open.
    EXPECT_EQ(folder.io.OpenCount(), 1u);
    feed.Play();
    EXPECT_TRUE(feed.IsPlaying());
    EXPECT_TRUE(feed.Fault().empty());
}

}  // namespace
}  // namespace tv
