// What the printout draws a page with: the main window's own drawing of its staves, so the
// printed page and the preview are one drawing.
#pragma once

class TDC;

class PageDrawer {
  public:
    virtual void DrawStaves(TDC& dc) = 0;

  protected:
    ~PageDrawer() = default;
};
