#pragma once

#include "PopUpWindowBase.h"
#include "SelectionPopupTuple.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace trelm {

/// A list of options; a tap on one reports it and closes.
class SelectionPopup : public trelm::PopUpWindowBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(engine::Label, popupTitle)
    /// The resource path of an option row's view.
    SCENE_VALUE(QString, optionsTuplePrefab)
    SCENE_REF(QQuickItem, optionsContainer)
    SCENE_LIST(engine::Button, closeButtons)
    SCENE_VALUE(bool, doScaleToFit, true)
    /// The area that scrolls the rows, fitted to them between its least and its greatest height.
    SCENE_OPTIONAL_REF(QQuickItem, scrollArea)
    SCENE_VALUE(double, minimumScrollHeight, 0)
    SCENE_VALUE(double, maximumScrollHeight, 1400)

public:
    using PopUpWindowBase::PopUpWindowBase;

    void OnPopupOpen(std::shared_ptr<PopUpData> popUpData) override;
    void OnPopupClose() override;
    virtual void OnOptionSelection(int index);

    const QList<SelectionPopupTuple*>& Rows() const { return m_optionTupleList; }

protected:
    /// The height of one row, and of the rows shown with the gaps between them.
    double RowHeight() const;
    double RowsHeight() const;

    std::shared_ptr<SelectionPopupData> m_data;
    std::function<void(int)> m_onOptionSelected;

private:
    QList<SelectionPopupTuple*> m_optionTupleList;
    int m_shownCount = 0;
};

/// A list of options and a button that confirms the one chosen.
class SelectionPopupWithConfirmation : public trelm::SelectionPopup {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, confirmButton)
    SCENE_OPTIONAL_REF(engine::Label, confirmButtonText)

public:
    using SelectionPopup::SelectionPopup;

    void OnPopupOpen(std::shared_ptr<PopUpData> popUpData) override;
    void OnOptionSelection(int index) override;

private:
    void Confirm();

    int m_currentActiveIndex = -1;
    bool m_closeOnConfirmation = true;
    bool m_closeOnSelection = false;
};

} // namespace trelm
