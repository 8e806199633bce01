/*
 * Serves the card-team pictures as PNGs, drawing each on its first request and answering later
 * ones from memory. Both routes capture a kind and a name, in that order, so the two forms of
 * address share one stored picture. Serve finds or creates the entry for that pair, and Draw picks
 * the drawing that suits the kind.
 */
#include "sandbox/cardteam/Pictures.h"

#include "sandbox/cardteam/art/Art.h"

#include <mutex>

namespace sandbox::cardteam {
namespace {

// Programs are searched first, so a program wins over a tier of the same name. The result points
// at the look in place and is null when neither has the name.
const Look* FindLook(std::string_view name)
{
    for (const Program& program : Programs()) {
        if (program.look.name == name)
            return &program.look;
    }
    for (const Tier tier : kTiers) {
        if (LookOf(tier).name == name)
            return &LookOf(tier);
    }
    return nullptr;
}

/// Empty when there is no such picture.
std::string Draw(const std::string& kind, const std::string& name)
{
    const bool isIcon = kind == "stamp" || kind == "chemistry";
    Canvas canvas(isIcon ? art::kIconSize : art::kCardWidth, isIcon ? art::kIconSize : art::kCardHeight);
    // Nine digits stay within an int, and a name that does not start with a number gives 0.
    const int number = std::atoi(name.substr(0, 9).c_str());
    const Look* look = FindLook(name);

    if (kind == "item" && FindItem(number))
        art::DrawSubject(canvas, *FindItem(number));
    else if (kind == "chemistry" && number >= 1 && number <= std::ssize(Chemistries()))
        art::DrawChemistry(canvas, Chemistries()[number - 1]);
    else if (kind == "backdrop" && look)
        art::DrawBackdrop(canvas, *look);
    else if ((kind == "frame" || kind == "ratedframe") && look)
        art::DrawFrame(canvas, *look, kind == "ratedframe");
    else if (kind == "stamp" && look)
        art::DrawStamp(canvas, *look);
    else
        return {};
    return canvas.Png();
}

Reply Serve(const Request& request)
{
    // A page of cards asks for the same frame many times at once; one request draws it and the others wait.
    struct Picture {
        std::once_flag drawn;
        std::string png;
    };
    static std::mutex mutex;
    static std::map<std::vector<std::string>, Picture> pictures;

    // The lock covers only the lookup, so different pictures can be drawn at once. The reference
    // stays good after unlocking because a std::map never moves its entries and none is erased
    // here.
    std::unique_lock lock(mutex);
    Picture& picture = pictures[request.captures];
    lock.unlock();
    // If drawing throws, the flag stays unset and the next request tries again. An empty result
    // counts as drawn and is answered with 404 from then on.
    std::call_once(picture.drawn, [&] { picture.png = Draw(request.captures.at(0), request.captures.at(1)); });
    return picture.png.empty() ? Reply::Text("No such picture.", 404) : Reply{200, "image/png", picture.png};
}

} // namespace

Pictures::Pictures(Router& router)
{
    // Also below the content servers' year folder, where the developer's image test looks.
    router.Get("image", R"((?:/gameplayservices/prod/Brennic/2026)?/images/([a-z]+)/([a-z0-9-]+)\.png)", Serve,
               Router::Locking::None);
    router.Get("image",
               R"((?:/gameplayservices/prod/Brennic/2026)?/resource/mobile/img/png/swap-([a-z]+)-([a-z0-9-]+)\.png)",
               Serve, Router::Locking::None);
}

} // namespace sandbox::cardteam
