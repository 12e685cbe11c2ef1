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

// A private chunk whose data, where the header's size would be, reads as nothing.
std::string withChunkFirst(std::string picture) {
    constexpr size_t kSignature = 8;
    const std::string chunk = "prVt" + std::string(8, '\0');
    const auto* bytes = reinterpret_cast<const Bytef*>(chunk.data());
    const auto check = static_cast<uint32_t>(crc32(0, bytes, chunk.size()));
    return picture.insert(kSignature, bigEndian(chunk.size() - 4) + chunk + bigEndian(check));
}

std::string jpeg(Pixel colour, int width, int height, Encoding encoding) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    info.arith_code = encoding == Encoding::ArithmeticJpeg;
    if (encoding == Encoding::ProgressiveJpeg) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    if (encoding == Encoding::JpegWithExif) {
        const std::string exif = std::string("Exif\0\0MM\0*\0\0\0\x08\0\0", 16);
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.data()),
                          exif.size());
    }
    std::vector<JSAMPLE> row;
    for (int x = 0; x < width; ++x) {
        row.insert(row.end(), {colour.red, colour.green, colour.blue});
    }
    JSAMPROW rows[] = {row.data()};
    while (info.next_scanline < info.image_height) {
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    if (encoding == Encoding::JpegWithFill) {
        bytes.insert(bytes.find("\xff\xc0"), 1, '\xff');
    }
    return bytes;
}

}  // namespace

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
            return jpeg(colour, width, height, encoding);
    }
}

}  // namespace mirabun
