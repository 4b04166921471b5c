#pragma once
// A one-shot burst of particles (the colour blast of a filled cell): in its first frame after
// being enabled it emits `count` particles from its object's position in random directions
// (so the code that cloned or added it can still move it and set its fields); each
// flies at up to `speed` units a second, falls with `gravity`, spins, shrinks to half its size
// and fades out over `lifetime` seconds (scaled time). Particles live in world space, so moving
// the object later does not drag them along.
//
// The start colour tints every live particle: setting it right after the burst was cloned (and
// so already emitted) recolours the whole burst. `seed` 0 draws a fresh seed per burst; any
// other value makes every burst of this component identical.
#include <cstdint>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace tv {

class DrawList;
struct WorldView;

class ParticleBurst : public BehaviourT<ParticleBurst> {
public:
    int count = 12;
    float lifetime = 0.5f;  // seconds
    float speed = 4;        // world units per second, the fastest particle
    float size = 0.25f;     // world units, the biggest particle at its start
    float gravity = 6;      // world units per second squared, downwards
    float spin = 360;       // degrees per second, the fastest turn either way
    int sortingOrder = 10;
    std::uint32_t seed = 0;
    const Sprite* sprite = nullptr;  // null: plain squares
    // A burst meant to read at any zoom (a cell's fill burst): measured through the main camera
    // when it is emitted, its pieces fly at least this fraction of the screen's height before
    // they fade and start at least this fraction of it big; 0 keeps world units only.
    float minReachOfScreen = 0;
    float minSizeOfScreen = 0;

    ParticleBurst();
    ParticleBurst(const ParticleBurst& o);
    ~ParticleBurst() override;

    void SetStartColor(Color c) { startColor_ = c; }
    Color StartColor() const { return startColor_; }

    // Leaves the burst out of the drawn picture while it flies on (a screen capture that must
    // not show it); cleared, it is drawn again where it has got to by then.
    void SetHidden(bool hidden);
    bool Hidden() const { return hidden_; }

    // Emits a new burst now (on top of what is still flying).
    void Play();
    void Stop();
    // True from enabling (or Play) until the last particle has faded.
    bool IsPlaying() const { return pendingPlay_ || !particles_.empty(); }
    int AliveCount() const { return int(particles_.size()); }
    // Where live particle i is (world units) and where the burst was emitted from.
    Vec2 ParticlePosition(int i) const { return particles_[std::size_t(i)].position; }
    Vec2 Origin() const { return origin_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool Submit(const WorldView& view, DrawList& list) const;
    static const std::vector<ParticleBurst*>& Active() { return active_; }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float size;
        float angle, angularSpeed;
    };
    void Track(bool on);
    Vec2 ZoomScale() const;

    static inline std::vector<ParticleBurst*> active_;
    static inline std::uint32_t seedCounter_ = 0x9E3779B9u;

    Color startColor_ = Color::White();
    bool hidden_ = false;
    Vec2 origin_;
    float fall_ = 0;  // the gravity of the burst in flight, scaled with its speed
    std::vector<Particle> particles_;
    std::uint32_t serial_ = 0;
    bool tracked_ = false;
    bool pendingPlay_ = false;
};

}  // namespace tv
