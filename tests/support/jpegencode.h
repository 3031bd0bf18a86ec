#pragma once
// Encodes JPEG files with libjpeg itself, so that tests and the fuzzers' seeds need no image
// plugin and every variant of the format (grey, CMYK, subsampled, progressive) can be made.
#include <jpeglib.h>

#include <cstdlib>
#include <string>
#include <vector>

struct JpegEncoding {
    int quality = 75;
    bool progressive = false;
    // Horizontal and vertical sampling of the first of three components; 0 keeps libjpeg's
    // default (2, chroma at half resolution).
    int sampling = 0;
};

// `samples`: `height` rows of `width` pixels of `components` bytes each.
inline std::string EncodeJpeg(int width, int height, J_COLOR_SPACE space, int components,
                              const std::vector<JSAMPLE>& samples, JpegEncoding encoding = {})
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, encoding.quality, TRUE);
    if (components == 3 && encoding.sampling > 0) {
        cinfo.comp_info[0].h_samp_factor = encoding.sampling;
        cinfo.comp_info[0].v_samp_factor = encoding.sampling;
    }
    if (encoding.progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(samples.data())
                       + std::size_t(cinfo.next_scanline) * std::size_t(width * components);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return bytes;
}
