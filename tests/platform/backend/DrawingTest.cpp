/*
 * Draws small scenes by several routes and checks what comes out: a headless screenshot read back
 * through cairo, renderStageToPixels, a RenderTexture, the window backend, and a Painter on a
 * software renderer. buildScene supplies the scene for the screenshot and for both window tests,
 * while the others make just the textures they need. Pixels are found at y * 1024 + x, which
 * relies on the default viewport being 1024 wide, and the top byte is masked off where only the
 * colour matters.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <set>

#include "platform/backend/SdlBackend.h"
#include "platform/backend/StageDrawing.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Timer.h"
#include "support/GameHarness.h"

using namespace platform;

namespace {
// A small scene that exercises every drawing path.
void buildScene(Stage& stage) {
    stage.setColor(0x202830);
    auto gradient = stage.addChild(std::make_shared<Quad>(400, 300));
    gradient->setVertexColor(0, 0xDC953C);
    gradient->setVertexColor(1, 0xDBAA57);
    gradient->setVertexColor(2, 0x802010);
    gradient->setVertexColor(3, 0x104080);
    gradient->setPosition(40, 40);

    std::vector<std::uint32_t> px(64 * 64);
    // Squares of 8 pixels: (0, 0) gives an even sum and is dark red, (8, 0) an odd one and is
    // white, (8, 8) dark red again.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            px[y * 64 + x] = ((x / 8 + y / 8) % 2) ? 0xFFFFFFFFu : 0xFF8B0000u;
    auto img = stage.addChild(std::make_shared<Image>(Texture::fromPixels(64, 64, px)));
    // The pivot is the middle of the 64 by 64 picture, so it turns and grows about the point that
    // lands on (600, 200).
    img->setPivotX(32);
    img->setPivotY(32);
    img->setPosition(600, 200);
    img->setRotation(std::numbers::pi / 6);
    img->setScale(2);

    auto faded = stage.addChild(std::make_shared<Quad>(200, 200, 0x00FF00));
    faded->setAlpha(0.5);
    faded->setPosition(300, 250);

    auto canvas = stage.addChild(std::make_shared<Canvas>());
    canvas->beginFill(0xFFFF00, 1);
    canvas->drawRectangle(700, 500, 100, 40);

    auto label = stage.addChild(std::make_shared<TextField>(400, 60, "Brassmoor", "serif", 40, 0xFFFFFF));
    label->setOutline(0x000000, 2);
    label->setPosition(300, 600);
}
} // namespace

TEST(Drawing, HeadlessScreenshotOfASmallSceneIsWrittenAndNotBlank) {
    testsupport::GameHarness h;
    buildScene(h.stage());
    std::filesystem::create_directories("screenshots");
    const std::string path = "screenshots/foundation-scene.png";
    ASSERT_TRUE(h.screenshot(path));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 1024);
    EXPECT_EQ(cairo_image_surface_get_height(png), 768);
    std::set<std::uint32_t> colours;
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(png));
    // A step of 97 does not divide the row of 1024, so the samples wander across the columns
    // instead of reading the same few. The colours are copied out before the surface that owns the
    // data is destroyed.
    for (int i = 0; i < 1024 * 768; i += 97)
        colours.insert(data[i]);
    cairo_surface_destroy(png);
    EXPECT_GT(colours.size(), 50u) << "gradients, a rotated picture and blending give many colours";

    auto pixels = renderStageToPixels(h.stage(), h.app().viewport());
    auto at = [&](int x, int y) { return pixels[y * 1024 + x] & 0xFFFFFF; };
    EXPECT_EQ(at(750, 520), 0xFFFF00u); // the canvas rectangle
    EXPECT_EQ(at(1000, 10), 0x202830u); // stage colour
    std::uint32_t half = at(480, 420);  // green at half alpha over the gradient
    // Full green at half alpha over the stage colour's green of 40 gives about 147. The bounds
    // tell that apart from solid green at 255 and from no green box at all.
    EXPECT_GT((half >> 8) & 0xFF, 100u);
    EXPECT_LT((half >> 8) & 0xFF, 250u);
}

TEST(Drawing, RenderTextureKeepsWhatWasDrawnIntoIt) {
    testsupport::GameHarness h;
    RenderTexture decals(100, 100);
    Quad stamp(10, 10, 0xAA0000);
    stamp.setPosition(20, 20);
    decals.draw(stamp);
    // The same quad is moved and drawn again, so the first stamp can still be there only if the
    // texture kept its pixels.
    stamp.setPosition(60, 60);
    // Nothing has been drawn at (60, 60) yet, so adding the stamp there must give its plain
    // colour.
    decals.draw(stamp, nullptr, 1, BlendMode::Add);
    const auto& tex = decals.texture();
    EXPECT_EQ(tex->pixelAt(25, 25) & 0xFFFFFF, 0xAA0000u);
    EXPECT_EQ(tex->pixelAt(65, 65) & 0xFFFFFF, 0xAA0000u);
    EXPECT_EQ(tex->pixelAt(45, 45) >> 24, 0u);
    auto shown = h.stage().addChild(std::make_shared<Image>(tex));
    auto pixels = renderStageToPixels(h.stage(), h.app().viewport());
    EXPECT_EQ(pixels[25 * 1024 + 25] & 0xFFFFFF, 0xAA0000u);
    // The reference taken before the clearing is read again after it, so the clearing must reach
    // the texture already handed out.
    decals.clear();
    EXPECT_EQ(tex->pixelAt(25, 25), 0u);
}

TEST(Drawing, ADisposedTextureDrawsNothingAndDoesNotFail) {
    testsupport::GameHarness h;
    auto tex = Texture::solid(50, 50, 0xFFFF0000u);
    auto img = h.stage().addChild(std::make_shared<Image>(tex));
    tex->dispose();
    auto pixels = renderStageToPixels(h.stage(), h.app().viewport());
    // Drawn, the picture would be red here; 0 is the bare stage.
    EXPECT_EQ(pixels[10 * 1024 + 10] & 0xFFFFFF, 0u);
}

TEST(Drawing, TheWindowBackendDrawsUnderTheDummyDriver) {
    // The last argument of 0 leaves a driver already set in the environment as it is.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    int errors = 0;
    // The old sink is kept to be put back at the end, because this one refers to a local variable.
    // The inner block destroys the app first, so errors logged while it closes are counted too.
    auto old = setLogSink([&](LogLevel level, const std::string&) { errors += level == LogLevel::Error; });
    {
        App::Options o;
        o.headless = false;
        App app(o);
        auto* sdl = dynamic_cast<SdlBackend*>(&app.backend());
        ASSERT_NE(sdl, nullptr);
        ASSERT_TRUE(sdl->ok());
        buildScene(app.stage());
        app.advance(100);
        // 100 ms hold six frames of a sixtieth of a second.
        EXPECT_EQ(app.frameCount(), 6u);
        app.setFullScreen(true);
        app.setFullScreen(false);
    }
    setLogSink(old);
    EXPECT_EQ(errors, 0);
}

TEST(Drawing, TheWindowsRealTimeLoopShowsFrames) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    App::Options o;
    o.headless = false;
    App app(o);
    auto* sdl = dynamic_cast<SdlBackend*>(&app.backend());
    ASSERT_TRUE(sdl && sdl->ok());
    buildScene(app.stage());
    // The loop runs on real time; this only checks that it draws and stops.
    auto stop = Timer::once(120, [&] { app.exit(3); });
    // The loop returns the code given to exit, so 3 shows that the timer ended it.
    EXPECT_EQ(app.run(), 3);
    EXPECT_GT(app.frameCount(), 0u);
    EXPECT_GT(sdl->presents(), 0);
}

// A texture the stage is told is coming is copied to the renderer after a
// frame is drawn, one a frame, without being drawn; gone or freed ones are
// passed over.
TEST(Drawing, TexturesComingSoonAreUploadedOneAFrameAfterDrawing) {
    App app;
    std::vector<std::uint32_t> pixels(64 * 48);
    // SDL does not copy these pixels, so the vector has to outlive the surface. The pitch is in
    // bytes, four to a pixel.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 64, 48, 32, 64 * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner block ends the painter before the renderer, which owns the textures it made,
        // is destroyed.
        Painter painter(renderer);
        auto first = Texture::solid(30, 30, 0xFFFF0000u), second = Texture::solid(30, 30, 0xFF00FF00u);
        auto freed = Texture::solid(30, 30, 0xFF0000FFu);
        app.stage().uploadSoon(first);
        app.stage().uploadSoon(Texture::solid(30, 30, 0xFFFFFFFFu)); // gone before the frame
        app.stage().uploadSoon(freed);
        app.stage().uploadSoon(second);
        freed->dispose();
        // The queue is first, gone, freed, second. This frame uploads the first; the next passes
        // over two and uploads the last, and the third finds nothing left.
        drawStage(painter, app.stage(), app.viewport());
        EXPECT_EQ(painter.cachedTextureCount(), 1u);
        EXPECT_EQ(painter.drawCalls(), 0u);
        drawStage(painter, app.stage(), app.viewport());
        EXPECT_EQ(painter.cachedTextureCount(), 2u);
        drawStage(painter, app.stage(), app.viewport());
        EXPECT_EQ(painter.cachedTextureCount(), 2u);
        // Drawn later, the copy is the one taken ahead.
        app.stage().addChild(std::make_shared<Image>(second));
        drawStage(painter, app.stage(), app.viewport());
        // Still two: the picture was drawn from the copy made earlier, not from a new one.
        EXPECT_EQ(painter.cachedTextureCount(), 2u);
        EXPECT_EQ(painter.drawCalls(), 1u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
