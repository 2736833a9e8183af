// The help module: a book over Qt Help's engine, in the help window.
#include <QHelpEngine>
#include <memory>
#include <utility>

#include "help_engine_p.h"
#include "help_window_p.h"
#include "platform/help/help_book_p.h"

namespace {

// The window goes before the engine whose widgets it holds.
class QtHelpBook final : public HelpBook {
  public:
    QtHelpBook(std::unique_ptr<QHelpEngine> engine, const QString& title)
        : Engine(std::move(engine)), Shown(std::make_unique<HelpWindow>(*Engine, title)) {}

    QWidget& Window() override { return *Shown; }
    void ShowContents() override { Shown->ShowTopic(ContentsTopic(*Engine)); }
    void ShowKeyword(const QString& keyword) override;
    void Present() override { Shown->Present(); }
    void WhenClosed(std::function<void()> action) override { Shown->WhenClosed(std::move(action)); }

  private:
    std::unique_ptr<QHelpEngine> Engine;
    std::unique_ptr<HelpWindow> Shown;
};

void QtHelpBook::ShowKeyword(const QString& keyword) {
    const QList<QHelpLink> topics = TopicsFor(*Engine, keyword);
    if (!topics.isEmpty()) {
        Shown->ShowTopic(topics.first().url);
        return;
    }
    if (!Shown->ShowsATopic()) {
        ShowContents();
    }
    Shown->ShowIndexFor(keyword);
}

std::unique_ptr<HelpBook> OpenBook(const QString& collection, const QString& title,
                                   QString& problem) {
    std::unique_ptr<QHelpEngine> engine = OpenHelpEngine(collection, problem);
    if (engine == nullptr) {
        return nullptr;
    }
    return std::make_unique<QtHelpBook>(std::move(engine), title);
}

constexpr HelpModuleTable kTable{kHelpModuleInterface, &OpenBook};

}  // namespace

extern "C" __attribute__((visibility("default"))) const HelpModuleTable* KorvelHelpModule() {
    return &kTable;
}
