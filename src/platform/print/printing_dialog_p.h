// The "Printing" dialog: shown while a print run lasts, naming the document, the printer and the
// page, with a Cancel button that calls the run off.
#pragma once

#include <string>

#include "platform/ui/dialog.h"

class TPrintingDialog : public TDialog {
  public:
    explicit TPrintingDialog(TWindow* parent);

    // Shows the dialog for a new run, without a loop of its own: the run goes on meanwhile.
    // `device` and `output` name the printer and where its pages go (its address, or a file).
    void Start(const std::string& documentTitle, const std::string& device,
               const std::string& output);
    // Names the printer and where its pages go once that is known.
    void SetDevice(const std::string& device, const std::string& output);
    // Shows the page line for `page` in the place of "Now printing".
    void SetPage(int page);
    // Hides the dialog at the end of the run.
    void Finish();
    bool Cancelled() const { return CancelPressed; }

    TCommandHandler Find(unsigned id) override;
    void CmCancelRun();

  protected:
    void SetupWindow() override;

  private:
    void SetLine(int id, const std::string& text);

    bool CancelPressed = false;
};
