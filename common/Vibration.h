#pragma once
// The three strengths of haptic feedback the game uses. Each does nothing while "Vibration" is
// off, so callers never check the setting themselves.
namespace tv::Vibration {

void Small();   // a medium impact: presses that matter
void Medium();  // a heavy impact: a wrong fill
void Big();     // a long buzz: a level completed

}  // namespace tv::Vibration
