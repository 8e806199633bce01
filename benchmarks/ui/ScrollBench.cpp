// A scroll frame of a card grid of 1,000 tiles against one of 30: the tiles out of view must cost nothing.
#include "Comparison.h"
#include "Tile.h"

#include "app/Startup.h"
#include "ui/list/DynamicScroll.h"

#include "engine/app/Application.h"
#include "engine/scene/Template.h"
#include "engine/widgets/ScrollView.h"

#include <QGuiApplication>
#include <QQuickItem>

extern void qml_register_types_Trelm_Ui();
extern void qml_register_types_Trelm_Bench();

namespace {

std::vector<std::shared_ptr<QString>> Names(int count)
{
    std::vector<std::shared_ptr<QString>> names;
    for (int i = 0; i < count; ++i)
        names.push_back(std::make_shared<QString>(QString("Player %1").arg(i + 1)));
    return names;
}

/// One grid, filled, and a frame that scrolls it a little and draws.
class Grid {
public:
    // Fills the grid while it is visible and leaves it hidden, so neither grid is on show until
    // Show is called.
    Grid(engine::Application& application, QQuickItem* root, const char* name, int tiles)
        : m_application(application), m_list(root->findChild<trelm::DynamicScroll*>(name))
    {
        m_list->InitializeScroll<Tile>(Names(tiles), engine::Template(":/Trelm/Bench/ui/Tile.qml"));
        m_list->setVisible(true);
        // The number of frames grows with the tiles: 110 for the grid of 1,000 and 13 for the one
        // of 30.
        for (int i = 0; i < tiles / 10 + 10; ++i)
            application.Step();
        // The scene names each scroll view after its list, so "many" goes with "manyScroll".
        m_scroll = root->findChild<engine::ScrollView*>(QString(name) + "Scroll");
        m_list->setVisible(false);
    }

    // Keeps one grid visible at a time, so that a frame of one does not draw the other. Only a
    // change of grid costs the extra frame; repeated calls return at once.
    void Show(Grid& other)
    {
        if (m_list->isVisible())
            return;
        other.m_list->setVisible(false);
        m_list->setVisible(true);
        m_application.Step();
    }

    // The position alternates between 160 and 240, starting at 160. Each call thus moves the
    // content by 80 and gives the frame real work, yet the grid stays in the same region however
    // often it runs.
    void ScrollFrame()
    {
        m_step = -m_step;
        m_scroll->setContentY(200 + m_step);
        m_application.Step();
    }

private:
    engine::Application& m_application;
    trelm::DynamicScroll* m_list;
    engine::ScrollView* m_scroll = nullptr;
    double m_step = 40;
};

} // namespace

int main(int argc, char** argv)
{
    trelm::PrepareProcess(true);
    QGuiApplication qt(argc, argv);
    engine::Application::Options options;
    options.isStepped = true;
    engine::Application application(options);
    application.Show();
    // Registered before the scene is instantiated, because QML resolves its types while loading.
    qml_register_types_Trelm_Ui();
    qml_register_types_Trelm_Bench();
    QQuickItem* root = engine::Template(":/Trelm/Bench/ui/BenchScene.qml").Instantiate(&application.Canvas());
    root->setSize(application.Canvas().size());
    application.Step();

    Grid many(application, root, "many", 1000);
    Grid few(application, root, "few", 30);
    const auto timing = bench::Compare(
        [&] {
            many.Show(few);
            many.ScrollFrame();
        },
        [&] {
            few.Show(many);
            few.ScrollFrame();
        },
        40);
    return bench::Report("ui grid scroll frame 1000/30", timing, 1.5) ? 0 : 1;
}
