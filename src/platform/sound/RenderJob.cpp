#include "platform/sound/RenderJob.h"

#include <chrono>

#include "platform/sound/ScoreRenderer.h"
#include "platform/sound/SoundCache.h"

namespace platform {

RenderResult runRenderJob(const RenderJob& job, const std::atomic<bool>* cancel, ScoreRenderer* scores) {
    auto started = std::chrono::steady_clock::now();
    RenderResult r;
    r.key = job.key;
    std::error_code ec;
    const bool sample = job.kind == RenderJob::Kind::Score && job.maxSeconds > 0;
    if (!sample && !job.cacheFile.empty() && std::filesystem::is_regular_file(job.cacheFile, ec)) {
        if (!job.wanted) {
            r.fromCache = true;
            return r;
        }
        if (auto cached = SoundCache::read(job.cacheFile)) {
            r.audio = std::move(cached);
            r.fromCache = true;
            return r;
        }
        // Not one of ours, or cut short: made again below and replaced.
    }
    if (job.kind == RenderJob::Kind::Score) {
        ScoreRenderer::Request rq;
        rq.midi = job.midi;
        rq.soundfont = job.soundfont;
        rq.lengthSeconds = job.lengthSeconds;
        rq.loop = job.loop;
        rq.peak = job.peak;
        rq.maxSeconds = job.maxSeconds;
        rq.cancel = cancel;
        if (scores) {
            r.audio = scores->render(rq, r.error);
        } else {
            ScoreRenderer own;
            r.audio = own.render(rq, r.error);
        }
    } else {
        r.audio = VoiceRenderer::speak(job.text, job.voice, r.error);
    }
    if (r.audio && !sample && !job.cacheFile.empty()) SoundCache::write(job.cacheFile, job.key, *r.audio);
    if (!job.wanted) r.audio.reset();
    r.renderMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    return r;
}

} // namespace platform
