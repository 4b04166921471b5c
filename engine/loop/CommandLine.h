#pragma once
// A small option table: "--name VALUE", "--name=VALUE" and bare "--flag". The program adds the
// engine's options and the game's options to one table, so both show in one usage text and a
// mistake in either is reported the same way. Parsing stops at the first problem and names it
// in one line; the caller prints it with the usage and exits with code 2.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace tv {

class CommandLine {
public:
    // Receives the option's value (empty for a flag). A failed Status rejects the value; its
    // reason becomes the error line.
    using Handler = std::function<Status(const std::string& value)>;

    // An option that takes a value, shown in the usage as "--name VALUE".
    void Add(std::string name, std::string valueName, std::string help, Handler handler);
    void AddFlag(std::string name, std::string help, std::function<void()> handler);

    // Parses argv[1..]. Every option is handled in the order given.
    Status Parse(int argc, const char* const* argv) const;
    std::string Usage(std::string_view program) const;

private:
    struct Option {
        std::string name;
        std::string valueName;  // empty: a flag
        std::string help;
        Handler handler;
    };
    const Option* Find(std::string_view name) const;

    std::vector<Option> options_;
};

}  // namespace tv
