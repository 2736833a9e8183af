// The help books quote the window as it reads in their language: every text a page sets in <b>
// (a menu item, a dialog's caption, a field's label, a message) and every message a note quotes
// is one of the program's texts in that language, or one of Qt's own that the program's windows
// show, and a translated book has every page and picture of the English one. Emphasis that
// quotes nothing is <strong>.
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

struct Book {
    const char* language;  // empty for the English book
    const char* folder;    // under help/
};

constexpr Book kBooks[] = {{"", ""}, {"de", "de"}, {"fr", "fr"}, {"es", "es"}};

// Qt's texts that the pages quote, in the contexts Qt shows them in: the message boxes' buttons
// and the system's Print dialog.
constexpr const char* kQtTexts[][2] = {
    {"QPlatformTheme", "&Yes"},
    {"QPlatformTheme", "&No"},
    {"QPrintSettingsOutput", "Copies"},
    {"QPrintSettingsOutput", "Collate"},
    {"QPrintDialog", "Print to File (PDF)"},
};

QString BookFolder(const Book& book) {
    return QStringLiteral(KORVEL_SOURCE_DIR "/help/") + QString::fromLatin1(book.folder);
}

// A text as the user reads it: without its mnemonic's '&', its blanks and line ends as one blank,
// without the quotation marks around it or a colon after it.
QString AsRead(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove('&')
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.simplified();
    static const QRegularExpression around(
        QStringLiteral("^[\"'“”„«»\\s\\x{00a0}\\x{202f}]+|[\"'“”„«»:\\s\\x{00a0}\\x{202f}]+$"));
    return text.remove(around);
}

// The window's texts in `language` (the sources for English): each as a pattern in which a mark
// the program fills in (%s, %d, %ld, %1 …) stands for any words.
std::vector<QRegularExpression> WindowTexts(const QString& language) {
    std::vector<QString> texts;
    QFile file(QStringLiteral(KORVEL_SOURCE_DIR "/translations/korvel_%1.ts")
                   .arg(language.isEmpty() ? QStringLiteral("de") : language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    const QLatin1String wanted =
        language.isEmpty() ? QLatin1String("source") : QLatin1String("translation");
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == wanted) {
            texts.push_back(xml.readElementText());
        }
    }
    QTranslator qt;
    const bool qtLoaded =
        language.isEmpty() || qt.load(QStringLiteral("qtbase_") + language,
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    EXPECT_TRUE(qtLoaded) << "Qt's own texts in " << language.toStdString();
    for (const auto& [context, source] : kQtTexts) {
        texts.push_back(language.isEmpty() ? QString::fromLatin1(source)
                                           : qt.translate(context, source));
    }
    static const QRegularExpression mark(QStringLiteral("%(l?[sd]|[1-9])"));
    std::vector<QString> patterns;
    std::vector<QString> continuations;  // the second halves of two-part messages
    for (const QString& text : texts) {
        QString pattern;
        qsizetype from = 0;
        const QString read = AsRead(text);
        // A text that is its marks but for a word or two ("%1 or %2", "on %1") would take almost
        // any quotation for its own: it is no window text a page can quote.
        QString words = read;
        words.remove(mark).remove(QLatin1Char(' '));
        if (words.size() < 6 && words.size() < read.size() - read.count(QLatin1Char(' '))) {
            continue;
        }
        for (const QRegularExpressionMatch& found : mark.globalMatch(read)) {
            pattern += QRegularExpression::escape(read.mid(from, found.capturedStart() - from)) +
                       QStringLiteral(".+");
            from = found.capturedEnd();
        }
        pattern += QRegularExpression::escape(read.mid(from));
        (text.startsWith(QLatin1Char(' ')) ? continuations : patterns).push_back(pattern);
    }
    // A message of two parts, the second starting with blanks, is shown as one.
    std::vector<QRegularExpression> anchored;
    for (const QString& pattern : patterns) {
        anchored.emplace_back(QRegularExpression::anchoredPattern(pattern));
        for (const QString& second : continuations) {
            anchored.emplace_back(
                QRegularExpression::anchoredPattern(pattern + QStringLiteral(" ") + second));
        }
    }
    for (const QString& second : continuations) {
        anchored.emplace_back(QRegularExpression::anchoredPattern(second));
    }
    return anchored;
}

// Every text of `page` set in <b>, and every message a note paragraph shows in quotes, as read.
std::vector<QString> Quotations(const QString& page) {
    QFile file(page);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression note(QStringLiteral("<p class=\"note\">(.*?)</p>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression quoteFirst(QStringLiteral("^\\s*[\"“„«]"));
    std::vector<QString> quoted;
    for (const QRegularExpressionMatch& found : bold.globalMatch(html)) {
        quoted.push_back(AsRead(QTextDocumentFragment::fromHtml(found.captured(1)).toPlainText()));
    }
    for (const QRegularExpressionMatch& found : note.globalMatch(html)) {
        const QString text = QTextDocumentFragment::fromHtml(found.captured(1)).toPlainText();
        if (quoteFirst.match(text).hasMatch()) {
            quoted.push_back(AsRead(text));
        }
    }
    return quoted;
}

QStringList Pages(const Book& book) {
    return QDir(BookFolder(book)).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// The files a book's korvel.qhp lists: its pages, its pictures and its style sheet.
std::set<QString> ListedFiles(const Book& book) {
    QFile file(BookFolder(book) + QStringLiteral("/korvel.qhp"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::set<QString> files;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("file")) {
            files.insert(xml.readElementText());
        }
    }
    return files;
}

TEST(HelpQuotations, EveryQuotedTextIsTheWindowsTextInTheBooksLanguage) {
    for (const Book& book : kBooks) {
        const QString language = QString::fromLatin1(book.language);
        const std::vector<QRegularExpression> window = WindowTexts(language);
        const QStringList pages = Pages(book);
        ASSERT_FALSE(pages.isEmpty()) << BookFolder(book).toStdString();
        int quotations = 0;
        for (const QString& page : pages) {
            for (const QString& quoted : Quotations(BookFolder(book) + '/' + page)) {
                ++quotations;
                const bool shown = std::any_of(window.begin(), window.end(),
                                               [&quoted](const QRegularExpression& text) {
                                                   return text.match(quoted).hasMatch();
                                               });
                EXPECT_TRUE(shown) << (language.isEmpty() ? "en" : language.toStdString()) << " "
                                   << page.toStdString() << ": \"" << quoted.toStdString()
                                   << "\" is no text of the window";
            }
        }
        // Each book quotes its window throughout, not in a page or two.
        EXPECT_GT(quotations, 150) << book.folder;
    }
}

// The check itself: a quotation the window does not show, or shows in another language, is
// caught, and one it shows is taken with its marks filled in, its mnemonic and quotes dropped.
TEST(HelpQuotations, TellsTheWindowsTextsFromOthers) {
    const struct {
        const char* language;
        QString quoted;
        bool shown;
    } rows[] = {
        {"", "Fill page", true},
        {"", "Whole page: 42% of true size", true},
        {"", "\"Approximate scale of printout\"", true},
        {"", "Number of staves", true},  // "&Number of staves"
        {"", "Page Text…", true},        // "Pa&ge Text…"
        {"", "Collate", true},           // Qt's Print dialog
        {"", "Fill the page", false},
        {"", "Whole page: of true size", false},  // a mark stands for words, never for none
        {"de", "Seite füllen", true},
        {"de", "„Ungefährer Maßstab des Ausdrucks“", true},
        {"de", "Ja", true},  // Qt's message box button
        {"de", "Fill page", false},
        // A message of two parts, quoted whole in a note; its halves are no message joined
        // the other way round.
        {"",
         "\"Some of the lines are below the bottom margin and won't be printed.  Is this OK or "
         "do you want to cancel and change the settings?\"",
         true},
        {"",
         "Is this OK or do you want to cancel and change the settings? Some of the lines are "
         "below the bottom margin and won't be printed.",
         false},
        {"de", "Approximate scale of printout", false},
    };
    for (const auto& row : rows) {
        const std::vector<QRegularExpression> window = WindowTexts(row.language);
        const QString quoted = AsRead(row.quoted);
        const bool shown = std::any_of(window.begin(), window.end(), [&](const auto& text) {
            return text.match(quoted).hasMatch();
        });
        EXPECT_EQ(shown, row.shown) << row.language << ": " << row.quoted.toStdString();
    }
}

TEST(HelpQuotations, ATranslatedBookHasEveryPageAndPictureOfTheEnglishOne) {
    const Book& english = kBooks[0];
    const QStringList englishPages = Pages(english);
    const std::set<QString> englishFiles = ListedFiles(english);
    for (const Book& book : kBooks) {
        if (*book.language == '\0') {
            continue;
        }
        EXPECT_EQ(Pages(book), englishPages) << book.language;
        EXPECT_EQ(ListedFiles(book), englishFiles) << book.language;
    }
}

}  // namespace
