// Pictures from PNG (libpng) and JPEG (libjpeg) files, told apart by their first bytes, and PNG
// writing. Decoding needs no screen.
#include <png.h>
#include <stdio.h>  // before jpeglib.h, which uses FILE
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Trace.h"
#include "platform/detail/Video.h"

namespace pf {

namespace {

constexpr int kMaxSide = 16384;

// Decoder output: tightly packed rows from the top, four bytes per pixel, straight alpha.
struct Decoded {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// libpng: errors jump back to the decoder's setjmp; the message is kept for the trace line.
struct PngCall {
  // Reading uses data, size and pos; writing uses out and outOfMemory; both use message.
  const uint8_t* data = nullptr;
  size_t size = 0, pos = 0;
  std::string* out = nullptr;
  bool outOfMemory = false;
  char message[128] = {};
};

// libpng requires that an error handler does not return. The text is copied first, cut to fit,
// because the message may not outlive the jump.
void pngError(png_structp png, png_const_charp message) {
  auto* call = static_cast<PngCall*>(png_get_error_ptr(png));
  std::snprintf(call->message, sizeof call->message, "%s", message);
  png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

void pngRead(png_structp png, png_bytep into, png_size_t n) {
  auto* call = static_cast<PngCall*>(png_get_io_ptr(png));
  // pos never passes size, so the subtraction cannot wrap, whereas pos + n could.
  if (n > call->size - call->pos) png_error(png, "file ends early");
  std::memcpy(into, call->data + call->pos, n);
  call->pos += n;
}

// An exception must not travel through libpng's C code, so a failed append only sets a flag, and
// the error is raised once the catch block has ended.
void pngWrite(png_structp png, png_bytep from, png_size_t n) {
  auto* call = static_cast<PngCall*>(png_get_io_ptr(png));
  try {
    call->out->append(reinterpret_cast<const char*>(from), n);
  } catch (...) {
    call->outOfMemory = true;
  }
  if (call->outOfMemory) png_error(png, "out of memory");
}

// Output collects in memory, so there is nothing to flush.
void pngFlush(png_structp) {}

// Whatever the colour type and depth, the transformations below bring each row to 8-bit RGBA.
bool decodePng(const std::string& bytes, Decoded& out, std::string& error) {
  PngCall call;
  call.data = reinterpret_cast<const uint8_t*>(bytes.data());
  call.size = bytes.size();
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &call, pngError, pngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Declared ahead of setjmp so that a jump back does not skip its destructor; it is freed on the
  // normal return.
  std::vector<png_bytep> rows;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    error = "out of memory";
    return false;
  }
  // libpng errors below land here, including the one raised for an unsupported layout, so cleanup
  // is in one place.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = call.message;
    return false;
  }
  png_set_read_fn(png, &call, pngRead);
  // Set before the header is read, so an oversized picture is refused before its pixels are
  // allocated.
  png_set_user_limits(png, kMaxSide, kMaxSide);
  png_read_info(png, info);
  const int colour = png_get_color_type(png, info);
  const int depth = png_get_bit_depth(png, info);
  if (depth == 16) png_set_strip_16(png);
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  // tRNS is transparency stored outside the pixels, as for palette pictures; it becomes a real
  // alpha channel.
  const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (transparency) png_set_tRNS_to_alpha(png);
  if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  // Pictures with neither alpha nor tRNS get a fourth byte of 255, which makes them opaque.
  if (!(colour & PNG_COLOR_MASK_ALPHA) && !transparency) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  // Lets png_read_image run all passes of an interlaced picture; it has to be requested before the
  // row layout is updated.
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  out.width = static_cast<int>(png_get_image_width(png, info));
  out.height = static_cast<int>(png_get_image_height(png, info));
  // Confirms that the transformations really gave four bytes per pixel, since the row pointers
  // below rely on it.
  if (png_get_rowbytes(png, info) != static_cast<size_t>(out.width) * 4 ||
      !detail::imageSizeAllowed(out.width, out.height, 1)) {
    png_error(png, "unsupported picture layout");
  }
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  rows.resize(out.height);
  for (int y = 0; y < out.height; ++y) rows[y] = out.rgba.data() + static_cast<size_t>(y) * out.width * 4;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// libjpeg: the same, through its error manager.
struct JpegErrors {
  // Must stay the first member: jpegExit turns the manager's address back into the whole struct.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// The library's default handler ends the process; this one keeps the message and jumps back to the
// decoder.
void jpegExit(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  info->err->format_message(info, errors->message);
  std::longjmp(errors->jump, 1);
}

void jpegQuiet(j_common_ptr) {}

bool decodeJpeg(const std::string& bytes, Decoded& out, std::string& error) {
  // Zeroed so that destroying it is harmless even if creation itself fails and jumps.
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  std::vector<uint8_t> line;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jpegExit;
  errors.manager.output_message = jpegQuiet;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    error = errors.message;
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // libjpeg does not convert CMYK to RGB, so both four-channel kinds are read as CMYK and
  // converted by hand below.
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  const int channels = info.output_components;
  if (!detail::imageSizeAllowed(out.width, out.height, 1) || channels != (cmyk ? 4 : 3)) {
    std::snprintf(errors.message, sizeof errors.message, "unsupported picture layout");
    // Jumps by hand to share the cleanup of library errors.
    std::longjmp(errors.jump, 1);
  }
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  line.resize(static_cast<size_t>(out.width) * channels);
  while (info.output_scanline < info.output_height) {
    // Taken before the read, because reading a line advances output_scanline.
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW row = line.data();
    jpeg_read_scanlines(&info, &row, 1);
    uint8_t* to = out.rgba.data() + static_cast<size_t>(y) * out.width * 4;
    for (int x = 0; x < out.width; ++x, to += 4) {
      const uint8_t* p = line.data() + static_cast<size_t>(x) * channels;
      if (cmyk) {
        // Adobe writes CMYK inverted: each channel is already 255 - ink.
        to[0] = static_cast<uint8_t>(p[0] * p[3] / 255);
        // Multiplying by the inverted black darkens the channel: 200 with black at 128 gives 200 *
        // 128 / 255 = 100.
        to[1] = static_cast<uint8_t>(p[1] * p[3] / 255);
        to[2] = static_cast<uint8_t>(p[2] * p[3] / 255);
      } else {
        to[0] = p[0], to[1] = p[1], to[2] = p[2];
      }
      to[3] = 255;
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

bool decodeBytes(const std::string& bytes, Decoded& out, std::string& error) {
  static const unsigned char pngMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), pngMagic, 8) == 0) return decodePng(bytes, out, error);
  if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xff &&
      static_cast<unsigned char>(bytes[1]) == 0xd8 && static_cast<unsigned char>(bytes[2]) == 0xff) {
    return decodeJpeg(bytes, out, error);
  }
  error = "neither PNG nor JPEG";
  return false;
}

// The file's bytes and their decoded picture, or false with a trace line.
bool decodeFile(const std::string& path, std::string& bytes, Decoded& out) {
  try {
    bytes = readBytes(resolvePath(path));
  } catch (const FileError&) {
    trace("Image: cannot open \"" + path + "\"");
    return false;
  }
  std::string error;
  if (decodeBytes(bytes, out, error)) return true;
  trace("Image: cannot read \"" + path + "\" (" + error + ")");
  return false;
}

}  // namespace

// What a loaded picture was made from: the file's bytes, and which cells of it became frames.
struct ImageSource {
  std::string bytes;
  bool masked = false;
  bool strip = false;
  int cellW = 0, cellH = 0, first = 0;
};

namespace {

// The image's pixels from its decoded file: the whole picture, or the cells of a strip.
void fillPixels(Image& image, const ImageSource& source, Decoded& d) {
  if (!source.strip) {
    image.pixels = std::move(d.rgba);
  } else {
    image.pixels.assign(static_cast<size_t>(image.width()) * image.height() * image.frames() * 4, 0);
    const int columns = d.width / source.cellW;
    const size_t frameBytes = static_cast<size_t>(image.width()) * image.height() * 4;
    for (int f = 0; f < image.frames(); ++f) {
      const int cell = source.first + f, cx = (cell % columns) * source.cellW, cy = (cell / columns) * source.cellH;
      for (int y = 0; y < source.cellH; ++y) {
        std::memcpy(image.pixels.data() + f * frameBytes + static_cast<size_t>(y) * source.cellW * 4,
                    d.rgba.data() + (static_cast<size_t>(cy + y) * d.width + cx) * 4,
                    static_cast<size_t>(source.cellW) * 4);
      }
    }
  }
  if (source.masked) detail::maskBlack(image.pixels);
}

// A loaded picture keeps its file's bytes and holds no pixels until something draws or reads it:
// every picture of the game is loaded at start, and most are shown much later or never. The
// file was decoded once all the same, so that a broken one is found here.
ImagePtr adopt(std::shared_ptr<Image> image, std::string&& bytes, ImageSource source, int flags) {
  source.bytes = std::move(bytes);
  source.masked = (flags & IMG_MASKED) != 0;
  image->flags = flags;
  image->source = std::make_shared<const ImageSource>(std::move(source));
  detail::releasePixels(*image);
  return image;
}

}  // namespace

namespace detail {

bool restorePixels(Image& image) {
  if (pixelsComplete(image)) return true;
  if (!image.source) return false;
  Decoded d;
  std::string error;
  // The bytes decoded once already, so only running out of memory stops them now.
  if (!decodeBytes(image.source->bytes, d, error)) return false;
  fillPixels(image, *image.source, d);
  return pixelsComplete(image);
}

}  // namespace detail

ImagePtr loadImage(const std::string& path, int flags) {
  std::string bytes;
  Decoded d;
  if (!decodeFile(path, bytes, d)) return nullptr;
  return adopt(std::make_shared<Image>(d.width, d.height, 1), std::move(bytes), ImageSource{}, flags);
}

ImagePtr loadAnimImage(const std::string& path, int cellW, int cellH, int first, int count, int flags) {
  if (cellW <= 0 || cellH <= 0 || first < 0 || count <= 0) {
    trace("Image: bad strip cells for \"" + path + "\"");
    return nullptr;
  }
  std::string bytes;
  Decoded d;
  if (!decodeFile(path, bytes, d)) return nullptr;
  const int columns = d.width / cellW, cells = columns * (d.height / cellH);
  const int frames = std::min(count, cells - first);
  if (frames < count) {
    trace("Image: \"" + path + "\" holds " + std::to_string(std::max(0, cells - first)) + " of the " +
          std::to_string(count) + " frames asked for from cell " + std::to_string(first));
  }
  if (frames <= 0) return nullptr;
  ImageSource strip;
  strip.strip = true;
  strip.cellW = cellW;
  strip.cellH = cellH;
  strip.first = first;
  return adopt(std::make_shared<Image>(cellW, cellH, frames), std::move(bytes), strip, flags);
}

// Encodes the whole PNG in memory and writes the file only when that succeeded, so an encoding
// error leaves an existing file untouched. A frame that does not exist or has no pixels returns
// false without a trace line.
bool savePng(const Image& image, const std::string& path, int frame) {
  const uint8_t* pixels = image.framePixels(frame);
  if (!pixels) return false;
  std::string bytes;
  PngCall call;
  call.out = &bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &call, pngError, pngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_bytep> rows(image.height());
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    trace("Image: cannot write \"" + path + "\" (" + call.message + ")");
    return false;
  }
  png_set_write_fn(png, &call, pngWrite, pngFlush);
  png_set_IHDR(png, info, image.width(), image.height(), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height(); ++y) {
    // libpng's row type is not const, but writing only reads the rows.
    rows[y] = const_cast<png_bytep>(pixels + static_cast<size_t>(y) * image.width() * 4);
  }
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::string error;
  if (!writeBytes(path, bytes, &error)) {
    trace("Image: " + error);
    return false;
  }
  return true;
}

}  // namespace pf
