/*
 * Remembers the cursor shape set for each window and applies it while the mouse is over that
 * window: at once from Set, or from Entered when the pointer arrives. SDL cursors are made on
 * first use and kept until Free.
 */
#include "sdl2_cursors.h"

namespace winlayer::sdl2 {

namespace {

// SDL's system cursor for each shape but Hidden, in CursorShape's order.
constexpr SDL_SystemCursor kSystemCursors[] = {
    SDL_SYSTEM_CURSOR_ARROW,    SDL_SYSTEM_CURSOR_IBEAM,    SDL_SYSTEM_CURSOR_WAIT,   SDL_SYSTEM_CURSOR_CROSSHAIR,
    SDL_SYSTEM_CURSOR_ARROW,    SDL_SYSTEM_CURSOR_SIZENWSE, SDL_SYSTEM_CURSOR_SIZENESW, SDL_SYSTEM_CURSOR_SIZEWE,
    SDL_SYSTEM_CURSOR_SIZENS,   SDL_SYSTEM_CURSOR_SIZEALL,  SDL_SYSTEM_CURSOR_NO,     SDL_SYSTEM_CURSOR_HAND,
    SDL_SYSTEM_CURSOR_WAITARROW, SDL_SYSTEM_CURSOR_ARROW,
};

}  // namespace

void Cursors::Free() {
    for (SDL_Cursor*& cursor : made_) {
        if (cursor != nullptr) {
            SDL_FreeCursor(cursor);
            // Cleared so that a second Free skips it and a later Show makes it again.
            cursor = nullptr;
        }
    }
}

void Cursors::Set(HostWindow window, CursorShape shape) {
    shapes_[window] = shape;
    SDL_Window* focus = SDL_GetMouseFocus();
    if (focus != nullptr && SDL_GetWindowID(focus) == window) {
        Show(shape);
    }
}

void Cursors::Entered(HostWindow window) {
    const auto found = shapes_.find(window);
    Show(found == shapes_.end() ? CursorShape::Arrow : found->second);
}

void Cursors::Show(CursorShape shape) {
    // Must return before the lookup, as kSystemCursors has no entry for Hidden.
    if (shape == CursorShape::Hidden) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    SDL_Cursor*& cursor = made_[static_cast<size_t>(shape)];
    if (cursor == nullptr) {
        cursor = SDL_CreateSystemCursor(kSystemCursors[static_cast<size_t>(shape)]);
    }
    // If SDL can't make the cursor, the current one stays and the next Show tries again.
    if (cursor != nullptr) {
        SDL_SetCursor(cursor);
    }
    // Brings the pointer back after Hidden.
    SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace winlayer::sdl2
