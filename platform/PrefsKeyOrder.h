#pragma once
// Table entries in the order the store file keeps its rows: bytewise by key, a key before the
// longer keys it begins.
//
// A frame that fills a board queues its cell keys in the order the cells were filled, which is
// scattered all over the file's b-tree ("L_0_9" sorts after "L_0_10"). Inserted in that order,
// each row lands on another page and pages split everywhere; inserted in key order, the rows
// fill one page after the next and the commit of a big frame takes less than half the time.
#include <vector>

#include "platform/PrefsTable.h"

namespace tv {

class PrefsKeyOrder {
public:
    // `refs`, entries of `table`, sorted by their keys.
    static std::vector<PrefsTable::Ref> Sort(const PrefsTable& table,
                                             std::vector<PrefsTable::Ref> refs);
};

}  // namespace tv
