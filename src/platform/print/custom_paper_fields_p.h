// Print Setup's custom size: its width and height typed in the program's length text, kept
// within the sizes the chosen printer takes.
#pragma once

#include <QPageSize>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "paper_size_text.h"

class QLabel;
class QLineEdit;

// The custom sizes a printer takes, in micrometres, its paper upright.
struct CustomSizeRange {
    std::int32_t smallestWidth = 0;
    std::int32_t smallestHeight = 0;
    std::int32_t largestWidth = 0;
    std::int32_t largestHeight = 0;
};

// The PDF file printer writes a page of any size the printer-settings record can carry (its
// tenths of a millimetre in 16 bits).
inline constexpr CustomSizeRange kFilePrinterCustomSizes{1000, 1000, 3276000, 3276000};

class CustomPaperFields : public QWidget {
  public:
    CustomPaperFields(const PaperSizeText& text, QWidget* parent);
    ~CustomPaperFields() override;

    // What the chosen printer takes; nothing when it takes no custom size, which the fields say
    // once the printer is `known` to take none.
    void TakeRange(const std::optional<CustomSizeRange>& range, bool known = true);
    bool Offered() const { return Range.has_value(); }
    // Shows `paper` in the fields, as a start for a size of the user's own.
    void ShowSize(const QPageSize& paper);
    // The fields take typing only while the custom size is the paper chosen.
    void SetChosen(bool chosen);
    // The size typed, once both sides read as lengths within the printer's range; nothing after
    // telling the user what is wrong, with the keyboard in the side to mend.
    std::optional<QPageSize> CheckedSize();
    // The size typed so far, unchecked and unsaid: kept when another printer is chosen.
    std::optional<QPageSize> TypedSize() const;

  private:
    QLineEdit* SideEdit(const char* objectName);
    std::optional<std::int32_t> CheckedSide(QLineEdit& edit);

    const PaperSizeText& Text;
    std::unique_ptr<TValidator> Validator;
    std::optional<CustomSizeRange> Range;
    QLineEdit* Width = nullptr;
    QLineEdit* Height = nullptr;
    QLabel* Note = nullptr;
};
