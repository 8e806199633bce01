#pragma once

#include "ExportProgress.h"

#include "engine/scene/Component.h"

namespace trelm {

/// One data set's row in the export popup: its name, its status text, and its link once it has failed.
class LeagueExportTupple : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

public:
    /// `Stopped`: the run ended before this set was posted.
    enum class ExportStatusTypes { InProgress, Success, Failed, Stopped };
    Q_ENUM(ExportStatusTypes)

private:
    SCENE_STATE(QString, exportName, SetNameText, QString())
    SCENE_STATE(QString, exportStatus, SetStatusText, QString())
    SCENE_STATE(ExportStatusTypes, look, SetLook, ExportStatusTypes::InProgress)
    /// The link as shown; empty while hidden.
    SCENE_STATE(QString, linkText, SetLinkText, QString())

public:
    using Component::Component;

    /// Follows the reports of `exportType` on `exportProgress`, for as long as the row lives.
    void RegisterCallback(ExportProgress* exportProgress, ExportType exportType);
    void SetExportName(const QString& name);
    /// Keeps the link, with a scheme put in front when it has none, without showing it.
    void SetExportURL(const QString& url);
    void ShowExportURL();
    void SetExportStatus(ExportStatusTypes exportStatusTypes, const QString& status);
    /// The run is over without this set's upload: the spinner stops.
    void StopProgress();

    const QString& exportURL() const { return m_exportURL; }

    /// The row's link button: opens the shown link in the browser.
    Q_INVOKABLE void OnClick_Link() const;

Q_SIGNALS:
    void sceneStateChanged();

protected:
    void Start() override;

private:
    void Apply(ExportState state, const std::optional<QString>& message);

    QString m_exportURL;
};

} // namespace trelm
