// CustomPaperFields: two edits held to the program's validator while typing, read at OK and
// checked against the printer's range.
#include "custom_paper_fields_p.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <string>

#include "platform/core/types.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box_p.h"
#include "platform/ui/qt_handles_p.h"
#include "qt_printers_p.h"

namespace {

// Ample for any length's text in any unit.
constexpr int kSideTextLength = 20;

// The program's validator as Qt's line edit asks for one while the user types.
class TypedLength : public QValidator {
  public:
    TypedLength(TValidator& validator, QObject* parent)
        : QValidator(parent), Validator(validator) {}

    State validate(QString& input, int&) const override {
        std::string text = input.toStdString();
        if (!Validator.IsValidInput(text, false)) {
            return Invalid;
        }
        input = QString::fromStdString(text);
        return Acceptable;
    }

  private:
    TValidator& Validator;
};

}  // namespace

CustomPaperFields::CustomPaperFields(const PaperSizeText& text, QWidget* parent)
    : QWidget(parent), Text(text), Validator(text.validator ? text.validator() : nullptr) {
    Width = SideEdit("customWidth");
    Height = SideEdit("customHeight");
    auto* widthLabel = new QLabel(QCoreApplication::translate("PrintSetupDialog", "&Width:"), this);
    widthLabel->setBuddy(Width);
    auto* heightLabel =
        new QLabel(QCoreApplication::translate("PrintSetupDialog", "&Height:"), this);
    heightLabel->setBuddy(Height);
    Note = new QLabel(this);
    Note->setObjectName(QStringLiteral("customNote"));
    Note->setTextFormat(Qt::PlainText);
    Note->setWordWrap(true);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widthLabel, 0, 0);
    layout->addWidget(Width, 0, 1);
    layout->addWidget(heightLabel, 1, 0);
    layout->addWidget(Height, 1, 1);
    layout->addWidget(Note, 2, 0, 1, 2);
    SetChosen(false);
}

CustomPaperFields::~CustomPaperFields() = default;

// Each typed character goes through the program's validator, which refuses it silently as the
// program's own length boxes do.
QLineEdit* CustomPaperFields::SideEdit(const char* objectName) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setMaxLength(kSideTextLength);
    if (Validator) {
        edit->setValidator(new TypedLength(*Validator, edit));
    }
    return edit;
}

void CustomPaperFields::TakeRange(const std::optional<CustomSizeRange>& range, bool known) {
    Range = range;
    const bool none = known && !Range;
    Note->setText(
        none ? QCoreApplication::translate("PrintSetupDialog", "This printer takes no custom size.")
             : QString());
    Note->setVisible(none);
    // The note comes with the print server's answer, after the dialog was laid out: its lines
    // need the room the dialog did not keep for them.
    Note->updateGeometry();
    if (QWidget* dialog = window(); dialog->isVisible()) {
        dialog->adjustSize();
    }
}

void CustomPaperFields::ShowSize(const QPageSize& paper) {
    if (!paper.isValid() || !Text.write) {
        return;
    }
    const QSizeF size = paper.size(QPageSize::Millimeter);
    Width->setText(
        QString::fromStdString(Text.write(static_cast<std::int32_t>(size.width() * 1000 + 0.5))));
    Height->setText(
        QString::fromStdString(Text.write(static_cast<std::int32_t>(size.height() * 1000 + 0.5))));
}

void CustomPaperFields::SetChosen(bool chosen) {
    Width->setEnabled(chosen);
    Height->setEnabled(chosen);
}

std::optional<std::int32_t> CustomPaperFields::CheckedSide(QLineEdit& edit) {
    const std::string text = edit.text().toStdString();
    std::string checked = text;
    const std::optional<std::int32_t> length =
        (!Validator || Validator->IsValid(checked)) && Text.read ? Text.read(text) : std::nullopt;
    if (!length) {
        edit.setFocus(Qt::OtherFocusReason);
        edit.selectAll();
        if (Validator) {
            Validator->Error();
        }
    }
    return length;
}

std::optional<QPageSize> CustomPaperFields::TypedSize() const {
    if (!Text.read) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> width = Text.read(Width->text().toStdString());
    const std::optional<std::int32_t> height = Text.read(Height->text().toStdString());
    if (!width || !height || *width <= 0 || *height <= 0) {
        return std::nullopt;
    }
    return ExactPaper(*width, *height);
}

// A size outside the range is refused with the range itself, in the user's unit, so that the
// user knows what to type instead.
std::optional<QPageSize> CustomPaperFields::CheckedSize() {
    if (!Range) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> width = CheckedSide(*Width);
    if (!width) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> height = CheckedSide(*Height);
    if (!height) {
        return std::nullopt;
    }
    if (*width < Range->smallestWidth || *width > Range->largestWidth ||
        *height < Range->smallestHeight || *height > Range->largestHeight) {
        const auto shown = [this](std::int32_t length) {
            return QString::fromStdString(Text.write ? Text.write(length) : std::to_string(length));
        };
        const TApplication* app = GetApplicationObject();
        MessageBox(HandleOf(this),
                   QCoreApplication::translate(
                       "PrintSetupDialog",
                       "This printer takes custom sizes from %1 to %2 wide and from %3 to %4 high.")
                       .arg(shown(Range->smallestWidth), shown(Range->largestWidth),
                            shown(Range->smallestHeight), shown(Range->largestHeight))
                       .toStdString(),
                   app != nullptr ? app->GetName() : std::string(), MB_OK | MB_ICONEXCLAMATION);
        QLineEdit* mend =
            *width < Range->smallestWidth || *width > Range->largestWidth ? Width : Height;
        mend->setFocus(Qt::OtherFocusReason);
        mend->selectAll();
        return std::nullopt;
    }
    return ExactPaper(*width, *height);
}
