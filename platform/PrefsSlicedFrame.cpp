/*
 * The constructor copies a frame's values into arrays that share one index, WriteSlice hands them
 * to the database in batches and moves next_ past each batch that succeeded, and Requeue marks the
 * same entries pending in the table again. Keys are not copied but looked up in the table at the
 * moment of writing.
 */
#include "platform/PrefsSlicedFrame.h"

#include <algorithm>
#include <utility>

#include "platform/PrefsDatabase.h"

namespace tv {
namespace {

// Rows between two looks at the clock: a few hundred microseconds of writing.
constexpr size_t kRowsPerLook = 2000;

}  // namespace

PrefsSlicedFrame::PrefsSlicedFrame(const PrefsTable& table, std::vector<PrefsTable::Ref> inKeyOrder)
    : refs_(std::move(inKeyOrder)) {
    bits_.reserve(refs_.size());
    types_.reserve(refs_.size());
    for (const PrefsTable::Ref ref : refs_) {
        const PrefValue value = table.Value(ref);
        types_.push_back(value.type);
        if (value.type == PrefType::String) {
            // Taken before the append, so it is the index the new text gets: 0 for the frame's
            // first string.
            bits_.push_back(static_cast<uint32_t>(texts_.size()));
            texts_.emplace_back(value.text);
        } else {
            bits_.push_back(value.bits);
        }
    }
}

PrefValue PrefsSlicedFrame::ValueAt(size_t i) const {
    if (types_[i] == PrefType::String) return PrefValue::String(texts_[bits_[i]]);
    return {types_[i], bits_[i], {}};
}

Status PrefsSlicedFrame::WriteSlice(PrefsDatabase& db, const PrefsTable& table,
                                    Clock::time_point deadline) {
    while (next_ < refs_.size()) {
        const size_t first = next_;
        const size_t count = std::min(kRowsPerLook, refs_.size() - first);
        Status status = db.WriteRows(count, [this, &table, first](size_t i) {
            return PrefsDatabase::Row{table.Key(refs_[first + i]), ValueAt(first + i)};
        });
        if (!status) return status;
        // Moves on only after a whole batch succeeded: 4500 rows go as 2000, 2000 and 500.
        next_ += count;
        if (Clock::now() >= deadline) break;
    }
    return Status::Ok();
}

void PrefsSlicedFrame::Requeue(PrefsTable& table) const {
    for (const PrefsTable::Ref ref : refs_) table.MarkPending(ref);
}

}  // namespace tv
