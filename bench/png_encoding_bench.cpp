// The PNG encoder's settings against each other on pages korvel-export drew: each file named is
// read back to its rows, then encoded again with every zlib strategy, level and row filter
// tried, in one process, so the figures are the encoding alone. Prints the median time of the
// rounds and the size for each setting; the settings png_stream.cpp uses were chosen from these.
// libpng compresses filtered rows with Z_FILTERED unless told otherwise: the files before.
// Usage: png_encoding_bench ROUNDS FILE.png...
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Image {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int colourType = 0;
    std::size_t rowBytes = 0;
    std::vector<unsigned char> pixels;
};

bool Read(const char* path, Image& image) {
    png_image read{};
    read.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&read, path) == 0) {
        return false;
    }
    const bool grey = (read.format & PNG_FORMAT_FLAG_COLOR) == 0;
    read.format = grey ? PNG_FORMAT_GRAY : PNG_FORMAT_RGB;
    image.width = read.width;
    image.height = read.height;
    image.colourType = grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB;
    image.rowBytes = PNG_IMAGE_ROW_STRIDE(read);
    image.pixels.resize(PNG_IMAGE_SIZE(read));
    return png_image_finish_read(&read, nullptr, image.pixels.data(), 0, nullptr) != 0;
}

struct Setting {
    const char* name;
    int strategy;
    int level;
    int filters;
    int windowBits = 15;
    int memoryLevel = 8;
};

void Append(png_structp png, png_bytep, png_size_t length) {
    *static_cast<std::size_t*>(png_get_io_ptr(png)) += length;
}

void NoFlush(png_structp) {}

// The bytes of the file `image` encodes to with `setting`.
std::size_t Encode(const Image& image, const Setting& setting) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::size_t bytes = 0;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return 0;
    }
    png_set_write_fn(png, &bytes, Append, NoFlush);
    png_set_IHDR(png, info, image.width, image.height, 8, image.colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, setting.filters);
    png_set_compression_strategy(png, setting.strategy);
    png_set_compression_level(png, setting.level);
    png_set_compression_window_bits(png, setting.windowBits);
    png_set_compression_mem_level(png, setting.memoryLevel);
    png_write_info(png, info);
    for (png_uint_32 row = 0; row < image.height; ++row) {
        png_write_row(png, image.pixels.data() + row * image.rowBytes);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: png_encoding_bench ROUNDS FILE.png...\n");
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    const std::vector<Setting> settings = {
        {"default 6, up", Z_DEFAULT_STRATEGY, 6, PNG_FILTER_UP},
        {"default 6, none", Z_DEFAULT_STRATEGY, 6, PNG_FILTER_NONE},
        {"default 6, sub", Z_DEFAULT_STRATEGY, 6, PNG_FILTER_SUB},
        {"default 6, adaptive", Z_DEFAULT_STRATEGY, 6, PNG_ALL_FILTERS},
        {"default 3, none", Z_DEFAULT_STRATEGY, 3, PNG_FILTER_NONE},
        {"default 1, up", Z_DEFAULT_STRATEGY, 1, PNG_FILTER_UP},
        {"default 9, up", Z_DEFAULT_STRATEGY, 9, PNG_FILTER_UP},
        {"filtered 6, up (before)", Z_FILTERED, 6, PNG_FILTER_UP},
        {"filtered 1, up", Z_FILTERED, 1, PNG_FILTER_UP},
        {"rle, up", Z_RLE, 6, PNG_FILTER_UP},
        {"rle, none", Z_RLE, 6, PNG_FILTER_NONE},
        {"rle, sub", Z_RLE, 6, PNG_FILTER_SUB},
        {"rle, adaptive", Z_RLE, 6, PNG_ALL_FILTERS},
        {"rle, up+sub", Z_RLE, 6, PNG_FILTER_UP | PNG_FILTER_SUB},
        {"rle, none+up", Z_RLE, 6, PNG_FILTER_NONE | PNG_FILTER_UP},
        {"rle level 1, up", Z_RLE, 1, PNG_FILTER_UP},
        {"rle, none, memory 1", Z_RLE, 6, PNG_FILTER_NONE, 15, 1},
        {"rle, none, memory 9", Z_RLE, 6, PNG_FILTER_NONE, 15, 9},
    };
    for (int file = 2; file < argc; ++file) {
        Image image;
        if (!Read(argv[file], image)) {
            std::fprintf(stderr, "cannot read %s\n", argv[file]);
            return 1;
        }
        std::printf("%s (%u x %u)\n", argv[file], image.width, image.height);
        for (const Setting& setting : settings) {
            std::vector<double> times;
            std::size_t bytes = 0;
            for (int round = 0; round < rounds; ++round) {
                const auto start = std::chrono::steady_clock::now();
                bytes = Encode(image, setting);
                times.push_back(std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - start)
                                    .count());
            }
            std::sort(times.begin(), times.end());
            std::printf("  %-22s %9.1f ms %10zu bytes\n", setting.name, times[times.size() / 2],
                        bytes);
        }
    }
    return 0;
}
