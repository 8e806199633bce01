#pragma once

#include "driver/Driver.h"

#include "engine/theme/Theme.h"

#include <QFileInfo>

#include <gtest/gtest.h>

/// Pictures of what the app shows in both colour modes, checked to have been drawn; kept in TRELM_SHOTS when it is
/// set, else in `fallbackFolder`. Leaves the dark mode on.
inline void ShotBoth(driver::Driver& driver, const QString& fallbackFolder, const QString& name)
{
    const QString folder = qEnvironmentVariable("TRELM_SHOTS", fallbackFolder);
    for (const bool dark : {true, false}) {
        engine::Theme::Get().SetDark(dark);
        driver.Wait(0.1);
        const QString path = folder + "/" + name + (dark ? "-dark.png" : "-light.png");
        driver.Shot(path);
        EXPECT_GT(QFileInfo(path).size(), 1000) << path.toStdString();
    }
    engine::Theme::Get().SetDark(true);
}
