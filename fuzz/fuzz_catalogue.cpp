// libFuzzer target: arbitrary bytes as a downloaded level catalogue. Nothing may throw or crash,
// a refused document says why, and every entry the parse keeps has a name that is safe as a
// data-directory file name, picture and thumbnail alike: a hostile catalogue can never name a
// file outside the directory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "online/LevelsList.h"
#include "platform/DataDirectory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tv::Result<tv::LevelsList> list = tv::LevelsList::Parse(text, false);
    if (!list.ok()) {
        FUZZ_REQUIRE(!list.error().empty());
        return 0;
    }
    for (const tv::LevelsData& entry : list.value().levelsData) {
        FUZZ_REQUIRE(tv::LevelsList::IsSafeLevelName(entry.Level));
        FUZZ_REQUIRE(entry.Level.size() <= tv::LevelsList::kMaxLevelNameLength);
        FUZZ_REQUIRE(tv::DataDirectory::IsSafeFileName(entry.Level + ".png"));
        FUZZ_REQUIRE(tv::DataDirectory::IsSafeFileName(entry.Level + "_Edit.png"));
    }
    return 0;
}
