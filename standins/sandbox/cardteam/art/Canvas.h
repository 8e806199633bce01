#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace sandbox::cardteam {

struct Point {
    double x = 0;
    double y = 0;
};

/// A colour with channels from 0 to 1.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static constexpr Colour Rgb(std::uint32_t rgb)
    {
        return {(rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0};
    }
    Colour Mixed(Colour other, double share) const;
    Colour Lighter(double share) const { return Mixed({1, 1, 1, alpha}, share); }
    Colour Darker(double share) const { return Mixed({0.01, 0.02, 0.06, alpha}, share); }
    Colour Faded(double opacity) const { return {red, green, blue, opacity}; }
    double Brightness() const { return 0.3 * red + 0.59 * green + 0.11 * blue; }
};

inline constexpr Colour kWhite{1, 1, 1};
inline constexpr Colour kInk = Colour::Rgb(0x080B16);

/// What a shape is painted with: one colour, or colours spread evenly along a line or out from a centre.
class Paint {
public:
    Paint(Colour colour);
    static Paint Linear(Point from, Point to, std::initializer_list<Colour> colours);
    static Paint Radial(Point centre, double radius, std::initializer_list<Colour> colours);

    cairo_pattern_t* Pattern() const { return m_pattern.get(); }

private:
    Paint(cairo_pattern_t* pattern, std::initializer_list<Colour> stops);

    std::shared_ptr<cairo_pattern_t> m_pattern;
};

/// An outline in SVG path notation, limited to the absolute commands M, L, Q, C and Z.
using Shape = std::string;

Shape Ellipse(Point centre, double radiusX, double radiusY);
Shape Circle(Point centre, double radius);
Shape RoundedBox(double left, double top, double right, double bottom, double radius);
Shape Line(Point from, Point to);
/// A regular polygon with a corner at the top; a star when every other corner lies on `innerRadius`.
Shape Polygon(Point centre, int corners, double radius, double innerRadius = 0);
Point Around(Point centre, double radius, double degrees);

/// Where a part of a drawing goes: moved, turned clockwise, scaled and perhaps mirrored.
struct Placement {
    Point origin;
    double scale = 1;
    double degrees = 0;
    bool mirrored = false;
};

/// A transparent picture to draw on.
class Canvas {
public:
    using Drawing = std::function<void()>;

    Canvas(int width, int height);

    void Flood(const Paint& paint);
    void Fill(const Shape& shape, const Paint& paint);
    void Stroke(const Shape& shape, double width, const Paint& paint);
    /// Heavy lettering centred on `baseline`, shrunk where it is wider than `maxWidth`.
    Shape Lettering(const std::string& text, Point baseline, double size, double maxWidth, bool italic = false);

    void Inside(const Shape& clip, const Drawing& drawing);
    void Placed(const Placement& placement, const Drawing& drawing);
    /// Draws once as given and once mirrored about x = 0.
    void BothSides(const Drawing& drawing);
    /// Draws with a lit edge and a shadow, which lift the drawing off whatever it is later laid over.
    void Lifted(const Drawing& drawing);

    std::string Png();

private:
    void Trace(const Shape& shape);

    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> m_surface;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> m_cairo;
};

} // namespace sandbox::cardteam
