/*
 * Makes PNG and JPEG files in memory as test input, both sound ones and ones broken in a chosen
 * way. One switch sends the PNG kinds to the engine's own Image and the rest to libjpeg, while raw
 * PNGs are put together chunk by chunk. Damage is done afterwards, by finding markers or chunk
 * names in the finished bytes and cutting, flipping or inserting there.
 */
#include "support/Pictures.h"

#include <jpeglib.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "driver/Driver.h"
#include "engine/Files.h"

namespace mirabun {
namespace {

// Fine detail for a tone at a pixel, which no two neighbours share.
uint8_t detail(int x, int y) {
    constexpr int kDetail = 0x3f;
    // The mask keeps the result from 0 to 63, so XOR with it touches only a tone's low six bits.
    // At x 2 and y 1 the sum is 4 + 6 + 1 = 11, which turns a tone of 255 into 244.
    return static_cast<uint8_t>((x * x + 3 * x * y + y * y) & kDetail);
}

std::string png(Pixel colour, int width, int height, bool detailed = false) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "picture.png";
    Image image{width, height, std::vector(static_cast<size_t>(width) * height, colour)};
    for (int y = 0; detailed && y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t change = detail(x, y);
            Pixel& pixel = image.pixels[static_cast<size_t>(y) * width + x];
            pixel = {static_cast<uint8_t>(pixel.red ^ change),
                     static_cast<uint8_t>(pixel.green ^ change),
                     static_cast<uint8_t>(pixel.blue ^ change), pixel.alpha};
        }
    }
    image.save(file);
    return readFile(file, kMostPictureFileBytes).value();
}

std::string bigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

constexpr size_t kPngSignature = 8;

// A private chunk whose data, where the header's size would be, reads as nothing.
std::string withChunkFirst(std::string picture) {
    // After the signature come four bytes of length and four of type, so the eight zeros land at
    // offsets 16 to 23, where a leading IHDR has its width and height.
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
    // The first scans of `scanScript`, if not all of the encoder's own.
    int scans = 0;
    // With `detail` over every pixel.
    bool detailed = false;
};

// The scans of a progressive JPEG of three colours that refine in the smallest steps: all the
// colours' lowest frequency at once, and then each higher one of each colour, half at first and
// in full after.
std::vector<jpeg_scan_info> scanScript(int scans) {
    constexpr int kColours = 3;
    // The full script has 1 + 2 * 3 * 63 = 379 scans, and the first 190 finish the half-precision
    // pass. Progressive JPEG lets colours share a scan only for frequency 0, so each later scan
    // names a single one.
    std::vector<jpeg_scan_info> script{{kColours, {0, 1, 2}, 0, 0, 0, 0}};
    for (const auto& [high, low] : {std::pair(0, 1), std::pair(1, 0)}) {
        for (int colour = 0; colour < kColours; ++colour) {
            for (int frequency = 1; frequency < DCTSIZE2; ++frequency) {
                script.push_back({1, {colour}, frequency, frequency, high, low});
            }
        }
    }
    // Zero leaves the script empty, which jpeg takes to mean the encoder's own scans. Three keeps
    // the shared scan and frequencies 1 and 2 of the first colour.
    script.resize(scans);
    return script;
}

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
    // The defaults depend on the input colour space, so that must be set before. They also reset
    // the Adobe marker, the arithmetic coding and the scans, so those must be set after.
    jpeg_set_defaults(&info);
    info.write_Adobe_marker = samples.adobe;
    info.arith_code = samples.encoding == Encoding::ArithmeticJpeg;
    if (samples.encoding == Encoding::ProgressiveJpeg) {
        jpeg_simple_progression(&info);
    }
    // libjpeg keeps only a pointer to the script and reads it until the compression is finished,
    // so the vector must live as long.
    const std::vector<jpeg_scan_info> script = scanScript(samples.scans);
    if (!script.empty()) {
        info.scan_info = script.data();
        info.num_scans = samples.scans;
    }
    jpeg_start_compress(&info, TRUE);
    if (samples.encoding == Encoding::JpegWithExif) {
        // libjpeg takes extra markers only between the start and the first row. The length is
        // given because the text holds zero bytes.
        const std::string exif = std::string("Exif\0\0MM\0*\0\0\0\x08\0\0", 16);
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.data()),
                          exif.size());
    }
    const size_t channels = samples.pixel.size();
    std::vector<JSAMPLE> row(samples.width * channels);
    JSAMPROW rows[] = {row.data()};
    while (info.next_scanline < info.image_height) {
        for (size_t at = 0; at < row.size(); ++at) {
            const uint8_t change =
                samples.detailed ? detail(static_cast<int>(at / channels), info.next_scanline) : 0;
            // With three channels, index 7 is channel 1 of pixel 2. All channels of a pixel take
            // the same change.
            row[at] = samples.pixel[at % channels] ^ change;
        }
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    // jpeg_mem_dest allocates the buffer and leaves it to the caller to free, here after the copy.
    std::free(buffer);
    if (samples.encoding == Encoding::JpegWithFill) {
        // JPEG lets 0xff bytes stand before a marker as filling. 0xffc0 marks a baseline frame,
        // which the default settings write.
        bytes.insert(bytes.find("\xff\xc0"), 1, '\xff');
    }
    return bytes;
}

// What follows the marker of the first scan, and the picture's end.
struct JpegScans {
    size_t data;
    size_t end;
};

JpegScans scansOf(const std::string& jpeg) {
    const size_t scan = jpeg.find("\xff\xda");
    // The length is big-endian and counts its own two bytes but not the marker's. For three
    // colours it is 12, so the data starts 14 bytes after the marker does. The casts keep a signed
    // char from spoiling the sum.
    const auto length = static_cast<size_t>(static_cast<uint8_t>(jpeg[scan + 2]) << 8 |
                                            static_cast<uint8_t>(jpeg[scan + 3]));
    return {scan + 2 + length, jpeg.rfind("\xff\xd9")};
}

// As many bytes as a download may be damaged by, the same each time.
constexpr size_t kDamagedBytes = 64;

std::string noise() {
    std::minstd_rand random;
    std::string bytes(kDamagedBytes, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    return bytes;
}

// Every bit of the bytes from there on, up to the last.
std::string flipped(std::string bytes, size_t at) {
    for (size_t i = at; i < std::min(at + kDamagedBytes, bytes.size()); ++i) {
        bytes[i] = static_cast<char>(~bytes[i]);
    }
    return bytes;
}

std::vector<Damage> damagedJpeg(const std::string& jpeg) {
    const auto [data, end] = scansOf(jpeg);
    // With data at 600 and end at 1000, the early cut falls at 700 and the middle at 800. The cut
    // at end - 1 also loses the last byte of the scans, while the one at end keeps them whole and
    // drops the end marker.
    const size_t middle = (data + end) / 2;
    return {
        {"a JPEG cut early in its scans", jpeg.substr(0, data + (end - data) / 4)},
        {"a JPEG cut in the middle of its scans", jpeg.substr(0, middle)},
        {"a JPEG cut just before its end", jpeg.substr(0, end - 1)},
        {"a JPEG without its end", jpeg.substr(0, end)},
        {"a JPEG with bytes flipped in its scans", flipped(jpeg, middle)},
        {"a JPEG with junk in its scans", std::string(jpeg).insert(middle, noise())},
    };
}

// Each chunk goes after the header.
std::vector<Damage> damagedPng(const std::string& png) {
    // The 25 bytes are the whole IHDR chunk: 4 of length, 4 of type, 13 of data and 4 of check.
    constexpr size_t kAfterHeader = kPngSignature + 25;
    const size_t data = png.find("IDAT");
    const size_t middle = (data + png.rfind("IEND")) / 2;
    std::string badCheck = pngChunk("tEXt", std::string("Comment\0damaged", 15));
    badCheck.back() ^= 1;
    return {
        {"a PNG with a side chunk whose check is wrong",
         std::string(png).insert(kAfterHeader, badCheck)},
        {"a PNG with a transparent colour as well as alpha",
         std::string(png).insert(kAfterHeader, pngChunk("tRNS", std::string(6, '\0')))},
        {"a PNG cut in its image data", png.substr(0, middle)},
        {"a PNG with bytes flipped in its image data", flipped(png, middle)},
    };
}

}  // namespace

std::string pngChunk(std::string_view type, std::string_view data) {
    // The length counts the data alone, while the check covers the type too. A chunk without data
    // thus takes 12 bytes.
    const std::string checked = std::string(type) + std::string(data);
    return bigEndian(static_cast<uint32_t>(data.size())) + checked + check(checked);
}

std::string encodePng(const RawPng& png) {
    // As most encoders do, the data is split into chunks of this size.
    constexpr size_t kDataChunk = 8192;
    // Thirteen bytes: width, height, depth, colour type, and zeros for the compression, filter and
    // interlace methods, the last of which means no interlacing.
    const std::string header = bigEndian(png.width) + bigEndian(png.height) +
                               static_cast<char>(png.bitDepth) + static_cast<char>(png.colourType) +
                               std::string(3, '\0');
    const std::string data =
        compressed(png.rows, png.stored ? Z_NO_COMPRESSION : Z_BEST_COMPRESSION);
    std::string bytes =
        std::string("\x89PNG\r\n\x1a\n", kPngSignature) + pngChunk("IHDR", header) + png.chunks;
    // 20000 bytes go into chunks of 8192, 8192 and 3616. A zlib stream is not empty even for no
    // rows, so there is at least one chunk.
    for (size_t at = 0; at < data.size(); at += kDataChunk) {
        bytes += pngChunk("IDAT", std::string_view(data).substr(at, kDataChunk));
    }
    return bytes + pngChunk("IEND", "");
}

std::string compressedTextChunk(size_t inflatedBytes) {
    // The nine bytes are the keyword, the zero that ends it and a zero for the compression method.
    // A run of spaces packs very small, so a short chunk inflates to a long text.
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
    // Starts from 1 because the original scan counts: 3 adds two copies, and 1 adds none. Each
    // copy brings its own scan header, and the end marker goes back on last.
    for (int i = 1; i < times; ++i) {
        bytes += jpeg.substr(last, end - last);
    }
    return bytes + std::string(kEnd);
}

std::string jpegOfScans(Pixel colour, int width, int height, int scans) {
    return jpeg({.width = width,
                 .height = height,
                 .space = JCS_RGB,
                 .pixel = {colour.red, colour.green, colour.blue},
                 .scans = scans});
}

std::vector<Damage> damagedCopies(const std::string& picture) {
    return picture.starts_with("\x89PNG") ? damagedPng(picture) : damagedJpeg(picture);
}

std::string damagedGif() {
    return {
        "GIF87a\x08\x00\x08\x00\x81\x00\xfe\x03\x03\x03\xf9\x00\x00\x00\x00\xde\x00\x00\x00"
        ",\x00\x00\x00\x00\x08\x00\x08\x00\x00\x08\x0f\x00\x01\x08\x1c\x7f\xb0\xa0\xc1\x83\x08"
        "\x13*L\x18\x10\x00;",
        54};
}

namespace {

std::string picture(Pixel colour, int width, int height, Encoding encoding, bool detailed) {
    switch (encoding) {
        case Encoding::Png:
            return png(colour, width, height, detailed);
        case Encoding::PngWithChunkFirst:
            return withChunkFirst(png(colour, width, height, detailed));
        default:
            return jpeg({.width = width,
                         .height = height,
                         .space = JCS_RGB,
                         .pixel = {colour.red, colour.green, colour.blue},
                         .encoding = encoding,
                         .detailed = detailed});
    }
}

}  // namespace

std::string encodePicture(Pixel colour, int width, int height, Encoding encoding) {
    return picture(colour, width, height, encoding, false);
}

std::string encodeDetailed(Pixel colour, int width, int height, Encoding encoding) {
    return picture(colour, width, height, encoding, true);
}

}  // namespace mirabun
