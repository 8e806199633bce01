#pragma once

#include "ExportProgress.h"
#include "IExportInterface.h"

#include "gateway/client/NetworkManager.h"
#include "records/PostBody.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

namespace trelm {

/// What the three league data sets share: their row and progress, fetching their pieces from the gateway together,
/// and posting each fetched text, unchanged, to its path.
class ExportDataSet : public IExportInterface, public std::enable_shared_from_this<ExportDataSet> {
public:
    /// A receiver that stays silent this long fails its upload rather than holding up the run.
    static void SetUploadStallSeconds(int seconds) { s_uploadStallSeconds = seconds; }

    ~ExportDataSet() override;

    int siblingIndex() const override { return m_siblingIndex; }
    void SetupExportTupple(LeagueExportTupple* tupple) override;

    ExportType exportType() const { return m_exportType; }
    const ExportProgress& exportProgress() const { return m_exportProgress; }
    LeagueExportTupple* leagueExportTupple() const;
    /// The set's localised name.
    QString GetExportName() const;

protected:
    /// One gateway request of the set; `store` keeps its text once it has arrived.
    struct Piece {
        using OnError = std::function<void(const NetworkError&)>;
        using Send = std::function<void(std::function<void()> onRecord, OnError onError,
                                        std::function<void(const QString&)> onText)>;

        /// Sent under the reply type `Reply`, which is only named: the export's text is taken as it came.
        template <typename Reply>
        static Piece Of(NetworkConfig::NetworkAPIs api, RequestBody body, QString label,
                        std::function<void(const QString&)> store = {});

        /// Names the piece in the log: "Success: Fetched {label}".
        QString label;
        std::function<void(const QString&)> store;
        Send send;
    };
    struct Upload {
        QString path;
        QString text;
    };

    ExportDataSet(ExportType type, int siblingIndex, QString nameKey, QString tag);

    /// Starts every piece at once; `done` runs when all have ended, failing with the first failure in start order.
    void FetchAll(std::vector<Piece> pieces, const QString& startLine, const QString& doneLine, ExportFinished done);
    /// Posts every text at once; the row's link ends at the last path started.
    void PostAll(std::vector<Upload> uploads, const QString& startLine, const QString& doneLine, ExportFinished done);
    /// A run that reached the upload with nothing fetched: says so and fails.
    void NothingToExport(const ExportFinished& done);

    void SetLink(const QString& path) const;
    void Info(const QString& line) const;
    void Error(const QString& line) const;

private:
    struct Wave;

    /// Posts one text to its path; its slot of the wave ends with the receiver's answer.
    void ExportToUserUrl(const Upload& upload, const std::shared_ptr<Wave>& wave, std::size_t slot);

    static inline int s_uploadStallSeconds = 30;

    ExportType m_exportType;
    int m_siblingIndex;
    QString m_nameKey;
    QString m_tag;
    ExportProgress m_exportProgress;
    QPointer<LeagueExportTupple> m_tupple;
    /// Owns the uploads, so that they end with the set.
    QObject m_requests;
};

template <typename Reply>
ExportDataSet::Piece ExportDataSet::Piece::Of(NetworkConfig::NetworkAPIs api, RequestBody body, QString label,
                                              std::function<void(const QString&)> store)
{
    Piece piece{std::move(label), std::move(store), {}};
    piece.send = [api, body = std::move(body)](std::function<void()> onRecord, OnError onError,
                                               std::function<void(const QString&)> onText) {
        auto* network = NetworkManager::Instance();
        if (!network)
            return onError({"L_NO_RESPONSE_DESC", "No gateway session.", 0, api});
        network->PostJsonRequest<Reply>(
            api, [onRecord](const std::shared_ptr<Reply>&) { onRecord(); }, std::move(onError), body,
            std::move(onText));
    };
    return piece;
}

} // namespace trelm
