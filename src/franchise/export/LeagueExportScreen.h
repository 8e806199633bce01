#pragma once

#include "LeagueExportEstimations.h"

#include "engine/scene/Component.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"

namespace trelm {

class IExportInterface;
struct SelectionPopupData;
struct StateAdditionalData;

/// The export tab: which data sets of the open league to send, for which week, and where; the estimated size of
/// each and of the whole; then, once confirmed, the export popup with one exporter for each chosen set.
class LeagueExportScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::TextField, urlInputField)
    SCENE_REF(engine::ScrollView, scrollRect)
    SCENE_STATE(bool, leagueInfo, SetLeagueInfo, true)
    SCENE_STATE(bool, rosters, SetRosters, false)
    SCENE_STATE(bool, weeklyStats, SetWeeklyStats, true)
    SCENE_STATE(QString, leagueInfoSize, SetLeagueInfoSize)
    SCENE_STATE(QString, rostersSize, SetRostersSize)
    SCENE_STATE(QString, weeklyStatsSize, SetWeeklyStatsSize)
    SCENE_STATE(QString, totalSize, SetTotalSize)
    SCENE_STATE(QString, weekLabel, SetWeekLabel)
    SCENE_STATE(bool, weekChosen, SetWeekChosen, false)
    SCENE_STATE(bool, urlValidationFail, SetUrlValidationFail, false)
    SCENE_STATE(bool, exportValidationFail, SetExportValidationFail, false)
    SCENE_STATE(bool, exportEnabled, SetExportEnabled, false)

public:
    /// The entry after the hub's weeks that stands for all of them.
    static constexpr const char* kAllWeeks = "All Weeks";

    using Component::Component;

    void InitializeScreen(const StateAdditionalData& data);
    /// Puts the defaults back and rebuilds the week list from the stored hub.
    void RefreshScreen();
    void UpdateCalculatedSize();
    bool IsExportingEnabled() const;

    Q_INVOKABLE void OnUrlValueChanged(const QString& input);
    Q_INVOKABLE void OnUrlEndEdit(const QString& input);
    /// `type` is an `ExportType`.
    Q_INVOKABLE void OnToggleChanged(int type, bool isOn);
    Q_INVOKABLE void OnWeeklyDropdownButtonClicked();
    Q_INVOKABLE void OnClick_Export();

    /// The chosen sets' exporters, league info, rosters and weekly statistics in that order.
    std::vector<std::shared_ptr<IExportInterface>> GetSelectedExportInterfaces() const;
    const LeagueExportEstimations& estimations() const { return m_estimations; }

Q_SIGNALS:
    void sceneStateChanged();

private:
    bool isWeekIndexValid() const;
    /// The estimate's text of one data set; empty when it has none.
    QString SizeText(ExportType type) const;
    /// The week picker: every offered week's title, the chosen one marked.
    std::shared_ptr<SelectionPopupData> ShowWeeklyTitles();
    void ConfirmWeekSelection(int index);
    void RefreshUI();
    void Validate();
    void TryExport();
    void OpenExportPopup();
    /// The chosen persona's platform, which names the device in the upload paths; empty without one.
    QString GetCurrentPlatformName() const;

    QString m_url;
    std::vector<AvailableWeekInfoList> m_availableWeekInfoLists;
    int m_selectedWeekIndex = -1;
    LeagueExportEstimations m_estimations;
};

} // namespace trelm
