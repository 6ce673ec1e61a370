#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "TinyScore.h"
#include "platform/sound/MidiScore.h"
#include "platform/sound/ScoreRenderer.h"

using namespace platform;

namespace {
ScoreRenderer::Request requestFor(const std::vector<std::uint8_t>& midi, bool loop) {
    ScoreRenderer::Request rq;
    rq.midi = midi;
    rq.soundfont = ScoreRenderer::findSoundfont(ScoreRenderer::debianSoundfonts());
    rq.lengthSeconds = *MidiScore::lengthSeconds(midi);
    rq.loop = loop;
    return rq;
}

// The mean level of the left channel over `frames` from `from`.
double level(const RenderedAudio& a, std::size_t from, std::size_t frames) {
    double sum = 0;
    for (std::size_t i = from; i < from + frames; ++i)
        sum += std::abs(double(a.samples[2 * i]));
    return sum / double(frames);
}
} // namespace

TEST(ScoreRendererTest, ALoopIsExactlyItsScoreAndRunsOnIntoItsStart) {
    auto midi = twoSecondScore();
    ASSERT_NEAR(*MidiScore::lengthSeconds(midi), 2.0, 1e-9);
    std::string error;
    auto loop = ScoreRenderer().render(requestFor(midi, true), error);
    ASSERT_TRUE(loop) << error;
    EXPECT_EQ(loop->frames(), std::size_t(2 * RenderedAudio::RATE));
    EXPECT_NEAR(loop->peak(), 0.6, 0.01);
    // No click at the seam: the step from the last frame to the first is no
    // bigger than the steps inside the loop.
    int biggest = 0;
    for (std::size_t i = 2; i < loop->samples.size(); i += 2)
        biggest = std::max(biggest, std::abs(loop->samples[i] - loop->samples[i - 2]));
    int seam = std::abs(loop->samples.front() - loop->samples[loop->samples.size() - 2]);
    EXPECT_LE(seam, biggest);
    // The ring of the last notes carries on over the seam: the loop's first
    // 20 ms are not silence while the score's own start rises from nothing.
    const std::size_t ms20 = RenderedAudio::RATE / 50;
    EXPECT_GT(level(*loop, 0, ms20), 0.2 * level(*loop, loop->frames() - ms20, ms20));
}

TEST(ScoreRendererTest, AJingleRingsOutAfterItsScoreAndASampleIsCutShort) {
    auto midi = twoSecondScore();
    std::string error;
    auto jingle = ScoreRenderer().render(requestFor(midi, false), error);
    ASSERT_TRUE(jingle) << error;
    EXPECT_GT(jingle->lengthMs(), 2000);
    EXPECT_LE(jingle->lengthMs(), 5000);
    auto rq = requestFor(midi, true);
    rq.maxSeconds = 0.5;
    auto sample = ScoreRenderer().render(rq, error);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->frames(), std::size_t(RenderedAudio::RATE / 2));
}

TEST(ScoreRendererTest, NoSoundfontOrNoScoreRendersNothing) {
    auto midi = twoSecondScore();
    std::string error;
    auto rq = requestFor(midi, true);
    rq.soundfont = "/nonexistent/General.sf2";
    EXPECT_FALSE(ScoreRenderer().render(rq, error));
    EXPECT_NE(error.find("soundfont"), std::string::npos) << error;
    std::vector<std::uint8_t> junk = {1, 2, 3, 4, 5};
    rq = requestFor(midi, true);
    rq.midi = junk;
    error.clear();
    EXPECT_FALSE(ScoreRenderer().render(rq, error));
    EXPECT_FALSE(error.empty());
    std::atomic<bool> cancel{true};
    rq = requestFor(midi, true);
    rq.cancel = &cancel;
    EXPECT_FALSE(ScoreRenderer().render(rq, error));
}
