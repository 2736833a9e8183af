// Recording a page: the TDC's recording mode does the work.
#include "page_drawing.h"

#include "dc.h"

PageDrawing RecordPage(const std::function<void(TDC&)>& drawPage) {
    PageDrawing drawing;
    {
        TDC dc(drawing);
        drawPage(dc);
    }
    return drawing;
}
