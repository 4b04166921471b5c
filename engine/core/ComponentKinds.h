#pragma once
// Answers "is this component a T or derived from T" without a dynamic_cast per question.
// GetComponent<LayoutGroup>, GetComponent<Graphic> and the like ask about base classes many
// times a frame (the layout pass asks for every UI object), and libstdc++'s dynamic_cast walks
// the type tree comparing type names. The answer depends only on the two types, so each is
// worked out once per concrete type and kept in a table indexed by the type's dense number.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace tv {

template <class T>
class ComponentKinds {
public:
    static bool Is(Component* c) {
        // One table per thread, so a worker thread may look components up too.
        thread_local std::vector<std::int8_t> known;
        const std::uint32_t index = c->CachedTypeIndex();
        if (index >= known.size()) known.resize(index + 1, kUnknown);
        std::int8_t& answer = known[index];
        if (answer == kUnknown) answer = dynamic_cast<T*>(c) ? kYes : kNo;
        return answer == kYes;
    }

private:
    static constexpr std::int8_t kUnknown = -1, kNo = 0, kYes = 1;
};

}  // namespace tv
