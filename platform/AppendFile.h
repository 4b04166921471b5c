#pragma once
// Opens a file of the data directory for appending lines (the log, the analytics events)
// without following a symbolic link and only when it is a regular file: a link or a FIFO
// planted in the data directory must not make the game write to some other file, or block.
#include <cstdio>
#include <string>

#include "platform/Result.h"

namespace tv {

class AppendFile {
public:
    // Creates the file when absent. The stream is the caller's to fclose.
    static Result<FILE*> Open(const std::string& path);
};

}  // namespace tv
