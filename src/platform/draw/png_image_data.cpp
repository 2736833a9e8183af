// The zlib stream of the image data, written raw with its header and checksum put around it
// here: the checksum of a row like the one above is known already, so the stream's is joined
// from the rows' without reading each byte again.
#include "png_image_data_p.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace {

// An image data chunk at most this large: the fewer chunks, the fewer bytes.
constexpr std::size_t kChunkBytes = std::size_t{1} << 16;
constexpr unsigned char kFilterUp = 2;
constexpr int kWindowBits = 15;

// A stream's first two bytes: deflate with a window of 2^15 bytes, the level it was made at.
void PutHeader(unsigned char* into, int levelFlags) {
    const unsigned cmf = 0x78;
    unsigned flg = static_cast<unsigned>(levelFlags) << 6;
    flg += 31 - (cmf * 256 + flg) % 31;
    into[0] = static_cast<unsigned char>(cmf);
    into[1] = static_cast<unsigned char>(flg);
}

// libpng reports its errors by a long jump: nothing here needs destroying when it does.
bool WriteChunkOf(png_structp png, const char* type, const unsigned char* data, std::size_t size) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_write_chunk(png, reinterpret_cast<png_const_bytep>(type), data, size);
    return true;
}

}  // namespace

PngImageData::PngImageData(png_structp png, std::size_t rowBytes, bool grey)
    : Png(png),
      Previous(rowBytes, 0),
      Filtered(rowBytes + 1, 0),
      Same(rowBytes + 1, 0),
      Pending(kChunkBytes) {
    Same[0] = kFilterUp;
    SameChecksum = adler32(adler32(0, nullptr, 0), Same.data(), static_cast<uInt>(Same.size()));
    Checksum = adler32(0, nullptr, 0);
    // The settings, chosen by png_encoding_bench on A4 pages (the encoding alone; the
    // default page, a piano page with clefs, one with texts, one with bars, grey staves with red
    // marks; time alike within 10 per cent, the default page's given, and the piano's sizes):
    //   grey, 300 dpi:  libpng's filtered, rows up   19.4 ms, 16434 bytes (before; piano 31713)
    //                   run-length, rows up          10.2 ms, 14839 bytes (piano 28374)
    //                   run-length, rows unfiltered   8.1 ms, 14760 bytes (piano 28911; with bars
    //                                                 38563 against 33150 before: larger)
    //                   run-length, adaptive         38.2 ms, 14835 bytes
    //                   default, level 1 / level 9   10.9 / 31.7 ms, 49649 / 13665 bytes
    //   grey, 1200 dpi: libpng's filtered, rows up    306 ms, 167993 bytes (before; piano 228711)
    //                   run-length, rows up           167 ms, 158988 bytes (piano 212599)
    //   A grey page is long runs of one byte, white or a line's few levels, and rows like the one
    //   above, zeros when filtered against it: zlib's run-length strategy finds them at half the
    //   cost of its search for matches, into a smaller file, on every page measured, bars or not.
    //   colour, 300 dpi: libpng's filtered, rows up  60.2 ms, 62878 bytes (red piano; kept)
    //                   run-length, rows up          34.0 ms, 60475 bytes; blue staves 107919
    //                                                 bytes against 33965: a run is of three bytes
    // The level only steers zlib's search for matches, which runs do not use.
    Ready = deflateInit2(&Stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -kWindowBits, 8,
                         grey ? Z_RLE : Z_FILTERED) == Z_OK;
    // The level's flags as zlib would give them: none for runs, the default level's for colour.
    PutHeader(Pending.data(), grey ? 0 : 2);
    Used = 2;
}

PngImageData::~PngImageData() {
    if (Ready) {
        deflateEnd(&Stream);
    }
}

bool PngImageData::Add(const unsigned char* row) {
    if (!Ready) {
        return false;
    }
    const std::size_t bytes = Previous.size();
    if (std::memcmp(row, Previous.data(), bytes) == 0) {
        Checksum = adler32_combine(Checksum, SameChecksum, static_cast<z_off_t>(Same.size()));
        return Deflate(Same.data(), Same.size(), Z_NO_FLUSH);
    }
    Filtered[0] = kFilterUp;
    for (std::size_t i = 0; i < bytes; ++i) {
        Filtered[i + 1] = static_cast<unsigned char>(row[i] - Previous[i]);
    }
    std::memcpy(Previous.data(), row, bytes);
    Checksum = adler32(Checksum, Filtered.data(), static_cast<uInt>(Filtered.size()));
    return Deflate(Filtered.data(), Filtered.size(), Z_NO_FLUSH);
}

bool PngImageData::Finish() {
    if (!Ready || !Deflate(nullptr, 0, Z_FINISH)) {
        return false;
    }
    if (Used + 4 > Pending.size() && !WriteChunk("IDAT", Used)) {
        return false;
    }
    for (int shift = 24; shift >= 0; shift -= 8) {
        Pending[Used++] = static_cast<unsigned char>(Checksum >> shift);
    }
    return WriteChunk("IDAT", Used) && WriteChunk("IEND", 0);
}

bool PngImageData::Deflate(const unsigned char* data, std::size_t size, int flush) {
    Stream.next_in = const_cast<unsigned char*>(data);
    Stream.avail_in = static_cast<uInt>(size);
    for (;;) {
        Stream.next_out = Pending.data() + Used;
        Stream.avail_out = static_cast<uInt>(Pending.size() - Used);
        const int result = deflate(&Stream, flush);
        Used = Pending.size() - Stream.avail_out;
        if (result == Z_STREAM_ERROR) {
            Ready = false;
            return false;
        }
        if (Used == Pending.size() && !WriteChunk("IDAT", Used)) {
            return false;
        }
        const bool done = flush == Z_FINISH ? result == Z_STREAM_END : Stream.avail_in == 0;
        if (done && Stream.avail_out > 0) {
            return true;
        }
    }
}

bool PngImageData::WriteChunk(const char* type, std::size_t size) {
    if (!WriteChunkOf(Png, type, Pending.data(), size)) {
        Ready = false;
        return false;
    }
    Used = 0;
    return true;
}
