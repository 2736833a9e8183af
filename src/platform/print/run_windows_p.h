// What the windows do while a print run goes on: they get their turn at a person's pace, and
// the main window (or its menu, while the print server is asked) takes no input.
#pragma once

#include <QElapsedTimer>
#include <QPointer>

class QWidget;
class TWindow;
class TPrintingDialog;

// Between the steps of a run the windows get their turn (the Cancel button, repainting) at a
// person's pace rather than at every step, so a page that prints in a moment is not held up.
class EventPacer {
  public:
    EventPacer();
    void Pump();

  private:
    QElapsedTimer Clock;
};

// A widget that takes no input while the program waits, enabled again afterwards.
class DisabledWidget {
  public:
    explicit DisabledWidget(QWidget* widget);
    ~DisabledWidget();
    DisabledWidget(const DisabledWidget&) = delete;
    DisabledWidget& operator=(const DisabledWidget&) = delete;

  private:
    QPointer<QWidget> Widget;
};

// While the program prints, the main window takes no input; the "Printing" dialog, when there
// is one, stays usable.
class DisabledWindow {
  public:
    DisabledWindow(TWindow* parent, TPrintingDialog* dialog);

  private:
    DisabledWidget Window;
};

// The menu of the main window over `parent`, which takes no command while the program waits on
// the print server before anything is printed; the window itself stays as it looks.
QWidget* MenuOf(TWindow* parent);
