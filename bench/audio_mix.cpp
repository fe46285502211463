// Mixing cost of a busy moment: 16 looping sounds, each at its own pitch, resampled from 44.1 kHz to a
// 48 kHz device: a tone made in memory, and a long sound effect decoded whole or streamed from its
// compressed bytes. One iteration mixes one second of audio, so the time per iteration is the share of one
// core that mixing takes ("core_percent"). Beside them, what playing a short sound costs once its decoded
// samples were let go of: one whole decode.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "support/HeadlessWorld.h"

namespace {

constexpr int kSources = 16;
constexpr int kOutputRate = 48000;
constexpr int kBlock = 800;  // one 60 Hz frame
const std::string kLongSound = std::string(ZV_ASSET_DIR) + "/sounds/sfx/water_boiling_1.ogg";

void MixSixteen(benchmark::State& state, const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!clip) {
        state.SkipWithError("the clip cannot be loaded");
        return;
    }
    engine::HeadlessWorld headless;
    engine::AudioEngine audio(kOutputRate);
    engine::AudioMixerGroup* sfx = audio.mixer().AddGroup("SFX");
    for (int i = 0; i < kSources; ++i) {
        auto* source = headless.world()
                           .activeScene()
                           .CreateObject("s", nullptr)
                           ->AddComponent<engine::AudioSource>(&audio);
        source->SetClip(clip);
        source->SetLoop(true);
        source->SetPitch(0.7f + 0.05f * static_cast<float>(i));
        source->SetOutputAudioMixerGroup(sfx);
        source->Play();
    }
    std::vector<float> out(kBlock);
    for (auto _ : state) {
        for (int done = 0; done < kOutputRate; done += kBlock) {
            audio.Render(out.data(), kBlock);
            benchmark::DoNotOptimize(out.data());
        }
    }
    // Seconds per iteration (one second of audio) times 100: the rate counter of iterations / 100, inverted.
    state.counters["core_percent"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 100.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Mix16PitchedSounds(benchmark::State& state) {
    std::vector<float> tone(44100);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.1f * std::sin(static_cast<float>(i) * 0.05f);
    MixSixteen(state, engine::AudioClip::FromSamples("tone", std::move(tone), 44100));
}
BENCHMARK(BM_Mix16PitchedSounds)->Unit(benchmark::kMillisecond);

void BM_Mix16LongSoundsDecodedWhole(benchmark::State& state) {
    MixSixteen(state, engine::AudioClip::Load(kLongSound, nullptr, engine::AudioClip::Decoding::OnUse));
}
BENCHMARK(BM_Mix16LongSoundsDecodedWhole)->Unit(benchmark::kMillisecond);

void BM_Mix16LongSoundsStreamed(benchmark::State& state) {
    MixSixteen(state, engine::AudioClip::Load(kLongSound, nullptr, engine::AudioClip::Decoding::Streamed));
}
BENCHMARK(BM_Mix16LongSoundsStreamed)->Unit(benchmark::kMillisecond);

void BM_DecodeShortSoundAgain(benchmark::State& state) {
    const auto clip = engine::AudioClip::Load(std::string(ZV_ASSET_DIR) + "/sounds/sfx/reject_1.ogg");
    if (!clip) {
        state.SkipWithError("the clip cannot be loaded");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(clip->Decoded());
}
BENCHMARK(BM_DecodeShortSoundAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
