/*
 * Draws coloured quads and textures through an SDL renderer, within a stack of clips and an
 * optional damage area. A draw call goes first to the recorder, which takes it in place of
 * drawing, or to the gate, which may refuse it; then it is tested against the damage and drawn.
 * With a target surface set, some pictures are written straight to its pixels or come from kept
 * stretched copies, following what SDL's software renderer would do. Uploads and stretched copies
 * are cached by the address of their pixel data and checked by weak reference and version; clear()
 * starts a frame and ages the stretched ones.
 */
#include "platform/display/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/display/DrawRecorder.h"
#include "platform/display/PixelCopy.h"
#include "platform/display/SurfaceTriangles.h"
#include "platform/runtime/HeapTrim.h"

namespace platform {

namespace {
SDL_BlendMode sdlBlend(BlendMode mode) {
    switch (mode) {
    case BlendMode::Add:
        return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
        return SDL_BLENDMODE_MUL;
    case BlendMode::None:
        return SDL_BLENDMODE_NONE;
    // Screen adds the source, weighted by its alpha, to the target times one minus the source
    // colour: an opaque 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. The target's alpha stays as it
    // was.
    case BlendMode::Screen:
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                          SDL_BLENDOPERATION_ADD);
    // Keeps the smaller of source and target in each colour channel and leaves the target's alpha
    // alone.
    case BlendMode::Darken:
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE,
                                          SDL_BLENDOPERATION_MINIMUM, SDL_BLENDFACTOR_ZERO,
                                          SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // The source's colour plays no part: target colour and alpha are both scaled by one minus the
    // source alpha, so an opaque source clears what it covers.
    case BlendMode::Erase:
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                          SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    default:
        return SDL_BLENDMODE_BLEND;
    }
}
// What a renderer that refuses a composed mode falls back to.
SDL_BlendMode fallbackBlend(BlendMode mode) {
    return mode == BlendMode::Screen ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// The colour's own alpha is multiplied by the object's: 0x80 at alpha 0.5 gives 128 / 255 * 0.5 *
// 255 = 64. The colour channels are not premultiplied.
SDL_Color corner(std::uint32_t argb, double alpha) {
    double a = ((argb >> 24) & 0xFF) / 255.0 * alpha;
    return {Uint8((argb >> 16) & 0xFF), Uint8((argb >> 8) & 0xFF), Uint8(argb & 0xFF),
            Uint8(std::lround(std::clamp(a, 0.0, 1.0) * 255))};
}

// Corners go top-left, top-right, bottom-left, bottom-right in the quad's own space. The colour
// and tint arrays, the texture coordinates and QUAD_INDICES all rely on this order.
void quadVertices(SDL_Vertex v[4], const Matrix& m, double w, double h) {
    const Point p[4] = {m.transform({0, 0}), m.transform({w, 0}), m.transform({0, h}), m.transform({w, h})};
    for (int i = 0; i < 4; ++i)
        v[i].position = {float(p[i].x), float(p[i].y)};
}
// Two triangles that share the diagonal from corner 1 to corner 2. takenAsCopy also compares with
// this exact order to tell a quad drawn whole from the fan of a tile.
const int QUAD_INDICES[6] = {0, 1, 2, 2, 1, 3};
// Side of the tiles a large turned picture is drawn in, in its own units.
constexpr double TILE = 256;
// How many frames a scaled picture not drawn is kept.
constexpr std::uint64_t KEEP_SCALED_FRAMES = 60;

// Turns a block of pixels over in place, across and/or down.
void mirror(std::uint32_t* pixels, int w, int h, int pitch, bool across, bool down) {
    // `pitch` counts pixels here, not bytes. Only the first w pixels of a row move; padding after
    // them is left alone.
    if (across)
        for (int y = 0; y < h; ++y)
            std::reverse(pixels + std::size_t(y) * pitch, pixels + std::size_t(y) * pitch + w);
    // Rows are swapped from the outside in; the middle row of an odd height stays where it is.
    if (down)
        for (int y = 0; y < h / 2; ++y)
            std::swap_ranges(pixels + std::size_t(y) * pitch, pixels + std::size_t(y) * pitch + w,
                             pixels + std::size_t(h - 1 - y) * pitch);
}

// Position, colour and texture coordinate all move together, from `a` at t = 0 to `b` at t = 1, so
// a cut edge keeps its gradient and its place in the picture.
SDL_Vertex mix(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto lerp = [t](float x, float y) { return x + (y - x) * t; };
    auto channel = [&](Uint8 x, Uint8 y) { return Uint8(std::lround(lerp(float(x), float(y)))); };
    return {{lerp(a.position.x, b.position.x), lerp(a.position.y, b.position.y)},
            {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
             channel(a.color.a, b.color.a)},
            {lerp(a.tex_coord.x, b.tex_coord.x), lerp(a.tex_coord.y, b.tex_coord.y)}};
}

// Cuts a convex polygon to one side of an axis-aligned line: the side where
// sign * (coordinate - edge) >= 0.
std::vector<SDL_Vertex> clipToEdge(const std::vector<SDL_Vertex>& in, bool alongX, float edge, float sign) {
    // Walks the outline edge by edge, keeping corners on the wanted side and adding a point where
    // an edge crosses the line. From x 4 to 16 with the line at 10 and sign 1, da is -6 and db is
    // 6, so t = -6 / -12 = 0.5 and the new point lies at 10. The two distances differ in sign
    // there, so the divisor is never zero. A polygon wholly outside comes back empty, and an empty
    // one passes through unharmed.
    std::vector<SDL_Vertex> out;
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const SDL_Vertex& a = in[i];
        const SDL_Vertex& b = in[(i + 1) % n];
        const float da = sign * ((alongX ? a.position.x : a.position.y) - edge);
        const float db = sign * ((alongX ? b.position.x : b.position.y) - edge);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(mix(a, b, da / (da - db)));
    }
    return out;
}
} // namespace

namespace {
// Whether the software renderer takes two triangles as one copy: they
// share two corners and make an upright rectangle of one colour. It goes
// from the top-left corner to the bottom-right, found as the renderer finds
// them, among the second triangle's; source corners the wrong way round
// mirror the copy. Otherwise it rasterises them.
bool takenAsCopy(const SDL_Vertex* v, const int* indices, Painter::CopyCorners& out) {
    const int* first = indices;
    const int* k = indices + 3;
    const int shared =
        int(std::count_if(first, first + 3, [&](int i) { return i == k[0] || i == k[1] || i == k[2]; }));
    if (shared != 2) return false;
    auto topLeft = [](const SDL_FPoint& p, const SDL_FPoint& q) { return p.x <= q.x && p.y <= q.y; };
    auto bottomRight = [](const SDL_FPoint& p, const SDL_FPoint& q) { return p.x >= q.x && p.y >= q.y; };
    // `a` becomes the top-left corner and `b` the bottom-right, searched only in the second
    // triangle. For QUAD_INDICES that triangle is 2, 1, 3: mirrored across, corner 1 is at the top
    // left and corner 2 at the bottom right, so a = 1 and b = 2.
    int a = k[2], b = k[2];
    if (topLeft(v[k[0]].position, v[k[1]].position))
        a = topLeft(v[k[0]].position, v[k[2]].position) ? k[0] : k[2];
    else
        a = topLeft(v[k[1]].position, v[k[2]].position) ? k[1] : k[2];
    if (bottomRight(v[k[0]].position, v[k[1]].position))
        b = bottomRight(v[k[0]].position, v[k[2]].position) ? k[0] : k[2];
    else
        b = bottomRight(v[k[1]].position, v[k[2]].position) ? k[1] : k[2];
    auto other = [&](const int* t) {
        for (int i = 0; i < 3; ++i)
            if (t[i] != a && t[i] != b) return t[i];
        return t[2];
    };
    // The corner of each triangle that is neither `a` nor `b`. Both must sit at the rectangle's
    // other two corners, or the pair is not an upright rectangle.
    const int c = other(k), c2 = other(first);
    auto rightAngle = [&](int corner) {
        const SDL_FPoint &p = v[a].position, &q = v[b].position, &r = v[corner].position;
        return (p.x == r.x && q.y == r.y) || (p.y == r.y && q.x == r.x);
    };
    if (!rightAngle(c) || !rightAngle(c2)) return false;
    for (int corner : {b, c, c2})
        if (std::memcmp(&v[corner].color, &v[a].color, sizeof(SDL_Color)) != 0) return false;
    // k[0] is the corner whose colour later serves as the tint; the last value says whether the
    // indices are those of a whole quad.
    out = {a, b, c, c2, k[0], std::equal(indices, indices + 6, QUAD_INDICES)};
    return true;
}
} // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

// SDL destroys textures together with their renderer, so the painter must end before the renderer
// does.
Painter::~Painter() {
    dropScaled(true);
    for (auto& [key, up] : cache_)
        if (up.texture) SDL_DestroyTexture(up.texture);
}

// Without a texture the mode is set for plain colour drawing. SDL reports a mode the renderer
// cannot do by a nonzero result, and the fallback is set then.
void Painter::applyBlend(SDL_Texture* texture, BlendMode mode) {
    SDL_BlendMode want = sdlBlend(mode);
    if (texture) {
        if (SDL_SetTextureBlendMode(texture, want) != 0)
            SDL_SetTextureBlendMode(texture, fallbackBlend(mode));
    } else if (SDL_SetRenderDrawBlendMode(renderer_, want) != 0) {
        SDL_SetRenderDrawBlendMode(renderer_, fallbackBlend(mode));
    }
}

void Painter::fillQuad(const RenderState& state, double w, double h, const std::uint32_t colors[4]) {
    if (state.alpha <= 0) return;
    // The recorder returns before any SDL call, so recording changes neither the target nor the
    // renderer's state. The top clip already includes the ones beneath it.
    if (recorder_) return recorder_->fill(state, w, h, colors, clips_.empty() ? nullptr : &clips_.back());
    if (gate_ && !gate_->fill(state, w, h, colors, clips_.empty() ? nullptr : &clips_.back())) return;
    const Matrix& m = state.matrix;
    // Tested after the gate, so the gate is also asked about quads that miss the damage and its
    // sequence of calls does not depend on it.
    if (!reachesDamage(m, w, h)) return;
    // An upright quad of one colour can be a plain rectangle; a turned or mirrored one, or one
    // with a gradient, needs triangles with a colour at each corner.
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0 && colors[0] == colors[1] && colors[0] == colors[2] &&
        colors[0] == colors[3]) {
        SDL_Color c = corner(colors[0], state.alpha);
        SDL_FRect rect{float(m.tx), float(m.ty), float(w * m.a), float(h * m.d)};
        applyBlend(nullptr, state.blend);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &rect);
        ++drawCalls_;
        return;
    }
    SDL_Vertex v[4];
    quadVertices(v, m, w, h);
    for (int i = 0; i < 4; ++i) {
        v[i].color = corner(colors[i], state.alpha);
        v[i].tex_coord = {0, 0};
    }
    applyBlend(nullptr, state.blend);
    SDL_RenderGeometry(renderer_, nullptr, v, 4, QUAD_INDICES, 6);
    ++drawCalls_;
}

SDL_Texture* Painter::upload(const std::shared_ptr<TextureData>& data) {
    auto it = cache_.find(data.get());
    if (it != cache_.end()) {
        // The key is an address, which new data may reuse after the old was freed. The weak
        // reference tells the two apart, and the version catches pixels changed in place.
        auto live = it->second.data.lock();
        if (live == data && it->second.version == data->version) return it->second.texture;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        cache_.erase(it);
    }
    // On null the caller draws nothing. No entry is stored, so the upload is tried again at the
    // next draw.
    if (data->disposed || data->width <= 0 || data->height <= 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       data->width, data->height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, data->pixels.data(), data->width * 4);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // Only a weak reference is kept, so the cache does not hold the pixels alive; sweep() frees
    // the texture once they are gone.
    cache_[data.get()] = {data, t, data->version};
    return t;
}

void Painter::drawTexture(const RenderState& state, const Texture& texture, const std::uint32_t tints[4]) {
    if (state.alpha <= 0 || texture.disposed()) return;
    if (recorder_)
        return recorder_->texture(state, texture, tints, clips_.empty() ? nullptr : &clips_.back());
    if (gate_ && !gate_->texture(state, texture, tints, clips_.empty() ? nullptr : &clips_.back())) return;
    const Matrix& m = state.matrix;
    if (!reachesDamage(m, texture.width(), texture.height())) return;
    const auto& data = texture.data();
    SDL_Texture* t = upload(data);
    if (!t) return;
    const Rect& r = texture.pixelRegion();
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0 && tints[0] == tints[1] && tints[0] == tints[2] &&
        tints[0] == tints[3]) {
        // Upright and evenly tinted: a plain copy, far cheaper than triangles.
        SDL_Rect src{int(r.x), int(r.y), int(r.width), int(r.height)};
        SDL_FRect dst{float(m.tx), float(m.ty), float(texture.width() * m.a), float(texture.height() * m.d)};
        // The tint's top byte is replaced by 0xFF, so the fade comes from the object's alpha
        // alone.
        SDL_Color c = corner(0xFF000000u | (tints[0] & 0xFFFFFF), state.alpha);
        // The software renderer stretches a scaled copy into a picture of
        // the size it lands at, then copies that: kept from frame to frame,
        // the stretch is done once. Only where a clip does not cut into the
        // copy (the renderer then stretches the cut part alone) or where it
        // reaches past the target's edge (it then stretches the whole).
        // Under damage every such copy is kept stretched too, as the frame
        // drawn whole stretches it: drawn again and again in a small area (a
        // fading shine), it is stretched once; cut by an area, it is not
        // stretched from the cut part.
        const SDL_Rect landing{int(dst.x), int(dst.y), std::max(int(dst.w), 1), std::max(int(dst.h), 1)};
        SDL_Texture* copy = t;
        // The landing size is cut to whole pixels: a region 101 wide at scale 0.5 lands 50 wide.
        // Where it equals the source size there is nothing to stretch and no copy is kept.
        if ((target_ || damage_) && (landing.w != src.w || landing.h != src.h)) {
            int cx, cy, cw, ch, outW, outH;
            // Asked without the damage: a copy cut only by the damage must still count as inside
            // its clip, or it would be stretched differently from the same picture in a whole
            // frame.
            clipInTarget(cx, cy, cw, ch, true);
            targetSize(outW, outH);
            const bool pastEdge = landing.x < 0 || landing.y < 0 || landing.x + landing.w > outW ||
                                  landing.y + landing.h > outH;
            const bool insideClip = landing.x >= cx && landing.y >= cy && landing.x + landing.w <= cx + cw &&
                                    landing.y + landing.h <= cy + ch;
            if (pastEdge || insideClip)
                copy = scaledCopy(*data, src.x, src.y, src.w, src.h, landing.w, landing.h);
            // A copy that could not be made is no failure: the renderer stretches the uploaded
            // texture itself.
            if (!copy) copy = t;
        }
        // The AND of the three channels is 255 only when each of them is 255, which means no tint.
        if ((c.r & c.g & c.b) == 255 && state.blend == BlendMode::Normal) {
            // Untinted (if faded) and blended: copied straight into the
            // pixels, from the kept stretch or the picture itself.
            bool copied = false;
            if (copy != t) {
                copied = copyHere(copy, nullptr, 0, 0, 0, landing, c.a);
            } else if (int(dst.w) == src.w && int(dst.h) == src.h && src.x >= 0 && src.y >= 0 &&
                       src.x + src.w <= data->width && src.y + src.h <= data->height) {
                // The source rectangle was checked against the picture just above, since this path
                // reads the pixels directly.
                copied = copyHere(nullptr, data->pixels.data(), data->width, src.x, src.y, landing, c.a);
            }
            if (copied) {
                ++drawCalls_;
                return;
            }
        }
        // Colour and alpha modulation stay on the texture, which is shared by every image that
        // shows it. They are set for this copy and put back to 255 afterwards.
        SDL_SetTextureColorMod(copy, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(copy, c.a);
        applyBlend(copy, state.blend);
        if (copy != t) {
            // The kept copy already has its final size, so it goes to the whole-pixel landing
            // place; the uploaded texture keeps its fractional rectangle.
            SDL_RenderCopy(renderer_, copy, nullptr, &landing);
        } else {
            SDL_RenderCopyF(renderer_, t, &src, &dst);
        }
        SDL_SetTextureColorMod(copy, 255, 255, 255);
        SDL_SetTextureAlphaMod(copy, 255);
        ++drawCalls_;
        return;
    }
    SDL_Vertex v[4];
    quadVertices(v, m, texture.width(), texture.height());
    // Texture coordinates are fractions of the whole picture, as the region may be one part of a
    // larger sheet.
    float u0 = float(r.x / data->width), v0 = float(r.y / data->height);
    float u1 = float(r.right() / data->width), v1 = float(r.bottom() / data->height);
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    for (int i = 0; i < 4; ++i) {
        v[i].color = corner(0xFF000000u | (tints[i] & 0xFFFFFF), state.alpha);
        v[i].tex_coord = uv[i];
    }
    // Must come before drawGeometry, which reads the mode back from the texture to choose its own
    // blending.
    applyBlend(t, state.blend);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // Cuts are made one pixel beyond the target, so the edges they leave fall outside what is
    // seen.
    const float margin = 1;
    auto inside = [&](const SDL_Vertex* q, int n) {
        for (int i = 0; i < n; ++i)
            if (q[i].position.x < -margin || q[i].position.y < -margin || q[i].position.x > outW + margin ||
                q[i].position.y > outH + margin)
                return false;
        return true;
    };
    // With an unknown output size there is nothing to cut against, so the quad goes whole; so does
    // a small one that lies within the target.
    if (outW <= 0 || outH <= 0 || (inside(v, 4) && texture.width() <= TILE && texture.height() <= TILE)) {
        drawGeometry(t, *data, v, 4, QUAD_INDICES, 6);
        ++drawCalls_;
        return;
    }
    // The software renderer fails on large turned triangles (a big backdrop
    // that rotates), so such a picture goes in tiles, each cut to the target
    // and those wholly off it skipped.
    const int cols = int(std::ceil(texture.width() / TILE)), rows = int(std::ceil(texture.height() / TILE));
    // A 600 by 300 picture makes three columns and two rows; the last column runs from 512 to 600
    // and the last row from 256 to 300.
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const double x0 = col * TILE, y0 = row * TILE;
            const double x1 = std::min(texture.width(), x0 + TILE),
                         y1 = std::min(texture.height(), y0 + TILE);
            // Interpolates the full quad's vertices, so tints and texture coordinates run on from
            // tile to tile. Neighbours compute a shared corner from the same numbers and so meet
            // exactly.
            auto corner = [&](double x, double y) {
                const double fx = x / texture.width(), fy = y / texture.height();
                SDL_Vertex top = mix(v[0], v[1], float(fx)), bottom = mix(v[2], v[3], float(fx));
                return mix(top, bottom, float(fy));
            };
            // Listed round the outline, not in quadVertices' order, because clipToEdge takes each
            // pair of neighbours as an edge.
            std::vector<SDL_Vertex> poly{corner(x0, y0), corner(x1, y0), corner(x1, y1), corner(x0, y1)};
            if (!inside(poly.data(), 4)) {
                poly = clipToEdge(poly, true, -margin, 1);
                poly = clipToEdge(poly, true, float(outW) + margin, -1);
                poly = clipToEdge(poly, false, -margin, 1);
                poly = clipToEdge(poly, false, float(outH) + margin, -1);
            }
            // A tile wholly off the target has lost all its corners by now.
            if (poly.size() < 3) continue;
            // The cut tile is still convex, so a fan from its first corner covers it: five corners
            // give 0 1 2, 0 2 3 and 0 3 4.
            std::vector<int> fan;
            for (int i = 1; i + 1 < int(poly.size()); ++i)
                fan.insert(fan.end(), {0, i, i + 1});
            drawGeometry(t, *data, poly.data(), int(poly.size()), fan.data(), int(fan.size()));
            ++drawCalls_;
        }
    }
}

// Cut to the enclosing clip at once, so a nested clip can only narrow and the top of the stack
// alone describes what is visible. Each push needs its popClip().
void Painter::pushClip(Rect pixels) {
    if (!clips_.empty()) pixels = pixels.intersected(clips_.back());
    clips_.push_back(pixels);
    applyClip();
}

void Painter::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

// No value lifts the limit. The clips on the stack are left as they are and combined with the
// damage in applyClip().
void Painter::setDamage(std::optional<Rect> pixels) {
    damage_ = pixels;
    applyClip();
}

bool Painter::reachesDamage(const Matrix& m, double w, double h) const {
    if (!damage_) return true;
    // The quad's box is grown by a pixel on each side, because filtering can colour pixels just
    // past its edges. A turned quad may pass though it misses the damage; the renderer's clip then
    // cuts it.
    const Rect r = m.transformRect({0, 0, w, h});
    const Rect grown{r.x - 1, r.y - 1, r.width + 2, r.height + 2};
    return !grown.intersected(*damage_).empty();
}

void Painter::applyClip() {
    if (clips_.empty() && !damage_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // At least one of the two is set here; with no clip on the stack, the damage alone is the
    // limit.
    Rect c = clips_.empty() ? *damage_ : clips_.back();
    if (damage_ && !clips_.empty()) {
        // The object's clip as whole pixels, then the damage.
        const double l = std::floor(c.x), t = std::floor(c.y);
        c = Rect{l, t, c.empty() ? 0 : std::max(1.0, std::ceil(c.width)),
                 c.empty() ? 0 : std::max(1.0, std::ceil(c.height))}
                .intersected(*damage_);
    }
    SDL_Rect r{int(std::floor(c.x)), int(std::floor(c.y)), std::max(1, int(std::ceil(c.width))),
               std::max(1, int(std::ceil(c.height)))};
    // The sizes above are raised to at least 1, so an empty clip would let one pixel through. A
    // rectangle off the target shows none.
    if (c.empty()) r = {-10, -10, 1, 1}; // nothing visible
    SDL_RenderSetClipRect(renderer_, &r);
}

std::size_t Painter::ScaledKeyHash::operator()(const ScaledKey& k) const {
    // Multiplying between values makes their order count, so swapped widths and heights hash
    // apart. The two flips share one number from 0 to 3.
    std::size_t h = std::hash<const void*>()(k.data) ^ (std::hash<std::uint64_t>()(k.version) << 1);
    for (int v : {k.x, k.y, k.w, k.h, k.outW, k.outH, int(k.flipX) | int(k.flipY) << 1})
        h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

// Gives the region stretched to outW by outH and mirrored as asked, from the cache or made now.
// Null means it cannot be made and the caller must draw another way. The texture stays owned by
// the cache, so callers must not destroy it.
SDL_Texture* Painter::scaledCopy(const TextureData& data, int x, int y, int w, int h, int outW, int outH,
                                 bool flipX, bool flipY, bool keep) {
    const ScaledKey key{&data, data.version, x, y, w, h, outW, outH, flipX, flipY};
    auto it = scaled_.find(key);
    if (it != scaled_.end()) {
        // As in upload(), an address alone may belong to newer data; a stale entry is dropped and
        // the copy made again.
        if (it->second.data.lock().get() == &data) {
            it->second.lastFrame = frame_;
            // One request to keep the copy is enough: `once` stays true only while every use so
            // far passed keep = false.
            it->second.once = it->second.once && !keep;
            return it->second.texture;
        }
        dropScaled(it);
    }
    // The data arrives as a plain reference, so the weak reference for the new entry is taken from
    // the upload cache. upload() must therefore have run for this picture first.
    auto owner = cache_.find(&data);
    if (owner == cache_.end()) return nullptr;
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > data.width || y + h > data.height) return nullptr;
    // SDL takes a non-const pointer, but this surface serves only as a source and is not written
    // to.
    auto* pixels = const_cast<std::uint32_t*>(data.pixels.data());
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(pixels, data.width, data.height, 32,
                                                           data.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, outW, outH);
    void* out = nullptr;
    int pitch = 0;
    bool made = false;
    if (from && texture && SDL_LockTexture(texture, nullptr, &out, &pitch) == 0) {
        SDL_Surface* to =
            SDL_CreateRGBSurfaceWithFormatFrom(out, outW, outH, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect region{x, y, w, h};
        if (to && w == outW && h == outH) {
            // Blending is off so that alpha is copied as it is, not mixed with whatever the locked
            // pixels held. This case arises when a picture is only turned over.
            SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
            made = SDL_BlitSurface(from, &region, to, nullptr) == 0;
        } else if (to) {
            made = SDL_SoftStretchLinear(from, &region, to, nullptr) == 0;
        }
        if (to) SDL_FreeSurface(to);
        // Turned over after the stretch and before the unlock, while `out` still points to the
        // pixels. The byte pitch becomes a pixel pitch.
        if (made && (flipX || flipY))
            mirror(static_cast<std::uint32_t*>(out), outW, outH, pitch / 4, flipX, flipY);
        SDL_UnlockTexture(texture);
    }
    // Frees only the surface's header; the pixels beneath it belong to the picture.
    if (from) SDL_FreeSurface(from);
    if (!made) {
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    const std::size_t bytes = std::size_t(outW) * std::size_t(outH) * 4;
    scaled_[key] = {owner->second.data, texture, frame_, !keep, bytes};
    scaledBytes_ += bytes;
    // The new entry carries the current frame, which boundScaled() does not evict, so the texture
    // returned below is still there.
    boundScaled();
    return texture;
}

// Drops copies whose data is gone, disposed or changed, and those unused too long. For a copy last
// drawn in frame 9, a `once` entry goes as frame 10 begins (9 + 0 < 10), another at frame 70 (9 +
// 60 < 70). With `all` set, everything goes.
void Painter::dropScaled(bool all) {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        auto live = it->second.data.lock();
        // Kept while drawn in the last second (a figure's poses come round
        // again); a picture that changes size every frame (a zoom) leaves
        // its old sizes behind within it.
        if (all || !live || live->disposed || live->version != it->first.version ||
            it->second.lastFrame + (it->second.once ? 0 : KEEP_SCALED_FRAMES) < frame_) {
            it = dropScaled(it);
        } else {
            ++it;
        }
    }
}

// The other dropScaled, boundScaled() and scaledCopy() all remove entries through here, so
// scaledBytes_ stays equal to the sum of the entries' sizes. It returns the next entry, which lets
// a loop go on after the erase.
std::unordered_map<Painter::ScaledKey, Painter::Scaled, Painter::ScaledKeyHash>::iterator
Painter::dropScaled(std::unordered_map<ScaledKey, Scaled, ScaledKeyHash>::iterator it) {
    SDL_DestroyTexture(it->second.texture);
    scaledBytes_ -= it->second.bytes;
    HeapTrim::freed(it->second.bytes);
    return scaled_.erase(it);
}

void Painter::boundScaled() {
    if (scaledBytes_ <= MAX_SCALED_BYTES) return;
    // Holds copies of the keys, since the map is changed while this list is walked.
    std::vector<std::pair<std::uint64_t, ScaledKey>> byAge;
    // Copies drawn in this frame are left out, as the caller may be about to draw one. The total
    // may thus stay over the limit until a later frame.
    for (const auto& [key, kept] : scaled_)
        if (kept.lastFrame < frame_) byAge.emplace_back(kept.lastFrame, key);
    // The longest unused go first, and only until the total fits.
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [frame, key] : byAge) {
        if (scaledBytes_ <= MAX_SCALED_BYTES) break;
        dropScaled(scaled_.find(key));
    }
}

// Takes the size of the target surface when there is one, otherwise the renderer's output; a
// failed query gives 0 by 0.
void Painter::targetSize(int& w, int& h) const {
    w = h = 0;
    if (target_) {
        w = target_->w, h = target_->h;
    } else if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        w = h = 0;
    }
}

void Painter::clipInTarget(int& x, int& y, int& w, int& h, bool ownClipOnly) const {
    x = 0, y = 0;
    targetSize(w, h);
    auto cut = [&](const Rect& c) {
        if (c.empty()) {
            w = h = 0;
            return;
        }
        // Rounded as applyClip() rounds, so pixels written directly stop where the renderer's do:
        // x 10.5 with width 20 covers pixels 10 to 29. The far edges are worked out first, because
        // they need x and y before those move.
        const int cx = int(std::floor(c.x)), cy = int(std::floor(c.y));
        const int right = std::min(x + w, cx + std::max(1, int(std::ceil(c.width))));
        const int bottom = std::min(y + h, cy + std::max(1, int(std::ceil(c.height))));
        x = std::max(x, cx), y = std::max(y, cy);
        w = std::max(0, right - x), h = std::max(0, bottom - y);
    };
    if (!clips_.empty()) cut(clips_.back());
    // Left out for a caller that asks only whether the object's own clip cuts the picture.
    if (damage_ && !ownClipOnly) cut(*damage_);
}

void Painter::drawGeometry(SDL_Texture* texture, const TextureData& data, const SDL_Vertex* vertices,
                           int count, const int* indices, int indexCount) {
    // An upright rectangle the software renderer copies rather than
    // rasterises: drawn as it copies it, or left to it.
    auto twoValues = [&](float SDL_FPoint::*axis) {
        // An upright rectangle has just two different values on each axis; a third one ends the
        // search.
        const float first = vertices[0].position.*axis;
        float second = first;
        for (int i = 1; i < count; ++i) {
            const float v = vertices[i].position.*axis;
            if (v == first || v == second) continue;
            if (second != first) return false;
            second = v;
        }
        return true;
    };
    const bool upright = count == 4 && twoValues(&SDL_FPoint::x) && twoValues(&SDL_FPoint::y);
    CopyCorners corners;
    const bool asCopy = upright && (indexCount != 6 || takenAsCopy(vertices, indices, corners));
    // Tried before the general paths; false means nothing was drawn and the quad goes on to them.
    if (asCopy && indexCount == 6 && drawMirrored(texture, data, vertices, corners)) return;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    PixelBlend blend = PixelBlend::Blend;
    switch (mode) {
    case SDL_BLENDMODE_NONE:
        blend = PixelBlend::None;
        break;
    case SDL_BLENDMODE_ADD:
        blend = PixelBlend::Add;
        break;
    case SDL_BLENDMODE_MOD:
        blend = PixelBlend::Mod;
        break;
    case SDL_BLENDMODE_MUL:
        blend = PixelBlend::Mul;
        break;
    // A mode without a counterpart leaves `blend` at Blend. The test below notices that the real
    // mode differs and hands the quad to SDL.
    default:
        break;
    }
    // Direct drawing needs a target whose pixels can be reached without a lock and are laid out as
    // ARGB8888. Otherwise, or when the renderer would make a plain copy, SDL draws it.
    if (!target_ || asCopy || SDL_MUSTLOCK(target_) || target_->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        (mode != SDL_BLENDMODE_BLEND && blend == PixelBlend::Blend)) {
        SDL_RenderGeometry(renderer_, texture, vertices, count, indices, indexCount);
        return;
    }
    SDL_RenderFlush(renderer_); // what was drawn before lies beneath
    PixelTarget out{static_cast<std::uint32_t*>(target_->pixels), target_->w, target_->h, target_->pitch / 4};
    clipInTarget(out.clipX, out.clipY, out.clipW, out.clipH);
    if (count == 4 && indexCount == 6) {
        // turned_ is given shared ownership of the data, found through the upload cache because
        // only a reference came in. If it is not found, or draw() returns false, the triangles
        // below do the work.
        auto owner = cache_.find(&data);
        auto live = owner == cache_.end() ? nullptr : owner->second.data.lock();
        TriangleCorner quad[4];
        for (int k = 0; k < 4; ++k) {
            const SDL_Vertex& v = vertices[k];
            quad[k] = {v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y,
                       v.color.r,    v.color.g,    v.color.b,     v.color.a};
        }
        if (live.get() == &data && turned_.draw(out, live, quad, indices, blend)) return;
    }
    const PixelSource source{data.pixels.data(), data.width, data.height};
    for (int i = 0; i + 2 < indexCount; i += 3) {
        TriangleCorner corners[3];
        for (int k = 0; k < 3; ++k) {
            const SDL_Vertex& v = vertices[indices[i + k]];
            corners[k] = {v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y,
                          v.color.r,    v.color.g,    v.color.b,     v.color.a};
        }
        drawTexturedTriangle(out, source, corners, blend);
        ++trianglesDrawnHere_;
    }
}

// True means the quad is dealt with, even when nothing of it was visible; false leaves it to the
// caller. A target surface is required.
bool Painter::drawMirrored(SDL_Texture* texture, const TextureData& data, const SDL_Vertex* v,
                           const CopyCorners& q) {
    if (!target_) return false;
    const int a = q.a, b = q.b;
    for (int corner : {a, b, q.c, q.c2})
        if (v[corner].tex_coord.x < 0 || v[corner].tex_coord.x > 1) return false;
    const float texW = float(data.width), texH = float(data.height);
    SDL_Rect s;
    // Runs from corner `a` to corner `b`, so a mirrored side comes out negative. A 64-pixel
    // picture mirrored across has u = 1 at `a` and 0 at `b`: x is 64 and w is -64, which the flip
    // below turns into x 0 and w 64.
    s.x = int(v[a].tex_coord.x * texW);
    s.y = int(v[a].tex_coord.y * texH);
    s.w = int(v[b].tex_coord.x * texW - float(s.x));
    s.h = int(v[b].tex_coord.y * texH - float(s.y));
    if (s.w == 0 || s.h == 0 || (s.w > 0 && s.h > 0)) return false; // not mirrored
    const bool flipX = s.w < 0, flipY = s.h < 0;
    if (flipX) s.w = -s.w, s.x -= s.w;
    if (flipY) s.h = -s.h, s.y -= s.h;
    const SDL_Rect whole{0, 0, data.width, data.height};
    if (!SDL_IntersectRect(&s, &whole, &s)) return true; // nothing of it to draw
    const float dx = v[a].position.x, dy = v[a].position.y;
    const SDL_Rect landing{int(dx), int(dy), int(v[b].position.x - dx), int(v[b].position.y - dy)};
    // Cut to whole pixels, a very small quad may have no size left; it is not drawn here.
    if (landing.w <= 0 || landing.h <= 0) return false;
    // The renderer turns a modulated picture over before it blends only
    // where the blend takes the modulation as it blits.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    if (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_ADD) return false;
    // A picture cut at the window's edge is cut afresh as it moves: that
    // stretch is not kept past its frame.
    SDL_Texture* copy = scaledCopy(data, s.x, s.y, s.w, s.h, landing.w, landing.h, flipX, flipY, q.uncut);
    if (!copy) return false;
    // The corners passed takenAsCopy's colour test, so one tint and one alpha serve the whole
    // copy.
    const SDL_Color& tint = v[q.first].color;
    SDL_SetTextureColorMod(copy, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(copy, tint.a);
    SDL_SetTextureBlendMode(copy, mode);
    SDL_RenderCopy(renderer_, copy, nullptr, &landing);
    SDL_SetTextureColorMod(copy, 255, 255, 255);
    SDL_SetTextureAlphaMod(copy, 255);
    ++mirroredCopiesDrawn_;
    return true;
}

// Blends either a kept copy, whose pixels come from locking it, or the caller's pixels, with
// `pitch` in pixels, straight into the target. False is returned before any pixel is written, so
// the caller can still draw through the renderer.
bool Painter::copyHere(SDL_Texture* kept, const std::uint32_t* pixels, int pitch, int sx, int sy,
                       const SDL_Rect& landing, int fade) {
    if (!target_ || SDL_MUSTLOCK(target_)) return false;
    const std::uint32_t format = target_->format->format;
    // A full copy and a faded one are checked separately: each is done here only if its result for
    // this pixel format is reported to match the renderer's.
    if (!(fade == 255 ? blendedCopyMatchesRenderer(format) : fadedCopyMatchesRenderer(format))) return false;
    void* locked = nullptr;
    int lockedPitch = 0;
    if (kept) {
        // The software renderer's picture is its own pixels: locked, they
        // are handed over as they are.
        if (SDL_LockTexture(kept, nullptr, &locked, &lockedPitch) != 0) return false;
        pixels = static_cast<const std::uint32_t*>(locked);
        pitch = lockedPitch / 4;
    }
    SDL_RenderFlush(renderer_); // what was drawn before lies beneath
    PixelTarget out{static_cast<std::uint32_t*>(target_->pixels), target_->w, target_->h, target_->pitch / 4};
    clipInTarget(out.clipX, out.clipY, out.clipW, out.clipH);
    copyBlended(out, pixels, pitch, sx, sy, landing.w, landing.h, landing.x, landing.y, fade);
    if (kept) SDL_UnlockTexture(kept);
    return true;
}

void Painter::clear(std::uint32_t argb) {
    // A frame begins: scaled pictures not drawn in the last one go.
    ++frame_;
    // Comes after the frame number has moved, since an entry's age is measured against the new
    // frame.
    dropScaled(false);
    turned_.nextFrame();
    // Without blending the colour replaces what is there, alpha included, also when it is laid
    // down as a filled rectangle.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24));
    // A clear ignores the clip: under damage only its part is filled.
    if (damage_) {
        SDL_RenderFillRect(renderer_, nullptr);
    } else {
        SDL_RenderClear(renderer_);
    }
}

// upload() replaces a stale texture only when its address is asked for again, so textures of
// pictures never drawn again are freed here.
void Painter::sweep() {
    dropScaled(false);
    for (auto it = cache_.begin(); it != cache_.end();) {
        auto live = it->second.data.lock();
        if (!live || live->disposed) {
            if (it->second.texture) {
                // The entry does not hold its size, so it is asked of SDL before the texture is
                // destroyed.
                int w = 0, h = 0;
                SDL_QueryTexture(it->second.texture, nullptr, nullptr, &w, &h);
                HeapTrim::freed(std::size_t(w) * std::size_t(h) * 4);
                SDL_DestroyTexture(it->second.texture);
            }
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
    // Called last, when the memory freed above has been counted.
    HeapTrim::runIfDue();
}

} // namespace platform
