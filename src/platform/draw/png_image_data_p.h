// The image data of a PNG, deflated here rather than by libpng: each row filtered against the row
// above, and a row like the one above, as most of a ruled page is, known by its bytes and taken
// as the zeros it filters to, its checksum reckoned once. libpng still frames the chunks.
#pragma once

#include <png.h>
#include <zlib.h>

#include <cstddef>
#include <vector>

class PngImageData {
  public:
    // Rows of `rowBytes` bytes; a grey image is compressed for runs of one byte, a colour one
    // as libpng would.
    PngImageData(png_structp png, std::size_t rowBytes, bool grey);
    ~PngImageData();
    PngImageData(const PngImageData&) = delete;
    PngImageData& operator=(const PngImageData&) = delete;

    // Each returns false when zlib or libpng failed, after which nothing more may be written.
    bool Add(const unsigned char* row);
    // The last of the data, then the end of the file.
    bool Finish();

  private:
    bool Deflate(const unsigned char* data, std::size_t size, int flush);
    bool WriteChunk(const char* type, std::size_t size);

    png_structp Png;
    z_stream Stream{};
    bool Ready = false;
    std::vector<unsigned char> Previous;  // the row above, zeros above the first
    std::vector<unsigned char> Filtered;  // the filter's byte, then the row filtered
    std::vector<unsigned char> Same;      // a row like the one above, filtered
    uLong SameChecksum = 0;
    uLong Checksum = 0;
    std::vector<unsigned char> Pending;  // deflated bytes not yet in a chunk
    std::size_t Used = 0;
};
