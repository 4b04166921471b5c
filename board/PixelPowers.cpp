// Pixel: what the explosion and magic powers fill around the tapped cell.
#include "board/ColorSwatch.h"
#include "board/Game.h"
#include "board/Pixel.h"
#include "board/PowerUps.h"
#include "common/LevelKeys.h"
#include "platform/Prefs.h"

namespace tv {

namespace {

constexpr int kExplosionRadius = 5;  // cells; the rim itself is outside

}  // namespace

void Pixel::ExplosionPower() {
    // Every unfilled cell less than 5 cells from this one, whatever its number. Only the square
    // around the disc can hold such cells, so a 512 x 512 board costs what a small one does.
    if (Game* game = Game::Instance) {
        constexpr int r = kExplosionRadius;
        PrefKeyBatch filled;
        filled.Reserve((2 * r - 1) * (2 * r - 1), KeyBytes());
        for (int dy = -r + 1; dy < r; ++dy)
            for (int dx = -r + 1; dx < r; ++dx) {
                if (dx * dx + dy * dy >= r * r) continue;
                Pixel* cell = game->PixelAt(x_ + dx, y_ + dy);
                if (cell && !cell->IsFilledIn()) cell->FillCell(&filled, true);
            }
        Prefs::SetInts(filled, LevelKeys::kDone);
    }
    if (PowerUps* powers = PowerUps::Current()) powers->ExplosionPowerUsed();
}

void Pixel::MagicFillPower() {
    // Every cell of this cell's number, not of the selected one; filled ones ignore the call.
    // The number's group holds exactly the cells that share this cell's palette entry.
    if (Game* game = Game::Instance) {
        auto group = game->PixelGroups.find(ID());
        if (group != game->PixelGroups.end()) {
            PrefKeyBatch filled;
            filled.Reserve(group->second.size(), KeyBytes());
            for (const Ref<Pixel>& ref : group->second)
                if (Pixel* cell = ref.Get()) cell->FillCell(&filled, true);
            Prefs::SetInts(filled, LevelKeys::kDone);
        }
    }
    if (PowerUps* powers = PowerUps::Current()) powers->MagicPowerUsed();
}

}  // namespace tv
