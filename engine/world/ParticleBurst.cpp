#include "engine/world/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Redraw.h"
#include "engine/core/Time.h"
#include "engine/world/Camera.h"
#include "engine/world/DrawList.h"
#include "engine/world/WorldView.h"

namespace tv {
namespace {

constexpr float kPi = 3.14159265358979f;

// A small, fast generator: a burst needs a handful of numbers, reproducible from its seed.
class Xorshift {
public:
    explicit Xorshift(std::uint32_t seed) : state_(seed ? seed : 0x6D2B79F5u) {}
    float Next01() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_ >> 8) / float(1u << 24);
    }

private:
    std::uint32_t state_;
};

std::uint32_t g_serial = 1;

}  // namespace

ParticleBurst::ParticleBurst() : serial_(g_serial++) {}

ParticleBurst::ParticleBurst(const ParticleBurst& o)
    : BehaviourT<ParticleBurst>(o),
      count(o.count),
      lifetime(o.lifetime),
      speed(o.speed),
      size(o.size),
      gravity(o.gravity),
      spin(o.spin),
      sortingOrder(o.sortingOrder),
      seed(o.seed),
      sprite(o.sprite),
      minReachOfScreen(o.minReachOfScreen),
      minSizeOfScreen(o.minSizeOfScreen),
      startColor_(o.startColor_),
      serial_(g_serial++) {}

ParticleBurst::~ParticleBurst() {
    Track(false);
}

void ParticleBurst::Track(bool on) {
    if (on == tracked_) return;
    tracked_ = on;
    if (on) {
        active_.push_back(this);
    } else {
        std::erase(active_, this);
    }
}

void ParticleBurst::OnEnable() {
    Track(true);
    // Emitted on the first frame step, not here: whoever enabled the burst (a clone, or
    // AddComponent) can still place it and set its fields first.
    pendingPlay_ = true;
}

void ParticleBurst::OnDisable() {
    Stop();
    Track(false);
}

void ParticleBurst::Play() {
    Redraw::Mark();
    if (!gameObject() || count <= 0 || lifetime <= 0) return;
    seedCounter_ = seedCounter_ * 1664525u + 1013904223u;
    Xorshift rng(seed ? seed : seedCounter_);
    const Vec2 origin = gameObject()->Position().xy();
    origin_ = origin;
    const Vec2 zoom = ZoomScale();
    fall_ = gravity * zoom.x;
    particles_.reserve(particles_.size() + std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const float direction = rng.Next01() * 2 * kPi;
        const float pace = speed * zoom.x * (0.4f + 0.6f * rng.Next01());
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(direction) * pace, std::sin(direction) * pace};
        p.age = 0;
        p.size = size * zoom.y * (0.6f + 0.4f * rng.Next01());
        p.angle = rng.Next01() * 360;
        p.angularSpeed = spin * (2 * rng.Next01() - 1);
        particles_.push_back(p);
    }
}

Vec2 ParticleBurst::ZoomScale() const {
    // How much farther and bigger than its world units the burst must be for the camera's
    // zoom: x scales the flight (speed and fall alike, so the path keeps its shape), y the size.
    const Camera* cam = Camera::Main();
    if (!cam || cam->orthographicSize <= 0) return {1, 1};
    const float screen = float(cam->PixelHeight());
    const float pixelsPerUnit = screen / (2 * cam->orthographicSize);
    const float reach = speed * lifetime * pixelsPerUnit;
    const float big = size * pixelsPerUnit;
    const float flight = reach > 0 ? minReachOfScreen * screen / reach : 1;
    const float grow = big > 0 ? minSizeOfScreen * screen / big : 1;
    return {std::max(1.0f, flight), std::max(1.0f, grow)};
}

void ParticleBurst::Stop() {
    Redraw::Mark();
    particles_.clear();
    pendingPlay_ = false;
}

void ParticleBurst::Update() {
    if (pendingPlay_) {
        pendingPlay_ = false;
        Play();
        return;  // a new particle starts at its origin, with its full colour
    }
    if (particles_.empty()) return;
    Redraw::Mark();  // the particles move every frame while any is alive
    const float dt = Time::DeltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= fall_ * dt;
        p.position += p.velocity * dt;
        p.angle += p.angularSpeed * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
}

void ParticleBurst::SetHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    Redraw::Mark();
}

bool ParticleBurst::Submit(const WorldView& view, DrawList& list) const {
    if (hidden_ || particles_.empty() || startColor_.a <= 0) return false;
    const bool textured = sprite && sprite->texture;
    const TextureId texture = textured ? sprite->texture : view.white;
    const Rect uv = textured ? sprite->uv : DrawBatcher::kFullUv;
    list.SetKey(sortingOrder, serial_);
    bool drew = false;
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / lifetime, 0.0f, 1.0f);
        const float half = p.size * (1 - 0.5f * t) * 0.5f;
        const float r = p.angle * kPi / 180;
        const Vec2 ax{std::cos(r) * half, std::sin(r) * half};  // half the x edge, turned
        const Vec2 ay{-ax.y, ax.x};                             // half the y edge, turned
        const Vec2 c = view.ToPixels(p.position);
        const float s = view.pixelsPerUnit;
        // Pixels grow downwards, so the world's y axis flips on the way.
        const Vec2 ex{ax.x * s, -ax.y * s}, ey{ay.x * s, -ay.y * s};
        const float reach = half * 1.5f * s;
        if (!view.Overlaps(c.x - reach, c.y - reach, c.x + reach, c.y + reach)) continue;
        const DrawBatcher::Corners px{c - ex + ey, c + ex + ey, c + ex - ey, c - ex - ey};
        list.Add(texture, px, uv, startColor_.WithAlpha(startColor_.a * (1 - t)));
        drew = true;
    }
    return drew;
}

}  // namespace tv
