#include "platform/display/Quad.h"
#include "platform/runtime/App.h"

int main() {
    platform::App::Options options;
    options.headless = false;
    platform::App app(options);
    auto q = std::make_shared<platform::Quad>(200, 100, 0xDC953C);
    q->setPosition(412, 334);
    app.stage().addChild(q);
    return app.run();
}
