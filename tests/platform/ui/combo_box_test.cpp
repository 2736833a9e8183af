// A drop-down list in a dialog: entries and a selection set before the dialog is shown hold once
// it is, the user's choice is told to the change handler, the program's own selection is not.
#include "platform/ui/combo_box.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDialog>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/resource.h"
#include "platform/core/types.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "support/dialog_input.h"
#include "support/modal.h"

namespace {

constexpr int kList = 101;
constexpr std::uint32_t kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

using K = ControlKind;
constexpr ControlTemplate kControls[] = {
    {K::ComboBox, kList, "", 10, 10, 80, 12, CBS_DROPDOWNLIST | WS_TABSTOP},
    {K::DefPushButton, IDOK, "OK", 100, 10, 40, 14, WS_TABSTOP},
};
const ResourceSet kNoResources{};
const DialogTemplate kTemplate{900, "List", "MS Sans Serif", 8, 0, 0, 150, 40, kModal, kControls};

class ListDialog : public TDialog {
  public:
    ListDialog() : TDialog(nullptr, kTemplate) {
        for (const char* entry : {"One", "Two", "Three"}) {
            List->AddString(entry);
        }
        List->SetSelIndex(1);
        List->SetChangeHandler([this] { Told.push_back(List->GetSelIndex()); });
    }

    std::unique_ptr<TComboBox> List = std::make_unique<TComboBox>(this, kList);
    std::vector<int> Told;
};

class ComboBoxTest : public ::testing::Test {
  protected:
    ~ComboBoxTest() override { ClearModalActions(); }

    void Run(TDialog& dialog, const std::function<void(QComboBox&)>& steps) {
        ExecuteWith(dialog, [&steps](QDialog& window) {
            QComboBox* box = window.findChild<QComboBox*>();
            ASSERT_NE(box, nullptr);
            steps(*box);
        });
    }

    TApplication App{"Korvel", kNoResources};
};

TEST_F(ComboBoxTest, HoldsItsEntriesAndTellsOnlyTheUsersChoice) {
    ListDialog dialog;
    EXPECT_EQ(dialog.List->GetCount(), 3);
    EXPECT_EQ(dialog.List->GetSelIndex(), 1);
    EXPECT_EQ(dialog.List->SetSelIndex(3), -1);
    EXPECT_EQ(dialog.List->SetSelIndex(-2), -1);
    EXPECT_EQ(dialog.List->GetSelIndex(), 1);
    Run(dialog, [&](QComboBox& box) {
        EXPECT_FALSE(box.isEditable());
        ASSERT_EQ(box.count(), 3);
        EXPECT_EQ(box.itemText(2), "Three");
        EXPECT_EQ(box.currentText(), "Two");

        QTest::keyClick(&box, Qt::Key_Down);
        EXPECT_EQ(dialog.Told, std::vector<int>{2});
        EXPECT_EQ(dialog.List->GetSelIndex(), 2);

        EXPECT_EQ(dialog.List->SetSelIndex(0), 0);
        EXPECT_EQ(box.currentText(), "One");
        EXPECT_EQ(dialog.List->AddString("Four"), 3);
        EXPECT_EQ(box.count(), 4);
        QTest::keyClick(&box, Qt::Key_Up);  // already the first: no choice made
        EXPECT_EQ(dialog.Told, std::vector<int>{2});
        QTest::keyClick(&box, Qt::Key_End);
        EXPECT_EQ(dialog.Told, (std::vector<int>{2, 3}));
    });
}

}  // namespace
