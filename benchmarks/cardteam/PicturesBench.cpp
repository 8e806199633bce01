// A page of cards as the binder shows it on a phone, with the real card tile and the real image service against the
// sandbox's image server: the time from the page's reply to the frame that shows its last picture. Against the same
// page shown again, its pictures read from memory. Each round takes a page that no round has shown, so that the
// server draws its figures and the app downloads and decodes them, as on a first visit.
#include "Comparison.h"

#include "app/Startup.h"
#include "app/images/AssetManager.h"
#include "cardteam/card/UICard.h"
#include "engine/app/Application.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/http/Http.h"
#include "engine/json/Json.h"
#include "engine/scene/Template.h"
#include "engine/storage/Settings.h"
#include "gateway/client/NetworkManager.h"
#include "records/Response.h"
#include "records/cardteam/Binder.h"
#include "sandbox/Server.h"
#include "sandbox/core/Accounts.h"
#include "sandbox/core/Json.h"
#include "ui/list/DynamicScroll.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

extern void qml_register_types_Trelm_Ui();
extern void qml_register_types_Trelm_CardTeam();

namespace {

/// What the binder shows at once in a phone's window: four rows of three.
constexpr int kPageCards = 12;
constexpr int kRounds = 7;
constexpr double kFrame = 1.0 / 60;

const engine::Template kCard(":/Trelm/CardTeam/card/UICardView.qml");

using Cards = std::vector<std::shared_ptr<trelm::PlayerCard>>;

/// The reply text of a binder page, as the gateway sends it.
QByteArray PageReply(sandbox::Server& server, int offset)
{
    const sandbox::Json record = server.Command(
        sandbox::MainPersona(), "Mobile_GetBinderPage",
        {{"count", kPageCards}, {"filterNodeList", sandbox::Json::array()}, {"offset", offset}, {"sort", 0}});
    const sandbox::Json reply = {
        {"responseInfo", {{"tdfid", 134357900}, {"tdfclass", "Mobile_GetBinderPageResponse"}, {"value", record}}}};
    return QByteArray::fromStdString(reply.dump());
}

Cards ReadPage(const QByteArray& text)
{
    trelm::Response<trelm::BinderData> reply;
    if (!engine::json::Read(text, reply) || !reply.responseInfo || !reply.responseInfo->Value)
        return {};
    reply.responseInfo->Value->Init();
    return reply.responseInfo->Value->Deck;
}

/// Counts the pictures that the shown tiles asked for and have not been given yet.
int g_pending = 0;

QQuickItem* MakeGrid(engine::Application& application)
{
    QQmlComponent component(&application.Qml());
    component.setData(R"(
        import QtQuick
        import Trelm.Ui
        DynamicListView {
            contentType: DynamicScroll.ContentType.Grid
            paddingLeft: 42
            columnSpacing: 24
            tupleSpacing: 24
        })",
                      QUrl("qrc:/bench/pictures.qml"));
    auto* grid = qobject_cast<QQuickItem*>(component.create());
    if (!grid)
        qFatal("%s", qPrintable(component.errorString()));
    grid->setParentItem(&application.Canvas());
    grid->setSize(application.Canvas().size());
    return grid;
}

/// Seconds from reading the reply to the end of the frame in which the last picture that the page's tiles asked for
/// is put on. Frames follow each other as soon as there is anything to do, so the figure is the work, not a frame
/// rate's steps.
double ShowPage(engine::Application& application, const QByteArray& reply)
{
    QQuickItem* grid = MakeGrid(application);
    auto* list = qobject_cast<trelm::DynamicScroll*>(grid);
    QElapsedTimer timer;
    timer.start();
    const Cards cards = ReadPage(reply);
    bool isFilled = false;
    list->InitializeScroll<trelm::UICard>(cards, kCard, [&isFilled] { isFilled = true; });
    while (!isFilled || g_pending > 0) {
        if (timer.elapsed() > 60'000)
            qFatal("bench-pictures: the page's pictures did not come within a minute");
        engine::http::WaitForActivity(1);
        application.Step(kFrame);
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    engine::Destroy(grid);
    application.Step(kFrame);
    return seconds;
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(folder, home.filePath(folder).toUtf8());
    trelm::PrepareProcess(true);
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication qt(argc, argv);
    engine::settings::Reload();
    engine::log::SetEnabled(false);
    qml_register_types_Trelm_Ui();
    qml_register_types_Trelm_CardTeam();
    engine::Application::Options options;
    options.isStepped = true;
    options.windowSize = {405, 877};
    engine::Application application(options);
    application.Show();

    sandbox::Server server;
    trelm::NetworkManager network;
    network.Init(trelm::ServerType::LocalStatic,
                 engine::json::Parse<trelm::Environment>(QByteArray::fromStdString(server.Config())));
    trelm::AssetManager::Initialize();
    trelm::UICard::SetPictureLoader([](const QString& reference, qint64 id, const QString& type,
                                       trelm::UICard::PictureDone done) {
        ++g_pending;
        trelm::AssetManager::LoadTextureAsyncViaCDN(reference, id, type,
                                                    [done = std::move(done)](const QImage& picture, qint64 reported) {
                                                        --g_pending;
                                                        done(picture, reported);
                                                    });
    });
    trelm::UICard::SetPictureRecall(&trelm::AssetManager::GetLoadedTexture);

    // The tile's type and fonts are loaded once, by a page that neither side counts.
    const QByteArray warm = PageReply(server, 0);
    ShowPage(application, warm);

    std::vector<double> ours;
    std::vector<double> reference;
    for (int round = 1; round <= kRounds; ++round) {
        const QByteArray reply = PageReply(server, round * kPageCards);
        ours.push_back(ShowPage(application, reply));
        reference.push_back(ShowPage(application, reply));
    }
    engine::jobs::WaitForBackground();
    std::cout << "bench-pictures: the page's last picture " << std::lround(Median(ours) / kFrame)
              << " frames of a 60 Hz screen after its reply; the slowest of " << kRounds << " pages "
              << std::lround(*std::ranges::max_element(ours) / kFrame) << '\n';
    // A first visit adds the server drawing the figures on demand, the downloads and the decoding to what a visit
    // from memory does, which is mostly making and drawing the tiles: four or five frames' work. Measured here it
    // adds a tenth to a half on a quiet machine and up to as much again on a busy one; two and a half times keeps a
    // first visit within a few frames of one from memory, with room for a busy machine.
    return bench::Report("page-pictures", {Median(ours), Median(reference)}, 2.5) ? 0 : 1;
}
