/*
 * Registers and unregisters components in their own world's Watched(), skipping one without an
 * object.
 */
#include "engine/core/Redraw.h"

namespace tv {

void Redraw::Watch(const Component* c) {
    if (GameObject* o = c->gameObject()) o->GetWorld().Watched().Add(c);
}

void Redraw::Unwatch(const Component* c) {
    if (GameObject* o = c->gameObject()) o->GetWorld().Watched().Remove(c);
}

}  // namespace tv
