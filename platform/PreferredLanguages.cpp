/*
 * Reduces SDL's preferred locales to distinct language codes, or an empty list when SDL returns
 * none.
 */
#include "platform/PreferredLanguages.h"

#include <SDL_locale.h>
#include <SDL_stdinc.h>

#include <algorithm>
#include <cctype>

namespace tv {

std::vector<std::string> PreferredLanguages::List() {
    std::vector<std::string> codes;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return codes;
    // SDL ends the array with an entry whose language is null.
    for (const SDL_Locale* l = locales; l->language; ++l) {
        std::string code(l->language);
        std::transform(code.begin(), code.end(), code.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // es_MX, en_US, es_ES gives es, en: a repeat keeps its earliest place.
        if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(std::move(code));
    }
    // The list holds copies, so it outlives SDL's array.
    SDL_free(locales);
    return codes;
}

}  // namespace tv
