/*
 * Turns an asset's path into its bytes, its text or just its first bytes: each read opens an SDL
 * stream through AssetStream, copies out of it and closes it before returning. ReadText builds on
 * ReadAll, which hands its open stream to Drain for the reading. Failures travel up in the Result,
 * so an error from opening reaches the caller word for word. Listing a folder goes through
 * std::filesystem instead.
 */
#include "engine/assets/AssetFiles.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "engine/assets/AssetStream.h"

namespace tv {

namespace {

// Reads the stream to its end, within the cap, and closes it.
Result<std::vector<std::uint8_t>> Drain(SDL_RWops* stream, const std::string& path,
                                        std::size_t maxBytes) {
    const Sint64 announced = SDL_RWsize(stream);
    // SDL gives a negative size when it cannot tell, so the sign is tested first: cast to
    // unsigned, -1 would be a huge number and count as over the cap.
    if (announced >= 0 && std::uint64_t(announced) > maxBytes) {
        SDL_RWclose(stream);
        return Result<std::vector<std::uint8_t>>::Fail(path + ": larger than the cap of " +
                                                       std::to_string(maxBytes) + " bytes");
    }
    std::vector<std::uint8_t> bytes;
    // A size the stream does not know is read in pieces and counted against the cap.
    if (announced > 0) bytes.reserve(std::size_t(announced));
    std::uint8_t piece[16 * 1024];
    for (;;) {
        const size_t got = SDL_RWread(stream, piece, 1, sizeof piece);
        if (got == 0) break;
        // Counts what was really read, whatever size was announced. With a cap of 20000, a piece
        // of 16384 and one of 3616 just fit; one byte more fails.
        if (bytes.size() + got > maxBytes) {
            SDL_RWclose(stream);
            return Result<std::vector<std::uint8_t>>::Fail(path + ": larger than the cap of " +
                                                           std::to_string(maxBytes) + " bytes");
        }
        bytes.insert(bytes.end(), piece, piece + got);
    }
    SDL_RWclose(stream);
    // SDL_RWread returns 0 at the end and on an error alike, so the announced size is what shows a
    // read that broke off early.
    if (announced >= 0 && bytes.size() != std::size_t(announced))
        return Result<std::vector<std::uint8_t>>::Fail(path + ": could not be read whole");
    return bytes;
}

}  // namespace

std::string AssetFiles::Join(std::string_view root, std::string_view name) {
    std::string path(root);
    if (!path.empty() && path.back() != '/') path.append(1, '/');
    return path.append(name);
}

Result<std::vector<std::uint8_t>> AssetFiles::ReadAll(const std::string& path,
                                                      std::size_t maxBytes) {
    Result<SDL_RWops*> stream = AssetStream::Open(path);
    if (!stream) return Result<std::vector<std::uint8_t>>::Fail(stream.error());
    // Drain closes the stream on every path, so it must not be closed again here.
    return Drain(*stream, path, maxBytes);
}

Result<std::string> AssetFiles::ReadText(const std::string& path, std::size_t maxBytes) {
    Result<std::vector<std::uint8_t>> bytes = ReadAll(path, maxBytes);
    if (!bytes) return Result<std::string>::Fail(bytes.error());
    return std::string(bytes->begin(), bytes->end());
}

Result<std::vector<std::uint8_t>> AssetFiles::ReadHead(const std::string& path, std::size_t count) {
    Result<SDL_RWops*> stream = AssetStream::Open(path);
    if (!stream) return Result<std::vector<std::uint8_t>>::Fail(stream.error());
    std::vector<std::uint8_t> bytes(count);
    std::size_t got = 0;
    // One read may give less than asked. With 10 bytes in the file and a count of 24, the reads
    // give 10, then 0, and the result shrinks to 10.
    while (got < count) {
        const size_t n = SDL_RWread(*stream, bytes.data() + got, 1, count - got);
        if (n == 0) break;
        got += n;
    }
    SDL_RWclose(*stream);
    bytes.resize(got);
    return bytes;
}

std::optional<std::vector<std::string>> AssetFiles::FilesIn(const std::string& folder) {
#if defined(__ANDROID__)
    (void)folder;
    return std::nullopt;  // the package's folders are read through SDL, which cannot list them
#else
    namespace fs = std::filesystem;
    std::error_code error;
    // An empty folder lists the current directory, which is where Join's paths with an empty root
    // start.
    fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error);
    if (error) return std::nullopt;
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : it) {
        // A link counts by what it points at, as opening it would.
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
    }
    return names;
#endif
}

bool AssetFiles::Exists(const std::string& path) {
    Result<SDL_RWops*> stream = AssetStream::Open(path);
    if (!stream) return false;
    SDL_RWclose(*stream);
    return true;
}

}  // namespace tv
