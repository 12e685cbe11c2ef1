#include "engine/Decoding.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <utility>
#include <vector>

// Both libraries report an error by a long jump, which must not pass over a destructor: each
// decoder's `unpack` holds only plain values, and `run` sets the jump with nothing of its own.
// What either library only warns of, damaged data that it would fill in or pass over, ends the
// decoding too: a damaged picture is refused, never shown in part.
namespace mirabun::decoding {
namespace {

constexpr int kFull = 255;

uint8_t* rowOf(Image& image, int fromTop) {
    const auto first = static_cast<size_t>(image.height - 1 - fromTop) * image.width;
    return reinterpret_cast<uint8_t*>(image.pixels.data() + first);
}

// Side chunks are passed over unread, whatever they claim to inflate to. What may be allocated
// for one that is kept, a palette or its transparency, is far less than this.
constexpr png_alloc_size_t kMostPngChunkBytes = 64 << 10;

class PngDecoder {
public:
    PngDecoder(std::string_view bytes, Image& image)
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, fail)),
          info_(png_ ? png_create_info_struct(png_) : nullptr),
          rest_(bytes),
          image_(image),
          rows_(image.height) {
        for (int y = 0; y < image.height; ++y) {
            rows_[y] = rowOf(image, y);
        }
    }
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;
    ~PngDecoder() { png_destroy_read_struct(&png_, &info_, nullptr); }

    bool run() {
        if (info_ == nullptr) {
            return false;
        }
        if (setjmp(png_jmpbuf(png_)) != 0) {
            return false;
        }
        return unpack();
    }

private:
    // Every kind of pixel becomes 8-bit red, green, blue and alpha, with a transparent colour or
    // palette entry as alpha.
    bool unpack() {
        png_set_read_fn(png_, &rest_, read);
        png_set_user_limits(png_, kMaxImageSide, kMaxImageSide);
        png_set_chunk_malloc_max(png_, kMostPngChunkBytes);
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_read_info(png_, info_);
        png_set_expand(png_);
        png_set_scale_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, kFull, PNG_FILLER_AFTER);
        png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        if (std::cmp_not_equal(png_get_image_width(png_, info_), image_.width) ||
            std::cmp_not_equal(png_get_image_height(png_, info_), image_.height) ||
            png_get_rowbytes(png_, info_) != image_.width * sizeof(Pixel)) {
            return false;
        }
        // What follows the last row is left unread: it may inflate for ever.
        png_read_image(png_, rows_.data());
        return true;
    }

    [[noreturn]] static void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

    static void read(png_structp png, png_bytep data, size_t size) {
        auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
        if (size > rest.size()) {
            png_error(png, "cut short");
        }
        std::memcpy(data, rest.data(), size);
        rest.remove_prefix(size);
    }

    png_structp png_;
    png_infop info_;
    std::string_view rest_;
    Image& image_;
    std::vector<png_bytep> rows_;
};

// No encoder writes nearly as many: a progressive picture has about ten, one for each band of
// detail in each colour.
constexpr int kMostJpegScans = 100;

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

class JpegDecoder {
public:
    JpegDecoder(std::string_view bytes, Image& image) : bytes_(bytes), image_(image) {
        info_.err = jpeg_std_error(&errors_.manager);
        errors_.manager.error_exit = fail;
        errors_.manager.emit_message = warnOrTrace;
        progress_.progress_monitor = limitScans;
    }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;
    ~JpegDecoder() { jpeg_destroy_decompress(&info_); }

    bool run() {
        if (setjmp(errors_.jump) != 0) {
            return false;
        }
        return unpack();
    }

private:
    bool unpack() {
        jpeg_create_decompress(&info_);
        info_.progress = &progress_;
        jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes_.data()), bytes_.size());
        jpeg_read_header(&info_, TRUE);
        const bool inks = info_.jpeg_color_space == JCS_CMYK || info_.jpeg_color_space == JCS_YCCK;
        info_.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
        jpeg_start_decompress(&info_);
        if (std::cmp_not_equal(info_.output_width, image_.width) ||
            std::cmp_not_equal(info_.output_height, image_.height)) {
            return false;
        }
        while (info_.output_scanline < info_.output_height) {
            JSAMPROW row = rowOf(image_, static_cast<int>(info_.output_scanline));
            if (jpeg_read_scanlines(&info_, &row, 1) != 1) {
                return false;
            }
        }
        // Damage in the scan may show only at its end, which the rows do not reach.
        jpeg_finish_decompress(&info_);
        if (inks) {
            mixInks(image_, info_.saw_Adobe_marker);
        }
        return true;
    }

    [[noreturn]] static void fail(j_common_ptr info) {
        std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
    }

    // A level below zero is a warning of corrupt data, such as a premature end, which the library
    // fills with grey, or bytes that it passes over; the other levels only trace.
    static void warnOrTrace(j_common_ptr info, int level) {
        if (level < 0) {
            fail(info);
        }
    }

    // Called as the scans are read, whether they refine the picture or repeat one.
    static void limitScans(j_common_ptr info) {
        if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMostJpegScans) {
            fail(info);
        }
    }

    // The four bytes of each pixel are cyan, magenta, yellow and black ink, which files with
    // Adobe's marker store inverted, as nearly all do.
    static void mixInks(Image& image, bool inverted) {
        const auto lightness = [inverted](uint8_t ink) { return inverted ? ink : kFull - ink; };
        for (Pixel& pixel : image.pixels) {
            const int white = lightness(pixel.alpha);
            const auto mixed = [&](uint8_t ink) {
                return static_cast<uint8_t>((lightness(ink) * white + kFull / 2) / kFull);
            };
            pixel = {mixed(pixel.red), mixed(pixel.green), mixed(pixel.blue), kFull};
        }
    }

    std::string_view bytes_;
    Image& image_;
    jpeg_decompress_struct info_{};
    JpegErrors errors_{};
    jpeg_progress_mgr progress_{};
};

}  // namespace

bool unpackPng(std::string_view bytes, Image& image) {
    return PngDecoder(bytes, image).run();
}

bool unpackJpeg(std::string_view bytes, Image& image) {
    return JpegDecoder(bytes, image).run();
}

}  // namespace mirabun::decoding
