#pragma once
// One big frame's writes on their way into the store file a slice at a time, inside one
// transaction that stays open over the frames it takes (PreferenceStore::EndFrame).
//
// The rows are the table's entries in the file's key order, with their values as the frame
// left them: a later frame may write one of these keys again before its slice is written, and
// that newer value belongs to the later frame's own commit, not to this one. The keys are read
// from the table's records, which never move; the table must therefore not be replaced (no
// reread of the file) while a frame is in flight, which PreferenceStore guarantees by taking in
// other programs' writes only when no frame is in flight.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/PrefValue.h"
#include "platform/PrefsTable.h"
#include "platform/Result.h"

namespace tv {

class PrefsDatabase;

class PrefsSlicedFrame {
public:
    using Clock = std::chrono::steady_clock;

    // The frame's entries `inKeyOrder`, their values taken now.
    PrefsSlicedFrame(const PrefsTable& table, std::vector<PrefsTable::Ref> inKeyOrder);

    size_t Size() const { return refs_.size(); }
    bool Written() const { return next_ == refs_.size(); }

    // Writes the next rows into the open transaction until all are written or `deadline` has
    // passed (looked at every few thousand rows, so a slice writes at least that many).
    Status WriteSlice(PrefsDatabase& db, const PrefsTable& table, Clock::time_point deadline);
    // Queues every entry of the frame again after its transaction failed: the table holds the
    // newest value of each, which the next commit writes.
    void Requeue(PrefsTable& table) const;

private:
    PrefValue ValueAt(size_t i) const;

    std::vector<PrefsTable::Ref> refs_;
    std::vector<uint32_t> bits_;  // a string's place in texts_
    std::vector<PrefType> types_;
    std::vector<std::string> texts_;  // strings are rare in a frame this big
    size_t next_ = 0;                 // the first row not written yet
};

}  // namespace tv
