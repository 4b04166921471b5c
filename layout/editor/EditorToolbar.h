#pragma once
// The editor's bar at the bottom of the screen (DrawingColorPicker): the three tools with their
// markers, clear all and the picker toggle, and under them the palette row that scrolls, with
// the layout's colours ("btnColor") and the template added colours are made from.
namespace tv {

class GameObject;
class DrawManager;

class EditorToolbar {
public:
    static constexpr float kHeight = 400;  // canvas units from the screen's bottom edge

    static GameObject* Build(GameObject* canvas, GameObject* templates, DrawManager& editor);
};

}  // namespace tv
