// Command tables: each window class binds command ids to handlers in one static table.
#pragma once

#include <functional>
#include <span>

using TCommandHandler = std::function<void()>;

template <class Window>
struct TCommandEntry {
    unsigned Id;
    void (Window::*Handler)();
};

// The handler bound to `id` in `table`, bound to `window`; empty when the table lacks it.
template <class Window, class Table>
TCommandHandler FindInTable(Window* window, const Table& table, unsigned id) {
    for (const TCommandEntry<Window>& entry : table) {
        if (entry.Id == id) {
            return [window, handler = entry.Handler] { (window->*handler)(); };
        }
    }
    return {};
}

// The handler bound to `id` in `table`, else the one the window's base class `Base` finds: each
// window's Find in one line, its own table first and then its base's.
template <class Base, class Window, class Table>
TCommandHandler FindInTableOrBase(Window* window, const Table& table, unsigned id) {
    if (TCommandHandler handler = FindInTable(window, table, id)) {
        return handler;
    }
    return window->Base::Find(id);
}
