#include "platform/backend/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {
// Room two areas may waste when merged, in pixels: below it one area costs
// less than two passes over the stage.
constexpr double MERGE_SLACK = 64 * 64;

double area(const Rect& r) {
    return r.empty() ? 0 : r.width * r.height;
}

std::uint64_t keyOf(const DrawCall& c) {
    std::uint64_t k = c.fingerprint;
    for (double v : {c.bounds.x, c.bounds.y, c.bounds.width, c.bounds.height})
        k = (k ^ std::uint64_t(std::int64_t(v))) * 0x100000001B3ull;
    return k;
}
} // namespace

std::vector<Rect> FrameDamage::compare(const std::vector<DrawCall>& shown,
                                       const std::vector<DrawCall>& next) {
    // The calls that lead both frames alike are found again where they
    // were, in order (each is the first of its kind not yet found): they
    // damage nothing, and need no look-up.
    std::size_t lead = 0;
    while (lead < shown.size() && lead < next.size() && shown[lead].bounds == next[lead].bounds &&
           shown[lead].fingerprint == next[lead].fingerprint)
        ++lead;
    // Each other shown call, by what it is, in drawing order.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> byKey;
    byKey.reserve(shown.size() - lead);
    for (std::size_t i = lead; i < shown.size(); ++i)
        byKey[keyOf(shown[i])].push_back(i);
    std::unordered_map<std::uint64_t, std::size_t> taken;
    std::vector<bool> kept(shown.size(), false);
    std::fill(kept.begin(), kept.begin() + std::ptrdiff_t(lead), true);
    std::vector<Rect> damage;
    // A call found again, but drawn before one it followed, changes the
    // pixels where the two meet: it damages its own.
    std::size_t latest = 0;
    bool any = false;
    for (std::size_t i = lead; i < next.size(); ++i) {
        const DrawCall& c = next[i];
        const std::uint64_t key = keyOf(c);
        auto it = byKey.find(key);
        std::size_t& n = taken[key];
        if (it == byKey.end() || n >= it->second.size() || !(shown[it->second[n]].bounds == c.bounds) ||
            shown[it->second[n]].fingerprint != c.fingerprint) {
            damage.push_back(c.bounds);
            continue;
        }
        const std::size_t at = it->second[n++];
        kept[at] = true;
        if (any && at < latest) {
            damage.push_back(c.bounds);
        } else {
            latest = at;
            any = true;
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (!kept[i]) damage.push_back(shown[i].bounds);
    return damage;
}

std::vector<Rect> FrameDamage::merge(std::vector<Rect> areas, std::size_t maxAreas) {
    std::erase_if(areas, [](const Rect& r) { return r.empty(); });
    maxAreas = std::max<std::size_t>(1, maxAreas);
    // Joins the pair that wastes least, while that is little or the areas
    // are too many; overlapping areas always join.
    while (areas.size() > 1) {
        std::size_t bi = 0, bj = 1;
        double best = 0;
        bool found = false;
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const Rect& a = areas[i];
                const Rect& b = areas[j];
                const double waste = area(a.united(b)) - area(a) - area(b) + area(a.intersected(b));
                const bool overlap = !a.intersected(b).empty();
                const double cost = overlap ? -1 : waste;
                if (!found || cost < best) {
                    best = cost;
                    bi = i, bj = j;
                    found = true;
                }
            }
        if (best > MERGE_SLACK && areas.size() <= maxAreas) break;
        areas[bi] = areas[bi].united(areas[bj]);
        areas.erase(areas.begin() + std::ptrdiff_t(bj));
    }
    return areas;
}

std::vector<Rect> FrameDamage::wholeIndivisible(const std::vector<DrawCall>& calls, std::vector<Rect> areas) {
    // Each area grown to hold such a call whole draws it as the frame drawn
    // whole would; the areas may then meet others, so round again.
    for (int round = 0; round < 8; ++round) {
        bool grown = false;
        for (const DrawCall& c : calls) {
            if (!c.indivisible) continue;
            bool touched = false, within = false;
            for (const Rect& a : areas) {
                const Rect common = a.intersected(c.bounds);
                if (common.empty()) continue;
                touched = true;
                within = within || common == c.bounds;
            }
            if (touched && !within) {
                areas.push_back(c.bounds);
                grown = true;
            }
        }
        if (!grown) return areas;
        areas = merge(std::move(areas), MAX_AREAS);
    }
    return {Rect{0, 0, 1e9, 1e9}};
}

FrameDamage::Result FrameDamage::next(Painter& painter, Stage& stage, const Viewport& viewport,
                                      bool wholePixels) {
    const Rect window{0, 0, std::round(viewport.windowWidth), std::round(viewport.windowHeight)};
    DrawRecorder recorder(window, wholePixels);
    RenderState root;
    root.matrix = viewport.stageToWindow();
    painter.setRecorder(&recorder);
    stage.renderIn(painter, root);
    painter.setRecorder(nullptr);
    std::vector<DrawCall> calls = recorder.takeCalls();

    Result result;
    const bool sameWindow = valid_ && color_ == stage.color() && fit_ == root.matrix &&
                            width_ == window.width && height_ == window.height;
    if (!sameWindow) {
        result.whole = true;
    } else {
        std::vector<Rect> damage = compare(shown_, calls);
        double total = 0;
        for (Rect& r : damage)
            r = r.intersected(window);
        result.areas = wholeIndivisible(calls, merge(std::move(damage), MAX_AREAS));
        for (const Rect& r : result.areas)
            total += area(r);
        if (total > WHOLE_SHARE * area(window)) {
            result.whole = true;
            result.areas.clear();
        }
    }
    shown_ = std::move(calls);
    valid_ = true;
    color_ = stage.color();
    fit_ = root.matrix;
    width_ = window.width;
    height_ = window.height;
    return result;
}

} // namespace platform
