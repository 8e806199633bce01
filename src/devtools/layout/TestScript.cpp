/*
 * Loads a card's main and frame pictures from the references typed in two labels and shows those
 * that arrive. A load resolves and downloads the main picture first, then the frame, passing each
 * result back through a shared image that stays null on failure. The coroutines run in sequence,
 * each awaited by the one above, and the addresses made on the way are published as scene state.
 */
#include "devtools/layout/TestScript.h"

#include "devtools/layout/CardImageUrls.h"
#include "devtools/settings/DevSettings.h"
#include "engine/core/Log.h"
#include "engine/http/Http.h"

namespace trelm::devtools {

QString TestScript::BaseAddress()
{
    return "https://" + DevSettings::Get().Values().ContentHost + "/gameplayservices/prod/Brennic/2026";
}

void TestScript::Reload()
{
    StartCoroutine(Load());
}

void TestScript::Toggle()
{
    // The flag starts true, so the first call sets 1071 and the second 935.
    rTransform()->setHeight(isFullSize ? 1071 : 935);
    isFullSize = !isFullSize;
}

engine::Routine TestScript::Load()
{
    // Both texts are copied before the first wait, so editing a label during a download does not
    // affect this load.
    const QString main = mainImageText()->Text(), frame = frameImageText()->Text();
    if (main.isEmpty() || frame.isEmpty()) {
        engine::log::Error("Main image or frame image text is null or empty.");
        co_return;
    }
    auto mainTexture = std::make_shared<QImage>(), frameTexture = std::make_shared<QImage>();
    co_await GenerateCDNUrls(main, mainTexture);
    co_await GenerateCDNUrls(frame, frameTexture);
    // A failed download leaves the picture as it was, and does not keep the other one from being
    // shown.
    if (!mainTexture->isNull())
        rawImage()->SetImage(*mainTexture);
    if (!frameTexture->isNull())
        rawImage2()->SetImage(*frameTexture);
}

// The parameters are taken by value so that the coroutine's frame owns them across its waits; a
// reference could outlive the caller's string.
engine::Routine TestScript::GenerateCDNUrls(QString reference, std::shared_ptr<QImage> texture)
{
    const auto parts = card_images::Split(reference);
    // A content-delivery part takes precedence; the swap part is used only when there is none. A
    // malformed part gives an empty address, which ends the download without a request.
    if (!parts.cdn.isEmpty()) {
        const QString address = card_images::GetCardImageUrl(parts.cdn, BaseAddress());
        SetGeneratedCdnUrl(address);
        co_await DownloadImage(address, texture);
    } else if (!parts.swap.isEmpty()) {
        const QString address = card_images::GetCardImageUrl(parts.swap, BaseAddress());
        SetGeneratedSwapUrl(address);
        co_await DownloadImage(address, texture);
    }
}

engine::Routine TestScript::DownloadImage(QString address, std::shared_ptr<QImage> texture)
{
    const QString cleaned = card_images::CleanAddress(address);
    if (cleaned.isEmpty())
        co_return;
    // The frame holds the answer; the condition only looks at it, and so holds nothing that it would have to free.
    auto response = std::make_shared<std::optional<engine::http::Response>>();
    // The handler shares ownership of the answer's storage, so it can still write there if this
    // coroutine has gone by then.
    engine::http::Send(this, {.url = cleaned}, [response](const engine::http::Response& done) { *response = done; });
    const auto* answer = response.get();
    co_await engine::Until([answer] { return answer->has_value(); });
    const auto& done = **response;
    QImage image;
    // The body is decoded only after a successful reply. An undecodable body usually comes with no
    // error text, hence the fallback wording in the log.
    if (!done.Succeeded() || !image.loadFromData(done.body)) {
        engine::log::Error("Failed to download texture: " + cleaned + " - " +
                           (done.error.isEmpty() ? QStringLiteral("not a picture") : done.error));
        co_return;
    }
    *texture = std::move(image);
}

} // namespace trelm::devtools
