#pragma once

#include "support/qt/SceneFixture.h"

extern void qml_register_types_Trelm_Ui();
extern void qml_register_types_Trelm_UiTests();

/// A stepped app showing one test scene of the widget kit.
class UiTest : public SceneFixture {
protected:
    static void SetUpTestSuite()
    {
        qml_register_types_Trelm_Ui();
        qml_register_types_Trelm_UiTests();
    }

    UiTest() : SceneFixture(":/Trelm/UiTests/ui/", "ui") {}
};
