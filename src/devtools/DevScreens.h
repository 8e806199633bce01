#pragma once

#include <QString>

#include <span>

namespace trelm::devtools {

/// A developer screen: the name that opens it, its scene and what it does.
struct DevScreen {
    const char* name;
    const char* scene;
    const char* description;
};

/// Every developer screen, in the order they are listed.
std::span<const DevScreen> DevScreens();

/// None for an unknown name.
const DevScreen* FindDevScreen(const QString& name);

/// Registers the screen's scene and loads it alone into the canvas.
void OpenDevScreen(const DevScreen& screen);

} // namespace trelm::devtools
