/*
 * Runs an export in two phases: FetchAll gets pieces of text from the server, and PostAll sends
 * texts to the receiver's address. Each phase sends its requests without waiting for one another
 * and shares one Wave among their callbacks, where each request owns a slot. The last slot to end
 * calls the phase's `done` with a single outcome. Callbacks hold the data set weakly, so once it
 * is destroyed, late replies are dropped and `done` is not called. Progress and log lines are
 * updated along the way.
 */
#include "ExportDataSet.h"

#include "LeagueExportTupple.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/http/Http.h"
#include "engine/storage/StringTable.h"

#include <QUrl>

namespace trelm {
namespace {

/// What a failed upload shows: the classification's text, with the receiver's address when it was not reached.
QString FailureText(const engine::http::Response& response, const QString& text, const QString& path)
{
    // Unreached, the player needs to know where the app went: the address may have been typed without its scheme.
    if (response.result != engine::http::Result::ConnectionError)
        return text;
    // Only the scheme, host and port are left to show; a user name or password typed into the
    // address stays out of the message.
    const QUrl address(path);
    return text + ": " +
           address.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
               .toString();
}

} // namespace

/// One phase's requests in flight together: each slot ends once, and the phase ends with the last of them.
struct ExportDataSet::Wave {
    Wave(std::size_t count, ExportFinished finished)
        : texts(count), errors(count), ended(count, false), left(count), done(std::move(finished))
    {
    }

    /// False when the slot had already ended.
    bool End(std::size_t slot, std::optional<QString> text, std::optional<QString> error)
    {
        // `left` is unsigned and counts open slots, so a second answer for the same slot must not
        // lower it again: the phase would end early, or the count would wrap below zero.
        if (ended[slot])
            return false;
        ended[slot] = true;
        texts[slot] = std::move(text).value_or(QString());
        errors[slot] = std::move(error);
        --left;
        return true;
    }

    // First by slot, not by time: when slot 2 fails before slot 0, the error of slot 0 is the one
    // given.
    std::optional<QString> FirstError() const
    {
        for (const auto& error : errors)
            if (error)
                return error;
        return std::nullopt;
    }

    // Indexed like the requests, so the texts keep the order of the pieces however the replies
    // arrive. A failed slot holds an empty text.
    QStringList texts;
    std::vector<std::optional<QString>> errors;
    std::vector<bool> ended;
    std::size_t left;
    ExportFinished done;
};

ExportDataSet::ExportDataSet(ExportType type, int siblingIndex, QString nameKey, QString tag)
    : m_exportType(type), m_siblingIndex(siblingIndex), m_nameKey(std::move(nameKey)), m_tag(std::move(tag))
{
}

ExportDataSet::~ExportDataSet() = default;

LeagueExportTupple* ExportDataSet::leagueExportTupple() const
{
    return m_tupple;
}

QString ExportDataSet::GetExportName() const
{
    return engine::StringTable::Global().Get(m_nameKey);
}

// Null is allowed: the row's name and callback are then skipped, SetLink does nothing, and the
// progress still goes back to not started.
void ExportDataSet::SetupExportTupple(LeagueExportTupple* tupple)
{
    m_tupple = tupple;
    if (tupple) {
        tupple->SetExportName(GetExportName());
        tupple->RegisterCallback(&m_exportProgress, m_exportType);
    }
    m_exportProgress.UpdateProgress(m_exportType, ExportStatus::ES_NOT_STARTED);
}

void ExportDataSet::FetchAll(std::vector<Piece> pieces, const QString& startLine, const QString& doneLine,
                             ExportFinished done)
{
    m_exportProgress.UpdateProgress(m_exportType, ExportStatus::ES_SERVER_IN_PROGRESS);
    Info(startLine);
    const auto wave = std::make_shared<Wave>(pieces.size(), std::move(done));
    // This needs the data set to be owned by a shared_ptr; otherwise the weak pointer is empty
    // from the start and no reply would count.
    const std::weak_ptr<ExportDataSet> weak = weak_from_this();
    const auto end = [weak, wave, doneLine](std::size_t slot, std::optional<QString> text,
                                            std::optional<QString> error) {
        const auto self = weak.lock();
        // The slot is ended inside the condition, before `left` is read. With 3 pieces the first
        // two replies leave 2 and then 1 and return here; the third leaves 0 and goes on to finish
        // the phase.
        if (!self || !wave->End(slot, std::move(text), std::move(error)) || wave->left > 0)
            return;
        // One failed piece fails the whole fetch, but only after the others have ended too, and
        // the texts that did arrive are not handed on.
        if (const auto failure = wave->FirstError()) {
            self->Error("Error during server call: " + *failure);
            self->m_exportProgress.UpdateProgress(self->m_exportType, ExportStatus::ES_SERVER_FAIL, *failure);
            return wave->done({{}, failure});
        }
        self->Info(doneLine);
        wave->done({wave->texts, std::nullopt});
    };
    // With no pieces no slot would ever end, so the phase has to finish here. `done` was moved
    // into the wave and must be called through it.
    if (pieces.empty()) {
        Info(doneLine);
        return wave->done({});
    }
    // The wave already counts every piece before the first send, so a reply that comes during
    // `send` cannot end the phase early.
    for (std::size_t slot = 0; slot < pieces.size(); ++slot) {
        auto& piece = pieces[slot];
        const QString label = piece.label;
        // A reply that came parsed is a success of the command, but it holds no text to post: the piece fails
        // rather than waits for a text that will not come, and says that the server did answer, only not with the
        // export.
        auto onRecord = [weak, end, slot, label] {
            if (const auto self = weak.lock()) {
                self->Info("Success: Fetched " + label);
                self->Error("Error fetching " + label +
                            ": the reply came wrapped as an ordinary reply, with no export text");
            }
            end(slot, std::nullopt, "L_Export_Reply_Not_Export");
        };
        auto onError = [weak, end, slot, label](const NetworkError& error) {
            const QString message = error.ErrorMessage.value_or("L_NO_RESPONSE_DESC");
            if (const auto self = weak.lock())
                self->Error(engine::Format("Error fetching {0}: {1} (status {2}, {3})", label, message,
                                           error.StatusCode, error.NetworkAPI));
            end(slot, std::nullopt, message);
        };
        auto onText = [weak, end, slot, store = piece.store](const QString& text) {
            if (weak.expired())
                return;
            // Stored before the slot ends, since ending the last slot runs `done`, which may rely
            // on what was stored. A piece is stored even when another one fails.
            if (store)
                store(text);
            end(slot, text, std::nullopt);
        };
        piece.send(std::move(onRecord), std::move(onError), std::move(onText));
    }
}

void ExportDataSet::PostAll(std::vector<Upload> uploads, const QString& startLine, const QString& doneLine,
                            ExportFinished done)
{
    m_exportProgress.UpdateProgress(m_exportType, ExportStatus::ES_EXPORT_IN_PROGRESS);
    Info(startLine);
    // Wraps the caller's `done` so that the final status is set before the caller hears of the
    // outcome.
    auto finished = [weak = weak_from_this(), doneLine, done = std::move(done)](const ExportOutcome& outcome) {
        const auto self = weak.lock();
        if (!self)
            return;
        if (outcome.error) {
            self->Error("Error during export: " + *outcome.error);
            self->m_exportProgress.UpdateProgress(self->m_exportType, ExportStatus::ES_EXPORT_FAIL, *outcome.error);
        } else {
            self->m_exportProgress.UpdateProgress(self->m_exportType, ExportStatus::ES_EXPORT_SUCCESS);
            self->Info(doneLine);
        }
        done(outcome);
    };
    // The wave gets the wrapper, so an empty list of uploads also passes through it and counts as
    // a success, unlike NothingToExport.
    const auto wave = std::make_shared<Wave>(uploads.size(), std::move(finished));
    if (uploads.empty())
        return wave->done({});
    for (std::size_t slot = 0; slot < uploads.size(); ++slot)
        ExportToUserUrl(uploads[slot], wave, slot);
}

void ExportDataSet::ExportToUserUrl(const Upload& upload, const std::shared_ptr<Wave>& wave, std::size_t slot)
{
    // Called for each upload in turn, so with several uploads the row is given the last one's path
    // last.
    SetLink(upload.path);
    engine::http::Request request;
    request.url = upload.path;
    // The receiver is the player's own: it gets these two headers and nothing of the client's choosing.
    request.headers = {{"Accept", "application/json"}, {"Content-Type", "application/json"}};
    request.acceptsCompression = false;
    request.body = upload.text.toUtf8();
    request.inactivitySeconds = s_uploadStallSeconds;
    // A redirect would be followed without the body; it fails the upload instead.
    request.maxRedirects = 0;
    const std::weak_ptr<ExportDataSet> weak = weak_from_this();
    engine::http::Send(&m_requests, std::move(request),
                       [weak, wave, slot, path = upload.path](const engine::http::Response& response) {
                           const auto self = weak.lock();
                           if (!self)
                               return;
                           auto* network = NetworkManager::Instance();
                           // Without a network manager the bare response decides, and its body
                           // serves as the text.
                           const auto [succeeded, text] =
                               network ? network->ProcessWebRequestResult(response, path, true)
                                       : std::pair{response.Succeeded(), QString::fromUtf8(response.body)};
                           if (succeeded) {
                               self->Info("Successfully exported data to " + path);
                               // The text kept here is the receiver's reply, not what was
                               // uploaded.
                               wave->End(slot, text, std::nullopt);
                           } else {
                               self->Error("Export request failed: " + response.error);
                               wave->End(slot, std::nullopt, FailureText(response, text, path));
                           }
                           // A failed upload does not stop the others. The outcome carries the
                           // error of the lowest failed slot together with the replies of those
                           // that succeeded, where FetchAll would drop the texts.
                           if (wave->left == 0)
                               wave->done({wave->texts, wave->FirstError()});
                       });
}

// Reports the failure to the progress and to `done` directly, before any wave exists; passing an
// empty list to PostAll would report a success.
void ExportDataSet::NothingToExport(const ExportFinished& done)
{
    Error("No data to export. Call DoServerCall first.");
    // Nothing posted is no export: the row and the run say it failed rather than spin or pass.
    const QString failure = "No data to export";
    m_exportProgress.UpdateProgress(m_exportType, ExportStatus::ES_EXPORT_FAIL, failure);
    done({{}, failure});
}

void ExportDataSet::SetLink(const QString& path) const
{
    if (m_tupple)
        m_tupple->SetExportURL(path);
}

void ExportDataSet::Info(const QString& line) const
{
    engine::log::Info("{0}{1}", m_tag, line);
}

void ExportDataSet::Error(const QString& line) const
{
    engine::log::Error("{0}{1}", m_tag, line);
}

} // namespace trelm
