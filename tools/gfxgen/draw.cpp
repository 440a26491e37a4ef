// Surfaces, PNG output, colours and path helpers of the drawing kit.
#include "draw.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace pondwick::gfx {

// Supplies the shared drawing primitives: repeatable random numbers, ARGB32 surfaces, PNG output,
// and helpers that build and paint cairo paths. Random state lives in the caller's Random, so the
// order of draws decides the picture. Path helpers append to the context's current path, which the
// fill and stroke helpers then paint and clear. Finished surfaces go to png_write, which converts
// the pixels in memory before it opens the file.
Random random_make(uint64_t seed)
{
    // An xorshift state of 0 stays 0 for good, so a zero seed is swapped for a nonzero constant.
    Random random = {seed ? seed : 0x9E3779B97F4A7C15ull};
    return random;
}

double random_unit(Random* random)
{
    uint64_t x = random->state;
    // These steps are invertible, so a nonzero state never reaches zero. The multiplication below
    // scrambles only the result, not the stored state.
    x ^= x >> 12;
    x ^= x << 25;
    x ^= x >> 27;
    random->state = x;
    // Top 53 bits of the scrambled state give an exact double in [0, 1).
    return static_cast<double>((x * 0x2545F4914F6CDD1Dull) >> 11) * (1.0 / 9007199254740992.0);
}

double random_range(Random* random, double lo, double hi)
{
    // Consumes one draw even when lo equals hi, so changing a range does not shift the numbers
    // later calls receive.
    return lo + (hi - lo) * random_unit(random);
}

cairo_surface_t* surface_create(int width, int height)
{
    // A fresh image surface is zero-filled, i.e. fully transparent.
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

bool png_write(cairo_surface_t* surface, const char* path)
{
    // Pending drawing must reach the pixel buffer before it is read directly.
    cairo_surface_flush(surface);
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        fprintf(stderr, "png_write: %s: surface is not ARGB32\n", path);
        return false;
    }
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    // Rows may be padded, so the source advances by stride, while the RGBA copy is tightly packed.
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);

    // Cairo keeps premultiplied native-endian 0xAARRGGBB words; PNG wants straight RGBA bytes.
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; y++) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        unsigned char* out = rgba.data() + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; x++) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            uint32_t r = 0, g = 0, b = 0;
            // Alpha 0 would divide by zero; such pixels become transparent black.
            if (a != 0) {
                // Undoes premultiplication, with a / 2 added to round to nearest: stored red 64 at
                // alpha 128 gives (16320 + 64) / 128 = 128.
                r = (((p >> 16) & 0xFF) * 255 + a / 2) / a;
                g = (((p >> 8) & 0xFF) * 255 + a / 2) / a;
                b = ((p & 0xFF) * 255 + a / 2) / a;
            }
            // A channel larger than its alpha overshoots: 130 at alpha 128 gives 259, which the
            // cast would wrap to 3 without the clamp.
            out[x * 4 + 0] = static_cast<unsigned char>(r > 255 ? 255 : r);
            out[x * 4 + 1] = static_cast<unsigned char>(g > 255 ? 255 : g);
            out[x * 4 + 2] = static_cast<unsigned char>(b > 255 ? 255 : b);
            out[x * 4 + 3] = static_cast<unsigned char>(a);
        }
    }

    FILE* file = fopen(path, "wb");
    if (!file) {
        fprintf(stderr, "png_write: cannot open %s\n", path);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        // Accepts null for either structure, so one branch serves both allocation failures.
        png_destroy_write_struct(&png, &info);
        fclose(file);
        fprintf(stderr, "png_write: out of memory for %s\n", path);
        return false;
    }
    // libpng reports write errors by longjmp; nothing here owns C++ objects past this point
    // except the pixel vector, which outlives the jump target.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(file);
        fprintf(stderr, "png_write: failed writing %s\n", path);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; y++) {
        png_write_row(png, rgba.data() + static_cast<size_t>(y) * width * 4);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only at closing, so a full disk can first show up here.
    if (fclose(file) != 0) {
        fprintf(stderr, "png_write: failed closing %s\n", path);
        return false;
    }
    return true;
}

Rgba color_mix(Rgba a, Rgba b, double t)
{
    // Alpha is blended too, and t is not clamped: values outside 0 to 1 extrapolate past a or b.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba color_alpha(Rgba c, double alpha)
{
    return {c.r, c.g, c.b, alpha};
}

void color_set(cairo_t* cr, Rgba c)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void star_path(cairo_t* cr, double cx, double cy, double outer, double inner, double topY)
{
    // Replaces the tip that i = 0 would give, so the loop starts at 1. Points follow every 36
    // degrees: i = 1 is a notch at -54 degrees, i = 2 a tip at -18.
    cairo_move_to(cr, cx, topY);
    for (int i = 1; i < 10; i++) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = (i % 2) ? inner : outer;
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
}

void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    // A zero scale is an invalid matrix that would put the context into an error state and stop
    // all later drawing.
    if (rx <= 0 || ry <= 0) {
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Without this, cairo_arc would draw a line from the previous ellipse's end to this one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The path survives the restore, but the scaling does not, so a later stroke has even width
    // all round.
    cairo_restore(cr);
}

void rounded_rect_path(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    // Caps the radius at half the shorter side so corners cannot overlap: a 100 x 20 box with
    // radius 15 gets 10.
    const double r = std::fmin(radius, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    // Only the corners are drawn; cairo_arc links each to the last with a straight line, which
    // forms the sides.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void fill_stroke(cairo_t* cr, Rgba fill, Rgba stroke, double width)
{
    color_set(cr, fill);
    // Keeps the path for the stroke, which then covers the fill's edge: width 4 puts 2 outside and
    // 2 inside.
    cairo_fill_preserve(cr);
    color_set(cr, stroke);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void fill_outline(cairo_t* cr, Rgba fill, double outlineWidth)
{
    fill_stroke(cr, fill, palette::OUTLINE, outlineWidth);
}

void fill_only(cairo_t* cr, Rgba fill)
{
    color_set(cr, fill);
    // Follows the context's current fill rule; draw_meter relies on this to leave its window clear
    // with even-odd.
    cairo_fill(cr);
}

void stroke_only(cairo_t* cr, Rgba stroke, double width)
{
    color_set(cr, stroke);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void font_face_select(cairo_t* cr, cairo_font_face_t* face, double size)
{
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // Keeps advances from being rounded to whole pixels, so text measured at one size scales to
    // another, as draw_logo does.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

void soft_patch(cairo_t* cr, double cx, double cy, double r, Rgba colour, double alphaCentre, double alphaMiddle)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Set before the pattern becomes the source, so gradient and circle are squashed together: r =
    // 100 reaches 100 sideways but 60 up and down.
    cairo_scale(cr, 1, 0.6);
    cairo_pattern_t* patch = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
    cairo_pattern_add_color_stop_rgba(patch, 0, colour.r, colour.g, colour.b, alphaCentre);
    cairo_pattern_add_color_stop_rgba(patch, 0.6, colour.r, colour.g, colour.b, alphaMiddle);
    cairo_pattern_add_color_stop_rgba(patch, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, patch);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context holds its own reference while the pattern is its source; this drops only the
    // local one.
    cairo_pattern_destroy(patch);
    cairo_restore(cr);
}

void soft_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha)
{
    if (rx <= 0 || ry <= 0) {
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Turns the unit circle and its gradient into the ellipse, so the fade ends exactly at the
    // edge.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* gradient = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    // Only the colour is used; the palette entry's own alpha is ignored in favour of the
    // parameter.
    const Rgba s = palette::SHADOW;
    cairo_pattern_add_color_stop_rgba(gradient, 0.0, s.r, s.g, s.b, alpha);
    // Holds the core dense before the fall-off: alpha 0.5 is still 0.4 at 0.6 of the radius.
    cairo_pattern_add_color_stop_rgba(gradient, 0.6, s.r, s.g, s.b, alpha * 0.8);
    cairo_pattern_add_color_stop_rgba(gradient, 1.0, s.r, s.g, s.b, 0.0);
    cairo_set_source(cr, gradient);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    cairo_restore(cr);
}

} // namespace pondwick::gfx
