#pragma once
// Keys gathered for one write of many (PreferenceStore::SetInts): their bytes side by side in one
// buffer, so gathering thousands of cell keys costs a few allocations, not one per key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class PrefKeyBatch {
public:
    void Add(std::string_view key) {
        bytes_.append(key);
        ends_.push_back(bytes_.size());
    }
    // Room for `keys` more keys of about `keyBytes` each, so gathering them does not regrow.
    void Reserve(size_t keys, size_t keyBytes) {
        bytes_.reserve(bytes_.size() + keys * keyBytes);
        ends_.reserve(ends_.size() + keys);
    }
    size_t Size() const { return ends_.size(); }
    bool Empty() const { return ends_.empty(); }
    std::string_view operator[](size_t i) const {
        const size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(bytes_).substr(begin, ends_[i] - begin);
    }
    void Clear() {
        bytes_.clear();
        ends_.clear();
    }

private:
    std::string bytes_;
    std::vector<size_t> ends_;  // where each key ends in bytes_
};

}  // namespace tv
