#pragma once

#include "support/qt/SceneFixture.h"

#include "app/ShellWiring.h"
#include "shell/ShellHooks.h"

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

    // The card-team screens reach the shell through its hooks, which the app fills as it boots.
    CardTeamTest() : SceneFixture(":/Trelm/CardTeamTests/cardteam/", "cardteam") { trelm::FillShellHooks(); }
    ~CardTeamTest() override { trelm::Hooks() = {}; }
};
