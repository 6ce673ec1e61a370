#include "platform/display/Painter.h"

#include <SDL.h>

#include <cmath>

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
    case BlendMode::Screen:
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                          SDL_BLENDOPERATION_ADD);
    case BlendMode::Darken:
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE,
                                          SDL_BLENDOPERATION_MINIMUM, SDL_BLENDFACTOR_ZERO,
                                          SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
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

SDL_Color corner(std::uint32_t argb, double alpha) {
    double a = ((argb >> 24) & 0xFF) / 255.0 * alpha;
    return {Uint8((argb >> 16) & 0xFF), Uint8((argb >> 8) & 0xFF), Uint8(argb & 0xFF),
            Uint8(std::lround(std::clamp(a, 0.0, 1.0) * 255))};
}

void quadVertices(SDL_Vertex v[4], const Matrix& m, double w, double h) {
    const Point p[4] = {m.transform({0, 0}), m.transform({w, 0}), m.transform({0, h}), m.transform({w, h})};
    for (int i = 0; i < 4; ++i)
        v[i].position = {float(p[i].x), float(p[i].y)};
}
const int QUAD_INDICES[6] = {0, 1, 2, 2, 1, 3};
} // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

Painter::~Painter() {
    for (auto& [key, up] : cache_)
        if (up.texture) SDL_DestroyTexture(up.texture);
}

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
    const Matrix& m = state.matrix;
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
        auto live = it->second.data.lock();
        if (live == data && it->second.version == data->version) return it->second.texture;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        cache_.erase(it);
    }
    if (data->disposed || data->width <= 0 || data->height <= 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       data->width, data->height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, data->pixels.data(), data->width * 4);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    cache_[data.get()] = {data, t, data->version};
    return t;
}

void Painter::drawTexture(const RenderState& state, const Texture& texture, const std::uint32_t tints[4]) {
    if (state.alpha <= 0 || texture.disposed()) return;
    const auto& data = texture.data();
    SDL_Texture* t = upload(data);
    if (!t) return;
    const Rect& r = texture.pixelRegion();
    const Matrix& m = state.matrix;
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0 && tints[0] == tints[1] && tints[0] == tints[2] &&
        tints[0] == tints[3]) {
        // Upright and evenly tinted: a plain copy, far cheaper than triangles.
        SDL_Rect src{int(r.x), int(r.y), int(r.width), int(r.height)};
        SDL_FRect dst{float(m.tx), float(m.ty), float(texture.width() * m.a), float(texture.height() * m.d)};
        SDL_Color c = corner(0xFF000000u | (tints[0] & 0xFFFFFF), state.alpha);
        SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t, c.a);
        applyBlend(t, state.blend);
        SDL_RenderCopyF(renderer_, t, &src, &dst);
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        ++drawCalls_;
        return;
    }
    SDL_Vertex v[4];
    quadVertices(v, m, texture.width(), texture.height());
    float u0 = float(r.x / data->width), v0 = float(r.y / data->height);
    float u1 = float(r.right() / data->width), v1 = float(r.bottom() / data->height);
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    for (int i = 0; i < 4; ++i) {
        v[i].color = corner(0xFF000000u | (tints[i] & 0xFFFFFF), state.alpha);
        v[i].tex_coord = uv[i];
    }
    applyBlend(t, state.blend);
    SDL_RenderGeometry(renderer_, t, v, 4, QUAD_INDICES, 6);
    ++drawCalls_;
}

void Painter::pushClip(Rect pixels) {
    if (!clips_.empty()) pixels = pixels.intersected(clips_.back());
    clips_.push_back(pixels);
    applyClip();
}

void Painter::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Painter::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = clips_.back();
    SDL_Rect r{int(std::floor(c.x)), int(std::floor(c.y)), std::max(1, int(std::ceil(c.width))),
               std::max(1, int(std::ceil(c.height)))};
    if (c.empty()) r = {-10, -10, 1, 1}; // nothing visible
    SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::clear(std::uint32_t argb) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24));
    SDL_RenderClear(renderer_);
}

void Painter::sweep() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        auto live = it->second.data.lock();
        if (!live || live->disposed) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform
