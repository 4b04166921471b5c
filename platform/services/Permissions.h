#pragma once
// Runtime permissions, named by their platform names
// ("android.permission.WRITE_EXTERNAL_STORAGE", ...). Answers arrive on the main thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class Permissions {
public:
    // ShouldAsk: not granted, and the platform would show its dialog again.
    enum class State { Denied, Granted, ShouldAsk };

    // One handler per outcome of a single request, each given the permission's name.
    struct Callbacks {
        std::function<void(const std::string& permission)> denied;
        std::function<void(const std::string& permission)> granted;
        std::function<void(const std::string& permission)> deniedDontAskAgain;
    };

    virtual ~Permissions() = default;

    virtual bool Has(const std::string& permission) const = 0;
    // Asks for several permissions at once; `done` gets one state per name, in the same order.
    virtual void Request(const std::vector<std::string>& permissions,
                         std::function<void(const std::vector<State>& states)> done) = 0;
    // Asks for one permission; exactly one of the callbacks runs (a missing one is skipped).
    virtual void Request(const std::string& permission, Callbacks callbacks) = 0;

    static std::string_view StateName(State state) {
        switch (state) {
            case State::Denied:
                return "Denied";
            case State::Granted:
                return "Granted";
            case State::ShouldAsk:
                return "ShouldAsk";
        }
        return "Denied";
    }
};

}  // namespace tv
