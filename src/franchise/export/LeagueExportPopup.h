#pragma once

#include "franchise/export/FranchiseExportPopupData.h"
#include "ui/popup/PopUpWindowBase.h"

#include "engine/core/Routine.h"
#include "engine/widgets/Label.h"

namespace trelm {

struct FranchiseExportPopupData;
class LeagueExportTupple;

/// Runs a league export: one row for each data set, all fetches together, then, when every one succeeded, all
/// uploads together. Input stays off until the run has ended, or until the popup is closed from outside.
class LeagueExportPopup : public trelm::PopUpWindowBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Label, urlText)
    SCENE_REF(QQuickItem, exportParent)
    /// The close controls are offered, and a tap on the background closes, once the run has ended.
    SCENE_STATE(bool, finished, SetFinished, false)

public:
    using PopUpWindowBase::PopUpWindowBase;
    ~LeagueExportPopup() override;

    void OnPopupOpen(std::shared_ptr<PopUpData> popUpData) override;
    void OnPopupClose() override;

    /// Running (false) or finished (true): input, the close controls and the note follow.
    void SetCloseButtonState(bool state);

    /// The address button: opens the shown address in the browser.
    Q_INVOKABLE void OnClick_Url() const;
    /// A tap on the background.
    Q_INVOKABLE void OnClick_Background();

Q_SIGNALS:
    void sceneStateChanged();

protected:
    void Awake() override;

private:
    engine::Routine SetupScreen();
    void SetupUI();
    engine::Routine StartExport();

    std::shared_ptr<FranchiseExportPopupData> m_franchiseExportPopupData;
    QList<QPointer<LeagueExportTupple>> m_rows;
    /// Whether this popup holds input off.
    bool m_holdsInput = false;
};

} // namespace trelm
