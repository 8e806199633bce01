#include "support/qt/SceneFixture.h"

#include "engine/widgets/Picture.h"

#include <QQuickWindow>

namespace {

/// A picture that can be recalled, as the app's cached card pictures are: half red, half blue, top to bottom.
class PictureTest : public SceneFixture {
protected:
    PictureTest() : SceneFixture(":/Trelm/Tests/engine/scene/", "picture")
    {
        source = QImage(400, 560, QImage::Format_ARGB32);
        source.fill(Qt::red);
        for (int y = source.height() / 2; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                source.setPixelColor(x, y, Qt::blue);
        picture = new engine::Picture(&application->Canvas());
        picture->setPosition({100, 100});
        picture->setSize({200, 280});
    }

    engine::Picture::Recall Counted()
    {
        return [this] {
            ++recalls;
            return source;
        };
    }

    /// The window's colour at a point of the picture, in its own units.
    QColor ColourAt(QPointF point)
    {
        const QString path = folder->filePath("shot.png");
        driver->Shot(path);
        const QImage shot(path);
        const QPointF inWindow = picture->mapToScene(point) * shot.width() / picture->window()->width();
        return shot.pixelColor(inWindow.toPoint());
    }

    QImage source;
    engine::Picture* picture = nullptr;
    int recalls = 0;
};

TEST_F(PictureTest, ARecalledPictureKeepsOnlyItsDrawingAndIsRecalledToDrawAnew)
{
    picture->SetImage(QImage(source), Counted());
    EXPECT_FALSE(picture->Image().isNull()) << "kept until it is drawn";
    driver->Wait(0.1);
    EXPECT_TRUE(picture->Image().isNull()) << "drawn, only the drawing is kept";
    EXPECT_TRUE(picture->HasImage());
    EXPECT_EQ(recalls, 0) << "the image given was drawn";
    EXPECT_EQ(ColourAt({100, 40}), QColor(Qt::red));
    EXPECT_EQ(ColourAt({100, 240}), QColor(Qt::blue));

    picture->setSize({300, 420});
    EXPECT_EQ(ColourAt({150, 60}), QColor(Qt::red));
    EXPECT_EQ(ColourAt({150, 360}), QColor(Qt::blue));
    EXPECT_EQ(recalls, 1) << "a new size draws the picture anew";

    // Out of the window and back, as a list's row goes, it shows its drawing again without a recall.
    QQuickItem* parent = picture->parentItem();
    picture->setParentItem(nullptr);
    driver->Wait(0.1);
    picture->setParentItem(parent);
    EXPECT_EQ(ColourAt({150, 360}), QColor(Qt::blue));
    EXPECT_EQ(recalls, 1);

    picture->setProperty("saturation", 0.0);
    const QColor grey = ColourAt({150, 360});
    EXPECT_EQ(grey.red(), grey.blue()) << "a new look draws anew";
    EXPECT_EQ(recalls, 2);

    // A hidden one gives up its drawing as well, and is recalled when it shows again.
    picture->setVisible(false);
    ColourAt({150, 360});
    EXPECT_EQ(recalls, 2);
    picture->setVisible(true);
    EXPECT_EQ(ColourAt({150, 360}), grey);
    EXPECT_EQ(recalls, 3);

    picture->SetImage(source);
    driver->Wait(0.1);
    EXPECT_EQ(picture->Image().cacheKey(), source.cacheKey()) << "a picture that cannot be recalled is kept";
    picture->setVisible(false);
    EXPECT_FALSE(picture->Image().isNull());
}

} // namespace
