/*
 * Forwards file calls to the one DataDirectory whose pointer Bind stored. Each forwarding method
 * loads that pointer once through Get and works on its local copy, so a rebinding during the call
 * cannot mix two directories. With none bound, Get logs the error and the method returns its own
 * empty or failed answer.
 */
#include "platform/DataDir.h"

#include <atomic>

#include "platform/Log.h"

namespace tv {
namespace {

// Atomic covers the pointer only, not the lifetime of the directory behind it.
std::atomic<const DataDirectory*> bound{nullptr};

const DataDirectory* Get() {
    const DataDirectory* dir = bound.load();
    if (!dir) Log::Error("DataDir: no data directory bound");
    return dir;
}

}  // namespace

void DataDir::Bind(const DataDirectory* directory) {
    bound = directory;
}

// Reads the pointer without Get, so asking whether a directory is bound logs no error.
const DataDirectory* DataDir::Bound() {
    return bound.load();
}

std::string DataDir::Directory() {
    const DataDirectory* dir = Get();
    return dir ? dir->Directory() : std::string();
}

std::string DataDir::Path(std::string_view fileName) {
    const DataDirectory* dir = Get();
    return dir ? dir->Path(fileName) : std::string();
}

bool DataDir::FileExists(const std::string& path) {
    const DataDirectory* dir = Get();
    return dir && dir->FileExists(path);
}

// The default Stamp is also what DataDirectory gives for a missing file, so callers cannot tell
// the two cases apart.
DataDirectory::Stamp DataDir::StampOf(const std::string& path) {
    const DataDirectory* dir = Get();
    return dir ? dir->StampOf(path) : DataDirectory::Stamp{};
}

Result<std::vector<uint8_t>> DataDir::ReadAllBytes(const std::string& path, std::int64_t maxBytes) {
    const DataDirectory* dir = Get();
    if (!dir) return Result<std::vector<uint8_t>>::Fail("no data directory bound");
    return dir->ReadAllBytes(path, maxBytes);
}

Result<std::vector<uint8_t>> DataDir::ReadHead(const std::string& path, std::size_t count) {
    const DataDirectory* dir = Get();
    if (!dir) return Result<std::vector<uint8_t>>::Fail("no data directory bound");
    return dir->ReadHead(path, count);
}

Status DataDir::WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    const DataDirectory* dir = Get();
    if (!dir) return Status::Fail("no data directory bound");
    return dir->WriteAllBytes(path, bytes);
}

Status DataDir::Delete(const std::string& path) {
    const DataDirectory* dir = Get();
    if (!dir) return Status::Fail("no data directory bound");
    return dir->Delete(path);
}

}  // namespace tv
