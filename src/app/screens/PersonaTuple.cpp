/*
 * Fills one row with a persona and reports the row, its data and its icon through the stored
 * callback. That happens when the persona set is the one selected now, or when the player clicks a
 * row that is not yet marked. Both paths mark the row before they call out, and a row changes no
 * mark but its own.
 */
#include "app/screens/PersonaTuple.h"

#include "app/GameManager.h"
#include "gateway/client/NetworkManager.h"

namespace trelm {

void PersonaTuple::SetPersonaDetail(const PersonalStaticData& personaData, const QString& sprite,
                                    ClickAction onClickAction)
{
    m_personaData = personaData;
    m_personaIconSprite = sprite;
    m_onClickAction = std::move(onClickAction);
    personaIcon()->SetSource(sprite);
    personaNameText()->SetText(personaData.platformName);
    userID()->SetText(personaData.displayName);
    // The row can be filled more than once; without this, each refill could leave another listener
    // behind.
    personaBtn()->RemoveClickListener(this);
    personaBtn()->AddClickListener(this, [this] { OnClick_Persona(); });

    const NetworkManager* network = NetworkManager::Instance();
    const std::optional<PersonalStaticData> selected = network ? network->GetSelectedPersona() : std::nullopt;
    const bool isCurrent = selected && selected->personaId == personaData.personaId;
    SetSelected(isCurrent);
    if (isCurrent && m_onClickAction)
        m_onClickAction(this, m_personaData, m_personaIconSprite);
}

void PersonaTuple::SetSelected(bool isSelected)
{
    if (selectionIcon())
        selectionIcon()->setVisible(isSelected);
    SetSelectedState(isSelected);
    personaBtn()->IsImageHighlightedImage(isSelected);
}

void PersonaTuple::OnClick_Persona()
{
    if (isSelected())
        return;
    SetSelected(true);
    if (m_onClickAction)
        m_onClickAction(this, m_personaData, m_personaIconSprite);
}

} // namespace trelm
