// The help book as the help module makes it: a help collection opened in its window. The module
// (korvel-help.so) is the only code linked to Qt Help and its database driver, loaded at the
// first help request, never at start.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QWidget;

class HelpBook {
  public:
    virtual ~HelpBook() = default;

    // The window, for the caller to place, show and keep the place of.
    virtual QWidget& Window() = 0;
    // The topic the book marks with the identifier "contents".
    virtual void ShowContents() = 0;
    // The topic indexed under `keyword`, else the index filtered for it.
    virtual void ShowKeyword(const QString& keyword) = 0;
    // Shows the window in front, usable beside a modal dialog that asked for it.
    virtual void Present() = 0;
    // Called when the user closes the window.
    virtual void WhenClosed(std::function<void()> action) = 0;
};

// The module's one entry point, `kHelpModuleEntry`, returns its table.
inline constexpr int kHelpModuleInterface = 1;
inline constexpr char kHelpModuleEntry[] = "KorvelHelpModule";

struct HelpModuleTable {
    int interfaceVersion;
    // The book of the collection file `collection` in a window titled `title`; nothing, with
    // the reason in `problem`, when it cannot be used.
    std::unique_ptr<HelpBook> (*openBook)(const QString& collection, const QString& title,
                                          QString& problem);
};

using HelpModuleEntry = const HelpModuleTable* (*)();
