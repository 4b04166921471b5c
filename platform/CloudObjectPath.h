#pragma once
// The rule for an object path in the cloud bucket. Paths are built from names that arrive from
// outside (the catalogue, event names), so one that could climb out of the bucket, name
// something absolute or smuggle characters into an address is refused before any request is
// made: only plain relative paths of printable segments pass.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace tv {

class CloudObjectPath {
public:
    static constexpr std::size_t kMaxLength = 512;

    // Ok for "Levels/Server3.png"; a reason for "", "/x", "a/../b", "a//b", "a\\b", a control
    // character or more than kMaxLength bytes.
    static Status Check(std::string_view path);
    // The path as it goes into an address: every byte but letters, digits, "-._~" and the "/"
    // between segments percent-encoded, so "?", "#", "%" or spaces stay part of the name.
    static std::string Escape(std::string_view path);
};

}  // namespace tv
