#pragma once
// The languages the person using the device prefers, most preferred first, as lower-case
// ISO 639 codes without the country ("es" for es_MX). SDL asks the system (the desktop's
// LANGUAGE and LANG variables, a phone's locale list, a browser's languages), so every
// platform answers the same way.
#include <string>
#include <vector>

namespace tv {

class PreferredLanguages {
public:
    static std::vector<std::string> List();
};

}  // namespace tv
