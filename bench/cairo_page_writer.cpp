// An anchor of cairo_anchor_bench: cairo's PDF or SVG surface drawing the same lines on the same
// A4 sheet as the other bare programs, into memory, and the file written as Korvel writes one.
// Usage: cairo_page_writer pdf|svg OUTPUT
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <cstring>
#include <string>

#include "bare_page.h"

namespace {

constexpr double kPointsPerMillimetre = 72.0 / 25.4;

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return 2;
    }
    const bool svg = std::strcmp(argv[1], "svg") == 0;
    std::string bytes;
    const double width = bare::kSheetWidth * kPointsPerMillimetre;
    const double height = bare::kSheetHeight * kPointsPerMillimetre;
    cairo_surface_t* surface =
        svg ? cairo_svg_surface_create_for_stream(Append, &bytes, width, height)
            : cairo_pdf_surface_create_for_stream(Append, &bytes, width, height);
    if (!svg) {
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, bare::kTitle);
    }
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, kPointsPerMillimetre, kPointsPerMillimetre);
    cairo_set_line_width(cr, bare::kLineWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    bare::ForEachLine([cr](double y) {
        cairo_move_to(cr, bare::kLineStart, y);
        cairo_line_to(cr, bare::kLineEnd, y);
    });
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return drawn && bare::WriteWhole(argv[2], bytes) ? 0 : 1;
}
