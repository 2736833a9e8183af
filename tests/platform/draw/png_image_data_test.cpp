// The PNG image data deflated by Korvel itself, read back by libpng's reader: rows like the one
// above and rows of noise (which fill several chunks), a first row of zeros (which is like the
// zeros above the image), grey and colour; each must decode to the very rows written, without a
// warning.
#include <gtest/gtest.h>

#include <csetjmp>
#include <random>
#include <string>
#include <vector>

#include "platform/draw/png_image_data_p.h"

namespace {

using Rows = std::vector<std::vector<unsigned char>>;

void Append(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

bool Start(png_structp png, png_infop info, std::string* out, png_uint_32 width, png_uint_32 height,
           int colourType) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, out, Append, NoFlush);
    png_set_IHDR(png, info, width, height, 8, colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    return true;
}

std::string Encoded(const Rows& rows, png_uint_32 width, bool grey) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string out;
    bool written = Start(png, info, &out, width, static_cast<png_uint_32>(rows.size()),
                         grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB);
    {
        PngImageData data(png, rows.front().size(), grey);
        for (const auto& row : rows) {
            written = written && data.Add(row.data());
        }
        written = written && data.Finish();
    }
    png_destroy_write_struct(&png, &info);
    EXPECT_TRUE(written);
    return out;
}

struct DataCase {
    const char* what;
    png_uint_32 width;
    bool grey;
    // Each row: -1 like the one above, 0 zeros, 1 noise, 2 white with a grey run.
    std::vector<int> rows;
};

Rows RowsOf(const DataCase& test) {
    std::mt19937 noise(7);
    const std::size_t bytes = test.width * (test.grey ? 1u : 3u);
    Rows rows;
    for (const int kind : test.rows) {
        std::vector<unsigned char> row(bytes, 0);
        if (kind == -1) {
            row = rows.back();
        } else if (kind == 1) {
            for (auto& byte : row) {
                byte = static_cast<unsigned char>(noise());
            }
        } else if (kind == 2) {
            std::fill(row.begin(), row.end(), 255);
            std::fill(row.begin() + static_cast<long>(bytes / 3),
                      row.begin() + static_cast<long>(bytes / 2), 90);
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<int> Repeat(std::vector<int> rows, int times) {
    std::vector<int> all;
    for (int i = 0; i < times; ++i) {
        all.insert(all.end(), rows.begin(), rows.end());
    }
    return all;
}

TEST(PngImageDataTest, DecodesToTheRowsWritten) {
    const DataCase cases[] = {
        {"a white page with a line", 500, true, {2, -1, -1, 2, 0, -1, 2, -1}},
        {"a first row of zeros, like the zeros above the image", 64, true, {0, -1, 2, 0}},
        {"noise over several chunks, grey", 4001, true, Repeat({1, -1, 1, 2, -1, 1}, 12)},
        {"noise over several chunks, colour", 1501, false, Repeat({1, 1, -1, 2, 0}, 11)},
        {"one pixel", 1, true, {1}},
    };
    for (const DataCase& test : cases) {
        SCOPED_TRACE(test.what);
        const Rows rows = RowsOf(test);
        const std::string file = Encoded(rows, test.width, test.grey);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_NE(png_image_begin_read_from_memory(&image, file.data(), file.size()), 0)
            << image.message;
        image.format = test.grey ? PNG_FORMAT_GRAY : PNG_FORMAT_RGB;
        std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
        ASSERT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0)
            << image.message;
        EXPECT_EQ(image.warning_or_error, 0u) << image.message;
        ASSERT_EQ(image.height, rows.size());
        const std::size_t bytes = rows.front().size();
        int differing = 0;
        for (std::size_t y = 0; y < rows.size(); ++y) {
            differing += !std::equal(rows[y].begin(), rows[y].end(), pixels.begin() + y * bytes);
        }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
