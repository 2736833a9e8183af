// Writes PDF 1.4 by hand: catalog, page tree, one content stream, the standard Helvetica font,
// the document information and the cross-reference table. Every page object is the same small
// dictionary pointing at the shared content stream, so a page costs a few dozen bytes.
#include "pdf_document_p.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <variant>
#include <vector>

#include "platform/core/decimal_text_p.h"

namespace {

// A drawing unit is a hundredth of a millimetre: 72 / 2540 of a point. The matrix also turns y
// to grow downward from the top edge, as the drawing has it.
constexpr char kUnitScale[] = "0.0283464567";
// Points in ten-thousandths: the page box is exact to 0.00005 pt.
constexpr int kPointDecimals = 4;
constexpr std::int64_t kTenThousandthPointsPerMicrometre = 720000;

// Fixed object numbers; the page objects follow.
enum Object : int { kCatalog = 1, kPageTree, kContent, kInformation, kFont, kFirstPage };

std::string Points(std::int32_t micrometres) {
    return DecimalText(
        ScaleRounded(micrometres, kTenThousandthPointsPerMicrometre, kMicrometresPerInch),
        kPointDecimals);
}

void AppendPoint(std::string& out, const PagePoint& point) {
    AppendWhole(out, point.x);
    out += ' ';
    AppendWhole(out, point.y);
    out += ' ';
}

// A colour component, 0 to 255, as a fraction.
std::string Component(std::uint32_t colour, int shift) {
    return DecimalText(ScaleRounded((colour >> shift) & 0xFF, 1000, 255), 3);
}

// The operator that sets a colour, in DeviceGray for black and the greys, so that a grey page
// stays one ink, else in DeviceRGB: "G" or "RG" for strokes, `fill` "g" or "rg".
std::string ColourOperator(std::uint32_t colour, bool fill) {
    if (IsGreyColour(colour)) {
        return Component(colour, 0) + (fill ? " g\n" : " G\n");
    }
    return Component(colour, 16) + ' ' + Component(colour, 8) + ' ' + Component(colour, 0) +
           (fill ? " rg\n" : " RG\n");
}

// UTF-8 to the code points it holds; a malformed byte stands for itself.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80       ? 1
                           : lead >> 5 == 6  ? 2
                           : lead >> 4 == 14 ? 3
                           : lead >> 3 == 30 ? 4
                                             : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            points.push_back(lead);
            ++i;
            continue;
        }
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

// A literal string of single bytes, with the three bytes that need it escaped.
std::string LiteralString(const std::string& bytes) {
    std::string literal = "(";
    for (const char c : bytes) {
        if (c == '(' || c == ')' || c == '\\') {
            literal += '\\';
        }
        literal += c;
    }
    return literal + ")";
}

// A text string of the document information: plain ASCII as it is, anything else in UTF-16.
std::string TextString(const std::string& text) {
    const std::vector<char32_t> points = CodePoints(text);
    if (std::all_of(points.begin(), points.end(),
                    [](char32_t c) { return c >= 0x20 && c < 0x7F; })) {
        return LiteralString(text);
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex = "<FEFF";
    const auto unit = [&hex](unsigned value) {
        for (int shift = 12; shift >= 0; shift -= 4) {
            hex += kHex[(value >> shift) & 0xF];
        }
    };
    for (char32_t point : points) {
        if (point >= 0x10000) {
            point -= 0x10000;
            unit(0xD800 + static_cast<unsigned>(point >> 10));
            unit(0xDC00 + static_cast<unsigned>(point & 0x3FF));
        } else {
            unit(static_cast<unsigned>(point));
        }
    }
    return hex + ">";
}

// Helvetica's text in the Windows ANSI encoding: Latin-1 as it is, other characters as "?".
std::string WinAnsi(const std::string& text) {
    std::string bytes;
    for (const char32_t point : CodePoints(text)) {
        bytes += point < 0x100 ? static_cast<char>(point) : '?';
    }
    return bytes;
}

// A scale in millionths: a 300 mm page right to a thousandth of a millimetre.
constexpr int kScaleDecimals = 6;
constexpr double kMillionth = 1e6;

// The matrix that undoes what a printer does to a page `height` micrometres high: the printer
// takes a point at x, y from the top left corner to scale * x + shift each way, so the page is
// drawn at (x - shift) / scale. In the page's own coordinates, y upward from the bottom edge,
// that is x / scaleAcross - shiftAcross / scaleAcross across and, with H the height,
// y / scaleDown + H - (H - shiftDown) / scaleDown up.
std::string InverseOf(const PrinterCorrection& correction, std::int32_t height) {
    const auto scale = [](double factor) {
        return DecimalText(std::llround(kMillionth / factor), kScaleDecimals);
    };
    const auto points = [](double micrometres) {
        return DecimalText(std::llround(micrometres * kTenThousandthPointsPerMicrometre /
                                        static_cast<double>(kMicrometresPerInch)),
                           kPointDecimals);
    };
    const double across = -correction.shiftAcross / correction.scaleAcross;
    const double up = height - (height - correction.shiftDown) / correction.scaleDown;
    return scale(correction.scaleAcross) + " 0 0 " + scale(correction.scaleDown) + ' ' +
           points(across) + ' ' + points(up) + " cm\n";
}

class ContentStream {
  public:
    ContentStream(const PageSheet& sheet, const PrinterCorrection& correction) {
        Out += "q\n";
        if (correction != PrinterCorrection{}) {
            Out += InverseOf(correction, sheet.height);
        }
        Out += std::string(kUnitScale) + " 0 0 -" + kUnitScale + " 0 " + Points(sheet.height) +
               " cm\n";
    }

    void operator()(const DrawnPath& path) {
        if (path.steps.empty()) {
            return;
        }
        if (path.filled) {
            SetFillColour(path.colour);
        } else {
            if (!WidthSet || path.penWidth != Width) {
                AppendWhole(Out, path.penWidth);
                Out += " w\n";
                Width = path.penWidth;
                WidthSet = true;
            }
            if (path.colour != StrokeColour) {
                Out += ColourOperator(path.colour, false);
                StrokeColour = path.colour;
            }
        }
        for (const PathStep& step : path.steps) {
            switch (step.kind) {
                case PathStep::Kind::MoveTo:
                    AppendPoint(Out, step.points[0]);
                    Out += "m\n";
                    break;
                case PathStep::Kind::LineTo:
                    AppendPoint(Out, step.points[0]);
                    Out += "l\n";
                    break;
                case PathStep::Kind::CurveTo:
                    for (const PagePoint& point : step.points) {
                        AppendPoint(Out, point);
                    }
                    Out += "c\n";
                    break;
            }
        }
        Out += path.filled ? "f\n" : "S\n";
    }

    void operator()(const DrawnText& text) {
        UsesFont = true;
        SetFillColour(text.colour);
        // The text matrix turns y back upward, so the letters stand upright.
        const std::int64_t baseline = BaselineThousandths(text);
        Out += "BT /F1 ";
        AppendWhole(Out, text.size);
        Out += " Tf 1 0 0 -1 ";
        AppendWhole(Out, text.at.x);
        Out += ' ' + DecimalText(baseline, 3) + " Tm " + LiteralString(WinAnsi(text.text)) +
               " Tj ET\n";
    }

    std::string Finish() {
        Out += "Q\n";
        return std::move(Out);
    }
    bool Font() const { return UsesFont; }

  private:
    // Text and filled paths share the fill colour.
    void SetFillColour(std::uint32_t colour) {
        if (colour != FillColour) {
            Out += ColourOperator(colour, true);
            FillColour = colour;
        }
    }

    std::string Out;
    std::int32_t Width = 0;
    bool WidthSet = false;
    std::uint32_t StrokeColour = 0;  // PDF starts with black
    std::uint32_t FillColour = 0;
    bool UsesFont = false;
};

class Document {
  public:
    explicit Document(std::size_t objects) : Offsets(objects + 1, 0) {}

    std::string& Begin(int object) {
        Offsets[static_cast<std::size_t>(object)] = Out.size();
        AppendWhole(Out, object);
        Out += " 0 obj\n";
        return Out;
    }
    void End() { Out += "\nendobj\n"; }
    std::string& Bytes() { return Out; }

    // The cross-reference table, each entry exactly 20 bytes, and the trailer.
    std::string Finish() {
        const std::size_t table = Out.size();
        Out += "xref\n0 ";
        AppendWhole(Out, static_cast<std::int64_t>(Offsets.size()));
        Out += "\n0000000000 65535 f \n";
        for (std::size_t object = 1; object < Offsets.size(); ++object) {
            char entry[21];
            std::string digits = std::to_string(Offsets[object]);
            digits.insert(0, 10 - std::min<std::size_t>(10, digits.size()), '0');
            std::copy(digits.begin(), digits.end(), entry);
            std::copy_n(" 00000 n \n", 10, entry + 10);
            Out.append(entry, 20);
        }
        Out += "trailer\n<</Size ";
        AppendWhole(Out, static_cast<std::int64_t>(Offsets.size()));
        Out += "/Root 1 0 R/Info 4 0 R>>\nstartxref\n";
        AppendWhole(Out, static_cast<std::int64_t>(table));
        Out += "\n%%EOF\n";
        return std::move(Out);
    }

  private:
    // A binary comment after the header, so the file is taken as binary in transfers.
    std::string Out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> Offsets;
};

}  // namespace

namespace {

// The content stream of a recorded drawing, and whether it shows text in Helvetica.
struct Stream {
    std::string bytes;
    bool font = false;
};

Stream StreamOf(const PageSheet& sheet, const PageDrawing& drawing,
                const PrinterCorrection& correction) {
    ContentStream content(sheet, correction);
    for (const DrawnItem& item : drawing.items) {
        std::visit(content, item);
    }
    const bool font = content.Font();
    return {content.Finish(), font};
}

void AppendStreamObject(Document& document, int object, const std::string& stream) {
    std::string& contentObject = document.Begin(object);
    contentObject += "<</Length ";
    AppendWhole(contentObject, static_cast<std::int64_t>(stream.size()));
    contentObject += ">>\nstream\n" + stream + "endstream";
    document.End();
}

}  // namespace

std::string PdfDocument(const PageSheet& sheet, const PageDrawing& drawing, int pages,
                        const std::vector<PageDrawing>& ownPages,
                        const PrinterCorrection& correction) {
    pages = std::max(pages, 1);
    const Stream shared = StreamOf(sheet, drawing, correction);
    std::vector<Stream> own;
    for (const PageDrawing& ownPage : ownPages) {
        own.push_back(StreamOf(sheet, ownPage, correction));
    }
    // Each page's own drawing is drawn over the shared one, in a stream of its own after the
    // pages' objects, so that a document without them is numbered as it always was.
    assert(own.empty() || own.size() == static_cast<std::size_t>(pages));
    const bool font = shared.font || std::any_of(own.begin(), own.end(),
                                                 [](const Stream& stream) { return stream.font; });

    Document document(static_cast<std::size_t>(kFirstPage - 1 + pages) + own.size());
    document.Begin(kCatalog) += "<</Type/Catalog/Pages 2 0 R>>";
    document.End();

    // The page box and the resources are the page tree's, which every page inherits.
    std::string& tree = document.Begin(kPageTree);
    tree += "<</Type/Pages/MediaBox[0 0 " + Points(sheet.width) + ' ' + Points(sheet.height) +
            "]/Resources<<";
    tree += font ? "/Font<</F1 5 0 R>>" : "";
    tree += ">>/Count ";
    AppendWhole(tree, pages);
    tree += "/Kids[";
    for (int page = 0; page < pages; ++page) {
        AppendWhole(tree, kFirstPage + page);
        tree += " 0 R ";
    }
    tree += "]>>";
    document.End();

    AppendStreamObject(document, kContent, shared.bytes);

    document.Begin(kInformation) +=
        "<</Title" + TextString(sheet.title) + "/Creator" + TextString(sheet.creator) + ">>";
    document.End();

    // Numbered always, so page objects keep their numbers; without text it is unused.
    document.Begin(kFont) +=
        "<</Type/Font/Subtype/Type1/BaseFont/Helvetica"
        "/Encoding/WinAnsiEncoding>>";
    document.End();

    for (int page = 0; page < pages; ++page) {
        std::string& object = document.Begin(kFirstPage + page);
        if (own.empty()) {
            object += "<</Type/Page/Parent 2 0 R/Contents 3 0 R>>";
        } else {
            object += "<</Type/Page/Parent 2 0 R/Contents[3 0 R ";
            AppendWhole(object, kFirstPage + pages + page);
            object += " 0 R]>>";
        }
        document.End();
    }
    for (std::size_t page = 0; page < own.size(); ++page) {
        AppendStreamObject(document, kFirstPage + pages + static_cast<int>(page), own[page].bytes);
    }
    return document.Finish();
}

std::string PdfDocument(const PageSheet& sheet, int pages,
                        const std::function<void(TDC&)>& drawPage,
                        const PrinterCorrection& correction) {
    return PdfDocument(sheet, RecordPage(drawPage), pages, {}, correction);
}
