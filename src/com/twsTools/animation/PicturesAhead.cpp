#include "com/twsTools/animation/PicturesAhead.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/SequenceRaster.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/Clip.h"
#include "platform/backend/Backend.h"
#include "platform/display/Bitmap.h"
#include "platform/runtime/App.h"
#include "platform/tween/Animatable.h"

namespace {

struct Waiting {
    std::string pool, sequence;
    int first = 1, last = 1;
    std::unique_ptr<platform::Clip> clip;
    std::unique_ptr<SequenceRaster> raster;
    std::shared_ptr<TexturePack> pack;
    int reading = 0;        // the frame whose art is being read ahead; 0 before
    bool frameRead = false; // some of that frame's art read, its first drawing not yet done
    bool read = false;      // its art all read, so measuring and bands parse nothing
    bool offered = false;   // the texture handed to the window's renderer

    bool isKey(const std::string& p, const std::string& s) const { return pool == p && sequence == s; }
    bool ready() const { return pack != nullptr; }
};

std::vector<Waiting>& waitingList() {
    static std::vector<Waiting> list;
    return list;
}

// Work other than pictures, in the order asked for.
struct Work {
    std::string pool;
    std::function<bool()> step;
};

std::vector<Work>& workList() {
    static std::vector<Work> list;
    return list;
}

std::vector<Waiting>::iterator find(const std::string& pool, const std::string& sequence) {
    auto& list = waitingList();
    return std::find_if(list.begin(), list.end(), [&](const Waiting& w) { return w.isKey(pool, sequence); });
}

// The same picture: the same art at the same frames, placed and coloured
// alike, with the same texts.
bool showsTheSame(const Waiting& w, const platform::Clip& b, int first, int last) {
    const platform::Clip& a = *w.clip;
    if (a.linkageName() != b.linkageName() || w.first != first || w.last != last) return false;
    if (!(a.transform() == b.transform()) || a.alpha() != b.alpha() || a.visible() != b.visible() ||
        !(a.colorTransform() == b.colorTransform()))
        return false;
    const std::vector<std::string> names = a.textNames();
    if (names != b.textNames()) return false;
    return std::all_of(names.begin(), names.end(),
                       [&](const std::string& n) { return a.textOf(n) == b.textOf(n); });
}

// A first drawing of the clip's frame into one pixel: what a first band
// pays for beyond reading the art (its fonts and their glyphs at the size
// drawn, the art's first rendering), without drawing it.
void drawOnce(const platform::Clip& clip) {
    auto pixel = platform::Bitmap::create(1, 1);
    if (pixel) pixel->paint([&](cairo_t* cr) { clip.drawInParent(cr); });
}

// Reads the art of the picture's frames, a piece at a time while the
// step's share lasts: reading a large picture's art (its first measure and
// its first band) costs many bands' time. Headless, where no frame waits
// for it, all in one step, so that the steps a picture takes are the same
// on any machine. False when nothing was left to read, so the step goes on
// to the next work.
bool readOn(Waiting& w) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    platform::App* app = platform::App::current();
    const bool spread = app && !app->backend().headless();
    platform::Clip& clip = *w.clip;
    const int shown = clip.currentFrame();
    const int first = std::max(1, w.first);
    const int last = w.last <= 0 ? clip.totalFrames() : w.last;
    if (w.reading < first) w.reading = first;
    bool any = false;
    for (; w.reading <= last; ++w.reading) {
        clip.gotoAndStop(w.reading);
        for (;;) {
            if (clip.readArt(1) > 0) {
                w.frameRead = true;
            } else if (w.frameRead) {
                drawOnce(clip);
                w.frameRead = false;
            } else {
                break;
            }
            any = true;
            if (spread && std::chrono::duration<double, std::milli>(Clock::now() - start).count() >=
                              PicturesAhead::READ_STEP_MS) {
                clip.gotoAndStop(shown);
                return true;
            }
        }
    }
    clip.gotoAndStop(shown);
    w.read = true;
    return any;
}

// One step of work on a waiting picture: read its art, measure it, draw a band of it,
// make its texture as GameAssets makes a pack, or offer that texture to
// the window's renderer (on a frame of its own, as either costs a few ms).
void workOn(Waiting& w) {
    if (w.pack) {
        if (platform::App* app = platform::App::current()) app->stage().uploadSoon(w.pack->texture);
        w.offered = true;
        return;
    }
    if (!w.raster) {
        if (!w.read && readOn(w)) return;
        w.raster = std::make_unique<SequenceRaster>(*w.clip, w.first, w.last, GameAssets::MARGIN,
                                                    PicturesAhead::BAND_PIXELS);
        return;
    }
    if (!w.raster->done()) {
        w.raster->drawBand();
        return;
    }
    auto frames = w.raster->take();
    frames->pool = w.pool;
    frames->sequence = w.sequence;
    w.pack = std::make_shared<TexturePack>(*frames);
    frames->dispose();
    w.raster.reset();
}

void finish(Waiting& w) {
    while (!w.ready())
        workOn(w);
}

// Steps the waiting pictures once a frame, on the juggler of the App that
// was running when they were asked for; it leaves when all are made.
class Stepper : public platform::Animatable {
public:
    void advanceTime(double) override {
        // A frame after one that was drawn most likely draws too (something
        // moves): one step. After a frame at rest there is time for more.
        // Headless, no frame is drawn: one step, as in a window that draws.
        platform::App* app = platform::App::current();
        const std::uint64_t drawn = app ? app->framesDrawn() : 0;
        const bool moving = !app || app->backend().headless() || drawn != drawnBefore_;
        drawnBefore_ = drawn;
        PicturesAhead::step(moving ? 0 : PicturesAhead::RESTING_FRAME_MS);
    }
    bool finished() const override {
        const auto& list = waitingList();
        return workList().empty() &&
               std::all_of(list.begin(), list.end(), [](const Waiting& w) { return w.offered; });
    }

private:
    std::uint64_t drawnBefore_ = 0;
};

void keepStepping() {
    // Only the living stepper is compared: an App that has gone may have
    // left its address to the one running now.
    static std::weak_ptr<Stepper> stepper;
    platform::App* app = platform::App::current();
    if (!app) return;
    auto live = stepper.lock();
    if (live && app->juggler().contains(live.get())) return;
    live = std::make_shared<Stepper>();
    app->juggler().add(live);
    stepper = live;
}

} // namespace

void PicturesAhead::drawAhead(std::unique_ptr<platform::Clip> clip, const std::string& pool,
                              const std::string& sequence, int first, int last) {
    if (!clip) return;
    auto it = find(pool, sequence);
    if (it != waitingList().end()) {
        if (showsTheSame(*it, *clip, first, last)) return;
        waitingList().erase(it);
    }
    Waiting w;
    w.pool = pool;
    w.sequence = sequence;
    w.first = first;
    w.last = last;
    w.clip = std::move(clip);
    waitingList().push_back(std::move(w));
    keepStepping();
}

std::shared_ptr<TexturePack> PicturesAhead::take(const platform::Clip& clip, const std::string& pool,
                                                 const std::string& sequence, int first, int last) {
    auto it = find(pool, sequence);
    if (it == waitingList().end()) return nullptr;
    Waiting w = std::move(*it);
    waitingList().erase(it);
    if (!showsTheSame(w, clip, first, last)) return nullptr;
    finish(w);
    return w.pack;
}

void PicturesAhead::workAhead(const std::string& pool, std::function<bool()> step) {
    if (!step) return;
    workList().push_back({pool, std::move(step)});
    keepStepping();
}

bool PicturesAhead::waiting(const std::string& pool, const std::string& sequence) {
    return find(pool, sequence) != waitingList().end();
}

bool PicturesAhead::ready(const std::string& pool, const std::string& sequence) {
    auto it = find(pool, sequence);
    return it != waitingList().end() && it->ready();
}

void PicturesAhead::forget(const std::string& pool, const std::string& sequence) {
    std::erase_if(waitingList(), [&](const Waiting& w) {
        return w.pool == pool && (sequence.empty() || w.sequence == sequence);
    });
    if (sequence.empty()) std::erase_if(workList(), [&](const Work& w) { return w.pool == pool; });
}

void PicturesAhead::forgetAll() {
    waitingList().clear();
    workList().clear();
}

void PicturesAhead::forgetAllBut(const std::vector<std::string>& kept) {
    auto gone = [&](const auto& w) { return std::find(kept.begin(), kept.end(), w.pool) == kept.end(); };
    std::erase_if(waitingList(), gone);
    std::erase_if(workList(), gone);
}

void PicturesAhead::step(double budgetMs) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    auto& list = waitingList();
    do {
        // A step of a picture and one of the other work, side by side.
        auto next = std::find_if(list.begin(), list.end(), [](const Waiting& w) { return !w.offered; });
        const bool picture = next != list.end();
        if (picture) workOn(*next);
        auto& work = workList();
        if (work.empty()) {
            if (!picture) return;
            continue;
        }
        // Taken out while it runs: a step may ask for more work, or forget some.
        Work w = std::move(work.front());
        work.erase(work.begin());
        if (w.step()) work.insert(work.begin(), std::move(w));
    } while (std::chrono::duration<double, std::milli>(Clock::now() - start).count() < budgetMs);
}
