#include "shell/utility/AnimationTime.h"

#include "support/qt/SceneFixture.h"

#include <QQmlComponent>

namespace {

using trelm::Utility::GetRemainingAnimationTime;

/// An item whose layers are a half-second flash, played once, and a pulse of two steps that loops for ever.
class AnimationTimeTest : public SceneFixture {
protected:
    AnimationTimeTest() : SceneFixture({}, "animation")
    {
        QQmlComponent component(&application->Qml());
        component.setData(R"(
            import QtQuick
            Item {
                id: animator
                property real glow
                Rectangle {}
                NumberAnimation { objectName: "flash"; target: animator; property: "glow"; to: 1; duration: 500 }
                SequentialAnimation {
                    objectName: "pulse"
                    loops: Animation.Infinite
                    NumberAnimation { target: animator; property: "glow"; to: 0; duration: 200 }
                    NumberAnimation { target: animator; property: "glow"; to: 1; duration: 300 }
                }
            })",
                          {});
        animator = qobject_cast<QQuickItem*>(component.create());
        EXPECT_NE(animator, nullptr) << component.errorString().toStdString();
        animator->setParent(&application->Canvas());
        animator->setParentItem(&application->Canvas());
    }

    void Play(const char* name) { QMetaObject::invokeMethod(animator->findChild<QObject*>(name), "start"); }

    QQuickItem* animator = nullptr;
};

TEST_F(AnimationTimeTest, TheTimeLeftIsWhatRemainsOfTheLoopUnderWay)
{
    Play("flash");
    Play("pulse");
    struct Case {
        double after; // seconds since both started
        int layer;
        double left;
    };
    // The pulse's loop is half a second too; the flash stops at its end, a loop's end, with a whole loop left.
    const Case cases[] = {
        {0.1, 0, 0.4}, {0.1, 1, 0.4}, {0.35, 0, 0.15}, {0.6, 1, 0.4}, {1.0, 0, 0.5}, {1.0, 2, 0}, {1.0, -1, 0},
    };
    double now = 0;
    for (const Case& each : cases) {
        driver->Wait(each.after - now);
        now = each.after;
        // Within two frames: a wait ends on a frame, and an animation starts on one.
        EXPECT_NEAR(GetRemainingAnimationTime(animator, each.layer), each.left, 2.0 / 60)
            << "layer " << each.layer << " after " << each.after << " s";
    }
    EXPECT_EQ(GetRemainingAnimationTime(nullptr, 0), 0);
}

} // namespace
