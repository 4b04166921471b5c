#pragma once
// Registers the tree-dump descriptions of the engine's own components (transforms of UI
// rectangles, images, texts, buttons, cameras, sprite renderers, ...).
namespace tv {

class BuiltinDescribers {
public:
    static void Register();
};

}  // namespace tv
