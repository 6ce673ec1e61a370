#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/sound/RenderedAudio.h"

namespace platform {

// Plays standard MIDI files through a General MIDI soundfont into memory.
// One renderer keeps its soundfont loaded from one render to the next, until
// it is released: the soundfont's samples are the largest thing the game
// would otherwise hold (well over 100 MB), and are needed only while scores
// are rendered.
class ScoreRenderer {
public:
    ScoreRenderer();
    ~ScoreRenderer();
    ScoreRenderer(const ScoreRenderer&) = delete;
    ScoreRenderer& operator=(const ScoreRenderer&) = delete;

    // Where Debian puts its free General MIDI soundfonts, best first.
    static const std::vector<std::filesystem::path>& debianSoundfonts();
    // The first of the candidates that is a file; empty when none is.
    static std::filesystem::path findSoundfont(const std::vector<std::filesystem::path>& candidates);

    struct Request {
        std::span<const std::uint8_t> midi;
        std::filesystem::path soundfont;
        double lengthSeconds = 0; // of the score, to the end of its last track
        // A loop: exactly lengthSeconds long, the ring of its last notes
        // mixed into its start so its end runs on into its beginning.
        // Otherwise the last notes ring out after the score.
        bool loop = false;
        double maxSeconds = 0; // above 0: only the first seconds (a sample)
        double peak = 0.6;     // the loudest sample after levelling, 0..1
        const std::atomic<bool>* cancel = nullptr;
    };
    // Nothing when the soundfont or the score cannot be read (`error` says
    // why) or the render was cancelled.
    std::optional<RenderedAudio> render(const Request& request, std::string& error);
    // Whether a soundfont is loaded.
    bool holdsSoundfont() const { return synth_ != nullptr; }
    // Unloads the soundfont and gives its memory back to the system; the
    // next render loads it again.
    void release();

private:
    struct Synth;
    static bool load(Synth& s, const std::filesystem::path& soundfont, std::string& error);
    std::unique_ptr<Synth> synth_;
};

} // namespace platform
