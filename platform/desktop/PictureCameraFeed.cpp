/*
 * Presents still pictures as cameras: the constructor turns a file or folder into a device list,
 * SelectDevice picks an entry, Play decodes it into one frame, and CopyLatestFrame hands that
 * frame to a reader that has not had it yet. files_ and devices_ run in parallel, so selected_
 * indexes both. A new selection shows at the next Play.
 */
#include "platform/desktop/PictureCameraFeed.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <system_error>

#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "platform/Printable.h"
#include "platform/RegularFile.h"
#include "platform/desktop/CameraFacing.h"

namespace tv {

namespace {

bool IsPictureName(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

}  // namespace

PictureCameraFeed::PictureCameraFeed(std::string path) {
    namespace fs = std::filesystem;
    // With an error code, a path that cannot be examined counts as no directory instead of
    // throwing.
    std::error_code error;
    if (fs::is_directory(path, error)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(path, error))
            if (IsPictureName(entry.path()) && entry.is_regular_file(error))
                files_.push_back(entry.path().string());
        // A directory is listed in no particular order; sorting makes the device order, and so the
        // default camera, the same on each run.
        std::sort(files_.begin(), files_.end());
    } else if (!path.empty()) {
        // A single path is taken unchecked, whatever its extension; a missing file comes to light
        // in Play.
        files_.push_back(path);
    }
    for (const std::string& file : files_) {
        const std::string name = fs::path(file).filename().string();
        devices_.push_back({name, CameraFacing::IsFrontName(name)});
    }
    Log::Info("Camera: " + std::to_string(devices_.size()) + " picture camera(s) from " +
              Printable(path));
}

void PictureCameraFeed::SelectDevice(const std::string& name) {
    if (name.empty()) {
        selected_ = 0;
        return;
    }
    for (size_t i = 0; i < devices_.size(); ++i)
        if (devices_[i].name == name) {
            selected_ = int(i);
            return;
        }
    // An unknown name keeps the earlier selection.
    Log::Warning("Camera: no camera named \"" + Printable(name) + "\"");
}

std::string PictureCameraFeed::DeviceName() const {
    return devices_.empty() ? std::string() : devices_[size_t(selected_)].name;
}

void PictureCameraFeed::Play() {
    if (devices_.empty()) {
        Log::Warning("Camera: no camera to play");
        return;
    }
    const std::string& file = files_[size_t(selected_)];
    // A read error is carried over into the picture result, so one branch below handles both a
    // failed read and a failed decode.
    Result<std::string> bytes = RegularFile::Read(file, kMaxPictureBytes);
    Result<Bitmap> picture =
        bytes
            ? Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()),
                     DecodeRefusal::ReportedByCaller)
            : Result<Bitmap>::Fail(bytes.error());
    if (!picture) {
        fault_ = "cannot read " + Printable(file) + ": " + picture.error();
        Log::Warning("Camera: " + fault_);
        playing_ = false;
        return;
    }
    fault_.clear();
    frame_.width = picture->Width();
    frame_.height = picture->Height();
    frame_.rgba = picture->Bytes();
    // The counter runs on through Stop, so the same picture played again gets a new number and is
    // copied again.
    frame_.serial = ++serial_;
    playing_ = true;
}

void PictureCameraFeed::Stop() {
    playing_ = false;
    frame_ = {};
}

bool PictureCameraFeed::CopyLatestFrame(Frame& into) const {
    // Serial 0 means there is no frame. A reader holding 0 gets frame 1 once and then false, until
    // another Play makes frame 2.
    if (frame_.serial == 0 || frame_.serial == into.serial) return false;
    into.width = frame_.width;
    into.height = frame_.height;
    into.rgba.assign(frame_.rgba.begin(), frame_.rgba.end());
    into.serial = frame_.serial;
    return true;
}

}  // namespace tv
