// The program's one window: its procedure and the scene it shows.
#pragma once

#include <windows.h>

#include "scene/scene.h"

LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The process's one scene, touched only by MainWndProc; readable for tests.
const SceneState& ShellScene();
