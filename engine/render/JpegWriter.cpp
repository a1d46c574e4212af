/*
 * Encodes the image one RGB row at a time into path + ".tmp" and renames that to path only after
 * the flush and close succeed. A file already at path is therefore not replaced by a half-written
 * one.
 */
#include "engine/render/JpegWriter.h"

#include <cstdio>
#include <filesystem>

#include <jpeglib.h>

#include "engine/core/Log.h"

namespace engine {

bool WriteJpeg(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
               bool rowZeroAtBottom, int quality) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
    Log::Error("jpeg: bad image for " + path);
    return false;
  }
  std::string temp = path + ".tmp";
  FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) {
    Log::Error("jpeg: cannot write " + path);
    return false;
  }
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // libjpeg needs the error manager in place before jpeg_create_compress.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set first; the quality comes after, because
  // the defaults would reset it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
  while (info.next_scanline < info.image_height) {
    int y = static_cast<int>(info.next_scanline);
    // JPEG rows run from the top: with height 3 and row 0 at the bottom, scanline 0 reads source
    // row 2.
    int source = rowZeroAtBottom ? height - 1 - y : y;
    const uint8_t* px = &rgba[static_cast<size_t>(source) * width * 4];
    for (int x = 0; x < width; ++x) {
      row[x * 3] = px[x * 4];
      row[x * 3 + 1] = px[x * 4 + 1];
      row[x * 3 + 2] = px[x * 4 + 2];
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  bool ok = std::fflush(file) == 0;
  // fclose stands first in the expression so the file is closed even when the flush failed.
  ok = (std::fclose(file) == 0) && ok;
  std::error_code ec;
  if (ok) std::filesystem::rename(temp, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(temp, ec);
    Log::Error("jpeg: writing " + path + " failed");
    return false;
  }
  return true;
}

}  // namespace engine
