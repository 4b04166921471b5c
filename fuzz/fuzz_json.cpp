// libFuzzer target: arbitrary bytes into Json::Parse. Nothing may throw out of the wrapper, and
// every document it accepts must survive a round trip: dumped (on one line or indented, also
// through ordered_json as the store's dump goes) and parsed again it is the same document, and
// dumping that gives the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "platform/Json.h"

namespace {}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tv::Result<nlohmann::json> doc = tv::Json::Parse(text);
    if (!doc.ok()) {
        FUZZ_REQUIRE(!doc.error().empty());
        return 0;
    }
    const nlohmann::json& value = doc.value();

    const std::string line = tv::Json::Dump(value);
    tv::Result<nlohmann::json> again = tv::Json::Parse(line);
    FUZZ_REQUIRE(again.ok() && again.value() == value);
    FUZZ_REQUIRE(tv::Json::Dump(again.value()) == line);

    tv::Result<nlohmann::json> indented = tv::Json::Parse(tv::Json::Dump(value, 2));
    FUZZ_REQUIRE(indented.ok() && indented.value() == value);

    // ordered_json keeps the document's key order; read back it is the same document.
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(text);
    tv::Result<nlohmann::json> fromOrdered = tv::Json::Parse(tv::Json::Dump(ordered));
    FUZZ_REQUIRE(fromOrdered.ok() && fromOrdered.value() == value);
    return 0;
}
