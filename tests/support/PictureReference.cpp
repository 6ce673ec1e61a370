/*
 * Loads and stores ARGB pictures as PNG through cairo and judges a drawn picture against the one
 * kept under its name. With the renewal flag set, a comparison overwrites the reference and stops
 * there. Otherwise it reads the reference, settles missing files and unequal sizes first, and only
 * then counts differing pixels. Its failures leave the drawn picture in the diff folder for a
 * person to look at.
 */
#include "support/PictureReference.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "support/TestPaths.h"

namespace testsupport {

namespace {

std::filesystem::path referenceFolder() {
    return sourceDir() / "tests" / "references";
}

std::filesystem::path diffFolder() {
    // The folder hangs on where the tests are started from. It is created on each call, so a
    // comparison that passes leaves it behind too.
    auto dir = std::filesystem::current_path() / "picture-diffs";
    std::filesystem::create_directories(dir);
    return dir;
}

bool renewing() {
    const char* flag = std::getenv("BRASSMOOR_RENEW_PICTURES");
    // Unset, empty and exactly "0" mean compare; other text, even "no", renews the references.
    return flag && *flag && std::strcmp(flag, "0") != 0;
}

int channelDifference(std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    // The worst byte counts, not the sum: 0xFF102030 against 0xFF182010 differs by 0, 8, 0 and 32,
    // which gives 32.
    for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return worst;
}

} // namespace

Picture readPng(const std::filesystem::path& path) {
    Picture picture;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    // On failure the picture stays 0x0 with no pixels, which compareWithReference takes as having
    // no reference. The surface is destroyed either way.
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        picture.width = cairo_image_surface_get_width(surface);
        picture.height = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        picture.pixels.resize(std::size_t(picture.width) * picture.height);
        // Row by row, because cairo may pad its rows to a stride longer than width * 4 while
        // Picture packs them tightly.
        for (int y = 0; y < picture.height; ++y)
            std::memcpy(&picture.pixels[std::size_t(y) * picture.width], data + std::size_t(y) * stride,
                        std::size_t(picture.width) * 4);
    }
    cairo_surface_destroy(surface);
    return picture;
}

bool writePng(const Picture& picture, const std::filesystem::path& path) {
    // Beyond a positive size, the caller must supply width * height pixels, since the copy below
    // trusts those two numbers.
    if (picture.width <= 0 || picture.height <= 0) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(data + std::size_t(y) * stride, &picture.pixels[std::size_t(y) * picture.width],
                    std::size_t(picture.width) * 4);
    // Cairo has to be told that its pixels were changed directly, or it may go on using what it
    // held before.
    cairo_surface_mark_dirty(surface);
    std::filesystem::create_directories(path.parent_path());
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

PictureVerdict compareWithReference(const Picture& actual, const std::string& name,
                                    PictureTolerance tolerance) {
    const auto reference = referenceFolder() / (name + ".png");
    if (renewing()) {
        const bool written = writePng(actual, reference);
        return {written, written ? "renewed " + reference.string() : "could not write " + reference.string()};
    }
    const auto actualCopy = diffFolder() / (name + ".actual.png");
    const Picture expected = readPng(reference);
    if (expected.pixels.empty()) {
        writePng(actual, actualCopy);
        return {false, "no reference " + reference.string() + " (the picture drawn is " +
                           actualCopy.string() + "; BRASSMOOR_RENEW_PICTURES=1 writes it)"};
    }
    std::ostringstream message;
    // The pixel loop indexes both pictures with one counter, so unequal sizes must leave here.
    if (expected.width != actual.width || expected.height != actual.height) {
        writePng(actual, actualCopy);
        message << name << ": drawn " << actual.width << "x" << actual.height << ", reference "
                << expected.width << "x" << expected.height << " (drawn: " << actualCopy.string() << ")";
        return {false, message.str()};
    }
    // The map starts opaque black, and pixels beyond the tolerance turn opaque red.
    Picture differences{actual.width, actual.height,
                        std::vector<std::uint32_t>(actual.pixels.size(), 0xFF000000)};
    std::size_t differing = 0;
    int worst = 0;
    for (std::size_t i = 0; i < actual.pixels.size(); ++i) {
        const int d = channelDifference(actual.pixels[i], expected.pixels[i]);
        worst = std::max(worst, d);
        if (d > tolerance.channel) {
            ++differing;
            differences.pixels[i] = 0xFFFF0000;
        }
    }
    // The divisor is at least 1, so an empty picture gives 0 and not a division by zero. At the
    // default fraction of 0.002, a 100x100 picture passes with 20 differing pixels and fails with
    // 21, however large the worst difference is.
    const double share = double(differing) / double(std::max<std::size_t>(1, actual.pixels.size()));
    message << name << ": " << differing << " pixels (" << share * 100 << " %) differ by more than "
            << tolerance.channel << ", the worst by " << worst;
    if (share <= tolerance.fraction) return {true, message.str()};
    writePng(actual, actualCopy);
    writePng(differences, diffFolder() / (name + ".diff.png"));
    message << " (drawn: " << actualCopy.string()
            << ", differences: " << (diffFolder() / (name + ".diff.png")).string() << ")";
    return {false, message.str()};
}

} // namespace testsupport
