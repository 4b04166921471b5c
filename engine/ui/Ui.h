#pragma once
// Builders for the screens' layout code: each makes an object with a RectTransform under a
// parent, adds the widget's components in the house style (Theme.h), and returns the main
// component. Sizes are canvas units; anchors default to the parent's centre.
#include <string_view>

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Theme.h"

namespace tv {

class World;
class GameObject;
class RectTransform;
class Canvas;
class Image;
class RoundedPanel;
class Text;
class Icon;
class Button;
class Toggle;
class Slider;
class InputField;
class ScrollRect;
class PagedScrollView;

class Ui {
public:
    struct ScrollParts {
        GameObject* object = nullptr;
        ScrollRect* scroll = nullptr;
        RectTransform* viewport = nullptr;
        RectTransform* content = nullptr;
    };
    struct PagedView {
        ScrollParts view;
        tv::PagedScrollView* pager = nullptr;
    };
    struct ButtonColors {
        Color background = Theme::Accent;
        Color foreground = Theme::OnAccent;
    };
    static constexpr ButtonColors Primary{Theme::Accent, Theme::OnAccent};
    static constexpr ButtonColors Secondary{Theme::AccentSoft, Theme::AccentDark};
    static constexpr ButtonColors Plain{Theme::Card, Theme::Ink};

    // --- structure
    // A root canvas filling the screen, with a RectTransform and a Canvas.
    static tv::Canvas* Canvas(World& world, std::string_view name, int sortingOrder = 0);
    // An empty UI object (a RectTransform only).
    static RectTransform* Object(GameObject* parent, std::string_view name, Vec2 size = {100, 100});
    static RectTransform* Rt(GameObject* obj);
    // Fills the parent, less `margins`.
    static void Stretch(RectTransform* rt, RectOffset margins = {});
    static void Anchor(RectTransform* rt, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                       Vec2 anchoredPosition, Vec2 sizeDelta);
    // Anchors and pivots at one of nine points of the parent (TopLeft..BottomRight), placed
    // `offset` from it, with a fixed size.
    static void Pin(RectTransform* rt, TextAnchor where, Vec2 offset, Vec2 size);
    // Gives a child a preferred size inside a layout group (negative axis: unchanged).
    static void PreferSize(GameObject* obj, Vec2 size);

    // --- graphics
    // A plain coloured panel that fills its parent.
    static tv::Image* Panel(GameObject* parent, std::string_view name, Color color);
    static tv::Image* Image(GameObject* parent, std::string_view name, const Sprite& sprite,
                            Vec2 size, Color color = Color::White());
    // A white rounded card with a soft shadow.
    static RoundedPanel* Card(GameObject* parent, std::string_view name, Vec2 size,
                              Color color = Theme::Card, float radius = Theme::CardRadius);
    static tv::Text* Label(GameObject* parent, std::string_view name, std::string_view text,
                           float fontSize = Theme::BodySize, Color color = Theme::Ink,
                           TextAnchor align = TextAnchor::MiddleCenter);
    static tv::Icon* Icon(GameObject* parent, std::string_view name, std::string_view icon,
                          float size, Color color = Theme::Ink);

    // --- controls
    // A pill button with a centred label ("Label" child).
    static tv::Button* Button(GameObject* parent, std::string_view name, std::string_view text,
                              Vec2 size = {480, Theme::ButtonHeight},
                              ButtonColors colors = Primary);
    // A round button with a centred icon ("Icon" child); size is the diameter.
    static tv::Button* IconButton(GameObject* parent, std::string_view name, std::string_view icon,
                                  float size = Theme::ButtonHeight, ButtonColors colors = Plain);
    // A switch: a rounded track ("Track") and a round knob ("Knob") that slides.
    static tv::Toggle* Toggle(GameObject* parent, std::string_view name, bool isOn);
    // A track ("Track"), a coral fill ("Fill Area/Fill") and a round handle
    // ("Handle Slide Area/Handle").
    static tv::Slider* Slider(GameObject* parent, std::string_view name, float minValue,
                              float maxValue, float value, float width = 600);
    // A rounded box with a "Text" and a "Placeholder" label.
    static tv::InputField* InputField(GameObject* parent, std::string_view name,
                                      std::string_view placeholder, Vec2 size = {720, 120});
    // A clipped viewport ("Viewport") and a content object ("Content") that grows with a
    // vertical (or horizontal) layout of its children.
    static ScrollParts ScrollView(GameObject* parent, std::string_view name, bool horizontal,
                                  bool vertical);
    // A horizontal pager over full-viewport pages; add pages under view.content.
    static PagedView PagedScrollView(GameObject* parent, std::string_view name);
};

}  // namespace tv
