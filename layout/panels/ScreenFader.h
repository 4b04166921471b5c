#pragma once
// The full-screen fader that hides a board while it is being built: a cream sheet with the
// app's palette mark, on a canvas above everything else. Built shown and fully transparent,
// and never in the way of a tap while transparent.
namespace tv {

class GameObject;
class World;

class ScreenFader {
public:
    static constexpr int kSortingOrder = 100;
    static GameObject* Build(World& world);
};

}  // namespace tv
