// Inside the help: where the help window opens, and the place it keeps between runs.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>
#include <string>

class QScreen;
class QWidget;

// The window's size (inside its frame) on a screen whose free area is `available`: a good part
// of that area, never more than fits in it with the frame `frame` around the window.
QSize DefaultHelpSize(const QSize& available, const QMargins& frame);

// The frame the desktop puts round `window`'s top-level window; none before it is shown.
QMargins FrameOf(const QWidget* window);

// Places a new help window: where it was last time (kept in `settingsFile`), when that lies
// within the free area of a screen there is now; else at its default size, centred on the
// screen of `asker` (the primary screen when no window asked), its frame included.
void PlaceHelpWindow(QWidget& help, const QWidget* asker, const std::string& settingsFile);

// The place kept in `settingsFile`, when it lies within the free area of a screen there is now.
std::optional<QRect> KeptHelpGeometry(const std::string& settingsFile);

// Keeps the place of `window` (its normal place when maximised) in `settingsFile` for the next
// time, in one write; nothing when `settingsFile` is empty or the place is the one kept there.
// A failed write is let go: only the place is lost, and help must not nag about it.
void KeepHelpGeometry(const QWidget& window, const std::string& settingsFile);
