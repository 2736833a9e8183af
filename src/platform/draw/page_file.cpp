// Page files from a recorded page: the PDF and SVG written by our own writers, the PNG drawn in
// bands and encoded row by row; each written whole or not at all.
#include "page_file.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "page_drawing_p.h"
#include "pdf_document_p.h"
#include "platform/core/whole_file_p.h"
#include "png_module_p.h"
#include "svg_document_p.h"

namespace {

std::optional<std::string> Encode(const PageFileSetup& setup, const PageDrawing& drawing,
                                  const std::vector<PageDrawing>& ownPages, std::string& bytes) {
    const PageSheet sheet{setup.width, setup.height, setup.title, setup.creator};
    switch (setup.format) {
        case PageFileFormat::Svg:
            bytes = SvgDocument(sheet, drawing);
            return std::nullopt;
        case PageFileFormat::Png:
            return WritePngThroughModule(sheet, drawing, setup.dotsPerInch, bytes);
        case PageFileFormat::Pdf:
            break;
    }
    bytes = PdfDocument(sheet, drawing, setup.pages, ownPages);
    return std::nullopt;
}

// Standard output gets the file only once it is complete, so a failed drawing sends nothing.
std::optional<std::string> WriteToStandardOutput(const std::string& bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0) {
        return "standard output could not take the file";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WritePageFile(const std::string& path, const PageFileSetup& setup,
                                         const std::function<void(TDC&)>& drawPage,
                                         const OwnPageDrawer& drawOwnPage) {
    PageDrawing drawing = RecordPage(drawPage);
    std::vector<PageDrawing> ownPages;
    if (drawOwnPage) {
        // An SVG drawing or a PNG image is one page: its own drawing joins the shared one.
        const int pages = setup.format == PageFileFormat::Pdf ? std::max(setup.pages, 1) : 1;
        for (int page = 0; page < pages; ++page) {
            ownPages.push_back(RecordPage([&](TDC& dc) { drawOwnPage(dc, page); }));
        }
        if (setup.format != PageFileFormat::Pdf) {
            drawing.items.insert(drawing.items.end(), ownPages.front().items.begin(),
                                 ownPages.front().items.end());
            ownPages.clear();
        }
    }
    std::optional<WholeFile> file;
    if (path != "-") {
        file.emplace(path);
        if (!file->Open()) {
            return file->Error();
        }
    }
    std::string bytes;
    if (std::optional<std::string> failure = Encode(setup, drawing, ownPages, bytes)) {
        return failure;
    }
    if (!file) {
        return WriteToStandardOutput(bytes);
    }
    if (!file->Commit(bytes)) {
        return file->Error();
    }
    return std::nullopt;
}
