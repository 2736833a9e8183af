// The limit of export_bench: a program without Qt that writes the same PDF or SVG as
// korvel-export directly, text by hand, as fast as such a file can be made.
// Usage: limit_page_writer pdf|svg OUTPUT
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bare_page.h"

namespace {

// Hundredths of a millimetre, the unit both files are written in.
int Units(double millimetres) {
    return static_cast<int>(millimetres * 100 + 0.5);
}

std::string Pdf() {
    std::string out = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    const auto object = [&](const std::string& body) {
        offsets.push_back(out.size());
        out += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    std::string content = "q\n0.0283464567 0 0 -0.0283464567 0 841.8898 cm\n15 w\n";
    char line[64];
    bare::ForEachLine([&](double y) {
        std::snprintf(line, sizeof line, "%d %d m\n%d %d l\nS\n", Units(bare::kLineStart), Units(y),
                      Units(bare::kLineEnd), Units(y));
        content += line;
    });
    content += "Q\n";
    object("<</Type/Catalog/Pages 2 0 R>>");
    object("<</Type/Pages/MediaBox[0 0 595.2756 841.8898]/Resources<<>>/Count 1/Kids[5 0 R]>>");
    object("<</Length " + std::to_string(content.size()) + ">>\nstream\n" + content + "endstream");
    object(std::string("<</Title(") + bare::kTitle + ")>>");
    object("<</Type/Page/Parent 2 0 R/Contents 3 0 R>>");
    const std::size_t table = out.size();
    out += "xref\n0 6\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        out += line;
    }
    out += "trailer\n<</Size 6/Root 1 0 R/Info 4 0 R>>\nstartxref\n" + std::to_string(table) +
           "\n%%EOF\n";
    return out;
}

std::string Svg() {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"210mm\" "
        "height=\"297mm\" viewBox=\"0 0 21000 29700\">\n<title>";
    out += bare::kTitle;
    out += "</title>\n<g fill=\"none\" stroke-linecap=\"butt\">\n";
    char line[128];
    bare::ForEachLine([&](double y) {
        std::snprintf(line, sizeof line,
                      "<path d=\"M%d,%dL%d,%d\" stroke=\"#000000\" stroke-width=\"15\"/>\n",
                      Units(bare::kLineStart), Units(y), Units(bare::kLineEnd), Units(y));
        out += line;
    });
    return out + "</g>\n</svg>\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return 2;
    }
    const std::string bytes = std::strcmp(argv[1], "svg") == 0 ? Svg() : Pdf();
    return bare::WriteWhole(argv[2], bytes) ? 0 : 1;
}
