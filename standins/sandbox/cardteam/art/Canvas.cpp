/*
 * Draws vector shapes through cairo and turns the result into a PNG. Shapes travel as path text:
 * the helpers and Lettering write it, and Trace reads it back with a ShapeReader into cairo's
 * current path, which Fill, Stroke and Inside then use up. Placed, Inside and Lifted run a
 * callback under a changed cairo state and put that state back, so they can be nested freely. Png
 * works on a copy of the pixels and leaves the canvas as it was.
 */
#include "sandbox/cardteam/art/Canvas.h"

#include <fmt/format.h>
#include <png.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

namespace sandbox::cardteam {
namespace {

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

/// Reads the letters and numbers of a shape in turn.
class ShapeReader {
public:
    // Keeps pointers into the text, so the shape must outlive the reader.
    explicit ShapeReader(const Shape& shape) : m_next(shape.data()), m_end(m_next + shape.size()) {}

    // The zero character marks the end of the text and ends the loop in Trace.
    char Command()
    {
        SkipBlanks();
        return m_next == m_end ? '\0' : *m_next++;
    }
    // Braces evaluate from left to right, so x is read before y; function arguments would not
    // promise that.
    Point Next() { return {Number(), Number()}; }

private:
    void SkipBlanks()
    {
        while (m_next != m_end && *m_next == ' ')
            ++m_next;
    }
    double Number()
    {
        SkipBlanks();
        double value = 0;
        // from_chars does not skip blanks itself. It does accept exponents, which fmt may print
        // for tiny values such as the sine of 180 degrees.
        m_next = std::from_chars(m_next, m_end, value).ptr;
        return value;
    }

    const char* m_next;
    const char* m_end;
};

} // namespace

// A share of 0 gives this colour and 1 gives the other; opacity is blended too.
Colour Colour::Mixed(Colour other, double share) const
{
    return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share),
            std::lerp(alpha, other.alpha, share)};
}

Paint::Paint(Colour colour) : Paint(cairo_pattern_create_rgba(colour.red, colour.green, colour.blue, colour.alpha), {})
{
}

// Takes over the pattern, which copies of the Paint then share. Stops are spaced evenly from 0 to
// 1, so five colours fall at 0, 0.25, 0.5, 0.75 and 1. A gradient needs at least two, since the
// spacing divides by one less than their number.
Paint::Paint(cairo_pattern_t* pattern, std::initializer_list<Colour> stops) : m_pattern(pattern, cairo_pattern_destroy)
{
    double index = 0;
    for (const Colour& stop : stops)
        cairo_pattern_add_color_stop_rgba(pattern, index++ / (stops.size() - 1), stop.red, stop.green, stop.blue,
                                          stop.alpha);
}

Paint Paint::Linear(Point from, Point to, std::initializer_list<Colour> colours)
{
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), colours};
}

Paint Paint::Radial(Point centre, double radius, std::initializer_list<Colour> colours)
{
    return {cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), colours};
}

Shape Ellipse(Point centre, double radiusX, double radiusY)
{
    // How far the control points lie from the axes, as a share of the radius, for a cubic curve to
    // pass for a quarter of an ellipse. The path runs from the left over the top, the right and
    // the bottom.
    constexpr double kBulge = 0.5523;
    const auto [x, y] = centre;
    return fmt::format("M{0} {5} C{0} {8} {6} {3} {4} {3} C{7} {3} {1} {8} {1} {5} C{1} {9} {7} {2} {4} {2} "
                       "C{6} {2} {0} {9} {0} {5} Z",
                       x - radiusX, x + radiusX, y + radiusY, y - radiusY, x, y, x - radiusX * kBulge,
                       x + radiusX * kBulge, y - radiusY * kBulge, y + radiusY * kBulge);
}

Shape Circle(Point centre, double radius)
{
    return Ellipse(centre, radius, radius);
}

Shape RoundedBox(double left, double top, double right, double bottom, double radius)
{
    // The same bulge measured from the box's edge instead of the corner's centre: 1 - 0.5523. A
    // radius of 10 puts the control points 4.477 from the edge, and a radius of 0 gives square
    // corners.
    const double bend = radius * 0.4477;
    return fmt::format("M{4} {1} L{6} {1} C{10} {1} {2} {9} {2} {5} L{2} {7} C{2} {11} {10} {3} {6} {3} L{4} {3} "
                       "C{8} {3} {0} {11} {0} {7} L{0} {5} C{0} {9} {8} {1} {4} {1} Z",
                       left, top, right, bottom, left + radius, top + radius, right - radius, bottom - radius,
                       left + bend, top + bend, right - bend, bottom - bend);
}

Shape Line(Point from, Point to)
{
    return fmt::format("M{} {} L{} {}", from.x, from.y, to.x, to.y);
}

Point Around(Point centre, double radius, double degrees)
{
    // Zero degrees points up and angles grow clockwise, because y grows downwards: 90 degrees lies
    // to the right of the centre.
    return {centre.x + radius * std::sin(Radians(degrees)), centre.y - radius * std::cos(Radians(degrees))};
}

Shape Polygon(Point centre, int corners, double radius, double innerRadius)
{
    // A star has a second ring of corners between the first. With five corners that makes ten
    // points 36 degrees apart, the odd ones on the inner radius.
    const int count = innerRadius > 0 ? 2 * corners : corners;
    Shape shape;
    for (int i = 0; i < count; ++i) {
        const Point corner = Around(centre, innerRadius > 0 && i % 2 ? innerRadius : radius, 360.0 * i / count);
        shape += fmt::format("{}{} {} ", i == 0 ? 'M' : 'L', corner.x, corner.y);
    }
    return shape + 'Z';
}

// The surface starts out transparent. The context is created from it, so m_surface must stay
// declared before m_cairo.
Canvas::Canvas(int width, int height)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      m_cairo(cairo_create(m_surface.get()), cairo_destroy)
{
    cairo_set_line_cap(m_cairo.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_cairo.get(), CAIRO_LINE_JOIN_ROUND);
}

// Appends to cairo's current path, so each caller must use the path up before the next Trace. The
// pen is tracked here because a Q needs its starting point; Z does not move it, so a new outline
// has to open with M.
void Canvas::Trace(const Shape& shape)
{
    cairo_t* cairo = m_cairo.get();
    ShapeReader reader(shape);
    Point pen;
    while (const char command = reader.Command()) {
        if (command == 'Z') {
            cairo_close_path(cairo);
        } else if (command == 'Q') {
            // Cairo has only cubic curves, so each control point goes two thirds of the way from
            // an end to the pull point. "M0 0 Q30 60 60 0" gets (20, 40) and (40, 40).
            const Point from = pen, pull = reader.Next();
            pen = reader.Next();
            cairo_curve_to(cairo, (from.x + 2 * pull.x) / 3, (from.y + 2 * pull.y) / 3, (pen.x + 2 * pull.x) / 3,
                           (pen.y + 2 * pull.y) / 3, pen.x, pen.y);
        } else if (command == 'C') {
            const Point first = reader.Next(), second = reader.Next();
            pen = reader.Next();
            cairo_curve_to(cairo, first.x, first.y, second.x, second.y, pen.x, pen.y);
        } else {
            pen = reader.Next();
            (command == 'M' ? cairo_move_to : cairo_line_to)(cairo, pen.x, pen.y);
        }
    }
}

void Canvas::Flood(const Paint& paint)
{
    cairo_set_source(m_cairo.get(), paint.Pattern());
    cairo_paint(m_cairo.get());
}

void Canvas::Fill(const Shape& shape, const Paint& paint)
{
    Trace(shape);
    cairo_set_source(m_cairo.get(), paint.Pattern());
    cairo_fill(m_cairo.get());
}

void Canvas::Stroke(const Shape& shape, double width, const Paint& paint)
{
    // Half the width falls on each side of the outline, and the width scales with the placement in
    // force. A later Fill of the same shape leaves only the outer half visible.
    Trace(shape);
    cairo_set_line_width(m_cairo.get(), width);
    cairo_set_source(m_cairo.get(), paint.Pattern());
    cairo_stroke(m_cairo.get());
}

Shape Canvas::Lettering(const std::string& text, Point baseline, double size, double maxWidth, bool italic)
{
    cairo_t* cairo = m_cairo.get();
    cairo_select_font_face(cairo, "Inter Display Black", italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, text.c_str(), &extents);
    // One factor shrinks both directions: text 200 wide with 140 allowed is scaled by 0.7. The
    // floor of 1 avoids dividing by zero for text without ink.
    const double squeeze = std::min(1.0, maxWidth / std::max(extents.width, 1.0));
    // Centres the ink rather than the advance: with a bearing of 4 and a width of 100, the text
    // starts at -54.
    cairo_move_to(cairo, -extents.x_bearing - extents.width / 2, 0);
    cairo_text_path(cairo, text.c_str());

    const std::unique_ptr<cairo_path_t, void (*)(cairo_path_t*)> path(cairo_copy_path(cairo), cairo_path_destroy);
    // Without this the glyphs would stay in the current path and join the next shape.
    cairo_new_path(cairo);
    Shape shape;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        // Cairo numbers its path elements move, line, curve and close from 0 to 3, which index
        // this string. An element's length counts its header, so its points start at 1 and a close
        // has none.
        shape += "MLCZ"[path->data[i].header.type];
        for (int j = 1; j < path->data[i].header.length; ++j)
            shape += fmt::format("{:.2f} {:.2f} ", baseline.x + path->data[i + j].point.x * squeeze,
                                 baseline.y + path->data[i + j].point.y * squeeze);
    }
    return shape;
}

void Canvas::Inside(const Shape& clip, const Drawing& drawing)
{
    // Restoring is what lifts the clip again. Nested clips intersect.
    cairo_save(m_cairo.get());
    Trace(clip);
    cairo_clip(m_cairo.get());
    drawing();
    cairo_restore(m_cairo.get());
}

void Canvas::Placed(const Placement& placement, const Drawing& drawing)
{
    cairo_t* cairo = m_cairo.get();
    cairo_save(cairo);
    // Cairo applies these to a point in reverse: scale, then turn, then move. With scale 2, 90
    // degrees and origin (100, 50), the point (10, 0) becomes (20, 0), then (0, 20), then (100,
    // 70).
    cairo_translate(cairo, placement.origin.x, placement.origin.y);
    cairo_rotate(cairo, Radians(placement.degrees));
    cairo_scale(cairo, placement.mirrored ? -placement.scale : placement.scale, placement.scale);
    drawing();
    cairo_restore(cairo);
}

void Canvas::BothSides(const Drawing& drawing)
{
    drawing();
    Placed({.mirrored = true}, drawing);
}

void Canvas::Lifted(const Drawing& drawing)
{
    cairo_t* cairo = m_cairo.get();
    // Collects the drawing on a layer of its own, so that its whole silhouette casts one shadow
    // and edge instead of each part casting its own.
    cairo_push_group(cairo);
    drawing();
    cairo_pattern_t* drawn = cairo_pop_group(cairo);

    const std::pair<Point, Colour> copies[] = {
        {{-7, 7}, kInk.Faded(0.3)}, {{3, -2}, kWhite.Faded(0.9)}, {{-2, -2}, kWhite.Faded(0.55)}};
    for (const auto& [offset, colour] : copies) {
        Placed({offset}, [&, paint = Paint(colour)] {
            // The mask takes only the layer's opacity, so each copy is a flat silhouette: dark to
            // the lower left, then white to the upper right and upper left. The drawing itself
            // goes on top.
            cairo_set_source(cairo, paint.Pattern());
            cairo_mask(cairo, drawn);
        });
    }
    cairo_set_source(cairo, drawn);
    cairo_paint(cairo);
    cairo_pattern_destroy(drawn);
}

std::string Canvas::Png()
{
    // Cairo may hold drawing back, so it has to be flushed before the pixels are read directly.
    cairo_surface_flush(m_surface.get());
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(cairo_image_surface_get_width(m_surface.get())),
                    .height = static_cast<png_uint_32>(cairo_image_surface_get_height(m_surface.get())),
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST}; // several times quicker than cairo's own writer

    // Cairo's colours are multiplied by their opacity; a PNG's are not.
    const unsigned char* data = cairo_image_surface_get_data(m_surface.get());
    std::vector<unsigned char> pixels(data, data + PNG_IMAGE_SIZE(image));
    for (unsigned char *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        // Opacity 0 would divide by zero and 255 needs no change. A channel of 64 at opacity 128
        // becomes 127.
        if (pixel[3] != 0 && pixel[3] != 255) {
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = pixel[channel] * 255 / pixel[3];
        }
    }

    // An upper bound for the buffer; the writer replaces it with the length used, to which the
    // text is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr);
    return png.substr(0, size);
}

} // namespace sandbox::cardteam
