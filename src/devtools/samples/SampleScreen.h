#pragma once

#include "engine/json/Enum.h"
#include "engine/scene/Component.h"
#include "sdk/bridge/Error.h"
#include "sdk/bridge/Hub.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trelm::devtools {

/// What every SDK sample screen shares: the SDK started with a demo client, pumped once a frame, its steps logged
/// under the sample's name and shown on screen, and the app quit with the sample's exit code.
class SampleScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    SCENE_STATE(QString, title, SetTitle)
    SCENE_STATE(QString, stateName, SetStateName)
    /// The latest lines, newest last.
    SCENE_STATE(QStringList, lines, SetLines)

public:
    /// The callback group of the samples' requests.
    static constexpr std::uint32_t kCallbackGroup = 396;
    /// Exit codes, as the samples report them.
    static constexpr int kSucceeded = 0;
    static constexpr int kFailed = -1;

    std::shared_ptr<velk::foundation::IHub> Hub;

    /// The native modules handed to the SDK start, which does not use them.
    virtual std::vector<std::string> GetLibraryNameList() const;

protected:
    SampleScreen(const char* name, QQuickItem* parent);

    /// The common start: hub, log threshold, default persistence and, when given, the release type.
    void StartSdk(const std::string& clientId, const std::string& environment = "DEV",
                  const std::optional<std::string>& releaseType = std::nullopt);
    /// `idle`, then `invokeCallbacks`: the results of the SDK's calls arrive here.
    void PumpSdk();
    /// Drops the hub last; the caller drops its services first.
    void ReleaseHub();

    /// Quits the app once.
    void Quit(int exitCode);

    void Info(const QString& line);
    void Fail(const QString& line);
    /// The line followed by "Code: ", the error's code, " Reason: " and its reason.
    static QString Failure(const QString& line, const velk::foundation::Error& error);
    /// The code, a space and the reason.
    static QString CodeAndReason(const velk::foundation::Error& error);
    /// A token's length in place of its value, which never reaches a log.
    static QString Masked(const velk::Text& token);

    /// Moves a state machine of the sample on, and shows where it is.
    template <engine::NamedEnum State>
    void Move(State& state, State to)
    {
        state = to;
        SetStateName(engine::EnumName(to));
    }

    /// "[Name] ", which starts the sample's own lines.
    const QString& Prefix() const { return m_prefix; }

private:
    void Show(const QString& line);

    QString m_prefix;
    bool m_hasQuit = false;
};

/// "READY" and the like.
QString IdentityStatusName(std::uint32_t status);

/// The text of an SDK text, empty when absent.
QString FromSdk(const velk::Text& text);
/// The SDK's text of a QString.
std::string ToSdk(const QString& text);

} // namespace trelm::devtools
