// Writes the SVG text by hand: the view box is the sheet in hundredths of a millimetre, the
// drawing's own unit, so every position is written as the whole number it is held as.
#include "svg_document_p.h"

#include <cstdint>
#include <variant>

#include "platform/core/decimal_text_p.h"

namespace {

// The width of the thinnest line in drawing units: SVG 1.1 has no hairline, so the thinnest a
// hundredth of a millimetre can say.
constexpr std::int32_t kThinnestLine = 1;

// Text and attribute values with the characters XML reserves escaped.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                // Control characters other than tab and line ends are not allowed in XML.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') {
                    escaped += c;
                }
        }
    }
    return escaped;
}

std::string Colour(std::uint32_t rgb) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) {
        text += kHex[(rgb >> shift) & 0xF];
    }
    return text;
}

// A length in micrometres as millimetres, and as drawing units (hundredths of a millimetre).
std::string Millimetres(std::int32_t micrometres) {
    return DecimalText(micrometres, 3);
}
std::string Units(std::int32_t micrometres) {
    return DecimalText(micrometres, 1);
}

class Elements {
  public:
    explicit Elements(std::string& out) : Out(out) {}

    void operator()(const DrawnPath& path) {
        if (path.steps.empty()) {
            return;
        }
        Out += "<path d=\"";
        for (const PathStep& step : path.steps) {
            const bool curve = step.kind == PathStep::Kind::CurveTo;
            Out += step.kind == PathStep::Kind::MoveTo ? 'M' : curve ? 'C' : 'L';
            for (int i = 0; i < (curve ? 3 : 1); ++i) {
                Out += i > 0 ? " " : "";
                AppendWhole(Out, step.points[i].x);
                Out += ',';
                AppendWhole(Out, step.points[i].y);
            }
        }
        if (path.filled) {
            Out += "\" fill=\"" + Colour(path.colour) + "\" stroke=\"none\"/>\n";
            return;
        }
        Out += "\" stroke=\"" + Colour(path.colour) + "\" stroke-width=\"";
        AppendWhole(Out, path.penWidth > 0 ? path.penWidth : kThinnestLine);
        Out += "\"/>\n";
    }

    void operator()(const DrawnText& text) {
        const std::int64_t baseline = BaselineThousandths(text);
        Out += "<text x=\"";
        AppendWhole(Out, text.at.x);
        Out += "\" y=\"" + DecimalText(baseline, 3) + "\" font-size=\"";
        AppendWhole(Out, text.size);
        Out += "\" fill=\"" + Colour(text.colour) + "\">" + Escaped(text.text) + "</text>\n";
    }

  private:
    std::string& Out;
};

}  // namespace

std::string SvgDocument(const PageSheet& sheet, const PageDrawing& drawing) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
        Millimetres(sheet.width) + "mm\" height=\"" + Millimetres(sheet.height) +
        "mm\" viewBox=\"0 0 " + Units(sheet.width) + ' ' + Units(sheet.height) + "\">\n";
    out += "<title>" + Escaped(sheet.title) + "</title>\n";
    out += "<desc>" + Escaped(sheet.creator) + "</desc>\n";
    // Lines end flat at their ends, as on a printed page; text is Helvetica or its like.
    out +=
        "<g fill=\"none\" stroke-linecap=\"butt\" font-family=\"Helvetica, Arial, sans-serif\">\n";
    Elements elements(out);
    for (const DrawnItem& item : drawing.items) {
        std::visit(elements, item);
    }
    out += "</g>\n</svg>\n";
    return out;
}
