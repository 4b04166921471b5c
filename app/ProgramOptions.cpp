/*
 * Turns command-line text into the engine's configuration and the program's own switches. The
 * table pairs each option with a handler; those defined here check a value where a check is
 * needed, then write it straight into the caller's struct, so a refused value leaves its field as
 * it was. Because the handlers refer to that struct, it must stay alive and in place for as long
 * as the table is used.
 */
#include "app/ProgramOptions.h"

#include <charconv>
#include <cmath>

#include "app/GameOptions.h"
#include "platform/Clock.h"
#include "platform/Printable.h"
#include "platform/desktop/BucketAddress.h"

namespace tv {
namespace {

constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;
// The refusal text in ParseFixedDt spells out these two bounds, so change them together.
constexpr float kMinFixedDt = 0.001f;
constexpr float kMaxFixedDt = 1;

// 'value', cut and escaped. Built by appending: GCC 12 warns falsely (-Wrestrict) about
// "'" + std::string, which inserts in front.
std::string Quoted(const std::string& value) {
    std::string out(1, '\'');
    out.append(Printable(value)).append(1, '\'');
    return out;
}

// True only if the number fills the whole text: "540px" stops at the p and is refused, as are an
// empty text and a number too big for int. `out` may already hold 540 by then, so use it only
// after true. A minus sign is accepted, which leaves the range to the caller.
bool ParseInt(std::string_view s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

Status ParseSize(const std::string& value, Engine::Config& config) {
    size_t x = value.find('x');
    int w = 0, h = 0;
    // The npos test has to come first: npos + 1 wraps to 0, so a plain "540" would otherwise be
    // read as both width and height. In "540x960" the x is at 3, giving "540" and "960".
    if (x == std::string::npos || !ParseInt(std::string_view(value).substr(0, x), w) ||
        !ParseInt(std::string_view(value).substr(x + 1), h))
        return Status::Fail(Quoted(value) + " is not WIDTHxHEIGHT (for example 540x960)");
    // Both sides are checked before either is stored, so the configuration never holds half a new
    // size.
    if (w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide)
        return Status::Fail("each side must be " + std::to_string(kMinSide) + " to " +
                            std::to_string(kMaxSide) + " pixels");
    config.width = w;
    config.height = h;
    return Status::Ok();
}

Status ParseFixedDt(const std::string& value, Engine::Config& config) {
    float dt = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), dt);
    // from_chars accepts "inf" and "nan" as floats, hence the isfinite test; "0.02s" fails because
    // reading stops before the s.
    if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(dt))
        return Status::Fail(Quoted(value) + " is not a number of seconds");
    // Below a millisecond a frame moves the game clock by next to nothing (1e-45 s stops it);
    // above a second animations jump.
    if (!(dt >= kMinFixedDt && dt <= kMaxFixedDt))
        return Status::Fail("must be from 0.001 to 1 second");
    config.fixedDt = dt;
    return Status::Ok();
}

}  // namespace

CommandLine ProgramOptions::Table(ProgramOptions& out) {
    CommandLine table;
    // Capturing this local reference by reference binds the handlers to out.engine itself, so they
    // stay valid after Table returns.
    Engine::Config& config = out.engine;
    table.Add("--data-dir", "DIR", "where progress, pictures and logs are kept",
              [&config](const std::string& v) {
                  if (v.empty()) return Status::Fail("needs a directory");
                  config.dataDir = v;
                  return Status::Ok();
              });
    table.Add("--size", "WxH", "window size (default 540x960; headless: pixels)",
              [&config](const std::string& v) { return ParseSize(v, config); });
    table.AddFlag("--headless", "no window: offscreen rendering, no sound device, fixed frame time",
                  [&config] { config.headless = true; });
    table.Add("--fixed-dt", "SECONDS", "every frame counts as this long (headless default 1/60)",
              [&config](const std::string& v) { return ParseFixedDt(v, config); });
    table.Add("--script", "FILE", "run an automation script (see README)",
              [&out](const std::string& v) {
                  if (v.empty()) return Status::Fail("needs a file");
                  // Only the path is kept here; main reads the file later and takes an empty path
                  // to mean no script.
                  out.script = v;
                  return Status::Ok();
              });
    table.Add("--now", "DATE",
              "pretend it is this local time: 2025-03-10, \"2025-03-10 08:30\" or 2025-03-10T08:30",
              [&config](const std::string& v) {
                  // Parsing serves only as a check, so a bad date is reported as an option error;
                  // the configuration receives the original text.
                  if (auto parsed = Clock::Parse(v); !parsed) return Status::Fail(parsed.error());
                  config.now = v;
                  return Status::Ok();
              });
    table.Add("--assets", "DIR", "the asset folder (default: assets next to the program)",
              [&config](const std::string& v) {
                  config.assetRoot = v;
                  return Status::Ok();
              });
    table.Add("--bucket", "URL",
              "where downloaded levels and daily pictures come from: a folder, file://, "
              "http:// or https:// (default: the bundled content)",
              [&config](const std::string& v) {
                  if (auto parsed = BucketAddress::Parse(v); !parsed)
                      return Status::Fail(parsed.error());
                  config.bucket = v;
                  return Status::Ok();
              });
    table.Add("--pictures", "DIR",
              "the pictures folder: the pictures to open, the gallery and shared copies (default "
              "$XDG_PICTURES_DIR, else ~/Pictures)",
              [&config](const std::string& v) {
                  if (v.empty()) return Status::Fail("needs a directory");
                  config.galleryDir = v;
                  return Status::Ok();
              });
    table.AddFlag("--offline", "play without network: nothing is downloaded",
                  [&config] { config.offline = true; });
    table.AddFlag("--deny-permissions",
                  "refuse the storage permissions: new levels and daily pictures ask for them",
                  [&config] { config.denyPermissions = true; });
    table.Add("--camera", "PATH",
              "a picture camera for the photo mode: a picture file, or a folder with one camera "
              "per picture (a name with \"front\" faces the player)",
              [&config](const std::string& v) {
                  if (v.empty()) return Status::Fail("needs a value");
                  config.camera = v;
                  return Status::Ok();
              });
    table.AddFlag("--debug-keys", "keys for scripts and tests: F fills the whole board",
                  [&config] { config.debugKeys = true; });
    // Unlike the others, these handlers write to LaunchOptions and leave `out` alone.
    GameOptions::AddTo(table);
    // This and --help only set a flag. main looks at them after the whole line has parsed, help
    // first, so a bad option beside them still ends in an error.
    table.AddFlag("--version", "show the version", [&out] { out.version = true; });
    table.AddFlag("--help", "show this text", [&out] { out.help = true; });
    return table;
}

}  // namespace tv
