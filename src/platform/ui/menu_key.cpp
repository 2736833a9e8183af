// Menu keys as Qt's standard keys, so each platform shows and answers its own combination.
#include "menu_key_p.h"

#include <array>

namespace {

struct KeyRow {
    MenuKey key;
    QKeySequence::StandardKey standard;
    // Where the platform's conventions give none (the Windows scheme leaves quitting to the
    // window's own Alt+F4), the combination Linux desktops use.
    QKeyCombination fallback;
};

constexpr std::array<KeyRow, 7> kKeys{{
    {MenuKey::Print, QKeySequence::Print, Qt::CTRL | Qt::Key_P},
    {MenuKey::Save, QKeySequence::Save, Qt::CTRL | Qt::Key_S},
    {MenuKey::Open, QKeySequence::Open, Qt::CTRL | Qt::Key_O},
    {MenuKey::SaveAs, QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S},
    {MenuKey::Quit, QKeySequence::Quit, Qt::CTRL | Qt::Key_Q},
    {MenuKey::HelpContents, QKeySequence::HelpContents, QKeyCombination(Qt::Key_F1)},
    // Qt has no standard key for it; Ctrl+0 is the usual one.
    {MenuKey::ActualSize, QKeySequence::UnknownKey, Qt::CTRL | Qt::Key_0},
}};

}  // namespace

QKeySequence MenuKeySequence(MenuKey key) {
    for (const KeyRow& row : kKeys) {
        if (row.key == key) {
            const QKeySequence standard(row.standard);
            return standard.isEmpty() ? QKeySequence(row.fallback) : standard;
        }
    }
    return {};
}
