/*
 * Paints a rounded panel around the clip's origin, then sets the label and the clip's current
 * texts on it through drawClipText. The texts are read anew at each draw, so the panel follows
 * what the game writes.
 */
#include "platform/assets/PlaceholderPainter.h"

#include <cairo.h>

#include "platform/assets/Clip.h"
#include "platform/assets/ClipTextDrawing.h"

namespace platform {

Rect PlaceholderPainter::bounds(const Clip&) const {
    return {-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT};
}

void PlaceholderPainter::draw(const Clip& clip, cairo_t* cr) const {
    const double x = -WIDTH / 2, y = -HEIGHT / 2, r = 10;
    // Keeps cairo from joining the first corner to a point left over from earlier drawing. The
    // arcs then run clockwise, and cairo adds the straight edges between them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + WIDTH - r, y + r, r, -1.5708, 0);
    cairo_arc(cr, x + WIDTH - r, y + HEIGHT - r, r, 0, 1.5708);
    cairo_arc(cr, x + r, y + HEIGHT - r, r, 1.5708, 3.1416);
    cairo_arc(cr, x + r, y + r, r, 3.1416, 4.7124);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0xDC / 255.0, 0x95 / 255.0, 0x3C / 255.0, 0.9);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0x5A / 255.0, 0x32 / 255.0, 0x14 / 255.0);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    ClipText title;
    // The frame number shows from the second frame on, as in "name #2".
    title.text = label_ + (clip.currentFrame() > 1 ? " #" + std::to_string(clip.currentFrame()) : "");
    title.font = "DejaVu Sans";
    title.size = 14;
    title.color = 0x2A1606;
    title.box = {x + 6, y + 4, WIDTH - 12, 30};
    drawClipText(cr, title);

    std::string written;
    // Hidden and empty fields are left out, and the rest are put on lines of their own. With no
    // words left, drawClipText draws nothing.
    for (const auto& name : clip.textNames()) {
        const ClipText* t = clip.text(name);
        if (t && t->visible && !t->text.empty()) written += (written.empty() ? "" : "\n") + t->text;
    }
    ClipText body;
    body.text = written;
    body.font = "DejaVu Sans";
    body.size = 12;
    body.color = 0xFFF4E0;
    // Starts where the title's box ends (4 + 30 = 34) and leaves 6 units free at the bottom; long
    // text wraps and shrinks to fit by ClipText's defaults.
    body.box = {x + 6, y + 34, WIDTH - 12, HEIGHT - 40};
    drawClipText(cr, body);
}

} // namespace platform
