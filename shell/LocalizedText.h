#pragma once
// One line of a translation table: the English text exactly as a label or message carries it,
// and the text shown in its place.
#include <string>

namespace tv {

struct LocalizedText {
    std::string _key;
    std::string _value;
};

}  // namespace tv
