// The software screen's own drawing of turned pictures, its kept scaled and
// mirrored pictures must give the very pixels the software renderer gives: the same
// scenes drawn both ways, frame after frame, compared pixel for pixel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "platform/backend/StageDrawing.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/PixelCopy.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/App.h"

using namespace platform;

namespace {

constexpr int W = 320, H = 200;

// Pictures with soft and hard edges, see-through parts and colour.
std::shared_ptr<Texture> picture(std::mt19937& random, int w, int h) {
    std::vector<std::uint32_t> px(std::size_t(w) * h);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::uint32_t base =
        0xFF000000u | std::uint32_t(byte(random)) << 16 | std::uint32_t(byte(random)) << 8;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t alpha = (x + y) % 7 == 0 ? 0 : (x * 255 / std::max(1, w - 1)) | 0x40;
            px[std::size_t(y) * w + x] = (alpha << 24) | ((base + std::uint32_t(x * 37 + y * 11)) & 0xFFFFFF);
        }
    return Texture::fromPixels(w, h, px);
}

void buildScene(Stage& stage, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    stage.setColor(0x305070);
    auto clipped = stage.addChild(std::make_shared<Sprite>());
    clipped->setClipRect(Rect{140, 130, 450, 300});
    const BlendMode blends[] = {BlendMode::Normal,   BlendMode::Normal, BlendMode::Add,
                                BlendMode::Multiply, BlendMode::Screen, BlendMode::None};
    for (int i = 0; i < 40; ++i) {
        const bool large = i % 13 == 0;
        auto img = std::make_shared<Image>(picture(random, large ? 900 : 20 + int(unit(random) * 200),
                                                   large ? 800 : 20 + int(unit(random) * 200)));
        img->setPosition(unit(random) * 1200 - 100, unit(random) * 900 - 100);
        img->setScaleX((i % 5 == 1 ? -1 : 1) * (0.4 + unit(random) * 1.5));
        img->setScaleY((i % 7 == 2 ? -1 : 1) * (0.4 + unit(random) * 1.5));
        if (i % 3 == 0) img->setRotation((unit(random) - 0.5) * std::numbers::pi / 8);
        if (i % 4 == 0) img->setRotation(unit(random) * 2 * std::numbers::pi);
        if (i % 6 == 0) img->setAlpha(0.3 + unit(random) * 0.6);
        if (i % 5 == 0) img->setColor(0xC08040);
        if (i % 9 == 0) img->setVertexColor(1, 0x40FF80);
        img->setBlendMode(blends[i % 6]);
        (i % 4 == 3 ? *clipped : static_cast<Sprite&>(stage)).addChild(img);
    }
}

// `format`: a window's framebuffer keeps no alpha (its spare byte is not
// shown, so colours() leaves it out there).
struct Screen {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(std::size_t(W) * H);
    bool alpha;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<Painter> painter;
    explicit Screen(bool ownDrawing, std::uint32_t format = SDL_PIXELFORMAT_ARGB8888)
        : alpha(SDL_ISPIXELFORMAT_ALPHA(format)),
          surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), W, H, 32, W * 4, format)),
          renderer(SDL_CreateSoftwareRenderer(surface)), painter(std::make_unique<Painter>(renderer)) {
        if (ownDrawing) painter->setPixelTarget(surface);
    }
    std::vector<std::uint32_t> colours() const {
        std::vector<std::uint32_t> out = pixels;
        if (!alpha)
            for (std::uint32_t& p : out)
                p &= 0xFFFFFF;
        return out;
    }
    ~Screen() {
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void draw(App& app) {
        drawStage(*painter, app.stage(), app.viewport());
        SDL_RenderFlush(renderer);
    }
};

int differingPixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return n;
}

} // namespace

TEST(PainterPixelTarget, TurnedMirroredScaledAndClippedPicturesComeOutAsTheRendererDrawsThem) {
    // Else blended copies all go through the renderer here, and are not tried.
    ASSERT_TRUE(blendedCopyMatchesRenderer()) << "this SDL blends copies otherwise";
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        App::Options options;
        options.windowWidth = W;
        options.windowHeight = H;
        App app(options);
        buildScene(app.stage(), seed);
        Screen renderer(false), own(true);
        for (int frame = 0; frame < 3; ++frame) {
            renderer.draw(app);
            own.draw(app);
            EXPECT_EQ(differingPixels(renderer.pixels, own.pixels), 0) << "frame " << frame;
            // The pictures move a little: kept scaled pictures must follow.
            for (auto& child : app.stage().children())
                child->setX(child->x() + 1.37);
        }
        EXPECT_GT(own.painter->scaledPictureCount(), 0u);
        EXPECT_GT(own.painter->trianglesDrawnHere(), 0u);
        EXPECT_GT(own.painter->mirroredCopiesDrawn(), 0u);
    }
}

// A fading picture (the title's shine) is blended by other arithmetic than
// one at full strength: copied here, it must still be the renderer's to the
// pixel, at every strength, scaled or not, cut by a clip or the edge.
TEST(PainterPixelTarget, FadedCopiesComeOutAsTheRendererDrawsThem) {
    ASSERT_TRUE(fadedCopyMatchesRenderer()) << "this SDL blends faded copies otherwise";
    ASSERT_TRUE(fadedCopyMatchesRenderer(SDL_PIXELFORMAT_RGB888));
    ASSERT_TRUE(blendedCopyMatchesRenderer(SDL_PIXELFORMAT_RGB888));
    struct Case {
        double alpha, scale, x, y;
        bool clipped;
    } cases[] = {
        {0.004, 1, 10, 10, false}, {0.3, 1, 33, 17, false},     {0.5, 1.37, 20.6, 5.2, false},
        {0.9, 1.37, 40, 30, true}, {0.999, 1, -15, 150, false}, {0.65, 0.8, 250, 120, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "alpha " << c.alpha << ", scale " << c.scale);
        App::Options options;
        options.windowWidth = W;
        options.windowHeight = H;
        App app(options);
        app.stage().setColor(0x305070);
        std::mt19937 random(unsigned(c.alpha * 1000));
        auto under = app.stage().addChild(std::make_shared<Image>(picture(random, 300, 180)));
        auto holder = app.stage().addChild(std::make_shared<Sprite>());
        if (c.clipped) holder->setClipRect(Rect{60, 40, 150, 90});
        auto shine = holder->addChild(std::make_shared<Image>(picture(random, 130, 70)));
        shine->setPosition(c.x, c.y);
        shine->setScale(c.scale);
        shine->setAlpha(c.alpha);
        for (std::uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
            SCOPED_TRACE(SDL_GetPixelFormatName(format));
            Screen renderer(false, format), own(true, format);
            shine->setAlpha(c.alpha);
            for (int frame = 0; frame < 3; ++frame) {
                renderer.draw(app);
                own.draw(app);
                EXPECT_EQ(differingPixels(renderer.colours(), own.colours()), 0) << "frame " << frame;
                shine->setAlpha(shine->alpha() * 0.8);
                under->setX(under->x() + 0.5);
            }
        }
    }
}

TEST(PainterPixelTarget, KeptTurnedPicturesComeOutAsTheRendererDrawsThem) {
    // Soldiers wobbling through a few small angles while they stand, march by
    // fractions of a pixel, are tinted or faded, added, cut by a clip or the
    // window's edge: kept turned pictures are copied, to the same pixels.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0, 1);
    App::Options options;
    options.windowWidth = W;
    options.windowHeight = H;
    App app(options);
    app.stage().setColor(0x305070);
    auto clipped = app.stage().addChild(std::make_shared<Sprite>());
    clipped->setClipRect(Rect{60, 40, 150, 90});
    struct Soldier {
        std::shared_ptr<Image> image;
        double step;
    };
    std::vector<Soldier> soldiers;
    for (int i = 0; i < 30; ++i) {
        auto img = std::make_shared<Image>(
            picture(random, 20 + int(unit(random) * 90), 30 + int(unit(random) * 90)));
        img->setPosition(unit(random) * (W + 60) - 30, unit(random) * (H + 60) - 30);
        img->setScaleX((i % 5 == 1 ? -1 : 1) * (0.5 + unit(random)));
        img->setScaleY(0.5 + unit(random));
        if (i % 6 == 0) img->setAlpha(0.5);
        if (i % 5 == 0) img->setColor(0xC08040);
        if (i % 7 == 3) img->setBlendMode(BlendMode::Add);
        (i % 4 == 3 ? *clipped : static_cast<Sprite&>(app.stage())).addChild(img);
        soldiers.push_back({img, i % 3 == 0 ? 0.37 : 0.0});
    }
    Screen renderer(false), own(true);
    const double wobble[] = {-0.06, -0.03, 0, 0.03, 0.06, 0.03, 0, -0.03};
    for (int frame = 0; frame < 24; ++frame) {
        for (std::size_t i = 0; i < soldiers.size(); ++i) {
            soldiers[i].image->setRotation(wobble[(frame + i) % 8]);
            soldiers[i].image->setX(soldiers[i].image->x() + soldiers[i].step);
        }
        renderer.draw(app);
        own.draw(app);
        ASSERT_EQ(differingPixels(renderer.pixels, own.pixels), 0) << "frame " << frame;
    }
    EXPECT_GT(own.painter->turnedCopiesDrawn(), 0u);
    EXPECT_LE(own.painter->turnedPictureBytes(), TurnedPictureCache::MAX_BYTES);
}

TEST(PainterPixelTarget, KeptStretchesStayUnderTheirBoundAsAPictureZooms) {
    // A large picture reaching past the window's edge, zoomed a little each
    // frame: every size is a new stretch, each kept a second, so unbounded
    // they would pile up past a hundred megabytes. The pixels stay the
    // renderer's as the oldest are let go.
    std::mt19937 random(5);
    App::Options options;
    options.windowWidth = W;
    options.windowHeight = H;
    App app(options);
    auto img = app.stage().addChild(std::make_shared<Image>(picture(random, 900, 800)));
    img->setPosition(-40, -30);
    Screen renderer(false), own(true);
    for (int frame = 0; frame < 50; ++frame) {
        img->setScale(1 + frame * 0.02);
        renderer.draw(app);
        own.draw(app);
        ASSERT_EQ(differingPixels(renderer.pixels, own.pixels), 0) << "frame " << frame;
        ASSERT_LE(own.painter->scaledPictureBytes(), Painter::MAX_SCALED_BYTES) << "frame " << frame;
    }
    EXPECT_GT(own.painter->scaledPictureCount(), 1u);
}
