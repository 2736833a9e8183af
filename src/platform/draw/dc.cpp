// TDC: the classic text and metric mapping modes, pens, lines, curves and paths, drawn through a
// painter's surface or recorded for the page file writers, which need no window toolkit.
#include "dc.h"

#include <algorithm>
#include <utility>

#include "page_drawing_p.h"
#include "painted_surface_p.h"

TPen::TPen(std::uint8_t red, std::uint8_t green, std::uint8_t blue, int width, int style)
    : Rgb((std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue),
      PenWidth(width),
      PenStyle(style) {}

namespace {
constexpr double kRecordingResolution =
    kHimetricPerInch;  // a hundredth of a millimetre a device unit
// The height of a recorded line of text: 12 points.
constexpr std::int32_t kRecordedTextSize = 423;
}  // namespace

TDC::TDC(PageDrawing& drawing)
    : Drawing(&drawing),
      ResolutionX(kRecordingResolution),
      ResolutionY(kRecordingResolution),
      PenScaling(PenScale::Drawing),
      CurrentPen(std::make_unique<TPen>()) {}

TDC::~TDC() {
    RestorePen();
}

int TDC::SetMapMode(int mode) {
    const int previous = MapMode;
    MapMode = mode;
    ApplyTransform();
    ApplyPen();
    return previous;
}

int TDC::SetBkMode(int mode) {
    return std::exchange(BkMode, mode);
}

TPoint TDC::GetWindowOrg() const {
    return {OrgX, OrgY};
}

TPoint TDC::SetWindowOrg(TPoint origin) {
    const TPoint previous{OrgX, OrgY};
    OrgX = static_cast<std::int16_t>(origin.x);
    OrgY = static_cast<std::int16_t>(origin.y);
    ApplyTransform();
    return previous;
}

void TDC::ApplyTransform() {
    if (Painting != nullptr) {
        Painting->SetMapping(MapMode, ResolutionX, ResolutionY, {OrgX, OrgY});
    }
}

void TDC::ApplyPen() {
    Continuing = false;
    if (Painting != nullptr) {
        OnePixelPen = Painting->SetPen(*CurrentPen, MapMode, ResolutionY, PenScaling);
    }
}

void TDC::TextOut(int x, int y, const std::string& text) {
    if (Painting == nullptr) {
        RecordText(x, y, text);
        return;
    }
    Painting->Text(x, y, text, BkMode == OPAQUE);
}

TPen TDC::SelectObject(const TPen& pen) {
    TPen previous = *CurrentPen;
    *CurrentPen = pen;
    ApplyPen();
    return previous;
}

void TDC::RestorePen() {
    *CurrentPen = TPen();
    ApplyPen();
}

void TDC::MoveTo(std::int32_t x, std::int32_t y) {
    Continuing = false;
    PosX = x;
    PosY = y;
    if (PainterPathOpen && !PathEnded) {
        Painting->PathMoveTo({x, y});
    } else if (OpenDrawnPath != nullptr && !PathEnded) {
        std::vector<PathStep>& steps = OpenDrawnPath->steps;
        if (!steps.empty() && steps.back().kind == PathStep::Kind::MoveTo) {
            steps.pop_back();  // a figure of no lines leaves nothing to fill
        }
        steps.push_back({PathStep::Kind::MoveTo, {ToPage(x, y)}});
    }
}

void TDC::LineTo(std::int32_t x, std::int32_t y) {
    if (PainterPathOpen && !PathEnded) {
        Painting->PathLineTo({x, y});
        PosX = x;
        PosY = y;
        return;
    }
    if (OpenDrawnPath != nullptr && !PathEnded) {
        OpenDrawnPath->steps.push_back({PathStep::Kind::LineTo, {ToPage(x, y)}});
        PosX = x;
        PosY = y;
        return;
    }
    if (Painting == nullptr) {
        RecordLine(x, y);
        return;
    }
    Painting->Line({PosX, PosY}, {x, y}, OnePixelPen);
    PosX = x;
    PosY = y;
}

// A recording device's unit is a hundredth of a millimetre, so in the metric mapping mode a
// logical point only loses the window origin and has its y turned to grow downward.
PagePoint TDC::ToPage(std::int32_t x, std::int32_t y) const {
    const std::int64_t right = std::int64_t{x} - OrgX;
    const std::int64_t down = std::int64_t{y} - OrgY;
    return {static_cast<std::int32_t>(right),
            static_cast<std::int32_t>(MapMode == MM_HIMETRIC ? -down : down)};
}

// Lines drawn one after another with the same pen make one path; a move starts a new one.
DrawnPath& TDC::ContinuedPath() {
    DrawnPath* path = nullptr;
    if (Continuing && !Drawing->items.empty()) {
        path = std::get_if<DrawnPath>(&Drawing->items.back());
    }
    if (path == nullptr) {
        path = &std::get<DrawnPath>(
            Drawing->items.emplace_back(DrawnPath{{{PathStep::Kind::MoveTo, {ToPage(PosX, PosY)}}},
                                                  std::max(0, CurrentPen->Width()),
                                                  CurrentPen->Colour()}));
    }
    Continuing = true;
    return *path;
}

void TDC::RecordLine(std::int32_t x, std::int32_t y) {
    ContinuedPath().steps.push_back({PathStep::Kind::LineTo, {ToPage(x, y)}});
    PosX = x;
    PosY = y;
}

void TDC::CurveTo(TPoint control1, TPoint control2, TPoint end) {
    const PathStep recorded{
        PathStep::Kind::CurveTo,
        {ToPage(control1.x, control1.y), ToPage(control2.x, control2.y), ToPage(end.x, end.y)}};
    if (PainterPathOpen && !PathEnded) {
        Painting->PathCurveTo(control1, control2, end);
    } else if (OpenDrawnPath != nullptr && !PathEnded) {
        OpenDrawnPath->steps.push_back(recorded);
    } else if (Painting == nullptr) {
        ContinuedPath().steps.push_back(recorded);
    } else {
        Painting->Curve({PosX, PosY}, control1, control2, end);
    }
    PosX = end.x;
    PosY = end.y;
}

// A new bracket lets go of a path made before and not filled; the path starts where the
// current position is.
void TDC::BeginPath() {
    Continuing = false;
    PathEnded = false;
    if (Painting != nullptr) {
        Painting->BeginPath({PosX, PosY});
        PainterPathOpen = true;
    } else {
        OpenDrawnPath = std::make_unique<DrawnPath>();
        OpenDrawnPath->steps.push_back({PathStep::Kind::MoveTo, {ToPage(PosX, PosY)}});
    }
}

void TDC::EndPath() {
    PathEnded = InPath();
}

// Only a path whose bracket is closed is filled; its edges are smoothed on screens and images,
// as the page file viewers smooth them.
void TDC::FillPath() {
    if (!PathEnded) {
        return;
    }
    PathEnded = false;
    if (PainterPathOpen) {
        Painting->FillPath(CurrentPen->Colour());
        PainterPathOpen = false;
        return;
    }
    DrawnPath filled = std::move(*OpenDrawnPath);
    OpenDrawnPath.reset();
    if (filled.steps.size() > 1) {
        filled.filled = true;
        filled.colour = CurrentPen->Colour();
        Drawing->items.emplace_back(std::move(filled));
    }
}

void TDC::RecordText(int x, int y, const std::string& text) {
    Drawing->items.emplace_back(DrawnText{ToPage(x, y), kRecordedTextSize, 0, text});
    Continuing = false;
}
