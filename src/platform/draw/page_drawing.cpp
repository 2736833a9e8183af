// Recording a page: the TDC's recording mode does the work.
#include "page_drawing_p.h"

#include "dc.h"

namespace {
constexpr int kHelveticaAscender = 718;  // thousandths of the size
}  // namespace

std::int64_t BaselineThousandths(const DrawnText& text) {
    return std::int64_t{text.at.y} * 1000 + std::int64_t{text.size} * kHelveticaAscender;
}

PageDrawing RecordPage(const std::function<void(TDC&)>& drawPage) {
    PageDrawing drawing;
    {
        TDC dc(drawing);
        drawPage(dc);
    }
    return drawing;
}
