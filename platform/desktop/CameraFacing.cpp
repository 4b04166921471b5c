/*
 * Lower-cases a copy of the name, ASCII letters only, then looks for either word anywhere inside
 * it.
 */
#include "platform/desktop/CameraFacing.h"

#include <string>

namespace tv {

bool CameraFacing::IsFrontName(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return lower.find("front") != std::string::npos ||
           lower.find("integrated") != std::string::npos;
}

}  // namespace tv
