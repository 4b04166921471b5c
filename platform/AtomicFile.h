#pragma once
// The one way files are written whole: into a temporary file beside the target, synced, renamed
// over the target, and the folder synced, so a reader (or the next launch after a crash or a
// power cut) sees either the old file or the new one, never a torn one. The data directory,
// screenshots, script dumps and the build tools all write through here.
//
// The temporary file is "." + name + ".tmp-" + pid + "-" + count in the target's folder; a
// crash between creating and renaming it leaves one behind, which IsTemporaryName recognises so
// housekeeping can remove exactly those and nothing that merely looks like them.
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace tv {

class AtomicFile {
public:
    // Replaces (or creates) `path` with `bytes`. On failure the old file is untouched and no
    // temporary file is left; the reason names the step and the system's error.
    static Status Write(const std::string& path, std::string_view bytes);
    // The same inside a folder already open (`folder`, a descriptor), for a writer that opened
    // it without following links: `name` is a plain name in it, `shown` names the target in a
    // failure's reason. A link in the target's place is replaced, never followed.
    static Status WriteIn(int folder, const std::string& name, std::string_view bytes,
                          const std::string& shown);
    // True for exactly the temporary names Write makes.
    static bool IsTemporaryName(std::string_view fileName);

    // For a writer that fills the file as data arrives (a download): a fresh temporary path
    // beside `path`, named as Write names its own, so a crash's leftover is cleaned up alike.
    static std::string TemporaryPathFor(const std::string& path);
    // Renames a complete, closed (and synced) `temp` over `path` and syncs the folder. On
    // failure `temp` is removed and the old file is untouched.
    static Status Commit(const std::string& temp, const std::string& path);

    // How the written file and then its folder are made durable: fsync. A test puts in one of
    // its own to see what is synced when; returns the one it replaces. Safe from any thread.
    using Sync = int (*)(int fd);
    static Sync ReplaceSync(Sync sync);
};

}  // namespace tv
