/*
 * Compares the list's child count with the note's visibility, switching only on a difference.
 */
#include "library/EmptyListNote.h"

#include "engine/core/GameObject.h"

namespace tv {

void EmptyListNote::Update() {
    const bool empty = gameObject()->ChildCount() == 0;
    if (IsShown(note) != empty) SetShown(note, empty);
}

}  // namespace tv
