// Scrolling and filling the card grid with the real card tile, against a plain GridView of the same tiles.
#include "CardFeeder.h"
#include "Comparison.h"

#include "app/Startup.h"
#include "cardteam/card/UICard.h"
#include "ui/list/DynamicScroll.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick/private/qquickflickable_p.h>

#include <iostream>

extern void qml_register_types_Trelm_Ui();
extern void qml_register_types_Trelm_CardTeam();

void CardFeeder::fill(QQuickItem* tile, int index) const
{
    if (auto* card = qobject_cast<trelm::UICard*>(tile); card && index >= 0 && index < int(m_cards.size()))
        card->SetBinderCardData(m_cards[index]);
}

namespace {

constexpr int kCards = 1000;

const engine::Template kCard(":/Trelm/CardTeam/card/UICardView.qml");

std::vector<std::shared_ptr<trelm::PlayerCard>> MakeCards()
{
    std::vector<std::shared_ptr<trelm::PlayerCard>> cards;
    for (int i = 0; i < kCards; ++i) {
        auto card = std::make_shared<trelm::PlayerCard>();
        card->CardId = 100000 + i;
        card->FirstName = "Ambrose";
        card->SecondName = QString("Kettleby %1").arg(i);
        card->MainImage = "figure";
        card->UIDataList = {{trelm::UIAttribute::UIATTRIBUTE_BACK_BACKGROUND_IMAGE, "back"},
                            {trelm::UIAttribute::UIATTRIBUTE_FRONT_FOREGROUND_IMAGE, "frame"}};
        card->Tier = 1 + i % 5;
        card->CardData.Value = std::make_shared<trelm::PlayerSkills>();
        card->CardData.Value->OverallRating = 60 + i % 40;
        cards.push_back(std::move(card));
    }
    return cards;
}

/// A card-sized picture with some detail, as a served one has.
QImage MakePicture()
{
    QImage picture(400, 560, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x2a4d8f));
    painter.drawEllipse(QRectF(80, 120, 240, 320));
    return picture;
}

QQuickItem* Make(engine::Application& application, const QByteArray& qml, QObject* feeder = nullptr)
{
    auto* context = new QQmlContext(application.Qml().rootContext(), &application.Canvas());
    if (feeder)
        context->setContextProperty("feeder", feeder);
    QQmlComponent component(&application.Qml());
    component.setData(qml, QUrl("qrc:/bench/grid.qml"));
    if (component.isError())
        qFatal("%s", qPrintable(component.errorString()));
    auto* item = qobject_cast<QQuickItem*>(component.create(context));
    if (!item)
        qFatal("%s", qPrintable(component.errorString()));
    item->setParentItem(&application.Canvas());
    item->setSize(application.Canvas().size());
    return item;
}

/// The worst frame, in seconds, from the one in which `start` asks for the fill until `isDone` says the view is
/// filled.
double WorstFrame(engine::Application& application, const std::function<void()>& start,
                  const std::function<bool()>& isDone)
{
    double worst = 0;
    for (int frame = 0; frame < 400 && (frame == 0 || !isDone()); ++frame) {
        QElapsedTimer timer;
        timer.start();
        if (frame == 0)
            start();
        application.Step();
        worst = std::max(worst, timer.nsecsElapsed() / 1e9);
    }
    return worst;
}

/// One frame scrolled by a step, back to the top at the end.
void ScrollFrame(engine::Application& application, QQuickFlickable* view)
{
    const double end = std::max(0.0, view->contentHeight() - view->height());
    double y = view->contentY() + 53;
    if (y > end)
        y = 0;
    view->setContentY(y);
    application.Step();
}

} // namespace

int main(int argc, char** argv)
{
    trelm::PrepareProcess(true);
    // A window asks for its next frame on a 5 ms timer, which a quick step outruns, and then draws nothing; with no
    // delay every step draws its frame, as a real one does.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication qt(argc, argv);
    engine::log::SetEnabled(false);
    qml_register_types_Trelm_Ui();
    qml_register_types_Trelm_CardTeam();
    engine::Application::Options options;
    options.isStepped = true;
    engine::Application application(options);
    application.Show();

    const QImage picture = MakePicture();
    trelm::UICard::SetPictureLoader(
        [&](const QString&, qint64 id, const QString&, trelm::UICard::PictureDone done) { done(picture, id); });
    const auto cards = MakeCards();
    CardFeeder feeder(cards);

    QQuickItem* oursRoot = Make(application, R"(
        import QtQuick
        import Trelm.Ui
        Item {
            DynamicListView {
                objectName: "list"
                anchors.fill: parent
                contentType: DynamicScroll.ContentType.Grid
                paddingLeft: 42
                columnSpacing: 24
                tupleSpacing: 24
            }
        })");
    auto* list = oursRoot->findChild<trelm::DynamicScroll*>("list");
    auto* oursView = oursRoot->findChild<QQuickFlickable*>();
    QQuickItem* referenceRoot = Make(application, R"(
        import QtQuick
        import Trelm.CardTeam
        GridView {
            property int cards: 0
            x: 42
            cellWidth: 324
            cellHeight: 444
            model: cards
            delegate: UICardView {
                required property int index
                Component.onCompleted: feeder.fill(this, index)
            }
        })",
                                     &feeder);
    auto* referenceView = qobject_cast<QQuickFlickable*>(referenceRoot);

    // Filling: the plain grid makes what shows at once; ours fills a few tiles a frame. A tile made and drawn once
    // first loads the tile's type, its fonts and its pictures, so that neither side pays for that.
    referenceRoot->setVisible(false);
    oursRoot->setVisible(false);
    {
        auto* warm = qobject_cast<trelm::UICard*>(kCard.Instantiate(&application.Canvas()));
        warm->SetBinderCardData(cards.back());
        application.Step();
        engine::Destroy(warm);
        application.Step();
    }
    oursRoot->setVisible(true);
    bool isFilled = false;
    const double oursFill = WorstFrame(
        application, [&] { list->InitializeScroll<trelm::UICard>(cards, kCard, [&isFilled] { isFilled = true; }); },
        [&] { return isFilled; });
    oursRoot->setVisible(false);
    referenceRoot->setVisible(true);
    int referenceFrames = 0;
    const double referenceFill = WorstFrame(
        application, [&] { referenceRoot->setProperty("cards", kCards); }, [&] { return ++referenceFrames > 3; });

    oursRoot->setVisible(true);
    referenceRoot->setVisible(false);
    const auto scrollOurs = [&] {
        oursRoot->setVisible(true);
        referenceRoot->setVisible(false);
        ScrollFrame(application, oursView);
    };
    const auto scrollReference = [&] {
        oursRoot->setVisible(false);
        referenceRoot->setVisible(true);
        ScrollFrame(application, referenceView);
    };
    // Each side pays for showing itself again once a round; many frames a round make that small.
    int drawn = 0;
    QObject::connect(&application.Window(), &QQuickWindow::frameSwapped, [&drawn] { ++drawn; });
    constexpr int kFrames = 40;
    constexpr int kRounds = 9;
    const bench::Timing scroll = bench::Compare(scrollOurs, scrollReference, kFrames, kRounds);
    if (drawn < 2 * kFrames * kRounds) {
        std::cerr << "bench-cardteam: only " << drawn << " of the scrolled frames were drawn\n";
        return 1;
    }

    bool isWithin = bench::Report("card-grid-scroll", scroll, 1.5);
    isWithin &= bench::Report("card-grid-fill-worst", oursFill * 1e3, referenceFill * 1e3, "ms", 2.0);
    return isWithin ? 0 : 1;
}
