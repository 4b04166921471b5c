#pragma once
// Reads a whole file named by the user (a picture, a script), refusing anything that is not a
// regular file before reading a byte: a directory, a named pipe (which would block forever
// waiting for a writer), a device (/dev/zero never ends) or a socket. The refusal is a short
// reason without the file's name ("a directory, not a file"), for the caller to put after it.
#include <cstddef>
#include <string>

#include "platform/Result.h"

namespace tv {

class RegularFile {
public:
    // Links::Refuse also refuses a symbolic link in the file's place ("a symbolic link, not a
    // regular file") instead of reading what it points to: for a file the program made itself
    // in a folder someone else may write to. Links in the folders above it are followed.
    enum class Links { Follow, Refuse };
    static Result<std::string> Read(const std::string& path, std::size_t maxBytes,
                                    Links links = Links::Follow);
};

}  // namespace tv
