#pragma once
#include "platform/assets/ClipText.h"

typedef struct _cairo cairo_t;

namespace platform {

// Lays a clip's text field out with pango in the game's faces and draws it
// (outline stroked first, then the fill) into the context's current space,
// which is the clip's own.
void drawClipText(cairo_t* cr, const ClipText& field);
// Where the lines of words that drawClipText sets out lie, in the field's box
// coordinates (its placement left out); empty for a field without words.
// `drawnSize`, when given, gets the size the words are drawn at, below the
// field's own where they were shrunk to fit.
Rect clipTextExtent(const ClipText& field, double* drawnSize = nullptr);

} // namespace platform
