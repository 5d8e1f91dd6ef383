/*
 * Writes a JPEG file strip by strip through libjpeg. Begin sets up the compressor, its quality and
 * its density header. WriteRows converts each row of a strip to RGB over the background and hands
 * it on. Finish completes the file. Any libjpeg error jumps back to the step that met it; that
 * step releases the compressor and returns false.
 */
#include "output/JpegRowWriter.h"

#include "output/ExportImageType.h"
#include "raster/SImage.h"

// cinfo->err points at err_.mgr, the first member of ErrorJump, so the cast reaches the jump
// buffer at the same address; longjmp never returns here.
void JpegRowWriter::Fail(j_common_ptr cinfo) { longjmp(reinterpret_cast<ErrorJump*>(cinfo->err)->jump, 1); }

bool JpegRowWriter::Begin(FILE* fp, int width, int height, int dpi) {
  cinfo_.err = jpeg_std_error(&err_.mgr);
  err_.mgr.error_exit = Fail;
  // Destroy releases the compressor only while made_ is set, so Abort, the destructor and a failed
  // step can each call it without releasing twice.
  made_ = true;
  if (setjmp(err_.jump)) {
    Destroy();
    return false;
  }
  jpeg_create_compress(&cinfo_);
  jpeg_stdio_dest(&cinfo_, fp);
  cinfo_.image_width = static_cast<JDIMENSION>(width);
  cinfo_.image_height = static_cast<JDIMENSION>(height);
  cinfo_.input_components = 3;
  cinfo_.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo_);
  jpeg_set_quality(&cinfo_, quality_, baseline_ ? TRUE : FALSE);
  cinfo_.density_unit = 1;
  cinfo_.X_density = static_cast<UINT16>(dpi);
  cinfo_.Y_density = static_cast<UINT16>(dpi);
  jpeg_start_compress(&cinfo_, TRUE);
  return true;
}

bool JpegRowWriter::WriteRows(SImage& strip, uint32_t background) {
  // Each step arms setjmp again, because a jump buffer stays valid only while the function that
  // set it is still running.
  if (setjmp(err_.jump)) {
    Destroy();
    return false;
  }
  for (int y = 0; y < strip.h; y++) {
    uint8_t* row = strip.ConvertRow(y, background, static_cast<int>(ExportImageType::kJpeg));
    jpeg_write_scanlines(&cinfo_, &row, 1);
  }
  return true;
}

bool JpegRowWriter::Finish() {
  if (setjmp(err_.jump)) {
    Destroy();
    return false;
  }
  jpeg_finish_compress(&cinfo_);
  Destroy();
  return true;
}

void JpegRowWriter::Destroy() {
  if (made_) jpeg_destroy_compress(&cinfo_);
  made_ = false;
}
