#pragma once
// Clips everything below its object to the object's rectangle, for drawing and for the
// pointer: a scroll view's viewport carries one.
#include "engine/core/Component.h"

namespace tv {

class RectMask : public ComponentT<RectMask> {};

}  // namespace tv
