#pragma once
// Where the cloud bucket lives: a file:// folder, or an http:// or https:// address under which
// the objects sit, as a static web server or an S3- or GCS-style public bucket serves them.
// An object's address is the bucket's address (always ending in "/") and the object path,
// escaped. Plain data, safe to copy to worker threads.
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace tv {

class BucketAddress {
public:
    enum class Scheme { File, Http, Https };

    // A file://, http:// or https:// address, or a folder path (made absolute, as file://).
    // Refused: other schemes, a missing host, credentials in the address (a public bucket
    // needs none, and they would land in logs), a query or fragment, control characters.
    static Result<BucketAddress> Parse(std::string_view text);
    // The build's default bucket: the address set when the program was built, or else the
    // bundled content folder "bucket" in the asset folder.
    static BucketAddress Default(const std::string& assetRoot);
    // Kept for an address that is not set: "" and not usable.
    BucketAddress() = default;

    bool Usable() const { return !url_.empty(); }
    const std::string& Url() const { return url_; }
    Scheme GetScheme() const { return scheme_; }
    // The host name or address without port or brackets; empty for a folder.
    const std::string& Host() const { return host_; }
    // The object's full address; the path must already pass CloudObjectPath::Check.
    std::string ObjectUrl(std::string_view objectPath) const;
    // For a folder bucket, the object's file (the folder itself unescaped); else "".
    std::string ObjectFile(std::string_view objectPath) const;

private:
    static BucketAddress Folder(const std::string& path);

    std::string url_;
    std::string folder_;  // a folder bucket's path, ending in "/"

    Scheme scheme_ = Scheme::File;
    std::string host_;
};

}  // namespace tv
