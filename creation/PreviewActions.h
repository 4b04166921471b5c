#pragma once
// The preview panel's share and gallery buttons, until sharing has its own feature: they hand
// the previewed art's file to the platform's share sheet and gallery and report the outcome,
// so the buttons do what they show on every platform that has those services.
#include <string>

namespace tv {

class PreviewActions {
public:
    static constexpr const char* kAlbum = "Tilvane";
    // `name` is the previewed art (CustomArt_<n>); nothing happens without its file.
    static void Share(const std::string& name);
    static void SaveToGallery(const std::string& name);
};

}  // namespace tv
