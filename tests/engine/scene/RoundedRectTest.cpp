/*
 * Compares rounded shapes, as the window really shows them, with a computed ideal. Each test
 * places shapes on the canvas, lets the driver settle, grabs the window into the picture and reads
 * single pixels from it. The first test also sets the bounds and the radius in window pixels,
 * which the ideal is worked out from, so both must be renewed along with the picture whenever the
 * shape or the window changes.
 */
#include "support/qt/SceneFixture.h"

#include "engine/widgets/RoundedRect.h"

#include <QImage>
#include <QQuickWindow>

#include <cmath>

namespace {

/// White rounded shapes on black, drawn at window widths whose scale to the canvas is fractional.
class RoundedRectTest : public SceneFixture {
protected:
    RoundedRectTest() : SceneFixture(":/Trelm/Tests/engine/scene/", "rounded")
    {
        // Created before the box, so it is painted beneath it. Both have the canvas as parent,
        // which owns them.
        backdrop = new QQuickRectangle(&application->Canvas());
        backdrop->setColor(Qt::black);
        box = new engine::RoundedRect(&application->Canvas());
        box->setColor(Qt::white);
    }

    /// How much of the pixel the shape covers, read from the picture.
    double Coverage(int x, int y) const { return qRed(picture.pixel(x, y)) / 255.0; }

    /// How much of the pixel the ideal shape covers, by sampling it.
    double IdealCoverage(int x, int y) const
    {
        // An 8 by 8 grid of sample centres gives steps of 1/64. A vertical edge 0.3 into the pixel
        // leaves 6 of 8 columns inside, so 0.75 where the exact share is 0.7.
        constexpr int kSamples = 8;
        int inside = 0;
        for (int i = 0; i < kSamples; ++i) {
            for (int j = 0; j < kSamples; ++j) {
                const double px = x + (i + 0.5) / kSamples;
                const double py = y + (j + 0.5) / kSamples;
                // The nearest point of the rectangle shrunk by the radius on each side. A sample
                // is inside when it lies within the radius of that point: at a corner this
                // measures from the arc's centre, along a straight side only across the edge. The
                // radius may be at most half the shorter side, as std::clamp needs its lower bound
                // not to exceed its upper one.
                const double cx = std::clamp(px, bounds.left() + radius, bounds.right() - radius);
                const double cy = std::clamp(py, bounds.top() + radius, bounds.bottom() - radius);
                inside += bounds.contains(px, py) && std::hypot(px - cx, py - cy) <= radius;
            }
        }
        return double(inside) / (kSamples * kSamples);
    }

    QQuickRectangle* backdrop = nullptr;
    engine::RoundedRect* box = nullptr;
    QImage picture;
    /// The shape in the window's pixels.
    QRectF bounds;
    // In window pixels, like the bounds, not in canvas units.
    double radius = 0;
};

TEST_F(RoundedRectTest, ShapesAreSmoothAndWholeAtFractionalScales)
{
    struct Case {
        const char* name;
        QRectF rect;
        double radius;
    };
    // Canvas units. The radii 71.5 and 30 are exactly half of the heights 143 and 60, so those
    // ends have no straight part; the chip keeps 58.9 - 2 * 28 = 2.9 of one.
    const Case cases[] = {
        {"a long pill", {101.3, 203.7, 600.5, 143}, 71.5},
        {"a switch's track, its round ends meeting", {333.1, 500.2, 108, 60}, 30},
        {"a chip, a little taller than its round ends", {150.7, 700.4, 170.3, 58.9}, 28},
        {"a card's corners", {60.4, 900.6, 470.2, 310.5}, 36},
    };
    for (const int width : {360, 405, 768}) {
        application->Resize({width, width * 2});
        // The canvas size is read only after the new window size has taken effect.
        driver->Settle();
        backdrop->setSize(application->Canvas().size());
        for (const Case& shape : cases) {
            SCOPED_TRACE(testing::Message() << shape.name << " at " << width);
            box->setPosition(shape.rect.topLeft());
            box->setSize(shape.rect.size());
            box->setRadius(shape.radius);
            driver->Settle();
            picture = application->Window().grabWindow();
            // The grabbed picture counts device pixels while scene coordinates do not, hence the
            // factor.
            const double pixelRatio = application->Window().effectiveDevicePixelRatio();
            const QRectF scene = box->mapRectToScene(box->boundingRect());
            bounds = QRectF(scene.topLeft() * pixelRatio, scene.size() * pixelRatio);
            // Scaled as the width was: a 600.5 wide pill drawn 300.25 pixels wide has a radius of
            // 35.75.
            radius = shape.radius * bounds.width() / shape.rect.width();
            ASSERT_NE(std::fmod(bounds.left(), 1.0), 0) << "the shape starts inside a pixel";

            int blended = 0;
            int wrong = 0;
            double worst = 0;
            // Rounded outwards, plus two pixels, so that clear backdrop around the shape is
            // checked as well.
            const QRect around = bounds.toAlignedRect().adjusted(-2, -2, 2, 2);
            for (int y = around.top(); y <= around.bottom(); ++y) {
                for (int x = around.left(); x <= around.right(); ++x) {
                    const double ideal = IdealCoverage(x, y);
                    const double drawn = Coverage(x, y);
                    // Deep inside the shape or well clear of it a pixel is exactly one colour: no seam, no stray
                    // line where the pieces of a shape meet.
                    const auto all = [&](double coverage) {
                        // The four neighbours must agree too, which leaves out pixels that edge
                        // snapping may rightly change. Comparing exactly works because 0/64 and
                        // 64/64 have no rounding error.
                        return ideal == coverage && IdealCoverage(x - 1, y) == coverage &&
                               IdealCoverage(x + 1, y) == coverage && IdealCoverage(x, y - 1) == coverage &&
                               IdealCoverage(x, y + 1) == coverage;
                    };
                    if ((all(1) && drawn != 1) || (all(0) && drawn != 0))
                        ++wrong;
                    blended += drawn > 0.05 && drawn < 0.95;
                    worst = std::max(worst, std::abs(drawn - ideal));
                }
            }
            EXPECT_EQ(wrong, 0) << "pixels away from the edge that are not the fill's or the backdrop's";
            // Snapping moves an edge by half a pixel at most, so no pixel strays much further from the ideal.
            EXPECT_LE(worst, 0.75) << "a pixel far from the ideal shape: a step in the edge";
            // The four corners are shaded along their curves rather than cut in steps.
            EXPECT_GE(blended, int(2 * radius)) << "too few shaded pixels along the curves";
            // The straight edges lie on whole pixels, one sharp line.
            const int middle = int(bounds.center().x());
            // An edge at 101.6 is snapped to 102: row 101 must be pure backdrop and row 102 pure
            // fill. The middle column is clear of the corner curves.
            const int top = int(std::round(bounds.top()));
            EXPECT_EQ(Coverage(middle, top - 1), 0);
            EXPECT_EQ(Coverage(middle, top), 1);
        }
    }
}

TEST_F(RoundedRectTest, ABorderAndAChangeOfColourAreDrawn)
{
    box->setPosition({100, 200});
    box->setSize({400, 200});
    box->setRadius(100);
    box->setColor(Qt::transparent);
    box->border()->setColor(Qt::white);
    box->border()->setWidth(9);
    driver->Settle();
    const QRectF scene = box->mapRectToScene(box->boundingRect());
    // Scene coordinates index the picture directly here, which needs a device pixel ratio of 1.
    const QPoint centre = scene.center().toPoint();
    picture = application->Window().grabWindow();
    EXPECT_EQ(Coverage(centre.x(), centre.y()), 0) << "a border alone leaves the inside clear";
    EXPECT_EQ(Coverage(centre.x(), int(std::round(scene.top()))), 1) << "the border's top at the middle";

    // Only the colour changes, not the geometry, so the repaint must come from the colour alone.
    box->setColor(Qt::white);
    driver->Settle();
    picture = application->Window().grabWindow();
    EXPECT_EQ(Coverage(centre.x(), centre.y()), 1) << "a new colour repaints the shape";
}

TEST_F(RoundedRectTest, AShapeCoveredOrClippedAwayStaysHidden)
{
    auto* clip = new QQuickItem(&application->Canvas());
    clip->setClip(true);
    clip->setSize({500, 500});
    box->setParentItem(clip);
    box->setSize({800, 300});
    box->setRadius(36);
    auto* beneath = new engine::RoundedRect(&application->Canvas());
    beneath->setPosition({20, 20});
    beneath->setSize({150, 150});
    // Created last, so it lies above both shapes. It spans 200 by 300: it hides the left part of
    // the box and the whole of the other shape, which reaches from 20 to 170.
    auto* cover = new QQuickRectangle(&application->Canvas());
    cover->setColor(Qt::red);
    cover->setSize({200, 300});
    driver->Settle();
    // Repaints: one shape partly beneath the cover, one wholly.
    box->setColor(Qt::green);
    beneath->setColor(Qt::blue);
    driver->Settle();
    picture = application->Window().grabWindow();
    const auto at = [&](QPointF canvas) { return picture.pixel(application->Canvas().mapToScene(canvas).toPoint()); };
    // This point is right of the cover and within the clip, so the box shows. The last one, at x =
    // 700, is within the box's 800 but past the clip's 500.
    EXPECT_EQ(at({300, 150}), qRgb(0, 255, 0));
    EXPECT_EQ(at({100, 150}), qRgb(255, 0, 0)) << "drawn over what covers it";
    EXPECT_EQ(at({90, 90}), qRgb(255, 0, 0)) << "drawn over what covers it whole";
    EXPECT_EQ(at({700, 150}), qRgb(0, 0, 0)) << "drawn past its parent's clip";
}

} // namespace
