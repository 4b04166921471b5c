// The translation's cost on the shipped main screen, and the shaping under every label.
//   BM_ChangeLanguage   one ChangeLanguage with the Spanish table over every label of the
//                       main screen (hidden ones and templates included), English before it.
//   BM_SwitchLanguage   what a choice in the settings costs: English back where Spanish was,
//                       the German table read and applied, and the other way on the next turn.
//   BM_LayoutLabel      one label laid out (shaped, broken into lines, placed): arg 0 an
//                       English settings row, 1 its Arabic text from the fallback face, 2 a
//                       wrapped English help page, 3 the same in Arabic.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/HeadlessEngine.h"
#include "engine/core/FrameSteps.h"
#include "engine/core/Screens.h"
#include "engine/render/FontCache.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"
#include "layout/screens/GameScreen.h"
#include "shell/Languages.h"
#include "shell/LocalizationManager.h"

namespace {

using namespace tv;

class ShippedScreen {
public:
    ShippedScreen() : engine_(Engine::Config{}) {
        if (!Screens::Exists(GameScreen::kName)) GameScreen::Register();
        Screens::LoadNow(engine_->GetWorld(), GameScreen::kName);
        for (int i = 0; i < 3; ++i) engine_->RunFrame();
    }
    LocalizationManager& L10n() { return *LocalizationManager::instance(); }
    // Every label of the screen, and how many of them read `text`.
    std::vector<Text*> Labels() {
        std::vector<Text*> labels;
        for (GameObject* root : engine_->GetWorld().Roots())
            root->GetComponentsInChildren(labels, true);
        return labels;
    }

private:
    bench::HeadlessEngine engine_;
};

void BM_ChangeLanguage(benchmark::State& state) {
    ShippedScreen screen;
    LocalizationManager& l10n = screen.L10n();
    const std::string spanish = Languages::ReadTable("es");
    for (auto _ : state) {
        state.PauseTiming();
        // Through Spanish and back, so every label reads English again.
        l10n.UseLanguage("es");
        l10n.UseLanguage("en");
        l10n.Load(spanish);
        state.ResumeTiming();
        l10n.ChangeLanguage();
    }
    // The work done: the labels looked at, and how many one pass rewrites.
    l10n.UseLanguage("es");
    l10n.UseLanguage("en");
    const std::vector<Text*> labels = screen.Labels();
    std::vector<std::string> english;
    for (const Text* label : labels) english.push_back(label->text);
    l10n.Load(spanish);
    l10n.ChangeLanguage();
    int rewritten = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) rewritten += labels[i]->text != english[i];
    state.counters["labels"] = double(labels.size());
    state.counters["rewritten"] = double(rewritten);
    state.counters["entries"] = double(l10n.localizedTexts.size());
    l10n.UseLanguage("en");
}
BENCHMARK(BM_ChangeLanguage)->Unit(benchmark::kMillisecond);

void BM_SwitchLanguage(benchmark::State& state) {
    ShippedScreen screen;
    LocalizationManager& l10n = screen.L10n();
    l10n.UseLanguage("es");
    bool german = true;
    for (auto _ : state) {
        l10n.UseLanguage(german ? "de" : "es");
        german = !german;
    }
    l10n.UseLanguage("en");
}
BENCHMARK(BM_SwitchLanguage)->Unit(benchmark::kMillisecond);

void BM_LayoutLabel(benchmark::State& state) {
    FontCache fonts;
    fonts.SetAssetFolder(TILVANE_ASSET_DIR);
    TextLayout layout(fonts);
    TextLayoutResult result;
    TextStyle style;
    style.pixelSize = 22;
    const char* texts[] = {
        "Sound effects",
        "\xD8\xA7\xD9\x84\xD9\x85\xD8\xA4\xD8\xAB\xD8\xB1\xD8\xA7\xD8\xAA "
        "\xD8\xA7\xD9\x84\xD8\xB5\xD9\x88\xD8\xAA\xD9\x8A\xD8\xA9",
        "Every color in the palette at the bottom has a number. Tap one and the cells with that "
        "number light up.",
        "\xD9\x84\xD9\x83\xD9\x84 \xD9\x84\xD9\x88\xD9\x86 \xD9\x81\xD9\x8A "
        "\xD8\xA7\xD9\x84\xD9\x84\xD9\x88\xD8\xAD\xD8\xA9 \xD8\xA8\xD8\xA7\xD9\x84\xD8\xA3\xD8\xB3"
        "\xD9\x81\xD9\x84 \xD8\xB1\xD9\x82\xD9\x85. \xD8\xA7\xD8\xB6\xD8\xBA\xD8\xB7 "
        "\xD8\xA3\xD8\xAD\xD8\xAF\xD9\x87\xD8\xA7 \xD9\x81\xD8\xAA\xD8\xB6\xD9\x8A\xD8\xA1 "
        "\xD8\xA7\xD9\x84\xD8\xAE\xD8\xA7\xD9\x86\xD8\xA7\xD8\xAA.",
    };
    const std::string text = texts[state.range(0)];
    for (auto _ : state) {
        layout.Layout(text, style, {260, 400}, result);
        benchmark::DoNotOptimize(result.glyphs.data());
    }
}
BENCHMARK(BM_LayoutLabel)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
