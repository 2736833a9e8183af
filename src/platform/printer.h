// The current printer and its settings, shown as the classic printer-settings record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class TWindow;
class TPrintout;
class QPrinter;

// Lengths in tenths of a millimetre, as the paper's portrait dimensions.
struct DevMode {
    std::uint32_t dmFields = 0;
    std::int16_t dmOrientation = 1;
    std::int16_t dmPaperSize = 0;
    std::int16_t dmPaperLength = 0;
    std::int16_t dmPaperWidth = 0;
    std::int16_t dmCopies = 1;
};

class TPrinter {
public:
    // The system's default printer; the PDF file printer with the locale's paper when none.
    TPrinter();
    // A printer that shows `settings` as its own and writes every job as a PDF file into
    // `outputFolder` (for tests).
    TPrinter(const DevMode& settings, std::string outputFolder);
    virtual ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // The settings of the current printer.
    DevMode GetSetup() const;
    // Runs the printer setup dialog; OK replaces the held settings, Cancel keeps them.
    virtual void Setup(TWindow* parent);
    // Prints `printout`, asking first with the Print dialog when `prompt`. False when cancelled
    // or failed.
    virtual bool Print(TWindow* parent, TPrintout& printout, bool prompt);

    std::string DeviceName() const;
    std::string OutputName() const;
    QPrinter& Device() const { return *Printer; }

protected:
    std::unique_ptr<QPrinter> Printer;
    std::optional<DevMode> GivenSetup;
    std::string OutputFolder;
};

// The settings of the locale's default paper (A4, or Letter where the locale measures in
// inches), portrait.
DevMode LocaleDefaultSetup();
