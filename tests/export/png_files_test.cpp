// korvel-export's PNG files read back by libpng, with every warning counted: each preset's page,
// a page with texts and coloured pages must read without a warning, 8-bit, grey unless a mark is
// in colour, carry the resolution they were made at, decode to the same pixels in Qt's reader,
// and be no larger than the same pixels encoded as the files were before (rows filtered against
// the row above, libpng's own compression), which the encoder's settings were chosen to beat.
#include <gtest/gtest.h>
#include <png.h>

#include <QImage>
#include <cmath>
#include <csetjmp>
#include <string>
#include <vector>

#include "support/export_process.h"
#include "support/temp_folder.h"

namespace {

constexpr int kDpi = 150;

// A PNG as libpng reads it, and what it said while reading.
struct ReadPng {
    bool read = false;
    std::vector<std::string> warnings;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colourType = -1;
    int interlace = -1;
    png_uint_32 resolutionX = 0;
    png_uint_32 resolutionY = 0;
    int resolutionUnit = -1;
    std::vector<std::vector<unsigned char>> rows;
};

struct Source {
    const std::string* bytes;
    std::size_t at = 0;
};

void ReadBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (source->at + length > source->bytes->size()) {
        png_error(png, "the file ends early");
    }
    std::copy_n(source->bytes->data() + source->at, length, data);
    source->at += length;
}

void Warned(png_structp png, png_const_charp message) {
    static_cast<ReadPng*>(png_get_error_ptr(png))->warnings.emplace_back(message);
}

void Failed(png_structp png, png_const_charp message) {
    static_cast<ReadPng*>(png_get_error_ptr(png))->warnings.emplace_back(message);
    png_longjmp(png, 1);
}

// libpng leaves by a long jump on an error: nothing here needs destroying when it does.
void ReadInto(png_structp png, png_infop info, ReadPng& out) {
    if (setjmp(png_jmpbuf(png))) {
        return;
    }
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_get_IHDR(png, info, &out.width, &out.height, &out.bitDepth, &out.colourType, &out.interlace,
                 nullptr, nullptr);
    png_get_pHYs(png, info, &out.resolutionX, &out.resolutionY, &out.resolutionUnit);
    const png_bytepp rows = png_get_rows(png, info);
    const std::size_t bytes = png_get_rowbytes(png, info);
    for (png_uint_32 row = 0; row < out.height; ++row) {
        out.rows.emplace_back(rows[row], rows[row] + bytes);
    }
    out.read = true;
}

ReadPng Read(const std::string& file) {
    ReadPng out;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &out, Failed, Warned);
    png_infop info = png_create_info_struct(png);
    Source source{&file};
    png_set_read_fn(png, &source, ReadBytes);
    ReadInto(png, info, out);
    png_destroy_read_struct(&png, &info, nullptr);
    return out;
}

void CountBytes(png_structp png, png_bytep, png_size_t length) {
    *static_cast<std::size_t*>(png_get_io_ptr(png)) += length;
}

void NoFlush(png_structp) {}

void EncodeAsBefore(png_structp png, png_infop info, const ReadPng& image, std::size_t& bytes) {
    if (setjmp(png_jmpbuf(png))) {
        bytes = 0;
        return;
    }
    png_set_write_fn(png, &bytes, CountBytes, NoFlush);
    png_set_IHDR(png, info, image.width, image.height, 8, image.colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, image.resolutionX, image.resolutionY, image.resolutionUnit);
    // libpng's own compression for filtered rows, as the files had it.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    for (const auto& row : image.rows) {
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
}

// The size of the file the pixels of `image` made before the encoder's settings were chosen.
std::size_t SizeAsBefore(const ReadPng& image) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::size_t bytes = 0;
    EncodeAsBefore(png, info, image, bytes);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

struct PngCase {
    const char* what;
    std::vector<std::string> options;
    int colourType;
};

std::vector<PngCase> Cases() {
    std::vector<PngCase> cases = {
        {"the default page", {}, PNG_COLOR_TYPE_GRAY},
        {"texts",
         {"--preset", "piano", "--title", "X", "--name-date", "--lyrics", "system",
          "--page-numbers", "page"},
         PNG_COLOR_TYPE_GRAY},
        {"grey staves, red marks",
         {"--staff-colour", "grey", "--mark-colour", "#c00000"},
         PNG_COLOR_TYPE_GRAY},
        {"a red piano page", {"--preset", "piano", "--mark-colour", "#c00000"}, PNG_COLOR_TYPE_RGB},
        {"blue staves", {"--staff-colour", "#0000c0"}, PNG_COLOR_TYPE_RGB},
    };
    for (const char* preset : {"single", "piano", "organ", "notation-tab", "guitar-tab", "bass-tab",
                               "choir", "voice-piano", "percussion", "bass-notation-tab"}) {
        cases.push_back({preset, {"--preset", preset, "--bars", "4"}, PNG_COLOR_TYPE_GRAY});
    }
    return cases;
}

TEST(PngFilesTest, EveryPageReadsCleanlyAtItsResolutionAndIsNoLargerThanBefore) {
    TempFolder folder;
    const std::string settings = folder.Write("korvel.ini", "[Defaults]\n");
    const auto dotsPerMetre = static_cast<png_uint_32>(std::lround(kDpi / 0.0254));
    for (const PngCase& test : Cases()) {
        SCOPED_TRACE(test.what);
        const std::string output = folder.Path() + "page.png";
        std::vector<std::string> options{"--settings", settings, "--paper",
                                         "A4",         "--dpi",  std::to_string(kDpi)};
        options.insert(options.end(), test.options.begin(), test.options.end());
        options.push_back(output);
        const ExportResult run = RunProgram(options);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string file = TempFolder::Read(output);
        const ReadPng png = Read(file);
        ASSERT_TRUE(png.read);
        EXPECT_TRUE(png.warnings.empty()) << png.warnings.front();
        EXPECT_EQ(png.width, 1240u);
        EXPECT_EQ(png.height, 1754u);
        EXPECT_EQ(png.bitDepth, 8);
        EXPECT_EQ(png.colourType, test.colourType);
        EXPECT_EQ(png.interlace, PNG_INTERLACE_NONE);
        EXPECT_EQ(png.resolutionUnit, PNG_RESOLUTION_METER);
        EXPECT_EQ(png.resolutionX, dotsPerMetre);
        EXPECT_EQ(png.resolutionY, dotsPerMetre);

        QImage image;
        ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(file.data()),
                                       static_cast<int>(file.size()), "PNG"));
        image.convertTo(test.colourType == PNG_COLOR_TYPE_GRAY ? QImage::Format_Grayscale8
                                                               : QImage::Format_RGB888);
        int differing = 0;
        bool inked = false;
        for (int y = 0; y < image.height(); ++y) {
            const auto& row = png.rows[static_cast<std::size_t>(y)];
            const uchar* qt = image.constScanLine(y);
            differing += !std::equal(row.begin(), row.end(), qt);
            inked = inked || std::any_of(row.begin(), row.end(), [](auto v) { return v < 200; });
        }
        EXPECT_EQ(differing, 0) << "rows Qt's reader decodes otherwise";
        EXPECT_TRUE(inked) << "the page has its lines";
        EXPECT_LE(file.size(), SizeAsBefore(png));
    }
}

}  // namespace
