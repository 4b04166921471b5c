/*
 * Keeps options in the order they were added and uses that one list for both parsing and the usage
 * text. A flag is an option with an empty valueName, its plain callback wrapped so that Parse can
 * call every handler the same way. Handlers run during parsing, so those before a failing argument
 * have already taken effect.
 */
#include "engine/loop/CommandLine.h"

#include <algorithm>
#include <utility>

#include "platform/Printable.h"

namespace tv {

void CommandLine::Add(std::string name, std::string valueName, std::string help, Handler handler) {
    options_.push_back(
        {std::move(name), std::move(valueName), std::move(help), std::move(handler)});
}

void CommandLine::AddFlag(std::string name, std::string help, std::function<void()> handler) {
    options_.push_back(
        {std::move(name), "", std::move(help), [fn = std::move(handler)](const std::string&) {
             fn();
             return Status::Ok();
         }});
}

// Names are compared whole, dashes included, and the first match wins if a name was added twice.
// The pointer is good only until the next Add.
const CommandLine::Option* CommandLine::Find(std::string_view name) const {
    for (const Option& o : options_)
        if (o.name == name) return &o;
    return nullptr;
}

Status CommandLine::Parse(int argc, const char* const* argv) const {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view name = arg;
        std::string value;
        bool inlineValue = false;
        // Splits at the first '=', so "--set=a=b" gives the name "--set" and the value "a=b".
        if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = std::string(arg.substr(eq + 1));
            inlineValue = true;
        }
        const Option* option = Find(name);
        if (!option) {
            if (!arg.starts_with("-"))
                return Status::Fail("unexpected argument '" + Printable(arg) + "'");
            return Status::Fail("unknown option " + Printable(name));
        }
        if (option->valueName.empty()) {
            // Tests inlineValue rather than the text, so "--flag=" is refused too.
            if (inlineValue) return Status::Fail(option->name + " takes no value");
        } else if (!inlineValue) {
            if (i + 1 >= argc) return Status::Fail(option->name + " needs " + option->valueName);
            // Takes the next argument as it stands, even one that starts with a dash.
            value = argv[++i];
        }
        if (Status s = option->handler(value); !s)
            return Status::Fail(option->name + ": " + s.error());
    }
    return Status::Ok();
}

std::string CommandLine::Usage(std::string_view program) const {
    std::vector<std::string> heads;
    size_t width = 0;
    for (const Option& o : options_) {
        heads.push_back(o.valueName.empty() ? o.name : o.name + " " + o.valueName);
        width = std::max(width, heads.back().size());
    }
    std::string out = "usage: " + std::string(program) + " [options]\n";
    for (size_t i = 0; i < options_.size(); ++i) {
        // Pads to the widest head plus two: with heads of 7 and 4 characters, the gaps are 2 and
        // 5.
        out += "  " + heads[i] + std::string(width - heads[i].size() + 2, ' ') + options_[i].help +
               "\n";
    }
    return out;
}

}  // namespace tv
