/*
 * Renders a tune or an effect to an Ogg file and tells its length. A player function makes raw
 * float samples with outside programs; `Render` then folds the tail into the loop or trims it,
 * sets the loudness and encodes, all inside a cache entry named by the source text. Settings such
 * as the loop and the peak stand in that same text, so changing one makes a new entry. The
 * loudness has to come after folding, which can raise the peak.
 */
#include "tools/packer/sound.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "engine/data/file.hpp"
#include "tools/packer/parallel.hpp"

namespace fs = std::filesystem;

namespace packer {
namespace {

constexpr int Rate = 44100;
constexpr const char* SoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr float DefaultPeak = -4;
constexpr float FadeSeconds = 0.01f;
constexpr float Silence = 0.002f;  // of the peak

// Interleaved samples.
struct Wave {
    // Rounds to whole frames before multiplying by the channels, so a cut at this count never
    // splits a frame: 0.01 s is 441 frames, or 882 samples in stereo.
    std::size_t SamplesIn(double seconds) const {
        return static_cast<std::size_t>(std::lround(seconds * Rate) * Channels);
    }

    int Channels = 1;
    std::vector<float> Samples;
};

Wave ReadRaw(const fs::path& file, int channels) {
    const std::string bytes = engine::ReadFile(file);
    Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    // Raw audio has no header, so the caller must know the channel count. Bytes short of a whole
    // float at the end are dropped.
    std::copy_n(bytes.data(), wave.Samples.size() * sizeof(float),
                reinterpret_cast<char*>(wave.Samples.data()));
    fs::remove(file);
    return wave;
}

// The number in a comment line such as "% peak: -12".
std::optional<double> Setting(const std::string& text, const std::string& name) {
    const std::string key = "% " + name + ":";
    const std::size_t at = text.find(key);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    double value = 0;
    if (!(std::istringstream(text.substr(at + key.size())) >> value)) {
        throw std::runtime_error(fmt::format("\"{}\" needs a number", key));
    }
    return value;
}

float Peak(const Wave& wave) {
    float peak = 0;
    for (const float sample : wave.Samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// What rings on past the end is heard over the beginning, as it would be if the band played on.
void FoldIntoLoop(Wave& wave, double seconds) {
    const std::size_t length = wave.SamplesIn(seconds);
    // Refusing zero also protects the modulo below. A negative time turns into a huge unsigned
    // count and is refused as too long.
    if (length == 0 || length > wave.Samples.size()) {
        throw std::runtime_error(fmt::format("it does not last the {} s of its loop", seconds));
    }
    // A tail longer than the loop wraps round repeatedly: with a length of 4, samples 4 and 8 are
    // both added to sample 0. Channels stay apart because the length is in whole frames.
    for (std::size_t i = length; i < wave.Samples.size(); ++i) {
        wave.Samples[i % length] += wave.Samples[i];
    }
    wave.Samples.resize(length);
}

void TrimEnd(Wave& wave) {
    const float floor = Peak(wave) * Silence;
    // Quiet samples go from the end, and then as many more as it takes to finish on a whole frame.
    // With a peak of 0.5, anything under 0.001 is quiet. In a wholly silent wave the floor is 0
    // and nothing goes; `Normalize` refuses it later.
    while (!wave.Samples.empty() &&
           (std::abs(wave.Samples.back()) < floor || wave.Samples.size() % wave.Channels != 0)) {
        wave.Samples.pop_back();
    }
    const std::size_t fade = std::min(wave.SamplesIn(FadeSeconds), wave.Samples.size());
    // Counts backwards from the last sample, which becomes exactly 0, so the sound does not end in
    // a click. In mono the first sample to fade is multiplied by 440/441.
    for (std::size_t i = 0; i < fade; ++i) {
        wave.Samples[wave.Samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void Normalize(Wave& wave, double decibels) {
    const float peak = Peak(wave);
    if (peak == 0) {
        throw std::runtime_error("it is silent");
    }
    // Decibels are relative to full scale: -4 means a peak of about 0.63, so a wave that peaks at
    // 0.5 is multiplied by about 1.26.
    const float gain = static_cast<float>(std::pow(10, decibels / 20)) / peak;
    for (float& sample : wave.Samples) {
        sample *= gain;
    }
}

void Encode(const Wave& wave, const fs::path& file) {
    const fs::path raw = file.parent_path() / "mix.f32";
    engine::WriteFile(
        raw, {reinterpret_cast<const char*>(wave.Samples.data()), wave.Samples.size() * sizeof(float)});
    // Rate and channels are given because the raw input cannot state them. With `-R`, SoX seeds
    // its random numbers the same way each time, so equal input gives equal output.
    RunProgram(
        {"sox", "-R", "-r", std::to_string(Rate), "-c", std::to_string(wave.Channels), raw, "-C", "4", file});
    fs::remove(raw);
}

Wave PlayTune(const std::string& text, const fs::path& folder) {
    engine::WriteFile(folder / "tune.abc", text);
    // It reports a wrong note or an overfull bar, and then succeeds all the same.
    const std::string report = RunProgram({"abc2midi", folder / "tune.abc", "-o", folder / "tune.mid"});
    if (report.find("Error") != std::string::npos || report.find("Warning") != std::string::npos) {
        throw std::runtime_error(report);
    }
    RunProgram({"fluidsynth", "-niq", "-g", "0.4", "-r", std::to_string(Rate), "-C", "0", "-o",
                "synth.dynamic-sample-loading=1", "-T", "raw", "-O", "float", "-F", folder / "tune.f32",
                SoundFont, folder / "tune.mid"});
    return ReadRaw(folder / "tune.f32", 2);
}

Wave PlayLayer(const std::string& line, const fs::path& folder) {
    const fs::path raw = folder / "layer.f32";
    // There is no input file (`-n`); the words of the line follow the output name as the effect
    // chain. They are split at white space alone, so quotes have no grouping effect.
    std::vector<std::string> command = {"sox", "-R", "-r", std::to_string(Rate), "-c", "1", "-n", raw};
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        command.push_back(word);
    }
    RunProgram(command);
    return ReadRaw(raw, 1);
}

Wave PlayLayers(const std::string& text, const fs::path& folder) {
    Wave mix;
    std::istringstream lines(text);
    int number = 0;
    // The number goes up before each read, so skipped lines count and messages give the line as an
    // editor shows it.
    for (std::string line; ++number, std::getline(lines, line);) {
        if (line.empty() || line.starts_with('%')) {
            continue;
        }
        try {
            if (!line.starts_with("synth ")) {
                throw std::runtime_error("a layer starts with \"synth\"");
            }
            const Wave layer = PlayLayer(line, folder);
            // Layers all start at sample 0, and the mix grows with zeros to fit the longest. Sums
            // may pass 1, which floats can hold until `Normalize` scales them down.
            mix.Samples.resize(std::max(mix.Samples.size(), layer.Samples.size()));
            std::transform(layer.Samples.begin(), layer.Samples.end(), mix.Samples.begin(),
                           mix.Samples.begin(), std::plus());
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    return mix;
}

RenderedSound Render(const SourceFile& source, const Cache& cache,
                     Wave (*play)(const std::string&, const fs::path&)) try {
    const fs::path entry = cache.Get("sound " + source.Text, [&](const fs::path& folder) {
        Wave wave = play(source.Text, folder);
        if (const auto loop = Setting(source.Text, "loop")) {
            FoldIntoLoop(wave, *loop);
        } else {
            TrimEnd(wave);
        }
        Normalize(wave, Setting(source.Text, "peak").value_or(DefaultPeak));
        Encode(wave, folder / "sound.ogg");
        // Stored beside the sound so that a cached entry gives its length without decoding: 88200
        // frames are 2 s.
        engine::WriteFile(folder / "frames", std::to_string(wave.Samples.size() / wave.Channels));
    });
    return {entry / "sound.ogg", std::stof(engine::ReadFile(entry / "frames")) / Rate};
} catch (const std::runtime_error& error) {
    throw std::runtime_error(source.Path + ": " + error.what());
}

}  // namespace

RenderedSound RenderTune(const SourceFile& source, const Cache& cache) {
    return Render(source, cache, PlayTune);
}

RenderedSound RenderEffect(const SourceFile& source, const Cache& cache) {
    return Render(source, cache, PlayLayers);
}

}  // namespace packer
