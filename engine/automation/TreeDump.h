#pragma once
// A text picture of the object tree for scripts and tests: a first line naming the UI's
// selected element ("# selected: Canvas/Menu/Play"), then one line per object (name, shown or
// hidden, tag, world position) and below it one line per component with what matters about it
// (texts, colours, sprite names, sizes, the camera's position and size).
//
// Components are described by a registry: the engine registers its own widgets and renderers,
// and a game system adds its components with
//     TreeDump::Describe<Pixel>("Pixel", [](const Pixel& p, TreeDump::Fields& f) {
//         f.Add("number", p.number);
//     });
// A later registration for a type is asked first, so a subclass can refine its base. A
// component nobody describes shows its C++ type name.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace tv {

class Component;
class GameObject;
class World;

class TreeDump {
public:
    // The " key=value" pairs of one component line.
    class Fields {
    public:
        void Add(std::string_view key, std::string_view text);  // quoted
        void Add(std::string_view key, const char* text) { Add(key, std::string_view(text)); }
        void Add(std::string_view key, const std::string& text) {
            Add(key, std::string_view(text));
        }
        void Add(std::string_view key, double value);
        void Add(std::string_view key, int value) { Add(key, double(value)); }
        void Add(std::string_view key, bool value);
        void Add(std::string_view key, Vec2 value);
        void Add(std::string_view key, Vec3 value);
        void Add(std::string_view key, Color value);
        void Add(std::string_view key, const Rect& value);
        const std::string& Text() const { return text_; }

    private:
        void Raw(std::string_view key, std::string_view value);
        std::string text_;
    };

    template <class T>
    static void Describe(std::string label, std::function<void(const T&, Fields&)> fn) {
        Add(std::move(label), [fn = std::move(fn)](const Component& c, Fields& f) {
            const T* t = dynamic_cast<const T*>(&c);
            if (t) fn(*t, f);
            return t != nullptr;
        });
    }

    // Drops the describers registered under this label (tests that register their own).
    static void Forget(std::string_view label);

    static std::string Dump(const World& world);
    static std::string DumpObject(const GameObject& obj);

    static std::string Format(double value);
    static std::string Format(Color value);  // "#RRGGBBAA"

private:
    using Matcher = std::function<bool(const Component&, Fields&)>;
    struct Entry {
        std::string label;
        Matcher fn;
    };
    static void Add(std::string label, Matcher fn);
    static std::vector<Entry>& Entries();
    static void Write(const GameObject& obj, int depth, std::string& out);
    static std::string DescribeComponent(const Component& c);
};

}  // namespace tv
