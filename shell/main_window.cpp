// MainWndProc: turns the window's messages into scene operations and paints
// the scene. The timer only invalidates; every paint advances the ball one
// step before drawing it.
#include "main_window.h"

namespace {

constexpr UINT_PTR ANIMATION_TIMER_ID = 1;
constexpr UINT ANIMATION_PERIOD_MS = 10;
constexpr COLORREF FILL_COLOUR = RGB(255, 0, 0);
constexpr COLORREF OUTLINE_COLOUR = RGB(0, 255, 0);
constexpr int OUTLINE_WIDTH = 4;

// Starts all zero; WM_CREATE fills in the motion and WM_SIZE the layout.
SceneState scene{};

void PaintScene(HWND hwnd) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(hwnd, &paint);
    const HBRUSH brush = CreateSolidBrush(FILL_COLOUR);
    const HPEN pen = CreatePen(PS_SOLID, OUTLINE_WIDTH, OUTLINE_COLOUR);
    // The previous objects are kept because a pen or brush must be out of the device context
    // before it is deleted.
    const HGDIOBJ keptBrush = SelectObject(dc, brush);
    const HGDIOBJ keptPen = SelectObject(dc, pen);

    // The ball's speed follows the paints, not the clock: several timer ticks merged into one
    // WM_PAINT give one step, and a repaint for another reason gives an extra one.
    AdvanceBall(scene);
    const Box ball = BallBox(scene);
    Ellipse(dc, ball.left, ball.top, ball.right, ball.bottom);
    const Box paddle = PaddleBox(scene);
    Rectangle(dc, paddle.left, paddle.top, paddle.right, paddle.bottom);

    SelectObject(dc, keptBrush);
    SelectObject(dc, keptPen);
    DeleteObject(pen);
    DeleteObject(brush);
    EndPaint(hwnd, &paint);
}

}  // namespace

// The reference is to the live scene, so later messages show through it.
const SceneState& ShellScene() {
    return scene;
}

LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        SetTimer(hwnd, ANIMATION_TIMER_ID, ANIMATION_PERIOD_MS, nullptr);
        // Safe to run before the first WM_SIZE, since it needs no client size and LayOutScene
        // leaves its values alone.
        StartMotion(scene);
        return 0;
    case WM_SIZE:
        // Each resize puts the ball and paddle back at their starting places.
        LayOutScene(scene, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_LEFT) {
            MovePaddle(scene, PaddleDirection::Left);
        } else if (wParam == VK_RIGHT) {
            MovePaddle(scene, PaddleDirection::Right);
        }
        return 0;
    case WM_LBUTTONDOWN:
        ClickAt(scene, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_TIMER:
        // TRUE has the background erased first, which removes the ball and paddle drawn at their
        // previous positions.
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        PaintScene(hwnd);
        return 0;
    case WM_DESTROY:
        KillTimer(hwnd, ANIMATION_TIMER_ID);
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}
