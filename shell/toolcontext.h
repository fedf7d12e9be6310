#pragma once

class QWidget;

namespace orbelle {

class LauncherPanel;
class Platform;
class ToolWindowRegistry;
class SuiteState;

// What the app hands every tool window.
struct ToolContext {
    Platform &platform;
    LauncherPanel &panel;
    ToolWindowRegistry &windows;
    SuiteState &state;
    // The launcher, which tool windows stay above; nullptr when there is none.
    QWidget *owner = nullptr;
    // The --all-tools edition: the hidden tools and Financial's Print are offered.
    bool allTools = false;
};

} // namespace orbelle
