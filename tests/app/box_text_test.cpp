// The texts the program writes into its dialogs' boxes, and the longest a user types there, are
// seen whole in the boxes of the templates: at 96 dots per inch, and at twice the scale in a
// second run of this test program.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/staff_style.h"
#include "platform/core/resource.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "resources/ids.h"
#include "resources/resources.h"
#include "support/dialog_input.h"
#include "support/modal.h"
#include "units/distance_text.h"

namespace {

constexpr char kScaleVariable[] = "QT_SCALE_FACTOR";

// The widest length texts: nine characters as typed, and the ten that Fill page writes for a
// space of nearly a page in each unit.
std::vector<std::string> LengthTexts() {
    return {FormatDistance(26466, kMillimetreUnit),
            FormatDistance(246193, kMillimetreUnit),
            FormatDistance(246193, kCentimetreUnit),
            FormatDistance(279397, kInchUnit),
            "999.99 in",
            "297.00 mm"};
}

// The longest system text: four tablature staves of nine lines.
std::string WidestSystem() {
    StaffStyle style;
    style.StaveCount = kMostStavesInSystem;
    for (StaveKind& stave : style.Staves) {
        stave = {9, true};
    }
    return FormatSystem(style);
}

struct BoxRow {
    int dialog;
    std::vector<int> boxes;
    std::vector<std::string> texts;
};

// The place the cursor is drawn at, once the box has been painted with the cursor at `position`
// (painting scrolls the text to keep the cursor in view).
int CursorX(QLineEdit& box, int position) {
    box.setCursorPosition(position);
    box.grab();
    return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
}

TEST(BoxTextTest, EveryTextIsSeenWhole) {
    TApplication app("Korvel", KorvelResources());
    const std::vector<BoxRow> rows = {
        {DIALOG_DESIGN, {101, 102, 108, 109, 110, 111, 112}, LengthTexts()},
        {DIALOG_DESIGN, {105}, {"32767"}},
        {DIALOG_STAFF_STYLE, {103}, LengthTexts()},
        {DIALOG_STAFF_STYLE, {102}, {WidestSystem()}},
        {DIALOG_STAFF_STYLE, {104}, {std::to_string(kMostBars)}},
        {DIALOG_PAPER_SIZE, {101, 102}, {"0 mm", "26.466 mm", "999.99 in", "297.00 mm"}},
    };
    const double scale = qEnvironmentVariableIsSet(kScaleVariable)
                             ? qEnvironmentVariable(kScaleVariable).toDouble()
                             : 1.0;
    for (const BoxRow& row : rows) {
        const DialogTemplate* layout = FindDialogResource(row.dialog);
        ASSERT_NE(layout, nullptr) << row.dialog;
        TDialog dialog(nullptr, *layout);
        ExecuteWith(dialog, [&](QDialog& window) {
            EXPECT_EQ(window.devicePixelRatio(), scale);
            EXPECT_EQ(window.logicalDpiX(), 96);
            for (int id : row.boxes) {
                QLineEdit* box = EditControl(window, id);
                ASSERT_NE(box, nullptr) << id;
                for (const std::string& text : row.texts) {
                    SCOPED_TRACE(std::string(layout->caption) + ", box " + std::to_string(id) +
                                 ": \"" + text + "\"");
                    box->setText(QString::fromStdString(text));
                    const int advance = box->fontMetrics().horizontalAdvance(box->text());
                    const int start = CursorX(*box, 0);
                    const int end = CursorX(*box, static_cast<int>(box->text().size()));
                    // Not scrolled: from the first character to past the last is the whole text.
                    EXPECT_NEAR(end - start, advance, 1) << "box " << box->width() << " px";
                    // And that end lies inside the box, clear of its frame and margins.
                    const QRect room = box->contentsRect().marginsRemoved(box->textMargins());
                    EXPECT_LT(end, room.right()) << "box " << box->width() << " px, text "
                                                 << advance << " px from " << start;
                }
            }
        });
    }
}

// The same boxes at twice the scale, in a second run of this program with the scale set, as
// a high-resolution screen has it.
TEST(BoxTextTest, EveryTextIsSeenWholeAtTwiceTheScale) {
    if (qEnvironmentVariableIsSet(kScaleVariable)) {
        GTEST_SKIP() << "this run is the scaled one";
    }
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kScaleVariable, QStringLiteral("2"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=BoxTextTest.EveryTextIsSeenWhole")});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(run.readAll());
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << output.toStdString();
}

}  // namespace
