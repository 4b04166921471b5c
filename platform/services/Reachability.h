#pragma once
// Whether the device has any network connection at all (not whether a server answers).
namespace tv {

class Reachability {
public:
    virtual ~Reachability() = default;

    virtual bool IsReachable() const = 0;
};

}  // namespace tv
