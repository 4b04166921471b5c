#pragma once
// The push messaging client. The app only logs what it receives; showing notifications is the
// service's own business.
#include <functional>
#include <string>

#include "platform/services/DependencyStatus.h"

namespace tv {

class PushMessaging {
public:
    struct Message {
        std::string title;  // of the message's notification
        std::string body;
    };

    virtual ~PushMessaging() = default;

    // Checks what the service needs; answers on a worker thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    // Called with each new registration token; may run on any thread.
    virtual void SetTokenHandler(std::function<void(const std::string& token)> handler) = 0;
    // Called with each incoming message; may run on any thread.
    virtual void SetMessageHandler(std::function<void(const Message& message)> handler) = 0;
};

}  // namespace tv
