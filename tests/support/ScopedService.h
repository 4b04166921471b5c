#pragma once
// Puts a test's own implementation into one slot of Services::Current() and the previous one
// (the engine's desktop service) back when the test ends, also when an assertion returns
// early. Make it after the TestApp, so it is undone before the engine goes:
//
//     TestApp app;
//     RecordingHaptics haptics;
//     ScopedService swap(&Services::haptics, &haptics);
#include <type_traits>

#include "platform/services/Services.h"

namespace tv::test {

template <class T>
class ScopedService {
public:
    // The slot alone decides T, so a fake of a derived class goes in as it is.
    ScopedService(T* Services::*slot, std::type_identity_t<T>* replacement)
        : slot_(slot), previous_(Services::Current().*slot) {
        Services::Current().*slot_ = replacement;
    }
    ~ScopedService() { Services::Current().*slot_ = previous_; }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    T* Services::*slot_;
    T* previous_;
};

}  // namespace tv::test
