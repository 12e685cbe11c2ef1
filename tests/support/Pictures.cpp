#include "support/Pictures.h"

#include <jpeglib.h>
#include <zlib.h>

#include <cstdio>
#include <vector>

#include "driver/Driver.h"
#include "engine/Files.h"

namespace mirabun {
namespace {

std::string png(Pixel colour, int width, int height) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "picture.png";
    Image{width, height, std::vector(static_cast<size_t>(width) * height, colour)}.save(file);
    return readFile(file, kMostPictureFileBytes).value();
}

std::string bigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

constexpr size_t kPngSignature = 8;

// A private chunk whose data, where the header's size would be, reads as nothing.
std::string withChunkFirst(std::string picture) {
    return picture.insert(kPngSignature, pngChunk("prVt", std::string(8, '\0')));
}

std::string check(std::string_view bytes) {
    return bigEndian(static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()))));
}

std::string compressed(std::string_view bytes, int level) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
              reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), level);
    packed.resize(size);
    return packed;
}

struct JpegSamples {
    int width;
    int height;
    J_COLOR_SPACE space;
    // Of one pixel, which every pixel repeats.
    std::vector<JSAMPLE> pixel;
    Encoding encoding = Encoding::Jpeg;
    bool adobe = true;
};

std::string jpeg(const JpegSamples& samples) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = samples.width;
    info.image_height = samples.height;
    info.input_components = static_cast<int>(samples.pixel.size());
    info.in_color_space = samples.space;
    jpeg_set_defaults(&info);
    info.write_Adobe_marker = samples.adobe;
    info.arith_code = samples.encoding == Encoding::ArithmeticJpeg;
    if (samples.encoding == Encoding::ProgressiveJpeg) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    if (samples.encoding == Encoding::JpegWithExif) {
        const std::string exif = std::string("Exif\0\0MM\0*\0\0\0\x08\0\0", 16);
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.data()),
                          exif.size());
    }
    std::vector<JSAMPLE> row;
    for (int x = 0; x < samples.width; ++x) {
        row.insert(row.end(), samples.pixel.begin(), samples.pixel.end());
    }
    JSAMPROW rows[] = {row.data()};
    while (info.next_scanline < info.image_height) {
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    if (samples.encoding == Encoding::JpegWithFill) {
        bytes.insert(bytes.find("\xff\xc0"), 1, '\xff');
    }
    return bytes;
}

}  // namespace

std::string pngChunk(std::string_view type, std::string_view data) {
    const std::string checked = std::string(type) + std::string(data);
    return bigEndian(static_cast<uint32_t>(data.size())) + checked + check(checked);
}

std::string encodePng(const RawPng& png) {
    // As most encoders do, the data is split into chunks of this size.
    constexpr size_t kDataChunk = 8192;
    const std::string header = bigEndian(png.width) + bigEndian(png.height) +
                               static_cast<char>(png.bitDepth) + static_cast<char>(png.colourType) +
                               std::string(3, '\0');
    const std::string data =
        compressed(png.rows, png.stored ? Z_NO_COMPRESSION : Z_BEST_COMPRESSION);
    std::string bytes =
        std::string("\x89PNG\r\n\x1a\n", kPngSignature) + pngChunk("IHDR", header) + png.chunks;
    for (size_t at = 0; at < data.size(); at += kDataChunk) {
        bytes += pngChunk("IDAT", std::string_view(data).substr(at, kDataChunk));
    }
    return bytes + pngChunk("IEND", "");
}

std::string compressedTextChunk(size_t inflatedBytes) {
    return pngChunk("zTXt", std::string("Comment\0\0", 9) +
                                compressed(std::string(inflatedBytes, ' '), Z_BEST_COMPRESSION));
}

std::string cmykJpeg(const std::array<uint8_t, 4>& inks, bool adobe, int width, int height) {
    return jpeg({.width = width,
                 .height = height,
                 .space = JCS_CMYK,
                 .pixel = {inks.begin(), inks.end()},
                 .adobe = adobe});
}

std::string withLastScanRepeated(const std::string& jpeg, int times) {
    const std::string_view kScan = "\xff\xda";
    const std::string_view kEnd = "\xff\xd9";
    const size_t last = jpeg.rfind(kScan);
    const size_t end = jpeg.rfind(kEnd);
    std::string bytes = jpeg.substr(0, end);
    for (int i = 1; i < times; ++i) {
        bytes += jpeg.substr(last, end - last);
    }
    return bytes + std::string(kEnd);
}

std::string damagedGif() {
    return {
        "GIF87a\x08\x00\x08\x00\x81\x00\xfe\x03\x03\x03\xf9\x00\x00\x00\x00\xde\x00\x00\x00"
        ",\x00\x00\x00\x00\x08\x00\x08\x00\x00\x08\x0f\x00\x01\x08\x1c\x7f\xb0\xa0\xc1\x83\x08"
        "\x13*L\x18\x10\x00;",
        54};
}

std::string encodePicture(Pixel colour, int width, int height, Encoding encoding) {
    switch (encoding) {
        case Encoding::Png:
            return png(colour, width, height);
        case Encoding::PngWithChunkFirst:
            return withChunkFirst(png(colour, width, height));
        default:
            return jpeg({.width = width,
                         .height = height,
                         .space = JCS_RGB,
                         .pixel = {colour.red, colour.green, colour.blue},
                         .encoding = encoding});
    }
}

}  // namespace mirabun
