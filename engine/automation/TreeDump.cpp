/*
 * Turns live game objects into indented text through a registry of describers. Dump writes the
 * selection and then calls DumpObject for each live root, which registers the built-in describers
 * on first use and lets Write walk down the children; Write asks DescribeComponent about each
 * component. The registry is one list shared by the whole program, and place in it is precedence:
 * it is searched from the back. Fields collects the pairs and formats the values.
 */
#include "engine/automation/TreeDump.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <mutex>
#include <typeinfo>

#include "engine/automation/BuiltinDescribers.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

namespace tv {
namespace {

std::string TypeName(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    // The demangler allocates its result with malloc; name already holds a copy, and freeing null
    // does nothing.
    std::free(plain);
    for (std::string_view noise : {"(anonymous namespace)::", "tv::"})
        for (size_t at; (at = name.find(noise)) != std::string::npos;) name.erase(at, noise.size());
    return name;
}

// Control bytes written out, so a dump stays one line an object and readable text even when
// an object's name or label came from outside (a downloaded category): "\n", "\t", "\x00".
void AppendEscaped(std::string& out, std::string_view text) {
    // Read as unsigned, so the bytes of UTF-8 letters (0x80 and up) are not taken for control
    // bytes and pass unchanged.
    for (unsigned char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(c));
            out += hex;
        } else {
            out += char(c);
        }
    }
}

// "(a, b, c)", built by appending (GCC 12 warns falsely about "(" + std::string).
std::string Tuple(std::initializer_list<double> values) {
    std::string out = "(";
    for (double v : values) {
        if (out.size() > 1) out.append(", ");
        out.append(TreeDump::Format(v));
    }
    out.append(")");
    return out;
}

}  // namespace

// --- fields

void TreeDump::Fields::Raw(std::string_view key, std::string_view value) {
    text_ += ' ';
    text_ += key;
    text_ += '=';
    text_ += value;
}

void TreeDump::Fields::Add(std::string_view key, std::string_view text) {
    std::string quoted = "\"";
    std::string plain;
    for (char c : text) {
        if (c == '"' || c == '\\') plain += '\\';
        plain += c;
    }
    // Quotes and backslashes were escaped first; the other way round, the backslash that
    // AppendEscaped writes for a newline would be doubled.
    AppendEscaped(quoted, plain);
    quoted += '"';
    Raw(key, quoted);
}

void TreeDump::Fields::Add(std::string_view key, double value) {
    Raw(key, Format(value));
}

void TreeDump::Fields::Add(std::string_view key, bool value) {
    Raw(key, value ? "true" : "false");
}

void TreeDump::Fields::Add(std::string_view key, Vec2 v) {
    Raw(key, Tuple({v.x, v.y}));
}

void TreeDump::Fields::Add(std::string_view key, Vec3 v) {
    Raw(key, Tuple({v.x, v.y, v.z}));
}

void TreeDump::Fields::Add(std::string_view key, Color c) {
    Raw(key, Format(c));
}

void TreeDump::Fields::Add(std::string_view key, const Rect& r) {
    Raw(key, Tuple({r.x, r.y, r.w, r.h}));
}

// --- registry

std::vector<TreeDump::Entry>& TreeDump::Entries() {
    // Built on the first call, so describers can be registered from static initialisers in other
    // source files.
    static std::vector<Entry> entries;
    return entries;
}

void TreeDump::Add(std::string label, Matcher fn) {
    Entries().push_back({std::move(label), std::move(fn)});
}

void TreeDump::Forget(std::string_view label) {
    std::erase_if(Entries(), [&](const Entry& e) { return e.label == label; });
}

std::string TreeDump::DescribeComponent(const Component& c) {
    const auto& entries = Entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        // Fresh for each try, so pairs left by a describer that then declined do not show up.
        Fields fields;
        if (it->fn(c, fields)) return it->label + fields.Text();
    }
    return TypeName(c);
}

// --- output

std::string TreeDump::Format(double v) {
    if (v == 0) v = 0;  // no "-0"
    char buf[32];
    // Six significant digits hide float noise (0.1f prints as 0.1) but round large numbers:
    // 1234567 becomes 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

std::string TreeDump::Format(Color c) {
    // Clamped before rounding, so each channel fits two hex digits: 0.5 gives 127.5, rounded to
    // 128 and written 80, and 1.2 gives FF.
    auto byte = [](float v) { return unsigned(std::lround(Clamp01(v) * 255.0f)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

void TreeDump::Write(const GameObject& obj, int depth, std::string& out) {
    std::string indent(size_t(depth) * 2, ' ');
    out += indent;
    AppendEscaped(out, obj.Name());
    // Plain "hidden" means the object's own switch is on and an ancestor hides it; "off" means it
    // is switched off itself.
    out +=
        obj.ActiveInHierarchy() ? " [shown]" : (obj.ActiveSelf() ? " [hidden]" : " [hidden, off]");
    if (obj.HasTag()) out += " tag=" + obj.Tag();
    Fields pos;
    pos.Add("pos", obj.Position());
    out += pos.Text() + "\n";
    for (const Component* c : obj.Components())
        out += indent + "  - " + DescribeComponent(*c) + "\n";
    for (const GameObject* child : obj.Children()) Write(*child, depth + 1, out);
}

std::string TreeDump::DumpObject(const GameObject& obj) {
    static std::once_flag builtins;
    std::call_once(builtins, [] {
        // The engine's own describers go below everything registered already, so game code
        // that described a subclass before the first dump still takes precedence.
        auto& entries = Entries();
        const auto before = std::ptrdiff_t(entries.size());
        BuiltinDescribers::Register();
        // With A, B registered and X, Y added by Register, the list goes from A B X Y to X Y A B,
        // so B is asked first and X last. before is an index because adding entries may move the
        // list.
        std::rotate(entries.begin(), entries.begin() + before, entries.end());
    });
    std::string out;
    Write(obj, 0, out);
    return out;
}

std::string TreeDump::Dump(const World& world) {
    // The UI's current selection first: game code finds the pressed button through it.
    GameObject* selected = EventSystem::Current().currentSelectedGameObject();
    std::string out = "# selected: " + (selected ? selected->Path() : std::string("none")) + "\n";
    for (const GameObject* root : world.Roots())
        if (!root->IsDestroyed()) out += DumpObject(*root);
    return out;
}

}  // namespace tv
