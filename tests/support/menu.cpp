#include "menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

bool TriggerMenuItem(QWidget* frame, unsigned id) {
    auto* window = qobject_cast<QMainWindow*>(frame);
    if (window == nullptr) {
        return false;
    }
    for (QAction* popup : window->menuBar()->actions()) {
        for (QAction* item : popup->menu()->actions()) {
            if (!item->isSeparator() && item->data().toUInt() == id) {
                item->trigger();
                return true;
            }
        }
    }
    return false;
}
