#pragma once

#include "support/qt/SceneFixture.h"

extern void qml_register_types_Trelm_Ui();
extern void qml_register_types_Trelm_CardTeam();
extern void qml_register_types_Trelm_CardTeamTests();

/// A stepped app showing one test scene of the card-team mode.
class CardTeamTest : public SceneFixture {
protected:
    static void SetUpTestSuite()
    {
        qml_register_types_Trelm_Ui();
        qml_register_types_Trelm_CardTeam();
        qml_register_types_Trelm_CardTeamTests();
    }

    CardTeamTest() : SceneFixture(":/Trelm/CardTeamTests/cardteam/", "cardteam") {}
};
