/*
 * Fills textured, tinted triangles into a 32-bit ARGB pixel block using whole-number edge values,
 * so that a result does not depend on rounding. A triangle goes through snap, which cuts its
 * corners to whole pixels and texels, then through fill, which finds each row's covered run and
 * hands its pixels to put. coverTexels sends triangles through the same fill in its RECORD form,
 * which keeps raw texels in a block instead of blending them. drawCoveredTexels later blends that
 * block at any whole-pixel place, four pixels at a time with SSE2 or singly through put. Both
 * paths have to give equal values, so a change to put's arithmetic needs the same change in
 * coveredHalf.
 */
#include "platform/display/SurfaceTriangles.h"

#include <algorithm>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// Positions carry one bit below the pixel, so a pixel's middle is exact.
constexpr int SUB_BITS = 1;

// A corner in fill's units: half pixels for target positions (SUB_BITS), whole texels for source
// positions.
struct IntPoint {
    int x, y;
};

// Twice the signed area of a, b and (cx, cy): positive when they run clockwise with y pointing
// down, zero when they lie on one line. (0,0), (2,0), (0,2) give 4. It is worked out in int, so
// the products of the doubled coordinates have to fit one.
int cross(IntPoint a, IntPoint b, int cx, int cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// Decides who owns a pixel whose middle lies exactly on an edge. Going clockwise, a top edge runs
// right and a left edge runs up; the other winding reverses both. Two triangles sharing an edge
// see it from opposite sides, so just one of them draws the pixel.
bool isTopLeft(IntPoint a, IntPoint b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// Channels widened to unsigned, so that a product such as 255 * 255 fits before it is divided.
struct Rgba {
    unsigned r, g, b, a;
};

inline Rgba unpack(std::uint32_t p) {
    return {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, p >> 24};
}
inline std::uint32_t pack(Rgba c) {
    return (c.a << 24) | (c.r << 16) | (c.g << 8) | c.b;
}

// One source pixel onto one target pixel, with the corner colour `mod`.
template <PixelBlend BLEND>
inline void put(std::uint32_t& out, std::uint32_t texel, const Rgba& mod, bool modColor, bool modAlpha) {
    // Only these two modes may pass over a clear texel: None copies it as it is, while Mod and Mul
    // still multiply by its colour.
    if constexpr (BLEND == PixelBlend::Blend || BLEND == PixelBlend::Add) {
        // Most of a figure's box is clear: such a texel leaves the pixel be.
        if ((texel >> 24) == 0) return;
        // An opaque texel, untinted, simply replaces it.
        if (BLEND == PixelBlend::Blend && (texel >> 24) == 255 && !modColor && !modAlpha) {
            out = texel;
            return;
        }
    }
    Rgba s = unpack(texel);
    // Each step divides and cuts down on its own, so the order counts: tint first, then alpha. Red
    // 200 with tint 128 gives 100, and alpha 128 then makes it 50. Merging the two divisions would
    // change some pixels by one.
    if (modColor) {
        s.r = s.r * mod.r / 255;
        s.g = s.g * mod.g / 255;
        s.b = s.b * mod.b / 255;
    }
    if (modAlpha) s.a = s.a * mod.a / 255;
    if constexpr (BLEND == PixelBlend::Blend || BLEND == PixelBlend::Add) {
        if (s.a < 255) {
            s.r = s.r * s.a / 255;
            s.g = s.g * s.a / 255;
            s.b = s.b * s.a / 255;
        }
    }
    if constexpr (BLEND == PixelBlend::None) {
        out = pack(s);
    } else {
        Rgba d = unpack(out);
        if constexpr (BLEND == PixelBlend::Blend) {
            // No clamp is needed: a colour weighted by alpha is at most s.a, and the share of the
            // pixel beneath is at most 255 - s.a. With s.r 50, s.a 128 and d.r 100 the sum is 50 +
            // 49 = 99.
            const unsigned inv = 255 - s.a;
            d = {s.r + inv * d.r / 255, s.g + inv * d.g / 255, s.b + inv * d.b / 255, s.a + inv * d.a / 255};
        } else if constexpr (BLEND == PixelBlend::Add) {
            // Here and in the two modes below d.a is left alone, so the target keeps its alpha.
            d.r = std::min(255u, s.r + d.r);
            d.g = std::min(255u, s.g + d.g);
            d.b = std::min(255u, s.b + d.b);
        } else if constexpr (BLEND == PixelBlend::Mod) {
            d.r = s.r * d.r / 255;
            d.g = s.g * d.g / 255;
            d.b = s.b * d.b / 255;
        } else {
            // Mul mixes the product with the untouched pixel by the texel's alpha. The texel's
            // colour was not weighted by alpha above, so the sum can pass 255 and is held there.
            const unsigned inv = 255 - s.a;
            d.r = std::min(255u, (s.r * d.r + d.r * inv) / 255);
            d.g = std::min(255u, (s.g * d.g + d.g * inv) / 255);
            d.b = std::min(255u, (s.b * d.b + d.b * inv) / 255);
        }
        out = pack(d);
    }
}

// RECORD: the texels are kept as they are, in place of being blended, for
// coverTexels; `*overlap` is set where one lands on a pixel already taken.
template <PixelBlend BLEND, bool RECORD = false>
void fill(const PixelTarget& target, const PixelSource& source, const TriangleCorner c[3],
          const IntPoint d[3], IntPoint s[3], bool* overlap = nullptr) {
    // Corners on one line cover nothing, and area is the divisor further down, so zero has to
    // leave here.
    int area = cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) return;

    // The bounds, cut to the target and its clip.
    const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
    const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
    // x1 and y1 are one past the last pixel: corners at pixels 10 and 14 (20 and 28 in half
    // pixels) give 10 to 13.
    int x0 = minX >> SUB_BITS, y0 = minY >> SUB_BITS;
    int x1 = x0 + ((maxX - minX) >> SUB_BITS), y1 = y0 + ((maxY - minY) >> SUB_BITS);
    x0 = std::max({x0, 0, target.clipX});
    y0 = std::max({y0, 0, target.clipY});
    x1 = std::min({x1, target.width, target.clipX + target.clipW});
    y1 = std::min({y1, target.height, target.clipY + target.clipH});
    if (x1 <= x0 || y1 <= y0) return;

    // Texel coordinates reach their largest value, so the largest is one less.
    {
        const int sMaxX = std::max({s[0].x, s[1].x, s[2].x}), sMinX = std::min({s[0].x, s[1].x, s[2].x});
        const int sMaxY = std::max({s[0].y, s[1].y, s[2].y}), sMinY = std::min({s[0].y, s[1].y, s[2].y});
        // A 64-texel source with u = 1 gives 64, which becomes 63, the last texel of the row.
        // Covered pixels mix the corners with weights that are not negative, so they stay between
        // the smallest and largest corner texel. The change is made in the caller's array, which
        // therefore has to be snapped afresh for each call.
        for (int i = 0; i < 3; ++i) {
            if (sMaxX > sMinX && s[i].x == sMaxX) --s[i].x;
            if (sMaxY > sMinY && s[i].y == sMaxY) --s[i].y;
        }
    }

    // With one colour at all corners mod0 serves every pixel, and the three weights need not be
    // mixed per pixel.
    const bool uniform = c[0].r == c[1].r && c[0].g == c[1].g && c[0].b == c[1].b && c[0].a == c[1].a &&
                         c[1].r == c[2].r && c[1].g == c[2].g && c[1].b == c[2].b && c[1].a == c[2].a;
    bool modColor = false, modAlpha = false;
    for (int i = 0; i < 3; ++i) {
        modColor = modColor || c[i].r != 255 || c[i].g != 255 || c[i].b != 255;
        modAlpha = modAlpha || c[i].a != 255;
    }
    const Rgba mod0{c[0].r, c[0].g, c[0].b, c[0].a};

    const bool clockwise = area > 0;
    area = std::abs(area);
    // What each edge value gains for one pixel to the right (the y differences) or one row down
    // (the x differences). The shift is there because a pixel is two units wide.
    int d2d1y = (d[1].y - d[2].y) << SUB_BITS, d0d2y = (d[2].y - d[0].y) << SUB_BITS,
        d1d0y = (d[0].y - d[1].y) << SUB_BITS;
    int d1d2x = (d[2].x - d[1].x) << SUB_BITS, d2d0x = (d[0].x - d[2].x) << SUB_BITS,
        d0d1x = (d[1].x - d[0].x) << SUB_BITS;
    // The middle of the first pixel: pixel 10 is at 21 in half pixels, that is 10.5.
    const int px = (x0 << SUB_BITS) + (1 << SUB_BITS) / 2, py = (y0 << SUB_BITS) + (1 << SUB_BITS) / 2;
    // Each weight belongs to the corner opposite its edge, and the three always sum to the area.
    int w0Row = cross(d[1], d[2], px, py), w1Row = cross(d[2], d[0], px, py),
        w2Row = cross(d[0], d[1], px, py);
    // For the other winding all signs are turned, so that inside is positive either way and the
    // tests below need only one form. The area was made positive to match.
    if (!clockwise) {
        d2d1y = -d2d1y, d0d2y = -d0d2y, d1d0y = -d1d0y;
        d1d2x = -d1d2x, d2d0x = -d2d0x, d0d1x = -d0d1x;
        w0Row = -w0Row, w1Row = -w1Row, w2Row = -w2Row;
    }
    // A pixel is in when weight + bias >= 0. On an edge the weight is 0, so only a top or left
    // edge (bias 0) takes it.
    const int bias0 = isTopLeft(d[1], d[2], clockwise) ? 0 : -1;
    const int bias1 = isTopLeft(d[2], d[0], clockwise) ? 0 : -1;
    const int bias2 = isTopLeft(d[0], d[1], clockwise) ? 0 : -1;
    // As w2 = area - w0 - w1, a texel is (w0 * (s0 - s2) + w1 * (s1 - s2) + s2 * area) / area,
    // which needs just two of the weights. The products are long long because they can outgrow an
    // int.
    const long long s2s0x = s[0].x - s[2].x, s2s1x = s[1].x - s[2].x;
    const long long s2s0y = s[0].y - s[2].y, s2s1y = s[1].y - s[2].y;
    const long long s2AreaX = (long long)s[2].x * area, s2AreaY = (long long)s[2].y * area;
    // Along a row the texel numerators step evenly: quotient and remainder
    // are carried rather than divided afresh at every pixel.
    struct Carry {
        long long q, r;
    };
    // Division rounding down, where C++ rounds towards zero: -7 over 4 gives -2 remainder 1, not
    // -1 remainder -3. With remainders kept in 0 to area - 1, adding two of them passes area at
    // most once, so one subtraction per step is enough.
    auto split = [area](long long n) {
        Carry c{n / area, n % area};
        if (c.r < 0) c.r += area, --c.q;
        return c;
    };
    const Carry stepX = split((long long)d2d1y * s2s0x + (long long)d0d2y * s2s1x);
    const Carry stepY = split((long long)d2d1y * s2s0y + (long long)d0d2y * s2s1y);

    // Held apart from the structs: a write to the target's pixels could
    // otherwise be taken to change them.
    const std::uint32_t* const texels = source.pixels;
    const std::size_t texelPitch = std::size_t(source.width);
    const int pitch = target.pitch;
    // Points at column 0, not x0, as the loops below index it with the target's own x.
    std::uint32_t* row = target.pixels + std::size_t(y0) * pitch;
    for (int y = y0; y < y1; ++y, row += pitch) {
        // The row's covered pixels are where all three edge values (each
        // stepping evenly along the row) reach their bias: found at once
        // rather than tested pixel by pixel.
        int first = 0, last = x1 - x0 - 1;
        auto bound = [&](int w, int step, int bias) {
            // Narrows first and last to the n where w + step * n + bias >= 0. Rising, with w -10,
            // step 4 and bias -1: need is 11, so first is 3 (value 2), since n = 2 still gives -2.
            const long long need = -(long long)bias - w; // step * n >= need
            if (step > 0) {
                // Rounded up to the first pixel that passes. The cap at x1 keeps the value within
                // an int and still lies beyond last, so a row that is never reached stays empty.
                if (need > 0)
                    first =
                        int(std::min<long long>(std::max<long long>(first, (need + step - 1) / step), x1));
            } else if (step < 0) {
                // Falling, with w 10, step -4 and bias 0: room is 10, so last is 2 (value 2), as n
                // = 3 would give -2. Negative room means that even the first pixel is outside.
                const long long room = -need; // -step * n <= room
                last = room < 0 ? -1 : int(std::min<long long>(last, room / -step));
            } else if (need > 0) {
                // A level edge does not change along the row, so it shuts out the whole row or
                // none of it.
                last = -1;
            }
        };
        bound(w0Row, d2d1y, bias0);
        bound(w1Row, d0d2y, bias1);
        bound(w2Row, d1d0y, bias2);
        // Moved down a row before the skip below, so that empty rows advance the values too. The
        // starting weights further on take this step off again.
        w0Row += d1d2x;
        w1Row += d2d0x;
        w2Row += d0d1x;
        if (first > last) continue;
        int w0 = w0Row - d1d2x + first * d2d1y, w1 = w1Row - d2d0x + first * d0d2y,
            w2 = w2Row - d0d1x + first * d1d0y;
        // Divided once at the row's first covered pixel; from there the carries give the same
        // quotients a fresh division would.
        Carry tx = split((long long)w0 * s2s0x + (long long)w1 * s2s1x + s2AreaX);
        Carry ty = split((long long)w0 * s2s0y + (long long)w1 * s2s1y + s2AreaY);
        for (int x = x0 + first, end = x0 + last; x <= end; ++x) {
            if constexpr (RECORD) {
                const std::uint32_t texel = texels[std::size_t(ty.q) * texelPitch + std::size_t(tx.q)];
                // Clear texels are not kept, so 0 in the block surely means an empty pixel, and
                // triangles that meet only in clear texels do not count as overlapping.
                if ((texel >> 24) != 0) {
                    if (row[x] != 0) *overlap = true;
                    row[x] = texel;
                }
                tx.q += stepX.q, tx.r += stepX.r;
                if (tx.r >= area) tx.r -= area, ++tx.q;
                ty.q += stepY.q, ty.r += stepY.r;
                if (ty.r >= area) ty.r -= area, ++ty.q;
                continue;
            }
            Rgba mod = mod0;
            if (!uniform) {
                // The weights are not negative here and sum to the area, so each channel stays
                // between its corner values and fits 0 to 255.
                mod = {unsigned(((long long)w0 * c[0].r + (long long)w1 * c[1].r + (long long)w2 * c[2].r) /
                                area),
                       unsigned(((long long)w0 * c[0].g + (long long)w1 * c[1].g + (long long)w2 * c[2].g) /
                                area),
                       unsigned(((long long)w0 * c[0].b + (long long)w1 * c[1].b + (long long)w2 * c[2].b) /
                                area),
                       unsigned(((long long)w0 * c[0].a + (long long)w1 * c[1].a + (long long)w2 * c[2].a) /
                                area)};
            }
            const std::uint32_t texel = texels[std::size_t(ty.q) * texelPitch + std::size_t(tx.q)];
            put<BLEND>(row[x], texel, mod, modColor, modAlpha);
            w0 += d2d1y;
            w1 += d0d2y;
            w2 += d1d0y;
            tx.q += stepX.q, tx.r += stepX.r;
            if (tx.r >= area) tx.r -= area, ++tx.q;
            ty.q += stepY.q, ty.r += stepY.r;
            if (ty.r >= area) ty.r -= area, ++ty.q;
        }
    }
}

} // namespace

namespace {
// The renderer's whole-pixel corners (cut towards zero) and texels.
void snap(const PixelSource& source, const TriangleCorner corners[3], IntPoint d[3], IntPoint s[3]) {
    // The cast drops the fraction: x 10.9 becomes pixel 10, stored as 20, and u 0.5 of a 64-texel
    // row becomes 32. Corners with equal positions snap alike, so neighbouring triangles keep a
    // common edge.
    for (int i = 0; i < 3; ++i) {
        d[i] = {int(corners[i].x) << SUB_BITS, int(corners[i].y) << SUB_BITS};
        s[i] = {int(corners[i].u * float(source.width)), int(corners[i].v * float(source.height))};
    }
}
} // namespace

// Cuts as snap does, but gives plain pixels without the extra bit, and texels before fill lowers
// the largest by one.
void snapCorner(const PixelSource& source, const TriangleCorner& corner, int& x, int& y, int& u, int& v) {
    x = int(corner.x), y = int(corner.y);
    u = int(corner.u * float(source.width)), v = int(corner.v * float(source.height));
}

// Finds the box of all corners, then records the triangles into it with fill. The corners' colours
// play no part, as the tint comes when the block is drawn. After a false result `out` may be
// partly filled and is not to be drawn.
bool coverTexels(const PixelSource& source, const TriangleCorner* corners, int count, const int* indices,
                 int indexCount, CoveredTexels& out) {
    if (count <= 0) return false;
    int minX = int(corners[0].x), minY = int(corners[0].y), maxX = minX, maxY = minY;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, int(corners[i].x)), maxX = std::max(maxX, int(corners[i].x));
        minY = std::min(minY, int(corners[i].y)), maxY = std::max(maxY, int(corners[i].y));
    }
    // The far side is exclusive, as in fill, so the box holds every pixel the triangles can cover.
    out.x = minX, out.y = minY, out.width = maxX - minX, out.height = maxY - minY;
    out.texels.assign(std::size_t(out.width) * std::size_t(out.height), 0);
    out.spans.assign(std::size_t(out.height), {0, 0});
    // Corners on one row or column cover no pixel. That counts as success, with nothing to draw.
    if (out.width <= 0 || out.height <= 0) return true;
    // Drawn at the block's corner: the triangles' whole-pixel corners moved
    // by whole pixels cover the same pixels and take the same texels.
    const PixelTarget block{out.texels.data(), out.width, out.height, out.width, 0, 0, out.width, out.height};
    bool overlap = false;
    // Indices left over after the last full three are ignored.
    for (int i = 0; i + 2 < indexCount; i += 3) {
        TriangleCorner c[3];
        for (int k = 0; k < 3; ++k) {
            c[k] = corners[indices[i + k]];
            // Cut before it is moved, as cutting rounds towards zero: x -0.5 with minX -3 gives 0
            // + 3 = 3, while moving first would give 2.5 and so 2.
            c[k].x = float(int(c[k].x) - minX), c[k].y = float(int(c[k].y) - minY);
        }
        IntPoint d[3], s[3];
        snap(source, c, d, s);
        fill<PixelBlend::Blend, true>(block, source, c, d, s, &overlap);
    }
    if (overlap) return false;
    // Trims the clear ends of each row: a width of 6 with texels at 2 and 4 gives {2, 5}. Gaps
    // inside stay and are passed over when drawn. An empty row ends as {width, width}, which draws
    // nothing.
    for (int y = 0; y < out.height; ++y) {
        const std::uint32_t* row = out.texels.data() + std::size_t(y) * out.width;
        int first = 0, last = out.width;
        while (first < last && row[first] == 0)
            ++first;
        while (last > first && row[last - 1] == 0)
            --last;
        out.spans[std::size_t(y)] = {first, last};
    }
    return true;
}

namespace {
// A row of kept texels drawn one by one.
template <PixelBlend BLEND>
void coveredRowOneByOne(std::uint32_t* out, const std::uint32_t* in, int n, const Rgba& mod, bool modColor,
                        bool modAlpha) {
    for (int x = 0; x < n; ++x)
        put<BLEND>(out[x], in[x], mod, modColor, modAlpha);
}

#if defined(__SSE2__)
// Exact floor(x / 255) in each 16-bit lane, for any x a lane holds.
inline __m128i divideBy255(__m128i x) {
    // Multiplies by 32897 and shifts right by 23 in all (16 from the high half, then 7). As 255 *
    // 32897 is just 127 above 2^23, 254 still gives 0, 255 gives 1 and 65025 gives 255.
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(short(0x8081))), 7);
}

// Two texels over two pixels in 16-bit lanes: put's arithmetic without its
// shortcuts, which give the same values (a clear texel adds nothing and
// leaves the pixel, an opaque untinted one replaces it, a tint or an alpha
// of 255 changes nothing).
template <PixelBlend BLEND> inline __m128i coveredHalf(__m128i s, __m128i d, __m128i mod) {
    // Lanes run blue, green, red, alpha from the low end, for texel and tint alike. A product is
    // at most 65025, which fits 16 unsigned bits.
    s = divideBy255(_mm_mullo_epi16(s, mod));
    // Copies each texel's alpha lane over all four of its lanes.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    // Colours are weighted by alpha, but the alpha lane by 255, so that alpha is not multiplied by
    // itself.
    const __m128i weight = _mm_or_si128(_mm_and_si128(alpha, colourLanes), alphaLanes);
    s = divideBy255(_mm_mullo_epi16(s, weight));
    if constexpr (BLEND == PixelBlend::Add) {
        // The pixel keeps its alpha; colours add, held at 255 by the pack.
        return _mm_add_epi16(_mm_and_si128(s, colourLanes), d);
    } else {
        const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
        return _mm_add_epi16(s, divideBy255(_mm_mullo_epi16(d, rest)));
    }
}

// Four at a time, the last few one by one; runs of four clear texels are
// passed over.
template <PixelBlend BLEND>
void coveredRow(std::uint32_t* out, const std::uint32_t* in, int n, const Rgba& mod, bool modColor,
                bool modAlpha) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i mod16 = _mm_set_epi16(short(mod.a), short(mod.r), short(mod.g), short(mod.b), short(mod.a),
                                        short(mod.r), short(mod.g), short(mod.b));
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        // Unaligned loads and stores, because a run may start at any pixel.
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        // The shift leaves only alpha, so the mask is full just when all four texels are clear,
        // whatever their colours.
        const __m128i clear = _mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero);
        if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
        __m128i* to = reinterpret_cast<__m128i*>(out + x);
        const __m128i d = _mm_loadu_si128(to);
        const __m128i low = coveredHalf<BLEND>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod16);
        const __m128i high =
            coveredHalf<BLEND>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod16);
        // Narrowing holds each lane at 255, which is the clamp that Add relies on: its sums reach
        // 510.
        _mm_storeu_si128(to, _mm_packus_epi16(low, high));
    }
    // The remaining 0 to 3 pixels: a run of 10 makes two groups of four and leaves 2.
    coveredRowOneByOne<BLEND>(out + x, in + x, n - x, mod, modColor, modAlpha);
}
#else
template <PixelBlend BLEND>
void coveredRow(std::uint32_t* out, const std::uint32_t* in, int n, const Rgba& mod, bool modColor,
                bool modAlpha) {
    coveredRowOneByOne<BLEND>(out, in, n, mod, modColor, modAlpha);
}
#endif
} // namespace

void drawCoveredTexels(const PixelTarget& target, const CoveredTexels& covered, int dx, int dy,
                       const TriangleCorner& tint, PixelBlend blend, bool oneByOne) {
    // Cut to the block as well as to the target and its clip, so y - dy is always a row of the
    // block.
    const int y0 = std::max({dy, 0, target.clipY}),
              y1 = std::min({dy + covered.height, target.height, target.clipY + target.clipH});
    const int left = std::max({0, target.clipX}), right = std::min(target.width, target.clipX + target.clipW);
    const bool modColor = tint.r != 255 || tint.g != 255 || tint.b != 255, modAlpha = tint.a != 255;
    const Rgba mod{tint.r, tint.g, tint.b, tint.a};
    auto rows = [&](auto drawRow) {
        for (int y = y0; y < y1; ++y) {
            const auto [first, last] = covered.spans[std::size_t(y - dy)];
            // With dx 100 and a span of {2, 5}, target pixels 102 to 104 take the block's columns
            // 2 to 4, before clipping.
            const int x0 = std::max(left, dx + first), x1 = std::min(right, dx + last);
            if (x1 <= x0) continue;
            // Shifted back by dx, so that one x serves both the block and the target.
            const std::uint32_t* in = covered.texels.data() + std::size_t(y - dy) * covered.width - dx;
            std::uint32_t* out = target.pixels + std::size_t(y) * target.pitch;
            drawRow(out + x0, in + x0, x1 - x0, mod, modColor, modAlpha);
        }
    };
    // Any mode other than Add is drawn as Blend.
    if (blend == PixelBlend::Add)
        oneByOne ? rows(coveredRowOneByOne<PixelBlend::Add>) : rows(coveredRow<PixelBlend::Add>);
    else
        oneByOne ? rows(coveredRowOneByOne<PixelBlend::Blend>) : rows(coveredRow<PixelBlend::Blend>);
}

void drawTexturedTriangle(const PixelTarget& target, const PixelSource& source,
                          const TriangleCorner corners[3], PixelBlend blend) {
    IntPoint d[3], s[3];
    snap(source, corners, d, s);
    // The mode is chosen once per triangle, so the pixel loop holds no test for it.
    switch (blend) {
    case PixelBlend::None:
        return fill<PixelBlend::None>(target, source, corners, d, s);
    case PixelBlend::Blend:
        return fill<PixelBlend::Blend>(target, source, corners, d, s);
    case PixelBlend::Add:
        return fill<PixelBlend::Add>(target, source, corners, d, s);
    case PixelBlend::Mod:
        return fill<PixelBlend::Mod>(target, source, corners, d, s);
    case PixelBlend::Mul:
        return fill<PixelBlend::Mul>(target, source, corners, d, s);
    }
}

} // namespace platform
