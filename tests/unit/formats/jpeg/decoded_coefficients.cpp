/*
 * Reads a JPEG file with libjpeg as far as its quantised coefficients and copies them into plain
 * vectors. DecodeCoefficients sets up the error handling, lets ReadInto do the reading and
 * destroys the decompressor whether or not that worked. A fatal error travels by longjmp from
 * OnError back into ReadInto, which returns false, and its message ends up in the result.
 */
#include "decoded_coefficients.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace pict::testing {
namespace {

// `base` has to stay the first member: libjpeg knows only a pointer to it, and OnError casts that
// pointer back to the whole struct.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf escape;
  char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  errors->base.format_message(info, errors->message);
  // libjpeg requires that error_exit does not return to it.
  std::longjmp(errors->escape, 1);
}

// Everything with C++ objects stays outside the setjmp frame.
bool ReadInto(jpeg_decompress_struct& info, ErrorManager& errors, std::span<const uint8_t> file,
              DecodedJpeg& out) {
  // Set before the first libjpeg call, because creating the decompressor can already fail and jump
  // here.
  if (setjmp(errors.escape)) return false;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
  jpeg_read_header(&info, TRUE);
  // The arrays belong to the decompressor, so they must be copied before jpeg_finish_decompress
  // releases them.
  jvirt_barray_ptr* arrays = jpeg_read_coefficients(&info);
  out.width = static_cast<int>(info.image_width);
  out.height = static_cast<int>(info.image_height);
  out.components.resize(static_cast<size_t>(info.num_components));
  for (int c = 0; c < info.num_components; ++c) {
    const jpeg_component_info& ci = info.comp_info[c];
    DecodedComponent& dc = out.components[static_cast<size_t>(c)];
    dc.id = ci.component_id;
    dc.horizontalSampling = ci.h_samp_factor;
    dc.verticalSampling = ci.v_samp_factor;
    dc.quantTable = ci.quant_tbl_no;
    for (int k = 0; k < 64; ++k)
      dc.quantValues[static_cast<size_t>(k)] = ci.quant_table->quantval[k];
    // The arrays are padded to whole MCUs.
    dc.blockColumns = static_cast<int>((ci.width_in_blocks + ci.h_samp_factor - 1) /
                                       ci.h_samp_factor * ci.h_samp_factor);
    // Rounds up to a multiple of the sampling factor: 5 rows at factor 2 become (5 + 1) / 2 * 2 =
    // 6.
    dc.blockRows = static_cast<int>((ci.height_in_blocks + ci.v_samp_factor - 1) /
                                    ci.v_samp_factor * ci.v_samp_factor);
    if (info.num_components == 1) {  // a single-component scan codes no padding blocks
      dc.blockColumns = static_cast<int>(ci.width_in_blocks);
      dc.blockRows = static_cast<int>(ci.height_in_blocks);
    }
    dc.blocks.resize(static_cast<size_t>(dc.blockColumns) * dc.blockRows);
    for (int row = 0; row < dc.blockRows; ++row) {
      JBLOCKARRAY line = info.mem->access_virt_barray(
          reinterpret_cast<j_common_ptr>(&info), arrays[c], static_cast<JDIMENSION>(row), 1, FALSE);
      for (int column = 0; column < dc.blockColumns; ++column)
        for (int k = 0; k < 64; ++k)
          dc.at(column, row)[static_cast<size_t>(k)] = line[0][column][k];
    }
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

DecodedJpeg DecodeCoefficients(std::span<const uint8_t> file) {
  DecodedJpeg out;
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  // Must follow jpeg_std_error, which fills in the default handlers, including one that exits the
  // program.
  errors.base.error_exit = OnError;
  // After a failure `out` may be partly filled, so `error` has to be checked before the rest is
  // used.
  if (!ReadInto(info, errors, file, out)) out.error = errors.message;
  out.warnings = static_cast<int>(errors.base.num_warnings);
  jpeg_destroy_decompress(&info);
  return out;
}

}  // namespace pict::testing
