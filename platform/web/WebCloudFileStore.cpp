/*
 * Downloads one object per request into a local file. Fetch checks the request, records a Transfer
 * under a new id and starts the browser's fetch; the static callbacks get back from that id to the
 * store through current_ and the map. Success, failure, an exceeded cap and Cancel all end in
 * Finish, which removes the map entry, closes the fetch and posts the answer. An id missing from
 * the map therefore means the transfer is over, and callbacks for it do nothing.
 */
#include "platform/web/WebCloudFileStore.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <string_view>
#include <utility>

#include "platform/AtomicFile.h"
#include "platform/CloudObjectPath.h"
#include "platform/Log.h"
#include "platform/web/WebReachability.h"

namespace tv {
namespace {

CloudFileStore::DownloadId IdOf(emscripten_fetch_t* fetch) {
    return static_cast<CloudFileStore::DownloadId>(
        reinterpret_cast<std::uintptr_t>(fetch->userData));
}

TaskResult Fault(std::string why) {
    return TaskResult{TaskResult::State::Faulted, std::move(why)};
}

}  // namespace

// The object path is appended to the result, so a query, fragment, blank or backslash is refused
// and a closing slash is added: "art" becomes "art/", "art?v=1" becomes "". Without http or https
// a colon anywhere refuses the address, even in "art/a:b".
std::string WebCloudFileStore::NormalizedBucket(const std::string& address) {
    if (address.empty()) return "";
    const std::string_view text = address;
    const bool web = text.starts_with("http://") || text.starts_with("https://");
    // Anything else with a scheme (file:, data:, javascript:) is no bucket of a web page.
    const bool otherScheme = !web && text.find(':') != std::string_view::npos;
    if (otherScheme || text.find_first_of(" \t\r\n?#\\") != std::string_view::npos) return "";
    return text.ends_with('/') ? address : address + "/";
}

WebCloudFileStore::WebCloudFileStore(std::string bucket, const WebReachability* reachability)
    : bucket_(NormalizedBucket(bucket)), reachability_(reachability) {
    current_ = this;
}

WebCloudFileStore::~WebCloudFileStore() {
    // A newer store may have taken current_ over; its callbacks must still find it.
    if (current_ == this) current_ = nullptr;
    // Closing aborts the transfer; its error callback then finds no store and does nothing.
    std::map<DownloadId, Transfer> transfers = std::move(transfers_);
    for (auto& [id, transfer] : transfers)
        if (transfer.fetch) emscripten_fetch_close(transfer.fetch);
}

void WebCloudFileStore::Answer(Done done, TaskResult result) {
    if (done) answers_.Post([done = std::move(done), result = std::move(result)] { done(result); });
}

CloudFileStore::DownloadId WebCloudFileStore::Fetch(Request request, Done done) {
    const DownloadId id = nextId_++;
    requests_.push_back(request.objectPath);
    // Moves done and why away, so each use must return at once. A refused request still gets an
    // id, and its answer is posted rather than run inside Fetch.
    auto refuse = [&](std::string why) {
        Log::Warning("Download refused: " + request.objectPath + ": " + why);
        Answer(std::move(done), Fault(std::move(why)));
        return id;
    };
    if (Status path = CloudObjectPath::Check(request.objectPath); !path)
        return refuse(path.error());
    if (reachability_ && reachability_->ForcedOffline()) return refuse(kOffline);
    if (bucket_.empty()) return refuse(kNoBucket);
    if (request.maxBytes <= 0) request.maxBytes = MaxBytesFor(request.objectPath);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = kTimeoutMs;
    // The catalogue changes where it lies: asked of the server each time, not of a cache.
    static const char* const kHeaders[] = {"Cache-Control", "no-cache", nullptr};
    attr.requestHeaders = kHeaders;
    attr.onsuccess = &OnSuccess;
    attr.onerror = &OnError;
    attr.onprogress = &OnProgress;
    attr.userData = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
    // Entered before the fetch starts, because a callback may run inside emscripten_fetch and
    // looks the id up here. That callback can erase the entry, so this reference is not used after
    // the call.
    Transfer& transfer = transfers_[id];
    transfer.objectPath = request.objectPath;
    transfer.localPath = request.localPath;
    transfer.maxBytes = request.maxBytes;
    transfer.done = std::move(done);
    const std::string url = bucket_ + CloudObjectPath::Escape(request.objectPath);
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str());
    // A fetch can end inside the call (a refused address); the transfer is then gone already.
    if (auto still = transfers_.find(id); still != transfers_.end()) still->second.fetch = fetch;
    return id;
}

void WebCloudFileStore::Cancel(DownloadId id) {
    if (!transfers_.contains(id)) return;
    Finish(id, TaskResult{TaskResult::State::Cancelled, "cancelled"});
}

void WebCloudFileStore::Finish(DownloadId id, TaskResult result) {
    auto found = transfers_.find(id);
    if (found == transfers_.end()) return;
    Transfer transfer = std::move(found->second);
    transfers_.erase(found);
    // Erased first: closing a fetch still in flight calls OnError, which then finds nothing.
    if (transfer.fetch) emscripten_fetch_close(transfer.fetch);
    if (result.Faulted())
        Log::Warning("Download failed: " + transfer.objectPath + ": " + result.error);
    Answer(std::move(transfer.done), std::move(result));
}

void WebCloudFileStore::OnSuccess(emscripten_fetch_t* fetch) {
    WebCloudFileStore* self = current_;
    const DownloadId id = IdOf(fetch);
    if (!self || !self->transfers_.contains(id)) return;
    Transfer& transfer = self->transfers_[id];
    // Fetch may not have stored the pointer yet when this runs inside its call; Finish needs it to
    // close the fetch.
    transfer.fetch = fetch;
    if (fetch->status != 200)
        return self->Finish(id, Fault("HTTP status " + std::to_string(fetch->status)));
    // Counts the bytes really received; exactly the cap passes, one more fails.
    if (static_cast<std::int64_t>(fetch->numBytes) > transfer.maxBytes)
        return self->Finish(id,
                            Fault("larger than " + std::to_string(transfer.maxBytes) + " bytes"));
    // Written before Finish, since closing the fetch frees the data this view points to.
    Status written = AtomicFile::Write(
        transfer.localPath, std::string_view(fetch->data, static_cast<size_t>(fetch->numBytes)));
    self->Finish(id, written ? TaskResult{} : Fault(written.error()));
}

void WebCloudFileStore::OnError(emscripten_fetch_t* fetch) {
    WebCloudFileStore* self = current_;
    const DownloadId id = IdOf(fetch);
    if (!self || !self->transfers_.contains(id)) return;
    self->transfers_[id].fetch = fetch;
    // A status of 0 means no HTTP response came, so there is no code to report.
    std::string why = fetch->status ? "HTTP status " + std::to_string(fetch->status)
                                    : std::string("no answer (network error or timeout)");
    self->Finish(id, Fault(std::move(why)));
}

void WebCloudFileStore::OnProgress(emscripten_fetch_t* fetch) {
    WebCloudFileStore* self = current_;
    const DownloadId id = IdOf(fetch);
    if (!self || !self->transfers_.contains(id)) return;
    Transfer& transfer = self->transfers_[id];
    transfer.fetch = fetch;
    // The announced length, or what has come so far, already past the cap: stop now.
    const auto announced = static_cast<std::int64_t>(fetch->totalBytes);
    // The offset of this chunk plus its length is the total received so far: 900 and 200 make
    // 1100, past a cap of 1000. An announced length of 0 cannot exceed a positive cap, so then the
    // arrived bytes alone decide.
    const auto arrived = static_cast<std::int64_t>(fetch->dataOffset + fetch->numBytes);
    if (announced > transfer.maxBytes || arrived > transfer.maxBytes)
        self->Finish(id, Fault("larger than " + std::to_string(transfer.maxBytes) + " bytes"));
}

}  // namespace tv
