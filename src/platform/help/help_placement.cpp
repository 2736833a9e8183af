// The help window's place: a default that fits the screen it opens on, and the place it had
// last time, kept in the program's settings file.
#include "help_placement_p.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <vector>

#include "platform/core/number_at_start.h"
#include "platform/core/profile.h"

namespace {

const std::string kHelpSection = "Help";
const std::array<std::string, 4> kPlaceKeys = {"Left", "Top", "Width", "Height"};

// Below this the contents and the topic no longer sit side by side; a smaller screen gets what
// it has room for.
constexpr QSize kSmallestWanted(640, 480);

// A whole number that is the key's entire value; nothing for any other text.
std::optional<int> ReadWholeNumber(const std::string& key, const std::string& settingsFile) {
    char text[32];
    const int length =
        GetPrivateProfileString(kHelpSection, key, "", text, sizeof text, settingsFile);
    const std::string_view value(text, static_cast<std::size_t>(length));
    const NumberAtStart number = ReadNumberAtStart(value, {.cap = 1'000'000'000});
    if (number.digits == 0 || number.end != value.size()) {
        return std::nullopt;
    }
    return static_cast<int>(number.Value());
}

// The place as the file holds it, whatever the screens are now.
std::optional<QRect> StoredPlace(const std::string& settingsFile) {
    std::array<int, 4> numbers{};
    for (std::size_t i = 0; i < kPlaceKeys.size(); ++i) {
        const std::optional<int> number = ReadWholeNumber(kPlaceKeys[i], settingsFile);
        if (!number) {
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    const QRect place(numbers[0], numbers[1], numbers[2], numbers[3]);
    return place.isValid() ? std::optional<QRect>(place) : std::nullopt;
}

}  // namespace

QSize DefaultHelpSize(const QSize& available, const QMargins& frame) {
    const QSize room = available.shrunkBy(frame);
    const QSize wanted =
        QSize(available.width() / 2, available.height() * 2 / 3).expandedTo(kSmallestWanted);
    return wanted.boundedTo(room).expandedTo(QSize(1, 1));
}

QMargins FrameOf(const QWidget* window) {
    if (window == nullptr) {
        return {};
    }
    const QWidget* top = window->window();
    const QRect outer = top->frameGeometry();
    const QRect inner = top->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void PlaceHelpWindow(QWidget& help, const QWidget* asker, const std::string& settingsFile) {
    if (const std::optional<QRect> kept = KeptHelpGeometry(settingsFile)) {
        help.setScreen(QGuiApplication::screenAt(kept->center()));
        help.setGeometry(*kept);
        return;
    }
    QScreen* screen = asker != nullptr ? asker->screen() : nullptr;
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    help.setScreen(screen);
    // The desktop's frame: the one round the window that asked, or the help window's own where
    // the platform knows it before the window is first shown.
    help.winId();
    const QMargins askerFrame = FrameOf(asker);
    const QMargins ownFrame = FrameOf(&help);
    const QMargins frame(std::max(askerFrame.left(), ownFrame.left()),
                         std::max(askerFrame.top(), ownFrame.top()),
                         std::max(askerFrame.right(), ownFrame.right()),
                         std::max(askerFrame.bottom(), ownFrame.bottom()));
    const QRect available = screen->availableGeometry();
    const QSize size = DefaultHelpSize(available.size(), frame);
    const QSize outer = size.grownBy(frame);
    const QPoint topLeft(available.left() + (available.width() - outer.width()) / 2 + frame.left(),
                         available.top() + (available.height() - outer.height()) / 2 + frame.top());
    help.setGeometry(QRect(topLeft, size));
}

std::optional<QRect> KeptHelpGeometry(const std::string& settingsFile) {
    if (settingsFile.empty()) {
        return std::nullopt;
    }
    const std::optional<QRect> place = StoredPlace(settingsFile);
    if (!place) {
        return std::nullopt;
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    const bool fits = std::any_of(screens.begin(), screens.end(), [&place](const QScreen* screen) {
        return screen->availableGeometry().contains(*place);
    });
    return fits ? place : std::nullopt;
}

void KeepHelpGeometry(const QWidget& window, const std::string& settingsFile) {
    if (settingsFile.empty()) {
        return;
    }
    const QRect place =
        window.isMaximized() || window.isFullScreen() ? window.normalGeometry() : window.geometry();
    if (!place.isValid() || StoredPlace(settingsFile) == place) {
        return;
    }
    const std::array<int, 4> numbers = {place.left(), place.top(), place.width(), place.height()};
    std::vector<ProfileEntry> entries;
    for (std::size_t i = 0; i < kPlaceKeys.size(); ++i) {
        entries.push_back({kPlaceKeys[i], std::to_string(numbers[i])});
    }
    WritePrivateProfileStrings(kHelpSection, entries, settingsFile);
}
